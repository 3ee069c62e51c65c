<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About VOQ Configuration Software</source>
        <translation>Acerca de VOQ Configuration Software</translation>
    </message>
    <message>
        <source>VOQ Configuration Software</source>
        <translation>Software de configuración VOQ</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
</context>
<context>
    <name>AcPanelBase</name>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>HIGH</source>
        <translation>ALTA</translation>
    </message>
    <message>
        <source>MED</source>
        <translation>MEDIA</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>BAJA</translation>
    </message>
    <message>
        <source>COOL</source>
        <translation>FRÍO</translation>
    </message>
    <message>
        <source>HEAT</source>
        <translation>CALOR</translation>
    </message>
    <message>
        <source>FAN</source>
        <translation>VENT.</translation>
    </message>
</context>
<context>
    <name>AppProjectLimits</name>
    <message>
        <source>The number of lights in the homepage exceeds the limit(12)!</source>
        <translation>¡El número de luces de la página de inicio supera el límite (12)!</translation>
    </message>
    <message>
        <source>The number of air conditioners in the %s exceeds the limit(2)!</source>
        <translation>¡El número de aires acondicionados en %s supera el límite (2)!</translation>
    </message>
    <message>
        <source>The number of floor heaters in the %s exceeds the limit(2)!</source>
        <translation>¡El número de suelos radiantes en %s supera el límite (2)!</translation>
    </message>
</context>
<context>
    <name>ConfigIdDlg</name>
    <message>
        <source>Software Subnet</source>
        <translation>Subred del programa</translation>
    </message>
    <message>
        <source>SubnetID</source>
        <translation>SubnetID</translation>
    </message>
    <message>
        <source>DeviceID</source>
        <translation>DeviceID</translation>
    </message>
</context>
<context>
    <name>CurtainCtrl</name>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
</context>
<context>
    <name>DNSUnlockPasswordDlg</name>
    <message>
        <source>Enter Password To Continue</source>
        <translation>Introduzca la contraseña para continuar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>The password error!</source>
        <translation>¡Contraseña incorrecta!</translation>
    </message>
</context>
<context>
    <name>Developer</name>
    <message>
        <source>Command Test For Developer</source>
        <translation>Prueba de comandos</translation>
    </message>
    <message>
        <source>SubnetID</source>
        <translation>SubnetID</translation>
    </message>
    <message>
        <source>DeviceID</source>
        <translation>DeviceID</translation>
    </message>
    <message>
        <source>Protocol Format</source>
        <translation>Formato de protocolo</translation>
    </message>
    <message>
        <source>Operate Code</source>
        <translation>Código de operación</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>Tipo de datos</translation>
    </message>
    <message>
        <source>Append Data</source>
        <translation>Datos adicionales</translation>
    </message>
</context>
<context>
    <name>DigitalOutputModeDiagramCtrl</name>
    <message>
        <source>Cool</source>
        <translation>Frío</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>CH1</source>
        <translation>CH1</translation>
    </message>
    <message>
        <source>CH2</source>
        <translation>CH2</translation>
    </message>
    <message>
        <source>CH3</source>
        <translation>CH3</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Heat</source>
        <translation>Calor</translation>
    </message>
    <message>
        <source>FAN</source>
        <translation>VENT.</translation>
    </message>
    <message>
        <source>Curtain Close</source>
        <translation>Cerrar cortina</translation>
    </message>
    <message>
        <source>Curtain Open</source>
        <translation>Abrir cortina</translation>
    </message>
    <message>
        <source>CH4</source>
        <translation>CH4</translation>
    </message>
    <message>
        <source>Curtain Close 1</source>
        <translation>Cerrar cortina 1</translation>
    </message>
    <message>
        <source>Curtain Open 1</source>
        <translation>Abrir cortina 1</translation>
    </message>
    <message>
        <source>Curtain Close 2</source>
        <translation>Cerrar cortina 2</translation>
    </message>
    <message>
        <source>Curtain Open 2</source>
        <translation>Abrir cortina 2</translation>
    </message>
    <message>
        <source>G1</source>
        <translation>G1</translation>
    </message>
    <message>
        <source>G2</source>
        <translation>G2</translation>
    </message>
    <message>
        <source>G3</source>
        <translation>G3</translation>
    </message>
    <message>
        <source>H₂O</source>
        <translation>H₂O</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>O/B</source>
        <translation>O/B</translation>
    </message>
    <message>
        <source>CH5</source>
        <translation>CH5</translation>
    </message>
    <message>
        <source>Y1</source>
        <translation>Y1</translation>
    </message>
    <message>
        <source>W1</source>
        <translation>W1</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
