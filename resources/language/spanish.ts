<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>VOQNodescout</name>
    <message>
        <source>Current IP</source>
        <translation>IP actual</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>Need to restart,are you sure?</source>
        <translation>Es necesario reiniciar, ¿está seguro?</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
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
        <source>Remark</source>
        <translation>Comentario</translation>
    </message>
</context>
<context>
    <name>MyDialog</name>
    <message>
        <source>Success!</source>
        <translation>¡Éxito!</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Los datos aún no se han leído, no se pueden modificar. ¡Léalos de nuevo!</translation>
    </message>
</context>
</TS>
