<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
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
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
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
</context>
</TS>