</context>
<context>
    <name>DragOrvelPictureCtrl</name>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Los datos aún no se han leído, no se pueden modificar. ¡Léalos de nuevo!</translation>
    </message>
</context>
<context>
    <name>ExcelDlg</name>
    <message>
        <source>Export Excel</source>
        <translation>Exportar a Excel</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Exportando...</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Éxito!</translation>
    </message>
    <message>
        <source>Failed To Export Excel!</source>
        <translation>¡No se pudo exportar a Excel!</translation>
    </message>
</context>
<context>
    <name>GeneralPage</name>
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
        <source>Firmware Version:</source>
        <translation>Versión de firmware:</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modelo:</translation>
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
        <source>Device Comment</source>
        <translation>Comentario del dispositivo</translation>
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
        <source>MAC Address</source>
        <translation>Dirección MAC</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>Modify Address</source>
        <translation>Cambiar dirección</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Bell Relay Parameters</source>
        <translation>Parámetros del relé del timbre</translation>
    </message>
    <message>
        <source>Device Test</source>
        <translation>Prueba del dispositivo</translation>
    </message>
    <message>
        <source>Device Time</source>
        <translation>Hora del dispositivo</translation>
    </message>
    <message>
        <source>Daylight Saving Date</source>
        <translation>Fecha del horario de verano</translation>
    </message>
    <message>
        <source>Broadcasting Time</source>
        <translation>Difundir la hora</translation>
    </message>
    <message>
        <source>Dimming Setting</source>
        <translation>Ajuste de regulación</translation>
    </message>
    <message>
        <source>Key Configuration</source>
        <translation>Configuración de teclas</translation>
    </message>
    <message>
        <source>Manual Programming</source>
        <translation>Programación manual</translation>
    </message>
    <message>
        <source>Wind Speed Unit</source>
        <translation>Unidad de velocidad del viento</translation>
    </message>
    <message>
        <source>Working Status</source>
        <translation>Estado de funcionamiento</translation>
    </message>
    <message>
        <source>Get %1 (Time Out)!</source>
        <translation>¡Tiempo agotado al leer: %1!</translation>
    </message>
    <message>
        <source>Failed To Get %1!</source>
        <translation>¡No se pudo leer: %1!</translation>
    </message>
    <message>
        <source>Save %1 (Time Out)!</source>
        <translation>¡Tiempo agotado al guardar: %1!</translation>
    </message>
    <message>
        <source>Failed To Save %1!</source>
        <translation>¡No se pudo guardar: %1!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Éxito!</translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation>¡Introduzca el ID de subred y el ID de dispositivo!</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Los datos aún no se han leído, no se pueden modificar. ¡Léalos de nuevo!</translation>
    </message>
    <message>
        <source>The comment was saved, but the app project could not be updated!</source>
        <translation>¡El comentario se guardó, pero no se pudo actualizar el proyecto de la aplicación!</translation>
    </message>
    <message>
        <source>The comment can not be empty!</source>
        <translation>¡El comentario no puede estar vacío!</translation>
    </message>
    <message>
        <source>Please input area NO!</source>
        <translation>¡Introduzca el número de área!</translation>
    </message>
    <message>
        <source>Failed To Save Bell Relay Parameters !</source>
        <translation>¡No se pudieron guardar los parámetros del relé del timbre!</translation>
    </message>
    <message>
        <source>Add To Homepage</source>
        <translation>Añadir a la página de inicio</translation>
    </message>
    <message>
        <source>Channel NO:</source>
        <translation>N.º de canal:</translation>
    </message>
    <message>
        <source>Working Time(s):</source>
        <translation>Tiempo de funcionamiento (s):</translation>
    </message>
    <message>
        <source>Curtain Type:</source>
        <translation>Tipo de cortina:</translation>
    </message>
    <message>
        <source>Curtain Switches And Older Curtain Motors</source>
        <translation>Interruptores de cortina y motores antiguos</translation>
    </message>
    <message>
        <source>Motors With Position Feedback</source>
        <translation>Motores con información de posición</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Room:</source>
        <translation>Habitación:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Date Time Of Logic Module</source>
        <translation>Fecha y hora del módulo lógico</translation>
    </message>
    <message>
        <source>Get PC Time</source>
        <translation>Hora del PC</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>(hh:mm:ss)</source>
        <translation>(hh:mm:ss)</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Fecha de inicio:</translation>
    </message>
    <message>
        <source>End Date::</source>
        <translation>Fecha de fin:</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>N.º de canal</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Area NO</source>
        <translation>N.º de área</translation>
    </message>
    <message>
        <source>Scene NO</source>
        <translation>N.º de escena</translation>
    </message>
    <message>
        <source>Key NO.1:</source>
        <translation>Tecla n.º 1:</translation>
    </message>
    <message>
        <source>Key NO.2:</source>
        <translation>Tecla n.º 2:</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>mph</source>
        <translation>mph</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Frequence:%1(HZ)</source>
        <translation>Frecuencia:%1(Hz)</translation>
    </message>
    <message>
        <source>The Temperature Of The Equipment Is Too High, It Needs To Stop Working, And It Can Be Restarted After Cooling Down</source>
        <translation>La temperatura del equipo es demasiado alta; debe dejar de funcionar y puede volver a arrancarse cuando se enfríe</translation>
    </message>
    <message>
        <source>The Current Of CH 1 Too Large</source>
        <translation>Corriente del canal 1 demasiado alta</translation>
    </message>
    <message>
        <source>The Current Of CH 2 Too Large</source>
        <translation>Corriente del canal 2 demasiado alta</translation>
    </message>
    <message>
        <source>The Current Of CH 3 Too Large</source>
        <translation>Corriente del canal 3 demasiado alta</translation>
    </message>
    <message>
        <source>The Current Of CH 4 Too Large</source>
        <translation>Corriente del canal 4 demasiado alta</translation>
    </message>
    <message>
        <source>CH 1 Normal</source>
        <translation>Canal 1 normal</translation>
    </message>
    <message>
        <source>CH 2 Normal</source>
        <translation>Canal 2 normal</translation>
    </message>
    <message>
        <source>CH 3 Normal</source>
        <translation>Canal 3 normal</translation>
    </message>
    <message>
        <source>CH 4 Normal</source>
        <translation>Canal 4 normal</translation>
    </message>
    <message>
        <source>Temperature:%1(°C)</source>
        <translation>Temperatura:%1(°C)</translation>
    </message>
