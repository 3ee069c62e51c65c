<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>VOQNodescout</name>
    <message>
        <source>Current IP</source>
        <translation>IP actual</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>No conectado</translation>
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
        <source>Subnet ID</source>
        <translation>ID de subred</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID de dispositivo</translation>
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
        <source>Remark</source>
        <translation>Comentario</translation>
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
        <source>%1: not available in this version.</source>
        <translation>%1: no disponible en esta versión.</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Hecho!</translation>
    </message>
    <message>
        <source>Project Config</source>
        <translation>Configuración del proyecto</translation>
    </message>
    <message>
        <source>Search Device</source>
        <translation>Buscar dispositivos</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Abrir proyecto</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Guardar proyecto</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>Guardar proyecto como</translation>
    </message>
    <message>
        <source>Close Project</source>
        <translation>Cerrar proyecto</translation>
    </message>
    <message>
        <source>Software Subnet</source>
        <translation>Subred del programa</translation>
    </message>
    <message>
        <source>Manage Device Address</source>
        <translation>Gestionar direcciones</translation>
    </message>
    <message>
        <source>Network Configuration</source>
        <translation>Configuración de red</translation>
    </message>
    <message>
        <source>Device Backup</source>
        <translation>Copia del dispositivo</translation>
    </message>
    <message>
        <source>Device Restore</source>
        <translation>Restaurar dispositivo</translation>
    </message>
    <message>
        <source>VOQ Mesh Hub Upgrade</source>
        <translation>Actualización de VOQ Mesh Hub</translation>
    </message>
    <message>
        <source>Export Excel</source>
        <translation>Exportar a Excel</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Command Test For Developer</source>
        <translation>Prueba de comandos</translation>
    </message>
    <message>
        <source>About VOQ Configuration Software</source>
        <translation>Acerca de VOQ Configuration Software</translation>
    </message>
    <message>
        <source>Format To Factory Settings</source>
        <translation>Restablecer valores de fábrica</translation>
    </message>
    <message>
        <source>Reset Device</source>
        <translation>Reiniciar dispositivo</translation>
    </message>
</context>
<context>
    <name>MyDialog</name>
    <message>
        <source>Success!</source>
        <translation>¡Éxito!</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Los datos aún no se han leído, no se pueden modificar. ¡Léalos de nuevo!</translation>
    </message>
</context>
<context>
    <name>DigitalOutputModeDiagramCtrl</name>
    <message>
        <source>Cool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CH1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CH2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CH3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CH4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain Close 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain Open 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain Close 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain Open 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H₂O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O/B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CH5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CurtainCtrl</name>
    <message>
        <source>0%</source>
        <translation type="unfinished"></translation>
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
    <name>VOQNodescout</name>
    <message>
        <source>VOQ Configuration Software(New Project)</source>
        <translation>VOQ Configuration Software(Nuevo proyecto)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>DB3(*.db3)</source>
        <translation>DB3(*.db3)</translation>
    </message>
    <message>
        <source>The current project will be closed,a new project will be created,do you want to save your changes to current project?</source>
        <translation>Se cerrará el proyecto actual y se creará uno nuevo. ¿Desea guardar los cambios del proyecto actual?</translation>
    </message>
    <message>
        <source>Please wait until the running task has finished!</source>
        <translation>¡Espere a que termine la tarea en curso!</translation>
    </message>
    <message>
        <source>Failed to save the current project!</source>
        <translation>¡No se pudo guardar el proyecto actual!</translation>
    </message>
    <message>
        <source>Failed to save the project!</source>
        <translation>¡No se pudo guardar el proyecto!</translation>
    </message>
    <message>
        <source>The project can not be saved onto the tool&apos;s own database!</source>
        <translation>¡El proyecto no se puede guardar sobre la base de datos de la herramienta!</translation>
    </message>
    <message>
        <source>The tool&apos;s own database can not be opened as a project!</source>
        <translation>¡La base de datos de la herramienta no se puede abrir como proyecto!</translation>
    </message>
    <message>
        <source>The project file can not be opened!</source>
        <translation>¡No se puede abrir el archivo del proyecto!</translation>
    </message>
    <message>
        <source>The file is not a project file or it is damaged!</source>
        <translation>¡El archivo no es un archivo de proyecto o está dañado!</translation>
    </message>
    <message>
        <source>The file is not a project file!</source>
        <translation>¡El archivo no es un archivo de proyecto!</translation>
    </message>
    <message>
        <source>The project file can not be read!</source>
        <translation>¡No se puede leer el archivo del proyecto!</translation>
    </message>
    <message>
        <source>Failed to load the project, the current project is kept!</source>
        <translation>¡No se pudo cargar el proyecto; se conserva el proyecto actual!</translation>
    </message>
    <message>
        <source>Failed to create a new project!</source>
        <translation>¡No se pudo crear un proyecto nuevo!</translation>
    </message>
</context>
<context>
    <name>AirConditioner</name>
    <message>
        <source>Room Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HIGH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COOL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HEAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAN</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TemperatureAirConditioner</name>
    <message>
        <source>Room Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HIGH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COOL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HEAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAN</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FloorHeater</name>
    <message>
        <source>Room Temperature</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralTemplate0</name>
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
        <source>Please input subnet id and device id!</source>
        <translation>¡Introduzca el ID de subred y el ID de dispositivo!</translation>
    </message>
    <message>
        <source>Get Firmware Version (Time Out)!</source>
        <translation>¡Leer versión de firmware (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Get Comment (Time Out)!</source>
        <translation>¡Leer comentario (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Get MAC (Time Out)!</source>
        <translation>¡Leer MAC (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Save Comment (Time Out)!</source>
        <translation>¡Guardar comentario (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Save Address (Time Out)!</source>
        <translation>¡Guardar dirección (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Éxito!</translation>
    </message>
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
    <name>GeneralTemplate1</name>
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
        <source>Please input subnet id and device id!</source>
        <translation>¡Introduzca el ID de subred y el ID de dispositivo!</translation>
    </message>
    <message>
        <source>Get Firmware Version (Time Out)!</source>
        <translation>¡Leer versión de firmware (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Get Comment (Time Out)!</source>
        <translation>¡Leer comentario (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Get MAC (Time Out)!</source>
        <translation>¡Leer MAC (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Save Comment (Time Out)!</source>
        <translation>¡Guardar comentario (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Save Address (Time Out)!</source>
        <translation>¡Guardar dirección (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Éxito!</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Los datos aún no se han leído, no se pueden modificar. ¡Léalos de nuevo!</translation>
    </message>
    <message>
        <source>&amp;Refresh(Clear Buffer Memory Data,Reread Data From Device)</source>
        <translation>&amp;Actualizar (borrar datos en memoria, volver a leer del dispositivo)</translation>
    </message>
    <message>
        <source>Manual Programming</source>
        <translation>Programación manual</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Get Manual Programming (Time Out)!</source>
        <translation>¡Leer programación manual (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Save Manual Programming (Time Out)!</source>
        <translation>¡Guardar programación manual (tiempo agotado)!</translation>
    </message>
</context>
<context>
    <name>VOQNodescout</name>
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
</TS>
