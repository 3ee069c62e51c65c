<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>AppProjectSwitch</name>
    <message>
        <source>Change project successfully</source>
        <translation>Proyecto cambiado correctamente</translation>
    </message>
    <message>
        <source>Change project failed, the project %1 is still open</source>
        <translation>No se pudo cambiar de proyecto, el proyecto %1 sigue abierto</translation>
    </message>
</context>
<context>
    <name>EditorPlaceholderPage</name>
    <message>
        <source>This page is not available in this version.</source>
        <translation>Esta página no está disponible en esta versión.</translation>
    </message>
</context>
<context>
    <name>IconSelectDlg</name>
    <message>
        <source>Icon Select</source>
        <translation>Seleccionar icono</translation>
    </message>
</context>
<context>
    <name>PageSettingAbout</name>
    <message>
        <source>Vendor/Agent Information</source>
        <translation>Información del proveedor/agente</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Database Version</source>
        <translation>Versión de la base de datos</translation>
    </message>
    <message>
        <source>Database Information</source>
        <translation>Información de la base de datos</translation>
    </message>
</context>
<context>
    <name>ProjectAddDlg</name>
    <message>
        <source>Add Project</source>
        <translation>Añadir proyecto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Project Add</source>
        <translation>Añadir proyecto</translation>
    </message>
    <message>
        <source>Please enter the complete content</source>
        <translation>Introduzca todo el contenido</translation>
    </message>
    <message>
        <source>The project name has existed</source>
        <translation>El nombre del proyecto ya existe</translation>
    </message>
    <message>
        <source>The project name can not be used as a folder name</source>
        <translation>El nombre del proyecto no se puede usar como nombre de carpeta</translation>
    </message>
</context>
<context>
    <name>ProjectDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
</context>
<context>
    <name>ProjectPlatform</name>
    <message>
        <source>MainWindow</source>
        <translation>Ventana principal</translation>
    </message>
    <message>
        <source>Project Config</source>
        <translation>Configuración del proyecto</translation>
    </message>
</context>
<context>
    <name>ProjectSelectDlg</name>
    <message>
        <source>Project Select</source>
        <translation>Seleccionar proyecto</translation>
    </message>
</context>
</TS>