</context>
<context>
    <name>HttpServer</name>
    <message>
        <source>no clientSocket connect</source>
        <translation>no hay ningún cliente conectado</translation>
    </message>
    <message>
        <source>Invalid data.</source>
        <translation>Datos no válidos.</translation>
    </message>
    <message>
        <source>The data is too large.</source>
        <translation>Los datos son demasiado grandes.</translation>
    </message>
    <message>
        <source>Failed to save the received file.</source>
        <translation>No se pudo guardar el archivo recibido.</translation>
    </message>
    <message>
        <source>The transfer timed out.</source>
        <translation>Se agotó el tiempo de la transferencia.</translation>
    </message>
    <message>
        <source>The transfer was interrupted.</source>
        <translation>La transferencia se interrumpió.</translation>
    </message>
</context>
<context>
    <name>MainPlatform</name>
    <message>
        <source>MainWindow</source>
        <translation>Ventana principal</translation>
    </message>
</context>
<context>
    <name>ManageAddressDlg</name>
    <message>
        <source>Manage Device Address</source>
        <translation>Gestionar direcciones</translation>
    </message>
</context>
<context>
    <name>MenuBackupDlg</name>
    <message>
        <source>Device Backup</source>
        <translation>Copia del dispositivo</translation>
    </message>
</context>
<context>
    <name>MenuRestoreDlg</name>
    <message>
        <source>Device Restore</source>
        <translation>Restaurar dispositivo</translation>
    </message>
