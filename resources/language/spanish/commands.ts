<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>EasyCommandCtrl</name>
    <message>
        <source>Invalid Switch</source>
        <translation>Interruptor no válido</translation>
    </message>
    <message>
        <source>Scene Switch</source>
        <translation>Interruptor de escena</translation>
    </message>
    <message>
        <source>Sequence Switch</source>
        <translation>Interruptor de secuencia</translation>
    </message>
    <message>
        <source>Universal Switch</source>
        <translation>Interruptor universal</translation>
    </message>
    <message>
        <source>Single Channel Lighting</source>
        <translation>Iluminación de un canal</translation>
    </message>
    <message>
        <source>Curtain Switch</source>
        <translation>Interruptor de cortina</translation>
    </message>
    <message>
        <source>SMS Control</source>
        <translation>Control por SMS</translation>
    </message>
    <message>
        <source>Panel Control</source>
        <translation>Control de panel</translation>
    </message>
    <message>
        <source>Broadcast Scene</source>
        <translation>Escena general</translation>
    </message>
    <message>
        <source>Broadcast Channel</source>
        <translation>Canal general</translation>
    </message>
    <message>
        <source>Security Module</source>
        <translation>Módulo de seguridad</translation>
    </message>
    <message>
        <source>Audio Player</source>
        <translation>Reproductor de audio</translation>
    </message>
    <message>
        <source>UPB Channel</source>
        <translation>Canal UPB</translation>
    </message>
    <message>
        <source>UPB Scene</source>
        <translation>Escena UPB</translation>
    </message>
    <message>
        <source>Modbus Coil</source>
        <translation>Bobina Modbus</translation>
    </message>
    <message>
        <source>Modbus Holding Register</source>
        <translation>Registro de retención Modbus</translation>
    </message>
    <message>
        <source>Dim Up</source>
        <translation>Subir intensidad</translation>
    </message>
    <message>
        <source>Dim Down</source>
        <translation>Bajar intensidad</translation>
    </message>
    <message>
        <source>HSB RGB</source>
        <translation>HSB RGB</translation>
    </message>
    <message>
        <source>Infrared Control</source>
        <translation>Control infrarrojo</translation>
    </message>
    <message>
        <source>Reverse Control</source>
        <translation>Control inverso</translation>
    </message>
    <message>
        <source>Broadcast Curtain</source>
        <translation>Cortina general</translation>
    </message>
    <message>
        <source>Volume Reduce</source>
        <translation>Bajar volumen</translation>
    </message>
    <message>
        <source>Channel Add</source>
        <translation>Canal siguiente</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Channel Reduce</source>
        <translation>Canal anterior</translation>
    </message>
    <message>
        <source>Volume Add</source>
        <translation>Subir volumen</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silencio</translation>
    </message>
    <message>
        <source>AV/TV</source>
        <translation>AV/TV</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Fast Back</source>
        <translation>Retroceso rápido</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Fast Forward</source>
        <translation>Avance rápido</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>PAL</source>
        <translation>PAL</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Open/Close</source>
        <translation>Abrir/Cerrar</translation>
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
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Signal Source</source>
        <translation>Fuente de señal</translation>
    </message>
    <message>
        <source>Focus Add</source>
        <translation>Aumentar enfoque</translation>
    </message>
    <message>
        <source>Focus Reduce</source>
        <translation>Reducir enfoque</translation>
    </message>
    <message>
        <source>Picture Add</source>
        <translation>Aumentar imagen</translation>
    </message>
    <message>
        <source>Picture Reduce</source>
        <translation>Reducir imagen</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>MCD</source>
        <translation>MCD</translation>
    </message>
    <message>
        <source>Lunary</source>
        <translation>Lavandería</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Limpieza</translation>
    </message>
    <message>
        <source>DND</source>
        <translation>No molestar</translation>
    </message>
    <message>
        <source>Command NO:</source>
        <translation>N.º de comando:</translation>
    </message>
    <message>
        <source>Command Type:</source>
        <translation>Tipo de comando:</translation>
    </message>
    <message>
        <source>Scene Switch Type:</source>
        <translation>Tipo de escena:</translation>
    </message>
    <message>
        <source>Area NO:</source>
        <translation>N.º de área:</translation>
    </message>
    <message>
        <source>Scene NO:</source>
        <translation>N.º de escena:</translation>
    </message>
    <message>
        <source>Universal Switch Type:</source>
        <translation>Tipo de interruptor universal:</translation>
    </message>
    <message>
        <source>Room:</source>
        <translation>Habitación:</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Función:</translation>
    </message>
    <message>
        <source>Switch Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Second:</source>
        <translation>Segundos:</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Canal:</translation>
    </message>
    <message>
        <source>Intensity(%):</source>
        <translation>Intensidad(%):</translation>
    </message>
    <message>
        <source>Running Time:</source>
        <translation>Tiempo de transición:</translation>
    </message>
    <message>
        <source>Curtain:</source>
        <translation>Cortina:</translation>
    </message>
    <message>
        <source>Panel Control Type:</source>
        <translation>Tipo de control de panel:</translation>
    </message>
    <message>
        <source>AC NO:</source>
        <translation>N.º de A/A:</translation>
    </message>
    <message>
        <source>Prm4:</source>
        <translation>Prm4:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Prm3:</source>
        <translation>Prm3:</translation>
    </message>
    <message>
        <source>Channel NO:</source>
        <translation>N.º de canal:</translation>
    </message>
    <message>
        <source>HSL:</source>
        <translation>HSL:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>AirConditioner</source>
        <translation>Aire acondicionado</translation>
    </message>
    <message>
        <source>Public Scene</source>
        <translation>Escena pública</translation>
    </message>
    <message>
        <source>DALI</source>
        <translation>DALI</translation>
    </message>
    <message>
        <source>DMX</source>
        <translation>DMX</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>TVBOX</source>
        <translation>Descodificador</translation>
    </message>
    <message>
        <source>IPTV</source>
        <translation>IPTV</translation>
    </message>
    <message>
        <source>DVD</source>
        <translation>DVD</translation>
    </message>
    <message>
        <source>PJT</source>
        <translation>Proyector</translation>
    </message>
    <message>
        <source>Hotel Services</source>
        <translation>Servicios de hotel</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Indicadores</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Floor Heat</source>
        <translation>Suelo radiante</translation>
    </message>
    <message>
        <source>FH NO:</source>
        <translation>N.º de suelo radiante:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperatura:</translation>
    </message>
    <message>
        <source>FAN Speed:</source>
        <translation>Velocidad del ventilador:</translation>
    </message>
    <message>
        <source>N/A:</source>
        <translation>N/D:</translation>
    </message>
    <message>
        <source>Track:</source>
        <translation>Pista:</translation>
    </message>
    <message>
        <source>Zone NO:</source>
        <translation>N.º de zona:</translation>
    </message>
    <message>
        <source>Task:</source>
        <translation>Tarea:</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volumen:</translation>
    </message>
    <message>
        <source>please add command no!</source>
        <translation>¡añada un número de comando!</translation>
    </message>
    <message>
        <source>please add command type!</source>
        <translation>¡añada un tipo de comando!</translation>
    </message>
    <message>
        <source>please add area no!</source>
        <translation>¡añada un número de área!</translation>
    </message>
    <message>
        <source>please add scene no!</source>
        <translation>¡añada un número de escena!</translation>
    </message>
    <message>
        <source>please add light or curtain to room!</source>
        <translation>¡añada una luz o una cortina a la habitación!</translation>
    </message>
    <message>
        <source>please add curtain to room!</source>
        <translation>¡añada una cortina a la habitación!</translation>
    </message>
    <message>
        <source>please add function!</source>
        <translation>¡añada una función!</translation>
    </message>
    <message>
        <source>please add security device!</source>
        <translation>¡añada un dispositivo de seguridad!</translation>
    </message>
    <message>
        <source>please add audio player to room!</source>
        <translation>¡añada un reproductor de audio a la habitación!</translation>
    </message>
    <message>
        <source>please add hsl light to room!</source>
        <translation>¡añada una luz HSL a la habitación!</translation>
    </message>
    <message>
        <source>(Minutes)</source>
        <translation>(Minutos)</translation>
    </message>
    <message>
        <source>(Seconds)</source>
        <translation>(Segundos)</translation>
    </message>
</context>
</TS>
