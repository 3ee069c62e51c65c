<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ConditionKind</name>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
</context>
<context>
    <name>FlagKind</name>
    <message>
        <source>Save Comment</source>
        <translation>Guardar comentario</translation>
    </message>
    <message>
        <source>(200~240)</source>
        <translation>(200~240)</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Flag NO:</source>
        <translation>N.º de indicador:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>Room:</source>
        <translation>Habitación:</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
</context>
<context>
    <name>LogicPageBase</name>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Relay 1 %1</source>
        <translation>Relé 1 %1</translation>
    </message>
    <message>
        <source>Relay 2 %1</source>
        <translation>Relé 2 %1</translation>
    </message>
    <message>
        <source>Relay 3 %1</source>
        <translation>Relé 3 %1</translation>
    </message>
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
        <source>Logic</source>
        <translation>Lógica</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Input Logic NO From:</source>
        <translation>Lógica n.º desde:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Logic NO.</source>
        <translation>Lógica n.º</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>No válida</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Válida</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Logic Status:</source>
        <translation>Estado de la lógica:</translation>
    </message>
    <message>
        <source>Modify Logic Status Synchronously</source>
        <translation>Modificar el estado de las lógicas a la vez</translation>
    </message>
    <message>
        <source>Condition Status</source>
        <translation>Estado de la condición</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>NO.</source>
        <translation>NO.</translation>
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
        <source>Refresh Command</source>
        <translation>Actualizar comandos</translation>
    </message>
    <message>
        <source>Modify Command</source>
        <translation>Modificar comando</translation>
    </message>
    <message>
        <source>Edit Condition</source>
        <translation>Editar condición</translation>
    </message>
    <message>
        <source>Relation</source>
        <translation>Relación</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Delay Time(hh:mm:ss):</source>
        <translation>Retardo (hh:mm:ss):</translation>
    </message>
    <message>
        <source>Refresh Logic</source>
        <translation>Actualizar lógica</translation>
    </message>
    <message>
        <source>Save Logic</source>
        <translation>Guardar lógica</translation>
    </message>
    <message>
        <source>The relation has been changed!</source>
        <translation>¡La relación ha cambiado!</translation>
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
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Los datos aún no se han leído, no se pueden modificar. ¡Vuelva a leerlos!</translation>
    </message>
    <message>
        <source>The comment of flagA can not be empty!</source>
        <translation>¡El comentario del indicador A no puede estar vacío!</translation>
    </message>
    <message>
        <source>The comment of flagB can not be empty!</source>
        <translation>¡El comentario del indicador B no puede estar vacío!</translation>
    </message>
    <message>
        <source>Please select logic status!</source>
        <translation>¡Seleccione el estado de la lógica!</translation>
    </message>
    <message>
        <source>Get Firmware Version (Time Out)!</source>
        <translation>¡Obtener versión de firmware (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Éxito!</translation>
    </message>
    <message>
        <source>Save Logic Status (Time Out)!</source>
        <translation>¡Guardar estado de las lógicas (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Save Logic Status!</source>
        <translation>¡Error al guardar el estado de las lógicas!</translation>
    </message>
    <message>
        <source>Save Logic Comment (Time Out)!</source>
        <translation>¡Guardar comentario de la lógica (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Save Logic Comment!</source>
        <translation>¡Error al guardar el comentario de la lógica!</translation>
    </message>
    <message>
        <source>Save Flag NO.%1 Comment (Time Out)!</source>
        <translation>¡Guardar comentario del indicador n.º %1 (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Save Flag NO.%1 Comment!</source>
        <translation>¡Error al guardar el comentario del indicador n.º %1!</translation>
    </message>
    <message>
        <source>Get Flag Comment (Time Out)!</source>
        <translation>¡Obtener comentario del indicador (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Get Flag Comment!</source>
        <translation>¡Error al obtener el comentario del indicador!</translation>
    </message>
    <message>
        <source>Get Logic Status (Time Out)!</source>
        <translation>¡Obtener estado de las lógicas (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Get Logic Status!</source>
        <translation>¡Error al obtener el estado de las lógicas!</translation>
    </message>
    <message>
        <source>Get %1th Logic Comment (Time Out)!</source>
        <translation>¡Obtener comentario de la lógica %1 (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Get %1th Logic Comment!</source>
        <translation>¡Error al obtener el comentario de la lógica %1!</translation>
    </message>
    <message>
        <source>Get Edit Condition (Time Out)!</source>
        <translation>¡Obtener condición (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Get Edit Condition!</source>
        <translation>¡Error al obtener la condición!</translation>
    </message>
    <message>
        <source>Get Condition Status (Time Out)!</source>
        <translation>¡Obtener estado de la condición (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Get Condition Status!</source>
        <translation>¡Error al obtener el estado de la condición!</translation>
    </message>
    <message>
        <source>Running time is %1 seconds</source>
        <translation>Tiempo en marcha: %1 segundos</translation>
    </message>
    <message>
        <source>Flag A NO.%1 is %2</source>
        <translation>Indicador A n.º %1 está %2</translation>
    </message>
    <message>
        <source>Flag B NO.%1 is %2</source>
        <translation>Indicador B n.º %1 está %2</translation>
    </message>
    <message>
        <source>Current time:%1,%2</source>
        <translation>Hora actual:%1,%2</translation>
    </message>
    <message>
        <source>Refresh Command (Time Out)!</source>
        <translation>¡Actualizar comandos (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Save Logic (Time Out)!</source>
        <translation>¡Guardar lógica (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Save Logic!</source>
        <translation>¡Error al guardar la lógica!</translation>
    </message>
    <message>
        <source>Failed To Save The Flags Of The App Project!</source>
        <translation>¡Error al guardar los indicadores en el proyecto de la app!</translation>
    </message>
    <message>
        <source>Relay 1</source>
        <translation>Relé 1</translation>
    </message>
    <message>
        <source>The relay 1 has been changed!</source>
        <translation>¡El relé 1 ha cambiado!</translation>
    </message>
    <message>
        <source>Relay 2</source>
        <translation>Relé 2</translation>
    </message>
    <message>
        <source>The relay 2 has been changed!</source>
        <translation>¡El relé 2 ha cambiado!</translation>
    </message>
    <message>
        <source>Relay 3</source>
        <translation>Relé 3</translation>
    </message>
    <message>
        <source>The relay 3 has been changed!</source>
        <translation>¡El relé 3 ha cambiado!</translation>
    </message>
    <message>
        <source>Flag A</source>
        <translation>Indicador A</translation>
    </message>
    <message>
        <source>The flag A has been changed!</source>
        <translation>¡El indicador A ha cambiado!</translation>
    </message>
    <message>
        <source>Flag B</source>
        <translation>Indicador B</translation>
    </message>
    <message>
        <source>The flag B has been changed!</source>
        <translation>¡El indicador B ha cambiado!</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>The time has been changed!</source>
        <translation>¡La hora ha cambiado!</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>The week has been changed!</source>
        <translation>¡La semana ha cambiado!</translation>
    </message>
    <message>
        <source>Set Function</source>
        <translation>Configurar función</translation>
    </message>
</context>
<context>
    <name>SetFunctionBase</name>
    <message>
        <source>Set Function</source>
        <translation>Configurar función</translation>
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
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Get Sensor Status (Time Out)!</source>
        <translation>¡Leer estado del sensor (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Éxito!</translation>
    </message>
    <message>
        <source>13 In 1 Sensors</source>
        <translation>Sensores 13 en 1</translation>
    </message>
    <message>
        <source>Motion Sensor</source>
        <translation>Sensor de movimiento</translation>
    </message>
    <message>
        <source>Flag A</source>
        <translation>Indicador A</translation>
    </message>
    <message>
        <source>LUX Meter</source>
        <translation>Luxómetro</translation>
    </message>
    <message>
        <source>Flag B</source>
        <translation>Indicador B</translation>
    </message>
    <message>
        <source>Time Point</source>
        <translation>Punto horario</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Digital Input 4</source>
        <translation>Entrada digital 4</translation>
    </message>
    <message>
        <source>Digital Input 3</source>
        <translation>Entrada digital 3</translation>
    </message>
    <message>
        <source>Digital Input 2</source>
        <translation>Entrada digital 2</translation>
    </message>
    <message>
        <source>Digital Input 1</source>
        <translation>Entrada digital 1</translation>
    </message>
    <message>
        <source>Relay Status 3</source>
        <translation>Estado del relé 3</translation>
    </message>
    <message>
        <source>Relay Status 2</source>
        <translation>Estado del relé 2</translation>
    </message>
    <message>
        <source>Relay Status 1</source>
        <translation>Estado del relé 1</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Relay 1</source>
        <translation>Relé 1</translation>
    </message>
    <message>
        <source>Relay 2</source>
        <translation>Relé 2</translation>
    </message>
    <message>
        <source>CO</source>
        <translation>CO</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Humedad</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Ruido</translation>
    </message>
    <message>
        <source>ECO2</source>
        <translation>ECO2</translation>
    </message>
    <message>
        <source>TVOC</source>
        <translation>TVOC</translation>
    </message>
    <message>
        <source>Temperature1</source>
        <translation>Temperatura1</translation>
    </message>
    <message>
        <source>Temperature2</source>
        <translation>Temperatura2</translation>
    </message>
    <message>
        <source>Temperature3</source>
        <translation>Temperatura3</translation>
    </message>
    <message>
        <source>Temperature4</source>
        <translation>Temperatura4</translation>
    </message>
    <message>
        <source>Voltage1</source>
        <translation>Tensión1</translation>
    </message>
    <message>
        <source>Current1</source>
        <translation>Corriente1</translation>
    </message>
    <message>
        <source>Voltage2</source>
        <translation>Tensión2</translation>
    </message>
    <message>
        <source>Current2</source>
        <translation>Corriente2</translation>
    </message>
    <message>
        <source>Voltage3</source>
        <translation>Tensión3</translation>
    </message>
    <message>
        <source>Current3</source>
        <translation>Corriente3</translation>
    </message>
    <message>
        <source>Voltage4</source>
        <translation>Tensión4</translation>
    </message>
    <message>
        <source>Current4</source>
        <translation>Corriente4</translation>
    </message>
    <message>
        <source>10 In 1 Sensors</source>
        <translation>Sensores 10 en 1</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Occupancy</source>
        <translation>Ocupación</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitud</translation>
    </message>
    <message>
        <source>Temperature5</source>
        <translation>Temperatura5</translation>
    </message>
    <message>
        <source>Temperature6</source>
        <translation>Temperatura6</translation>
    </message>
    <message>
        <source>Digital Input 5</source>
        <translation>Entrada digital 5</translation>
    </message>
    <message>
        <source>Digital Input 6</source>
        <translation>Entrada digital 6</translation>
    </message>
    <message>
        <source>Gas 1</source>
        <translation>Gas 1</translation>
    </message>
    <message>
        <source>Gas 2</source>
        <translation>Gas 2</translation>
    </message>
</context>
<context>
    <name>TimeKind</name>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Amanecer</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Atardecer</translation>
    </message>
    <message>
        <source>Fajr</source>
        <translation>Fajr</translation>
    </message>
    <message>
        <source>Pray-Sunrise</source>
        <translation>Oración-Amanecer</translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <translation>Dhuhr</translation>
    </message>
    <message>
        <source>Asr</source>
        <translation>Asr</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>Maghrib</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>Isha</translation>
    </message>
    <message>
        <source>At Point</source>
        <translation>En el punto</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Después</translation>
    </message>
    <message>
        <source>Start Select Mode:</source>
        <translation>Modo de inicio:</translation>
    </message>
    <message>
        <source>End Select Mode:</source>
        <translation>Modo de fin:</translation>
    </message>
    <message>
        <source>Select Mode:</source>
        <translation>Seleccionar modo:</translation>
    </message>
</context>
<context>
    <name>WeekKind</name>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
</context>
</TS>
