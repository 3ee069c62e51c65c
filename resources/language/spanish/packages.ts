<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>PageSettingProject</name>
    <message>
        <source>Add Project</source>
        <translation>Añadir proyecto</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Are you sure to delete project %1 and all the information associated with it?</source>
        <translation>¿Seguro que desea eliminar el proyecto %1 y toda la información asociada?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Compressed Files(*.zip)</source>
        <translation>Archivos comprimidos(*.zip)</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Éxito!</translation>
    </message>
    <message>
        <source>The imported compressed file is invalid.</source>
        <translation>El archivo comprimido importado no es válido.</translation>
    </message>
    <message>
        <source>Please select database!</source>
        <translation>¡Seleccione una base de datos!</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>The projects could not be brought up to date; nothing was exported.</source>
        <translation>No se pudieron actualizar los proyectos; no se exportó nada.</translation>
    </message>
    <message>
        <source>Failed to pack the projects.</source>
        <translation>No se pudieron empaquetar los proyectos.</translation>
    </message>
    <message>
        <source>Failed to write the file %1.</source>
        <translation>No se pudo escribir el archivo %1.</translation>
    </message>
    <message>
        <source>The projects could not be brought up to date; nothing was uploaded.</source>
        <translation>No se pudieron actualizar los proyectos; no se subió nada.</translation>
    </message>
</context>
<context>
    <name>ProjectDownloadDlg</name>
    <message>
        <source>Project Download</source>
        <translation>Descarga de proyecto</translation>
    </message>
    <message>
        <source>Enter the code from sending device</source>
        <translation>Introduzca el código del dispositivo emisor</translation>
    </message>
    <message>
        <source>Download Server</source>
        <translation>Descargar del servidor</translation>
    </message>
    <message>
        <source>Download Device</source>
        <translation>Descargar del dispositivo</translation>
    </message>
    <message>
        <source>Please input the complete content!</source>
        <translation>¡Introduzca el contenido completo!</translation>
    </message>
    <message>
        <source>Invalid code,please input new value!</source>
        <translation>Código no válido, introduzca un valor nuevo.</translation>
    </message>
    <message>
        <source>Downloading...,please wait a moment</source>
        <translation>Descargando..., espere un momento</translation>
    </message>
    <message>
        <source>Failed to start server(%1:%2)!</source>
        <translation>¡No se pudo iniciar el servidor(%1:%2)!</translation>
    </message>
    <message>
        <source>Failed to open file!</source>
        <translation>¡No se pudo abrir el archivo!</translation>
    </message>
    <message>
        <source>Receive the data successfully.</source>
        <translation>Datos recibidos correctamente.</translation>
    </message>
    <message>
        <source>The receiving database is invalid.</source>
        <translation>La base de datos recibida no es válida.</translation>
    </message>
</context>
<context>
    <name>ProjectUploadDlg</name>
    <message>
        <source>Project Upload</source>
        <translation>Subida de proyecto</translation>
    </message>
    <message>
        <source>Please select upload method</source>
        <translation>Seleccione el método de subida</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Código:</translation>
    </message>
    <message>
        <source>Send To Server</source>
        <translation>Enviar al servidor</translation>
    </message>
    <message>
        <source>Send To Other Device</source>
        <translation>Enviar a otro dispositivo</translation>
    </message>
    <message>
        <source>Code:%1</source>
        <translation>Código:%1</translation>
    </message>
    <message>
        <source>Uploading...,please wait a moment</source>
        <translation>Subiendo..., espere un momento</translation>
    </message>
    <message>
        <source>Failed to pack the projects.</source>
        <translation>No se pudieron empaquetar los proyectos.</translation>
    </message>
    <message>
        <source>Failed to read the package.</source>
        <translation>No se pudo leer el paquete.</translation>
    </message>
    <message>
        <source>success.</source>
        <translation>éxito.</translation>
    </message>
    <message>
        <source>The server did not accept the project.</source>
        <translation>El servidor no aceptó el proyecto.</translation>
    </message>
    <message>
        <source>Enter this code in receiving device</source>
        <translation>Introduzca este código en el dispositivo receptor</translation>
    </message>
    <message>
        <source>Send the projects to the device at %1:%2?</source>
        <translation>¿Enviar los proyectos al dispositivo en %1:%2?</translation>
    </message>
</context>
</TS>
