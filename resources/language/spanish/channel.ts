<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AreaCommentDlg</name>
    <message>
        <source>Area Comment</source>
        <translation>Comentario de área</translation>
    </message>
    <message>
        <source>Modify Area Comment</source>
        <translation>Modificar comentario de área</translation>
    </message>
    <message>
        <source>Area NO.</source>
        <translation>N.º de área</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Save the %1th Comment(Time Out)!</source>
        <translation>¡Guardar el comentario %1 (tiempo agotado)!</translation>
    </message>
    <message>
        <source>The comments were saved, but the app project areas could not be updated!</source>
        <translation>Los comentarios se guardaron, ¡pero no se pudieron actualizar las áreas del proyecto de la aplicación!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Correcto!</translation>
    </message>
</context>
<context>
    <name>AreaListPage</name>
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
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Area NO.</source>
        <translation>N.º de área</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>QTY Of Channels</source>
        <translation>Cant. de canales</translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation>Área actual:</translation>
    </message>
    <message>
        <source>Area Information</source>
        <translation>Información de área</translation>
    </message>
    <message>
        <source>Total Areas:</source>
        <translation>Total de áreas:</translation>
    </message>
    <message>
        <source>Channels Of Current Area</source>
        <translation>Canales del área actual</translation>
    </message>
    <message>
        <source>Current Channel:</source>
        <translation>Canal actual:</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Los datos aún no se han leído, no se pueden modificar. ¡Vuelva a leerlos!</translation>
    </message>
    <message>
        <source>Get Firmware Version (Time Out)!</source>
        <translation>¡Leer versión de firmware (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Get System Configuration (Time Out)!</source>
        <translation>¡Leer configuración del sistema (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Get %1th Area Comment (Time Out)!</source>
        <translation>¡Leer comentario del área %1 (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Get %1th Channel Comment (Time Out)!</source>
        <translation>¡Leer comentario del canal %1 (tiempo agotado)!</translation>
    </message>
</context>
<context>
    <name>AreaSetupDlg</name>
    <message>
        <source>Area Setup</source>
        <translation>Configuración de área</translation>
    </message>
    <message>
        <source>Channels Waiting Allocation</source>
        <translation>Canales pendientes de asignar</translation>
    </message>
    <message>
        <source>Channels In Current Area</source>
        <translation>Canales del área actual</translation>
    </message>
    <message>
        <source>Current Area No:</source>
        <translation>N.º de área actual:</translation>
    </message>
    <message>
        <source>Max Area Number:</source>
        <translation>Número máximo de áreas:</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>Select All &lt;-</source>
        <translation>Marcar todo &lt;-</translation>
    </message>
    <message>
        <source>Delete All &lt;-</source>
        <translation>Desmarcar todo &lt;-</translation>
    </message>
    <message>
        <source>Create New Area</source>
        <translation>Crear área nueva</translation>
    </message>
    <message>
        <source>Select Area</source>
        <translation>Seleccionar área</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Max Channels:</source>
        <translation>Máximo de canales:</translation>
    </message>
    <message>
        <source>Channel for allocation does not exist!</source>
        <translation>¡No hay canales por asignar!</translation>
    </message>
    <message>
        <source>Channel in current area does not exist!</source>
        <translation>¡No hay canales en el área actual!</translation>
    </message>
    <message>
        <source>Empty area,don&apos;t need to clear again!</source>
        <translation>Las áreas ya están vacías, ¡no hace falta borrarlas otra vez!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>Are you sure to clear all previous area?</source>
        <translation>¿Seguro que desea borrar todas las áreas anteriores?</translation>
    </message>
    <message>
        <source>Save Area Setup (Time Out)!</source>
        <translation>¡Guardar configuración de área (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Save Area Setup!</source>
        <translation>¡No se pudo guardar la configuración de área!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Correcto!</translation>
    </message>
</context>
<context>
    <name>AreaTemplate0</name>
    <message>
        <source>Area Modification</source>
        <translation>Modificación de área</translation>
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
        <source>Setup</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>In the area settings, you will divide your dimmer or relay channels into different areas according to your project installation.Each area will have its own scenes and sequences. For example, if you have an apartment with 2 bedrooms and all of its channels are connected to the same dimmer, then you can divide the dimmer channels into 2 areas, type a name for each area, and later you can set the scenes and sequences for each area separately.<byte value="xd"/>
</source>
        <translation>En la configuración de áreas dividirá los canales de su regulador o relé en distintas áreas según la instalación de su proyecto. Cada área tendrá sus propias escenas y secuencias. Por ejemplo, si tiene un apartamento con 2 dormitorios y todos sus canales están conectados al mismo regulador, puede dividir los canales del regulador en 2 áreas, escribir un nombre para cada área y más tarde configurar las escenas y secuencias de cada área por separado.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>-	Double-click on any dimmer or relay on the list.<byte value="xd"/>
</source>
        <translation>-	Haga doble clic en cualquier regulador o relé de la lista.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>-	Go to the Area tab.<byte value="xd"/>
</source>
        <translation>-	Vaya a la pestaña Área.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>-	Press Area Setup.<byte value="xd"/>
</source>
        <translation>-	Pulse Configuración de área.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>-	By default, all channels are included in Area 1. Remove the channels that do not belong to this area by checking them and pressing the Left Arrow.<byte value="xd"/>
</source>
        <translation>-	De forma predeterminada, todos los canales están incluidos en el Área 1. Quite los canales que no pertenecen a esta área marcándolos y pulsando la flecha izquierda.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>-	Press Create Area to add a new area.<byte value="xd"/>
</source>
        <translation>-	Pulse Crear área para añadir un área nueva.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>-	Insert the remaining channels into this area by pressing the Right Arrow.<byte value="xd"/>
</source>
        <translation>-	Añada los canales restantes a esta área pulsando la flecha derecha.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>-	When you have created all of your areas and assigned channels to them, press Save and then Exit to close your area settings.<byte value="xd"/>
</source>
        <translation>-	Cuando haya creado todas sus áreas y les haya asignado canales, pulse Guardar y después Salir para cerrar la configuración de áreas.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>-	Press Area Comments and edit your area names; then press Save and Exit.</source>
        <translation>-	Pulse Comentarios de área y edite los nombres de sus áreas; después pulse Guardar y Salir.</translation>
    </message>
    <message>
        <source>The app project areas could not be updated!</source>
        <translation>¡No se pudieron actualizar las áreas del proyecto de la aplicación!</translation>
    </message>
</context>
<context>
    <name>Channel8LimitDlg</name>
    <message>
        <source>Channel 8 Limit</source>
        <translation>Límite del canal 8</translation>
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
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>(0~100)</source>
        <translation>(0~100)</translation>
    </message>
    <message>
        <source>The Lowest Limit Can Not Be More Than Highest Limit!</source>
        <translation>¡El límite inferior no puede ser mayor que el límite superior!</translation>
    </message>
    <message>
        <source>Get Lowest Limit(Time Out)!</source>
        <translation>¡Leer límite inferior (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Get Highest Limit(Time Out)!</source>
        <translation>¡Leer límite superior (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Save Lowest Limit(Time Out)!</source>
        <translation>¡Guardar límite inferior (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Save Lowest Limit!</source>
        <translation>¡No se pudo guardar el límite inferior!</translation>
    </message>
    <message>
        <source>Save Highest Limit(Time Out)!</source>
        <translation>¡Guardar límite superior (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Save Highest Limit!</source>
        <translation>¡No se pudo guardar el límite superior!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Correcto!</translation>
    </message>
</context>
<context>
    <name>ChannelAutoReleaseDlg</name>
    <message>
        <source>5mins</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>10mins</source>
        <translation>10 min</translation>
    </message>
    <message>
        <source>15mins</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>30mins</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>45mins</source>
        <translation>45 min</translation>
    </message>
    <message>
        <source>60mins</source>
        <translation>60 min</translation>
    </message>
    <message>
        <source>Auto Release</source>
        <translation>Liberación automática</translation>
    </message>
    <message>
        <source>Synchronously Modify Release Switch</source>
        <translation>Modificar interruptor de liberación a la vez</translation>
    </message>
    <message>
        <source>Synchronously Modify Release Time Type</source>
        <translation>Modificar tipo de tiempo de liberación a la vez</translation>
    </message>
    <message>
        <source>Synchronously Modify Release Time</source>
        <translation>Modificar tiempo de liberación a la vez</translation>
    </message>
    <message>
        <source>Modify Auto Release In Current Area</source>
        <translation>Modificar liberación automática en el área actual</translation>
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
        <source>Release Enable/Disable</source>
        <translation>Liberación activada/desactivada</translation>
    </message>
    <message>
        <source>Time Type</source>
        <translation>Tipo de tiempo</translation>
    </message>
    <message>
        <source>Time(s/min)</source>
        <translation>Tiempo (s/min)</translation>
    </message>
    <message>
        <source>When the curtain or air conditioner function is on,the automatic release function will not work!</source>
        <translation>¡Cuando la función de cortina o de aire acondicionado está activa, la liberación automática no funciona!</translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation>Área actual:</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Segundo</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Los datos aún no se han leído, no se pueden modificar. ¡Vuelva a leerlos!</translation>
    </message>
    <message>
        <source>Get Auto Release Information (Time Out)!</source>
        <translation>¡Leer información de liberación automática (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Get Auto Release Information!</source>
        <translation>¡No se pudo leer la información de liberación automática!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>Get %1th Channel Comment (Time Out)!</source>
        <translation>¡Leer comentario del canal %1 (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Save Auto Release Information (Time Out)!</source>
        <translation>¡Guardar información de liberación automática (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Save Auto Release Information!</source>
        <translation>¡No se pudo guardar la información de liberación automática!</translation>
    </message>
</context>
<context>
    <name>ChannelCommentDlg</name>
    <message>
        <source>Channel Comment</source>
        <translation>Comentario de canal</translation>
    </message>
    <message>
        <source>Synchronously Modify Room</source>
        <translation>Modificar habitación a la vez</translation>
    </message>
    <message>
        <source>Modify Channel Comment</source>
        <translation>Modificar comentario de canal</translation>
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
        <source>Room</source>
        <translation>Habitación</translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation>Área actual:</translation>
    </message>
    <message>
        <source>The comments were saved, but the app project lights could not be updated!</source>
        <translation>Los comentarios se guardaron, ¡pero no se pudieron actualizar las luces del proyecto de la aplicación!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>The comment of channel no.%1 can not be empty!</source>
        <translation>¡El comentario del canal n.º %1 no puede estar vacío!</translation>
    </message>
    <message>
        <source>Save the %1th Comment (Time Out)!</source>
        <translation>¡Guardar el comentario %1 (tiempo agotado)!</translation>
    </message>
</context>
<context>
    <name>ChannelHelpTexts</name>
    <message>
        <source>You can edit channel comments more quickly. If you have the list of your connected channels on your relay before testing it, you can edit each channel&apos;s information, such as remarks, load type, switch on delay (in seconds), and protection ON delay (in minutes).</source>
        <translation>Puede editar los comentarios de los canales más rápidamente. Si tiene la lista de los canales conectados a su relé antes de probarlo, puede editar la información de cada canal, como comentarios, tipo de carga, retardo de encendido (en segundos) y retardo de protección (en minutos).</translation>
    </message>
    <message>
        <source>Double-click on any relay module listed in your connected devices, and the relay setting window will open.Click on the channel, and you can start editing the information as mentioned above.</source>
        <translation>Haga doble clic en cualquier módulo de relés de la lista de dispositivos conectados y se abrirá la ventana de configuración del relé. Haga clic en el canal y podrá empezar a editar la información mencionada.</translation>
    </message>
    <message>
        <source>Channel Comments:This is a faster way to add comments to the channels of your module.</source>
        <translation>Comentarios de canal: es una forma más rápida de añadir comentarios a los canales de su módulo.</translation>
    </message>
    <message>
        <source>Load Type:Use this option to edit every channels&apos;s load type as reference comments.</source>
        <translation>Tipo de carga: use esta opción para editar el tipo de carga de cada canal como comentario de referencia.</translation>
    </message>
    <message>
        <source>Highest Limit:This setting is used to set the maximum brightness level for the channel.Beyond this level,the dimmer can not increase voltage output.</source>
        <translation>Límite superior: este ajuste fija el nivel máximo de brillo del canal. Por encima de este nivel, el regulador no puede aumentar la tensión de salida.</translation>
    </message>
    <message>
        <source>Lowest Limit:In this setting,you can set the lowest limit for the dimmer.Beyond this level,the light will turn off.The Lowest Limit Option is useful when you connect a florescent/ LED Light that will start flickering if dimmed below a specific brightness level.In this case,you can set the lowest limit below this level so that the lights will turn off totally to prevent flickering.Also,it is useful for ceiling fans that will start making noise if given a low dimming value.</source>
        <translation>Límite inferior: en este ajuste puede fijar el límite inferior del regulador. Por debajo de este nivel, la luz se apagará. La opción de límite inferior es útil cuando conecta una luz fluorescente o LED que empieza a parpadear si se regula por debajo de cierto nivel de brillo. En ese caso puede fijar el límite inferior por debajo de ese nivel para que las luces se apaguen del todo y no parpadeen. También es útil para ventiladores de techo que hacen ruido con valores de regulación bajos.</translation>
    </message>
    <message>
        <source>Switching On Delay:Some industries and motor connections need to delay the switch-on time from (0 to 25 seconds) for each channel.</source>
        <translation>Retardo de encendido: algunas instalaciones industriales y conexiones de motores necesitan retrasar el encendido de cada canal (de 0 a 25 segundos).</translation>
    </message>
    <message>
        <source>Protection Delay:This function will protect switching on the channel again after turning it off for a specific amount of time (0~60 minutes).</source>
        <translation>Retardo de protección: esta función impide volver a encender el canal durante un tiempo determinado después de apagarlo (0~60 minutos).</translation>
    </message>
    <message>
        <source>Lowest Limit:In this setting,you can set the lowest limit for the dimmer.Beyond this level,the light will turn off.The Lowest Limit Option is useful when you connect a florescent/ LED Light that will start flickering if dimmed below a specific brightness level.In this case,you can set the lower limit below this level so that the lights will turn off totally to prevent flickering.Also,it is useful for ceiling fans that will start making noise if given a low dimming value.</source>
        <translation>Límite inferior: en este ajuste puede fijar el límite inferior del regulador. Por debajo de este nivel, la luz se apagará. La opción de límite inferior es útil cuando conecta una luz fluorescente o LED que empieza a parpadear si se regula por debajo de cierto nivel de brillo. En ese caso puede fijar el límite inferior por debajo de ese nivel para que las luces se apaguen del todo y no parpadeen. También es útil para ventiladores de techo que hacen ruido con valores de regulación bajos.</translation>
    </message>
    <message>
        <source>Be careful not to overload the channel.For example,if your channel load is 2.7 amp,you can not connect it to a dimmer with a2 amp channel.</source>
        <translation>Tenga cuidado de no sobrecargar el canal. Por ejemplo, si la carga de su canal es de 2,7 A, no puede conectarla a un regulador con canales de 2 A.</translation>
    </message>
    <message>
        <source>Be careful that the load of the Din-Rail dimmer module does not to exceed the total maximum box load.See the Instruction Manual of each module.</source>
        <translation>Tenga cuidado de que la carga del módulo regulador de carril DIN no supere la carga máxima total de la caja. Consulte el manual de instrucciones de cada módulo.</translation>
    </message>
</context>
<context>
    <name>ChannelHigherLimitDlg</name>
    <message>
        <source>Highest Limit</source>
        <translation>Límite superior</translation>
    </message>
    <message>
        <source>Synchronously Modify Highest Limit</source>
        <translation>Modificar límite superior a la vez</translation>
    </message>
    <message>
        <source>Modify Highest Limit In Current Area</source>
        <translation>Modificar límite superior en el área actual</translation>
    </message>
</context>
<context>
    <name>ChannelLimitDlg</name>
    <message>
        <source>channel no %1 #minimum value cannot be greater than maximum value</source>
        <translation>canal n.º %1: el valor mínimo no puede ser mayor que el valor máximo</translation>
    </message>
</context>
<context>
    <name>ChannelLoadTypeDlg</name>
    <message>
        <source>Load Type</source>
        <translation>Tipo de carga</translation>
    </message>
    <message>
        <source>Synchronously Modify Load Type</source>
        <translation>Modificar tipo de carga a la vez</translation>
    </message>
    <message>
        <source>Modify Load Type In Current Area</source>
        <translation>Modificar tipo de carga en el área actual</translation>
    </message>
    <message>
        <source>LoadType</source>
        <translation>Tipo de carga</translation>
    </message>
</context>
<context>
    <name>ChannelLowerLimitDlg</name>
    <message>
        <source>Lowest Limit</source>
        <translation>Límite inferior</translation>
    </message>
    <message>
        <source>Synchronously Modify Lowest Limit</source>
        <translation>Modificar límite inferior a la vez</translation>
    </message>
    <message>
        <source>Modify Lowest Limit In Current Area</source>
        <translation>Modificar límite inferior en el área actual</translation>
    </message>
</context>
<context>
    <name>ChannelPageBase</name>
    <message>
        <source>Refresh Load Type (Time Out)</source>
        <translation>Actualizar tipo de carga (tiempo agotado)</translation>
    </message>
    <message>
        <source>Refresh Lowest Limit (Time Out)</source>
        <translation>Actualizar límite inferior (tiempo agotado)</translation>
    </message>
    <message>
        <source>Refresh Highest Limit (Time Out)</source>
        <translation>Actualizar límite superior (tiempo agotado)</translation>
    </message>
    <message>
        <source>Refresh Switch_On Delay (Time Out)</source>
        <translation>Actualizar retardo de encendido (tiempo agotado)</translation>
    </message>
    <message>
        <source>Refresh Protection Delay (Time Out)</source>
        <translation>Actualizar retardo de protección (tiempo agotado)</translation>
    </message>
</context>
<context>
    <name>ChannelPatchDlg</name>
    <message>
        <source>Patch</source>
        <translation>Asignación</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Input Dimmer NO:</source>
        <translation>N.º de dimmer:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Synchronously Modify Channel No</source>
        <translation>Modificar n.º de canal a la vez</translation>
    </message>
    <message>
        <source>Modify Patch</source>
        <translation>Modificar asignación</translation>
    </message>
    <message>
        <source>Dimmer NO</source>
        <translation>N.º de dimmer</translation>
    </message>
    <message>
        <source>Channel NO</source>
        <translation>N.º de canal</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Inicializar</translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation>Área actual:</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Los datos aún no se han leído, no se pueden modificar. ¡Vuelva a leerlos!</translation>
    </message>
    <message>
        <source>The First Dimmer NO Should Be Less Than The Ending Dimmer NO.</source>
        <translation>El primer n.º de dimmer debe ser menor que el último.</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>Initialization will change patch setup, do you really want to initialize?</source>
        <translation>La inicialización cambiará la asignación, ¿seguro que desea inicializar?</translation>
    </message>
    <message>
        <source>Get Patch Information (Time Out)!</source>
        <translation>¡Leer asignación (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Get Patch Information!</source>
        <translation>¡No se pudo leer la asignación!</translation>
    </message>
    <message>
        <source>Save Patch Information (Time Out)!</source>
        <translation>¡Guardar asignación (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Save Patch Information!</source>
        <translation>¡No se pudo guardar la asignación!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>Initialize Patch Information (Time Out)!</source>
        <translation>¡Inicializar asignación (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Initialize Patch Information!</source>
        <translation>¡No se pudo inicializar la asignación!</translation>
    </message>
</context>
<context>
    <name>ChannelProtectionDelayDlg</name>
    <message>
        <source>Protection Delay</source>
        <translation>Retardo de protección</translation>
    </message>
    <message>
        <source>Synchronously Modify Protection Delay</source>
        <translation>Modificar retardo de protección a la vez</translation>
    </message>
    <message>
        <source>Modify Protection Delay In Current Area</source>
        <translation>Modificar retardo de protección en el área actual</translation>
    </message>
    <message>
        <source>Protection Delay(min)</source>
        <translation>Retardo de protección (min)</translation>
    </message>
</context>
<context>
    <name>ChannelSettingDlg</name>
    <message>
        <source>Channel NO.</source>
        <translation>N.º de canal</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation>Área actual:</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>Save Load Type (Time Out)!</source>
        <translation>¡Guardar tipo de carga (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Save Load Type!</source>
        <translation>¡No se pudo guardar el tipo de carga!</translation>
    </message>
    <message>
        <source>Save Lowest Limit (Time Out)!</source>
        <translation>¡Guardar límite inferior (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Save Lowest Limit!</source>
        <translation>¡No se pudo guardar el límite inferior!</translation>
    </message>
    <message>
        <source>Save Highest Limit (Time Out)!</source>
        <translation>¡Guardar límite superior (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Save Highest Limit!</source>
        <translation>¡No se pudo guardar el límite superior!</translation>
    </message>
    <message>
        <source>Save Protection Delay (Time Out)!</source>
        <translation>¡Guardar retardo de protección (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Save Protection Delay!</source>
        <translation>¡No se pudo guardar el retardo de protección!</translation>
    </message>
    <message>
        <source>Save Switch On Delay (Time Out)!</source>
        <translation>¡Guardar retardo de encendido (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Save Switch On Delay!</source>
        <translation>¡No se pudo guardar el retardo de encendido!</translation>
    </message>
</context>
<context>
    <name>ChannelSwitchOnDelayDlg</name>
    <message>
        <source>Switch On Delay</source>
        <translation>Retardo de encendido</translation>
    </message>
    <message>
        <source>Synchronously Modify Switch On Delay</source>
        <translation>Modificar retardo de encendido a la vez</translation>
    </message>
    <message>
        <source>Modify Switch On Delay In Current Area</source>
        <translation>Modificar retardo de encendido en el área actual</translation>
    </message>
    <message>
        <source>Switch On Delay(s)</source>
        <translation>Retardo de encendido (s)</translation>
    </message>
</context>
<context>
    <name>ChannelTemplate0</name>
    <message>
        <source>Channel Modification</source>
        <translation>Modificación de canal</translation>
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
        <source>Load Type</source>
        <translation>Tipo de carga</translation>
    </message>
    <message>
        <source>Switching On Delay(s)</source>
        <translation>Retardo de encendido (s)</translation>
    </message>
    <message>
        <source>Protection Delay(min)</source>
        <translation>Retardo de protección (min)</translation>
    </message>
    <message>
        <source>Channel 8 Limit</source>
        <translation>Límite del canal 8</translation>
    </message>
    <message>
        <source>Lowest Limit</source>
        <translation>Límite inferior</translation>
    </message>
    <message>
        <source>Highest Limit</source>
        <translation>Límite superior</translation>
    </message>
    <message>
        <source>Switching On Delay</source>
        <translation>Retardo de encendido</translation>
    </message>
    <message>
        <source>Protection Delay</source>
        <translation>Retardo de protección</translation>
    </message>
    <message>
        <source>Test...</source>
        <translation>Prueba...</translation>
    </message>
    <message>
        <source>Auto Release</source>
        <translation>Liberación automática</translation>
    </message>
    <message>
        <source>Please select channel 8!</source>
        <translation>¡Seleccione el canal 8!</translation>
    </message>
</context>
<context>
    <name>ChannelTemplate1</name>
    <message>
        <source>Channel Modification</source>
        <translation>Modificación de canal</translation>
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
        <source>Load Type</source>
        <translation>Tipo de carga</translation>
    </message>
    <message>
        <source>Lowest Limit</source>
        <translation>Límite inferior</translation>
    </message>
    <message>
        <source>Highest Limit</source>
        <translation>Límite superior</translation>
    </message>
    <message>
        <source>Test...</source>
        <translation>Prueba...</translation>
    </message>
    <message>
        <source>Patch...</source>
        <translation>Asignación...</translation>
    </message>
</context>
<context>
    <name>ChannelTestDlg</name>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Interval Of Load Test</source>
        <translation>Intervalo de la prueba de carga</translation>
    </message>
    <message>
        <source>Interval(2~60s):</source>
        <translation>Intervalo (2~60 s):</translation>
    </message>
    <message>
        <source>Please Input Device Address And Channel NO</source>
        <translation>Introduzca la dirección del dispositivo y el n.º de canal</translation>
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
        <source>Channel NO:</source>
        <translation>N.º de canal:</translation>
    </message>
    <message>
        <source>(If channel NO is 255,the meaning is broadcast channel)</source>
        <translation>(Si el n.º de canal es 255, se refiere a todos los canales)</translation>
    </message>
    <message>
        <source>Channel Comment:</source>
        <translation>Comentario de canal:</translation>
    </message>
    <message>
        <source>Read Channel Comment</source>
        <translation>Leer comentario de canal</translation>
    </message>
    <message>
        <source>Modify Channel Comment</source>
        <translation>Modificar comentario de canal</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Current Status:</source>
        <translation>Estado actual:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>Iniciar prueba</translation>
    </message>
    <message>
        <source>Stop Test</source>
        <translation>Detener prueba</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Lamp List</source>
        <translation>Lista de lámparas</translation>
    </message>
    <message>
        <source>The address has been changed,need to refresh!</source>
        <translation>La dirección ha cambiado, ¡hay que actualizar!</translation>
    </message>
    <message>
        <source>The load test has been started(subnet id:%1,device id:%2,channel no:%3).</source>
        <translation>Se ha iniciado la prueba de carga (id de subred:%1, id de dispositivo:%2, n.º de canal:%3).</translation>
    </message>
    <message>
        <source>The load test has been stopped(subnet id:%1,device id:%2,channel no:%3).</source>
        <translation>Se ha detenido la prueba de carga (id de subred:%1, id de dispositivo:%2, n.º de canal:%3).</translation>
    </message>
    <message>
        <source>The load test has been turned off(subnet id:%1,device id:%2,channel no:%3).</source>
        <translation>Se ha apagado la prueba de carga (id de subred:%1, id de dispositivo:%2, n.º de canal:%3).</translation>
    </message>
    <message>
        <source>(ON)</source>
        <translation>(ENCENDIDO)</translation>
    </message>
    <message>
        <source>(OFF)</source>
        <translation>(APAGADO)</translation>
    </message>
    <message>
        <source>Get Lamp List Information (Time Out)!</source>
        <translation>¡Leer lista de lámparas (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Get Channel NO.%1 Comment (Time Out)!</source>
        <translation>¡Leer comentario del canal n.º %1 (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Modify Channel NO.%1 Comment (Time Out)!</source>
        <translation>¡Modificar comentario del canal n.º %1 (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>Start Test (Time Out)!</source>
        <translation>¡Iniciar prueba (tiempo agotado)!</translation>
    </message>
</context>
<context>
    <name>ModuleDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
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
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>The data has been changed,do you want to save it?</source>
        <translation>Los datos han cambiado, ¿desea guardarlos?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
</TS>
