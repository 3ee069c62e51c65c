<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BypassCommandDlg</name>
    <message>
        <source>Modify Bypass</source>
        <translation>Modificar anulaciones</translation>
    </message>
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
        <source>Current Area NO:</source>
        <translation>N.º de área actual:</translation>
    </message>
    <message>
        <source>Synchronously Modify Status</source>
        <translation>Modificar estado a la vez</translation>
    </message>
    <message>
        <source>Synchronously Modify Prm1</source>
        <translation>Modificar Prm1 a la vez</translation>
    </message>
    <message>
        <source>Synchronously Modify Subnet Id</source>
        <translation>Modificar ID de subred a la vez</translation>
    </message>
    <message>
        <source>Synchronously Modify Device Id</source>
        <translation>Modificar ID de dispositivo a la vez</translation>
    </message>
    <message>
        <source>NO.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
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
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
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
        <source>Success!</source>
        <translation>¡Éxito!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>The data has been changed,do you want to save it?</source>
        <translation>Los datos han cambiado, ¿desea guardarlos?</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activado</translation>
    </message>
</context>
<context>
    <name>SecurityTemplate0</name>
    <message>
        <source>VACATION</source>
        <translation>VACACIONES</translation>
    </message>
    <message>
        <source>AWAY</source>
        <translation>AUSENTE</translation>
    </message>
    <message>
        <source>NIGHT</source>
        <translation>NOCHE</translation>
    </message>
    <message>
        <source>DISARM</source>
        <translation>DESARMAR</translation>
    </message>
    <message>
        <source>PANIC BUTTON</source>
        <translation>BOTÓN DE PÁNICO</translation>
    </message>
    <message>
        <source>DURESS</source>
        <translation>COACCIÓN</translation>
    </message>
    <message>
        <source>Select Devices</source>
        <translation>Seleccionar dispositivos</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Dispositivo:</translation>
    </message>
    <message>
        <source>Remote Key:</source>
        <translation>Tecla remota:</translation>
    </message>
    <message>
        <source>Security Address Setting</source>
        <translation>Dirección del módulo de seguridad</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Security Device Comment:</source>
        <translation>Comentario del módulo de seguridad:</translation>
    </message>
    <message>
        <source>Security Subnet ID:</source>
        <translation>ID de subred de seguridad:</translation>
    </message>
    <message>
        <source>Security Device ID:</source>
        <translation>ID de dispositivo de seguridad:</translation>
    </message>
    <message>
        <source>Security Area NO:</source>
        <translation>N.º de área de seguridad:</translation>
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
        <source>Please input subnet id and device id!</source>
        <translation>¡Introduzca el ID de subred y el ID de dispositivo!</translation>
    </message>
    <message>
        <source>Please input area no!</source>
        <translation>¡Introduzca el n.º de área!</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Los datos aún no se han leído, no se pueden modificar. ¡Léalos de nuevo!</translation>
    </message>
    <message>
        <source>Get Firmware Version (Time Out)!</source>
        <translation>¡Leer versión de firmware (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Save Security Address Setting (Time Out)!</source>
        <translation>¡Guardar dirección de seguridad (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Éxito!</translation>
    </message>
    <message>
        <source>Failed To Save Security Address Setting!</source>
        <translation>¡No se pudo guardar la dirección de seguridad!</translation>
    </message>
    <message>
        <source>Get Security Address Setting (Time Out)!</source>
        <translation>¡Leer dirección de seguridad (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Get Security Address Setting!</source>
        <translation>¡No se pudo leer la dirección de seguridad!</translation>
    </message>
    <message>
        <source>Get %1th Command (Time Out)!</source>
        <translation>¡Leer comando %1 (tiempo agotado)!</translation>
    </message>
</context>
</TS>
