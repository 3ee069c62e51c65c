<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>EditorPage</name>
    <message>
        <source>Setting</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Project Setting</source>
        <translation>Configuración del proyecto</translation>
    </message>
    <message>
        <source>Project Information</source>
        <translation>Información del proyecto</translation>
    </message>
    <message>
        <source>Rooms Manager</source>
        <translation>Gestor de habitaciones</translation>
    </message>
    <message>
        <source>Public Scene</source>
        <translation>Escena pública</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>Dirección del dispositivo</translation>
    </message>
    <message>
        <source>Network Setting</source>
        <translation>Configuración de red</translation>
    </message>
    <message>
        <source>Homepage Setting</source>
        <translation>Configuración de inicio</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Edit Room</source>
        <translation>Editar habitación</translation>
    </message>
    <message>
        <source>RoomManager Light Information</source>
        <translation>Información de luz</translation>
    </message>
    <message>
        <source>AC Information</source>
        <translation>Información de aire acondicionado</translation>
    </message>
    <message>
        <source>Floor Heat Information</source>
        <translation>Información de suelo radiante</translation>
    </message>
    <message>
        <source>Motor Information</source>
        <translation>Información de motor</translation>
    </message>
    <message>
        <source>Manual Remote</source>
        <translation>Mando manual</translation>
    </message>
    <message>
        <source>Sensor Information</source>
        <translation>Información de sensor</translation>
    </message>
    <message>
        <source>RoomManager Moods Information</source>
        <translation>Información de ambientes</translation>
    </message>
    <message>
        <source>RoomManager Diy Command</source>
        <translation>Comando personalizado</translation>
    </message>
    <message>
        <source>Homepage Moods Information</source>
        <translation>Información de ambientes de inicio</translation>
    </message>
    <message>
        <source>Homepage Diy Command</source>
        <translation>Comando personalizado de inicio</translation>
    </message>
    <message>
        <source>Appliance Information</source>
        <translation>Información de electrodoméstico</translation>
    </message>
    <message>
        <source>Health Sensor Information</source>
        <translation>Información de sensor de salud</translation>
    </message>
    <message>
        <source>Water Manager Information</source>
        <translation>Información de gestor de agua</translation>
    </message>
    <message>
        <source>BMS Information</source>
        <translation>Información BMS</translation>
    </message>
    <message>
        <source>Homepage Light Information</source>
        <translation>Información de luz de inicio</translation>
    </message>
    <message>
        <source>Equipment Information</source>
        <translation>Información de equipo</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>Project</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>The best display effect is 1920*1080 resolution</source>
        <translation>La mejor visualización es con resolución 1920*1080</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>MoodTimeCtrl</name>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>59</source>
        <translation>59</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
</context>
<context>
    <name>VOQMessageBox</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
</context>
</TS>
