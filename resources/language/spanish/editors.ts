<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>CommandTableEditor</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID de subred:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID de dispositivo:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>Current Key:</source>
        <translation>Tecla actual:</translation>
    </message>
    <message>
        <source>Easy Command</source>
        <translation>Comando fácil</translation>
    </message>
    <message>
        <source>Modify Commands</source>
        <translation>Modificar comandos</translation>
    </message>
    <message>
        <source>Synchronously Modify Subnet Id</source>
        <translation>Modificar ID de subred a la vez</translation>
    </message>
    <message>
        <source>Synchronously Modify Intensity</source>
        <translation>Modificar intensidad a la vez</translation>
    </message>
    <message>
        <source>Synchronously Modify Device Id</source>
        <translation>Modificar ID de dispositivo a la vez</translation>
    </message>
    <message>
        <source>Synchronously Modify Prm3</source>
        <translation>Modificar Prm3 a la vez</translation>
    </message>
    <message>
        <source>Synchronously Modify Type</source>
        <translation>Modificar tipo a la vez</translation>
    </message>
    <message>
        <source>NO.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>SubID</source>
        <translation>SubID</translation>
    </message>
    <message>
        <source>DevID</source>
        <translation>DevID</translation>
    </message>
    <message>
        <source>Prm1</source>
        <translation>Prm1</translation>
    </message>
    <message>
        <source>Prm2</source>
        <translation>Prm2</translation>
    </message>
    <message>
        <source>Prm3</source>
        <translation>Prm3</translation>
    </message>
    <message>
        <source>Prm4</source>
        <translation>Prm4</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>(Intensity %)</source>
        <translation>(Intensidad %)</translation>
    </message>
    <message>
        <source>(Running Time(mm:ss))</source>
        <translation>(Tiempo de transición(mm:ss))</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Éxito!</translation>
    </message>
    <message>
        <source>Save %1th Command (Time Out)!</source>
        <translation>¡Guardar comando %1 (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Save %1th Command!</source>
        <translation>¡No se pudo guardar el comando %1!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>The data has been changed,do you want to save it?</source>
        <translation>Los datos han cambiado, ¿desea guardarlos?</translation>
    </message>
</context>
<context>
    <name>EditFunctionDlg</name>
    <message>
        <source>Edit Key Function</source>
        <translation>Editar función de tecla</translation>
    </message>
    <message>
        <source>(IPPort DevID)</source>
        <translation>(IPPort DevID)</translation>
    </message>
    <message>
        <source>(Modbus DevID)</source>
        <translation>(Modbus DevID)</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Válido</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Escena</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Desactivar</translation>
    </message>
</context>
</TS>
