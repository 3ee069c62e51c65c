<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Developer</name>
    <message>
        <source>Command Test For Developer</source>
        <translation>Prueba de comandos para desarrolladores</translation>
    </message>
    <message>
        <source>Device Address(Decimalist)</source>
        <translation>Dirección del dispositivo (decimal)</translation>
    </message>
    <message>
        <source>No Address Limit</source>
        <translation>Sin límite de dirección</translation>
    </message>
    <message>
        <source>PC &lt;-&gt; The Object Device</source>
        <translation>PC &lt;-&gt; Dispositivo objetivo</translation>
    </message>
    <message>
        <source>Any Device &lt;-&gt; The Object Device</source>
        <translation>Cualquier dispositivo &lt;-&gt; Dispositivo objetivo</translation>
    </message>
    <message>
        <source>Broadcast Command</source>
        <translation>Comando de difusión</translation>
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
        <source>Protocol Format</source>
        <translation>Formato de protocolo</translation>
    </message>
    <message>
        <source>0xAA,0xAA</source>
        <translation>0xAA,0xAA</translation>
    </message>
    <message>
        <source>0xBB,0xBB</source>
        <translation>0xBB,0xBB</translation>
    </message>
    <message>
        <source>0xCC,0xCC</source>
        <translation>0xCC,0xCC</translation>
    </message>
    <message>
        <source>Every append data must be separated by comma</source>
        <translation>Separe cada dato adicional con una coma</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadecimal</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>[Hex]</source>
        <translation>[Hex]</translation>
    </message>
    <message>
        <source>Operate Code:</source>
        <translation>Código de operación:</translation>
    </message>
    <message>
        <source>Append Data:</source>
        <translation>Datos adicionales:</translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation>¡Introduzca el ID de subred y el ID de dispositivo!</translation>
    </message>
    <message>
        <source>Please input operate code!</source>
        <translation>¡Introduzca el código de operación!</translation>
    </message>
    <message>
        <source>Too much append data: a frame carries at most %1 bytes!</source>
        <translation>Demasiados datos adicionales: una trama lleva como máximo %1 bytes.</translation>
    </message>
    <message>
        <source>hh:mm:ss.zzz</source>
        <translation>hh:mm:ss.zzz</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>yyyyMMddhhmmss</source>
        <translation>yyyyMMddhhmmss</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Cannot save file: %1</source>
        <translation>No se puede guardar el archivo: %1</translation>
    </message>
</context>
<context>
    <name>ExcelDlg</name>
    <message>
        <source>Export Excel</source>
        <translation>Exportar a Excel</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation>ID de subred</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID de dispositivo</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>CH%1</source>
        <translation>CH%1</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Device is offline</source>
        <translation>El dispositivo está desconectado</translation>
    </message>
    <message>
        <source>Light devices</source>
        <translation>Dispositivos de iluminación</translation>
    </message>
    <message>
        <source>All devices</source>
        <translation>Todos los dispositivos</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>Exporting..., are you sure to end export excel?</source>
        <translation>Exportando... ¿Seguro que desea terminar la exportación a Excel?</translation>
    </message>
</context>
<context>
    <name>FilterAddressDlg</name>
    <message>
        <source>Address Filtered List</source>
        <translation>Lista de direcciones filtradas</translation>
    </message>
    <message>
        <source>Address List</source>
        <translation>Lista de direcciones</translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation>Subred</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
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
        <source>Please input subnet id and device id!</source>
        <translation>¡Introduzca el ID de subred y el ID de dispositivo!</translation>
    </message>
    <message>
        <source>The address has been existed!</source>
        <translation>¡La dirección ya existe!</translation>
    </message>
    <message>
        <source>There are no addresses!</source>
        <translation>¡No hay direcciones!</translation>
    </message>
    <message>
        <source>Please select the address you want to delete</source>
        <translation>Seleccione la dirección que desea eliminar</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>There are no addresses,are you sure?</source>
        <translation>No hay direcciones, ¿está seguro?</translation>
    </message>
</context>
</TS>
