<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>OTAUpgradeDlg</name>
    <message>
        <source>Prepare for sending ota upgrading file.</source>
        <translation>Preparando el envío del archivo de actualización OTA.</translation>
    </message>
    <message>
        <source>Prepare for sending ota upgrading file (Time Out)!</source>
        <translation>¡Preparación del envío del archivo de actualización OTA (tiempo agotado)!</translation>
    </message>
    <message>
        <source>The ota upgrading file is too large (at most 65535 blocks of 1024 bytes)!</source>
        <translation>¡El archivo de actualización OTA es demasiado grande (como máximo 65535 bloques de 1024 bytes)!</translation>
    </message>
    <message>
        <source>Sending ota upgrading file in progress.</source>
        <translation>Enviando el archivo de actualización OTA.</translation>
    </message>
    <message>
        <source>Failed to open ota upgrading file!</source>
        <translation>¡No se pudo abrir el archivo de actualización OTA!</translation>
    </message>
    <message>
        <source>The ota upgrading file can not be empty!</source>
        <translation>¡El archivo de actualización OTA no puede estar vacío!</translation>
    </message>
    <message>
        <source>Sending ota upgrading file in progress(%d/%d).</source>
        <translation>Enviando el archivo de actualización OTA (%d/%d).</translation>
    </message>
    <message>
        <source>Waiting for the gateway to save the ota upgrading file.</source>
        <translation>Esperando a que la pasarela guarde el archivo de actualización OTA.</translation>
    </message>
    <message>
        <source>Waiting for the gateway to save the ota upgrading file (Time Out)!</source>
        <translation>¡Esperando a que la pasarela guarde el archivo de actualización OTA (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Enable ota upgrading (Time Out)!</source>
        <translation>¡Activar la actualización OTA (tiempo agotado)!</translation>
    </message>
    <message>
        <source>The gateway will enter background mode to upgrade %s.</source>
        <translation>La pasarela pasará a modo en segundo plano para actualizar %s.</translation>
    </message>
    <message>
        <source>OTA Upgrade</source>
        <translation>Actualización OTA</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>ModelId:</source>
        <translation>Id. de modelo:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>EnpointId:</source>
        <translation>Id. de endpoint:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Seleccionar...</translation>
    </message>
    <message>
        <source>Upgrade File Path:</source>
        <translation>Ruta del archivo:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Please select local network!</source>
        <translation>¡Seleccione la red local!</translation>
    </message>
    <message>
        <source>Please select upgrade file!</source>
        <translation>¡Seleccione el archivo de actualización!</translation>
    </message>
    <message>
        <source>The %s is being upgraded in the background mode!</source>
        <translation>¡%s se está actualizando en modo en segundo plano!</translation>
    </message>
    <message>
        <source>%s has been upgraded successfully.</source>
        <translation>%s se ha actualizado correctamente.</translation>
    </message>
    <message>
        <source>%d/%d(background mode).</source>
        <translation>%d/%d (modo en segundo plano).</translation>
    </message>
    <message>
        <source>Failed to upgrade %s.</source>
        <translation>No se pudo actualizar %s.</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Éxito!</translation>
    </message>
</context>
</TS>