</context>
<context>
    <name>MultiListCtrl</name>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>valid number range %1-%2</source>
        <translation>intervalo válido %1-%2</translation>
    </message>
    <message>
        <source>valid utf-8 string length %1</source>
        <translation>longitud válida en UTF-8: %1</translation>
    </message>
    <message>
        <source>valid hex value 0x00~0xFF</source>
        <translation>valor hexadecimal válido 0x00~0xFF</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
</context>
<context>
    <name>NetworkConfigDlg</name>
    <message>
        <source>Network Configuration</source>
        <translation>Configuración de red</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Red local</translation>
    </message>
    <message>
        <source>Cloud Server</source>
        <translation>Servidor en la nube</translation>
    </message>
    <message>
        <source>DNS Server</source>
        <translation>Servidor DNS</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>IP del servidor</translation>
    </message>
    <message>
        <source>Domain Name</source>
        <translation>Nombre de dominio</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>invalid server ip or domain name!</source>
        <translation>¡IP del servidor o nombre de dominio no válidos!</translation>
    </message>
    <message>
        <source>invalid domain name by router!</source>
        <translation>¡Nombre de dominio del router no válido!</translation>
    </message>
    <message>
        <source>invalid mac address!</source>
        <translation>¡Dirección MAC no válida!</translation>
    </message>
    <message>
        <source>The password must be 4 characters!</source>
        <translation>¡La contraseña debe tener 4 caracteres!</translation>
    </message>
    <message>
        <source>Failed To Save Network Configuration!</source>
        <translation>¡No se pudo guardar la configuración de red!</translation>
    </message>
</context>
<context>
    <name>OtaServer</name>
    <message>
        <source>failed to open firmware.</source>
        <translation>no se pudo abrir el firmware.</translation>
    </message>
    <message>
        <source>Device is connected,starting to send firmware...</source>
        <translation>Dispositivo conectado, enviando el firmware...</translation>
    </message>
    <message>
        <source>Firmware data sent completely. Waiting for disconnect...</source>
        <translation>Firmware enviado por completo. Esperando la desconexión...</translation>
    </message>
    <message>
        <source>the server has been closed.</source>
        <translation>el servidor se ha cerrado.</translation>
    </message>
    <message>
        <source>socket error: %1</source>
        <translation>error de conexión: %1</translation>
    </message>
</context>
<context>
    <name>PlaceholderPage</name>
    <message>
        <source>This page is not available in this version.</source>
        <translation>Esta página no está disponible en esta versión.</translation>
    </message>
</context>
<context>
    <name>ProjectPlatform</name>
    <message>
        <source>Project Config</source>
        <translation>Configuración del proyecto</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Cerrar sin guardar</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>invalid server ip or domain name!</source>
        <translation>¡IP del servidor o nombre de dominio no válidos!</translation>
    </message>
    <message>
        <source>invalid mac address!</source>
        <translation>¡Dirección MAC no válida!</translation>
    </message>
    <message>
        <source>invalid domain name by router!</source>
        <translation>¡Nombre de dominio del router no válido!</translation>
    </message>
    <message>
        <source>failed to parse host name %1!</source>
        <translation>¡No se pudo resolver el nombre de host %1!</translation>
    </message>
    <message>
        <source>failed to connect to %1:%2!</source>
        <translation>¡No se pudo conectar con %1:%2!</translation>
    </message>
    <message>
        <source>failed to bind %1!</source>
        <translation>¡No se pudo abrir el puerto %1!</translation>
    </message>
    <message>
        <source>disconnect from %1,can not write data!</source>
        <translation>¡Desconectado de %1, no se pueden escribir datos!</translation>
    </message>
    <message>
        <source>disconnect from %1!</source>
        <translation>¡Desconectado de %1!</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Guardar todo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Sí a &amp;todo</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;o a todo</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrumpir</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reinicializar</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar los valores predeterminados</translation>
    </message>
</context>
<context>
    <name>RadarConfigTemplate0</name>
    <message>
        <source>The radar sensor reports its targets while this page is shown.</source>
        <translation>El sensor de radar informa de sus objetivos mientras se muestra esta página.</translation>
    </message>
