<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>PublicSceneTemplate0</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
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
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>N.º de canal</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Habitación</translation>
    </message>
    <message>
        <source>Channel List Information</source>
        <translation>Lista de canales</translation>
    </message>
    <message>
        <source>Channel Scene Setting</source>
        <translation>Ajuste de escenas por canal</translation>
    </message>
    <message>
        <source>Scene NO:</source>
        <translation>N.º de escena:</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Escena</translation>
    </message>
    <message>
        <source>Synchronously Modify Action</source>
        <translation>Modificar la acción en todos los canales</translation>
    </message>
    <message>
        <source>Synchronously Modify State</source>
        <translation>Modificar el estado en todos los canales</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>The app project has no public scene: add public scenes in the project editor.</source>
        <translation>El proyecto de la app no tiene escenas públicas: añádalas en el editor de proyectos.</translation>
    </message>
    <message>
        <source>The device keeps 24 public scenes: the scenes after the 24th have no slot in it.</source>
        <translation>El dispositivo guarda 24 escenas públicas: las escenas a partir de la 25.ª no tienen sitio en él.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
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
        <source>Get Channel Information (Time Out)!</source>
        <translation>¡Leer información de canales (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Get Channel Information!</source>
        <translation>¡No se pudo leer la información de canales!</translation>
    </message>
    <message>
        <source>Get %1th Channel Comment (Time Out)!</source>
        <translation>¡Leer comentario del canal %1 (tiempo agotado)!</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Get Scene Information (Time Out)!</source>
        <translation>¡Leer información de escenas (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Get Scene Information!</source>
        <translation>¡No se pudo leer la información de escenas!</translation>
    </message>
    <message>
        <source>Save Scene Information (Time Out)!</source>
        <translation>¡Guardar información de escenas (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Save Scene Information!</source>
        <translation>¡No se pudo guardar la información de escenas!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Éxito!</translation>
    </message>
    <message>
        <source>On Off</source>
        <translation>Encendido/apagado</translation>
    </message>
    <message>
        <source>Dimmer</source>
        <translation>Regulador</translation>
    </message>
    <message>
        <source>HSL</source>
        <translation>HSL</translation>
    </message>
    <message>
        <source>Cool Warm</source>
        <translation>Blanco frío/cálido</translation>
    </message>
</context>
</TS>
