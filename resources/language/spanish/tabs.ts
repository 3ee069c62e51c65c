<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>MainPlatform</name>
    <message>
        <source>AC Schedule</source>
        <translation>Programa de A/A</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Air Filter</source>
        <translation>Filtro de aire</translation>
    </message>
    <message>
        <source>AirConditioner</source>
        <translation>Aire acondicionado</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Arming</source>
        <translation>Armado</translation>
    </message>
    <message>
        <source>Auto Dial Out</source>
        <translation>Marcación automática</translation>
    </message>
    <message>
        <source>Auto IR Emitter</source>
        <translation>Emisor IR automático</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>Basic Setting</source>
        <translation>Ajuste básico</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>Anulación</translation>
    </message>
    <message>
        <source>C-BUS</source>
        <translation>C-BUS</translation>
    </message>
    <message>
        <source>Ceiling Fan</source>
        <translation>Ventilador de techo</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Channel Comment</source>
        <translation>Comentario de canal</translation>
    </message>
    <message>
        <source>Combination</source>
        <translation>Combinación</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Curtain</source>
        <translation>Cortina</translation>
    </message>
    <message>
        <source>Dali Light Schedule</source>
        <translation>Programa de luces DALI</translation>
    </message>
    <message>
        <source>Dehumidifier</source>
        <translation>Deshumidificador</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>Estado del dispositivo</translation>
    </message>
    <message>
        <source>Digital Inputs</source>
        <translation>Entradas digitales</translation>
    </message>
    <message>
        <source>Digital Outputs</source>
        <translation>Salidas digitales</translation>
    </message>
    <message>
        <source>Dry Input Security</source>
        <translation>Seguridad de entradas secas</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Energy Meter</source>
        <translation>Medidor de energía</translation>
    </message>
    <message>
        <source>FH Schedule</source>
        <translation>Programa de suelo radiante</translation>
    </message>
    <message>
        <source>Floor Heat</source>
        <translation>Suelo radiante</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>IR Emitter</source>
        <translation>Emisor IR</translation>
    </message>
    <message>
        <source>IR Receiver</source>
        <translation>Receptor IR</translation>
    </message>
    <message>
        <source>Image Setting</source>
        <translation>Ajuste de imagen</translation>
    </message>
    <message>
        <source>Key Setting</source>
        <translation>Ajuste de teclas</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Luz</translation>
    </message>
    <message>
        <source>Light Schedule</source>
        <translation>Programa de luces</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Logic</source>
        <translation>Lógica</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Moods/App</source>
        <translation>Ambientes/App</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Public Scene</source>
        <translation>Escena pública</translation>
    </message>
    <message>
        <source>Push Alarm</source>
        <translation>Alarma push</translation>
    </message>
    <message>
        <source>RGB Setting</source>
        <translation>Ajuste RGB</translation>
    </message>
    <message>
        <source>RS232 To VOQ-BUS</source>
        <translation>RS232 a VOQ-BUS</translation>
    </message>
    <message>
        <source>RS485 To VOQ-BUS</source>
        <translation>RS485 a VOQ-BUS</translation>
    </message>
    <message>
        <source>Radar Config</source>
        <translation>Configuración del radar</translation>
    </message>
    <message>
        <source>Relay Light Schedule</source>
        <translation>Programa de luces de relé</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Mando a distancia</translation>
    </message>
    <message>
        <source>SMS To VOQ-BUS</source>
        <translation>SMS a VOQ-BUS</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Escena</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>Security Basic</source>
        <translation>Seguridad básica</translation>
    </message>
    <message>
        <source>Security Bypass</source>
        <translation>Anulación de seguridad</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <source>Source And Radio</source>
        <translation>Fuente y radio</translation>
    </message>
    <message>
        <source>TRV</source>
        <translation>TRV</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>VOQ-BUS To RS232</source>
        <translation>VOQ-BUS a RS232</translation>
    </message>
    <message>
        <source>VOQ-BUS To RS485</source>
        <translation>VOQ-BUS a RS485</translation>
    </message>
    <message>
        <source>Vacation</source>
        <translation>Vacaciones</translation>
    </message>
    <message>
        <source>Water Meter</source>
        <translation>Contador de agua</translation>
    </message>
    <message>
        <source>Zigbee Device</source>
        <translation>Dispositivo Zigbee</translation>
    </message>
</context>
</TS>