</context>
<context>
    <name>SceneHSLCtrl</name>
    <message>
        <source>Level:</source>
        <translation>Nivel:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Tono:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Saturación:</translation>
    </message>
</context>
<context>
    <name>SceneTemperatureCtrl</name>
    <message>
        <source>Level:</source>
        <translation>Nivel:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperatura:</translation>
    </message>
</context>
<context>
    <name>ScrollBar</name>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
</context>
<context>
    <name>SearchDlg</name>
    <message>
        <source>Search Device</source>
        <translation>Buscar dispositivos</translation>
    </message>
    <message>
        <source>Add All</source>
        <translation>Añadir todos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No devices!</source>
        <translation>¡No hay dispositivos!</translation>
    </message>
    <message>
        <source>Failed To Add Devices!</source>
        <translation>¡No se pudieron añadir los dispositivos!</translation>
    </message>
    <message>
        <source>SubnetID</source>
        <translation>SubnetID</translation>
    </message>
    <message>
        <source>DeviceID</source>
        <translation>DeviceID</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>SortTableWidget</name>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>The tableWidget doesn&apos;t support sorting!</source>
        <translation>¡Esta tabla no admite ordenación!</translation>
    </message>
</context>
<context>
    <name>TaskHost</name>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Los datos aún no se han leído, no se pueden modificar. ¡Léalos de nuevo!</translation>
    </message>
    <message>
        <source>&amp;Refresh(Clear Buffer Memory Data,Reread Data From Device)</source>
        <translation>&amp;Actualizar (borrar datos en memoria, volver a leer del dispositivo)</translation>
    </message>
</context>
<context>
    <name>TimeCtrl</name>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
</context>
<context>
    <name>TimeCtrlEx</name>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
</context>
<context>
    <name>VOQNodescout</name>
    <message>
        <source>Current IP</source>
        <translation>IP actual</translation>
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
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>&amp;Project</source>
        <translation>&amp;Proyecto</translation>
    </message>
    <message>
        <source>&amp;Project Config</source>
        <translation>&amp;Configuración del proyecto</translation>
    </message>
    <message>
        <source>&amp;Search Device</source>
        <translation>&amp;Buscar dispositivos</translation>
    </message>
    <message>
        <source>&amp;New Project</source>
        <translation>&amp;Nuevo proyecto</translation>
    </message>
    <message>
        <source>&amp;Open Project</source>
        <translation>&amp;Abrir proyecto</translation>
    </message>
    <message>
        <source>&amp;Save Project</source>
        <translation>&amp;Guardar proyecto</translation>
    </message>
    <message>
        <source>&amp;Save Project As</source>
        <translation>&amp;Guardar proyecto como</translation>
    </message>
    <message>
        <source>&amp;Close Project</source>
        <translation>&amp;Cerrar proyecto</translation>
    </message>
    <message>
        <source>&amp;Configuration</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>&amp;Software Subnet...</source>
        <translation>&amp;Subred del programa...</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Dirección</translation>
    </message>
    <message>
        <source>&amp;Manage Device Address</source>
        <translation>&amp;Gestionar direcciones</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Red</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Delete All</source>
        <translation>&amp;Eliminar todos</translation>
    </message>
    <message>
        <source>&amp;Delete Selected Devices</source>
        <translation>&amp;Eliminar los seleccionados</translation>
    </message>
    <message>
        <source>&amp;Backup&amp;&amp;Restore</source>
        <translation>&amp;Copia&amp;&amp;Restauración</translation>
    </message>
    <message>
        <source>&amp;Device Backup</source>
        <translation>&amp;Copia del dispositivo</translation>
    </message>
    <message>
        <source>&amp;Device Restore</source>
        <translation>&amp;Restaurar dispositivo</translation>
    </message>
    <message>
        <source>&amp;Upgrade</source>
        <translation>&amp;Actualizar</translation>
    </message>
    <message>
        <source>&amp;VOQ Mesh Hub (Zigbee Wi-Fi Gateway)</source>
        <translation>&amp;VOQ Mesh Hub (pasarela Zigbee Wi-Fi)</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;xportar</translation>
    </message>
    <message>
        <source>&amp;Export Excel</source>
        <translation>&amp;Exportar a Excel</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Fuente</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Predeterminada</translation>
    </message>
    <message>
        <source>&amp;Customize</source>
        <translation>P&amp;ersonalizar</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;Developer</source>
        <translation>&amp;Desarrollador</translation>
    </message>
    <message>
        <source>&amp;Command Test For Developer</source>
        <translation>&amp;Prueba de comandos</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;About VOQ Configuration Software</source>
        <translation>&amp;Acerca de VOQ Configuration Software</translation>
    </message>
    <message>
        <source>&amp;Clear New Devices Color</source>
        <translation>&amp;Quitar color de nuevos</translation>
    </message>
    <message>
        <source>&amp;Clear Changing Devices Color</source>
        <translation>&amp;Quitar color de cambiados</translation>
    </message>
    <message>
        <source>&amp;Format To Factory Settings</source>
        <translation>&amp;Restablecer valores de fábrica</translation>
    </message>
    <message>
        <source>&amp;Reset Device</source>
        <translation>&amp;Reiniciar dispositivo</translation>
    </message>
    <message>
        <source>Version:%.2f %s </source>
        <translation>Versión:%.2f %s </translation>
    </message>
    <message>
        <source>Configuration software for VOQ bus devices</source>
        <translation>Programa de configuración de dispositivos VOQ</translation>
    </message>
    <message>
        <source>VOQ Configuration Software(%s)</source>
        <translation>VOQ Configuration Software(%s)</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nuevo proyecto</translation>
    </message>
    <message>
        <source>Total Devices</source>
        <translation>Total de dispositivos</translation>
    </message>
    <message>
        <source>Best Viewed At 1920*1080 Resolution</source>
        <translation>Mejor a una resolución de 1920*1080</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>SubnetID</source>
        <translation>ID de subred</translation>
    </message>
    <message>
        <source>DeviceID</source>
        <translation>ID de dispositivo</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>No devices to be deleted!</source>
        <translation>¡No hay dispositivos que eliminar!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>You try to delete all devices,are you sure?</source>
        <translation>Va a eliminar todos los dispositivos, ¿está seguro?</translation>
    </message>
    <message>
        <source>Please select devices firstly!</source>
        <translation>¡Seleccione primero los dispositivos!</translation>
    </message>
    <message>
        <source>You try to delete the selected devices,are you sure?</source>
        <translation>Va a eliminar los dispositivos seleccionados, ¿está seguro?</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Hecho!</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Password Error</source>
        <translation>Error de contraseña</translation>
    </message>
    <message>
        <source>Failed To Connect Server</source>
        <translation>No se pudo conectar con el servidor</translation>
    </message>
    <message>
        <source>Failed To Connect IPPORT</source>
        <translation>No se pudo conectar con el IPPORT</translation>
    </message>
    <message>
        <source>MAC Error</source>
        <translation>Error de MAC</translation>
    </message>
    <message>
        <source>IPPORT Offline</source>
        <translation>IPPORT desconectado</translation>
    </message>
    <message>
        <source>Firmware Version Too Low</source>
        <translation>Versión de firmware demasiado antigua</translation>
    </message>
    <message>
        <source>A2 Trigger A4</source>
        <translation>A2 Trigger A4</translation>
    </message>
    <message>
        <source>MAC And Password Error</source>
        <translation>Error de MAC y contraseña</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Completo</translation>
    </message>
    <message>
        <source>Login Not Run (Another Task Was Running)</source>
        <translation>Inicio de sesión no realizado (otra tarea en curso)</translation>
    </message>
    <message>
        <source>Reset Device (Time Out)!</source>
        <translation>¡Reiniciar dispositivo (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Format To Factory Settings (Time Out)!</source>
        <translation>¡Restablecer valores de fábrica (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Reset Device!</source>
        <translation>¡No se pudo reiniciar el dispositivo!</translation>
    </message>
    <message>
        <source>Failed To Format To Factory Settings!</source>
        <translation>¡No se pudieron restablecer los valores de fábrica!</translation>
    </message>
    <message>
        <source>Please operate the device one by one!</source>
        <translation>¡Opere los dispositivos de uno en uno!</translation>
    </message>
    <message>
        <source>You are trying to format the device to factory settings,it will take tens of seconds,are you sure?</source>
        <translation>Va a restablecer el dispositivo a los valores de fábrica; tardará decenas de segundos. ¿Está seguro?</translation>
    </message>
    <message>
        <source>You are trying to reset the device,are you sure?</source>
        <translation>Va a reiniciar el dispositivo. ¿Está seguro?</translation>
    </message>
    <message>
        <source>No Devices!</source>
        <translation>¡No hay dispositivos!</translation>
    </message>
    <message>
        <source>Excel Files(*.xlsx *.xls)</source>
        <translation>Archivos de Excel(*.xlsx *.xls)</translation>
    </message>
    <message>
        <source>Failed to restart the software, please restart it yourself!</source>
        <translation>No se pudo reiniciar el programa; reinícielo usted mismo.</translation>
    </message>
    <message>
        <source>yyyyMMddhhmmss</source>
        <translation>yyyyMMddhhmmss</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Ventana principal</translation>
    </message>
    <message>
        <source>:/myImages/png/new project.png</source>
        <translation>:/myImages/png/new project.png</translation>
    </message>
    <message>
        <source>:/myImages/icons/search.ico</source>
        <translation>:/myImages/icons/search.ico</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>:/myImages/png/new.png</source>
        <translation>:/myImages/png/new.png</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>:/myImages/png/open.png</source>
        <translation>:/myImages/png/open.png</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>:/myImages/png/save.png</source>
        <translation>:/myImages/png/save.png</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>:/myImages/png/save_as.png</source>
        <translation>:/myImages/png/save_as.png</translation>
    </message>
    <message>
        <source>:/myImages/png/fileclose.png</source>
        <translation>:/myImages/png/fileclose.png</translation>
    </message>
    <message>
        <source>Ctrl+Shift+D</source>
        <translation>Ctrl+Shift+D</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;English</translation>
    </message>
    <message>
        <source>&amp;Español</source>
        <translation>&amp;Español</translation>
    </message>
    <message>
        <source>&amp;Ελληνικά</source>
        <translation>&amp;Ελληνικά</translation>
    </message>
    <message>
        <source>:/myImages/png/help.png</source>
        <translation>:/myImages/png/help.png</translation>
    </message>
    <message>
        <source>:/myImages/icons/cancel.ico</source>
        <translation>:/myImages/icons/cancel.ico</translation>
    </message>
    <message>
        <source>:/myImages/jpg/model/unknown.jpg</source>
        <translation>:/myImages/jpg/model/unknown.jpg</translation>
    </message>
    <message>
        <source>:/myImages/png/logo.png</source>
        <translation>:/myImages/png/logo.png</translation>
    </message>
    <message>
        <source>:/myImages/icons/logo.ico</source>
        <translation>:/myImages/icons/logo.ico</translation>
    </message>
    <message>
        <source>No network found!</source>
        <translation>¡No se encontró ninguna red!</translation>
    </message>
    <message>
        <source>:/myImages/icons/green.ico</source>
        <translation>:/myImages/icons/green.ico</translation>
    </message>
    <message>
        <source>:/myImages/icons/red.ico</source>
        <translation>:/myImages/icons/red.ico</translation>
    </message>
    <message>
        <source>:/myImages/png/zigbee/zigbee_online.png</source>
        <translation>:/myImages/png/zigbee/zigbee_online.png</translation>
    </message>
    <message>
        <source>:/myImages/png/zigbee/zigbee_offline.png</source>
        <translation>:/myImages/png/zigbee/zigbee_offline.png</translation>
    </message>
    <message>
        <source>:/myImages/icons/ok.ico</source>
        <translation>:/myImages/icons/ok.ico</translation>
    </message>
    <message>
        <source>:/myImages/jpg/model/</source>
        <translation>:/myImages/jpg/model/</translation>
    </message>
</context>
<context>
    <name>ZigbeeGatewayDlg</name>
    <message>
        <source>VOQ Mesh Hub Upgrade</source>
        <translation>Actualización de VOQ Mesh Hub</translation>
    </message>
</context>
</TS>
