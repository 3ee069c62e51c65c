<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About VOQ Configuration Software</source>
        <translation>Acerca del software de configuración VOQ</translation>
    </message>
    <message>
        <source>VOQ Configuration Software</source>
        <translation>Software de configuración VOQ</translation>
    </message>
    <message>
        <source>VOQ Home Automation</source>
        <translation>VOQ Domótica</translation>
    </message>
    <message>
        <source>Support: support@voqhome.example</source>
        <translation>Soporte: support@voqhome.example</translation>
    </message>
    <message>
        <source>Tel: +30 210 000 0000</source>
        <translation>Tel.: +30 210 000 0000</translation>
    </message>
</context>
<context>
    <name>ConfigIdDlg</name>
    <message>
        <source>Edit Subnet ID And Device ID</source>
        <translation>Editar ID de subred y de dispositivo</translation>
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
        <source>Subnet ID:</source>
        <translation>ID de subred:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID de dispositivo:</translation>
    </message>
</context>
<context>
    <name>FilterSubnetDlg</name>
    <message>
        <source>Subnet Filtered List</source>
        <translation>Lista de subredes</translation>
    </message>
    <message>
        <source>Subnet</source>
        <translation>Subred</translation>
    </message>
    <message>
        <source>Current Subnet ID</source>
        <translation>ID de subred actual</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID de subred:</translation>
    </message>
    <message>
        <source>Please input subnet id!</source>
        <translation>¡Introduzca el ID de subred!</translation>
    </message>
    <message>
        <source>Subnet ID has been existed!</source>
        <translation>¡El ID de subred ya existe!</translation>
    </message>
    <message>
        <source>Failed To Save Subnet ID!</source>
        <translation>¡No se pudo guardar el ID de subred!</translation>
    </message>
    <message>
        <source>Please select subnet firstly</source>
        <translation>Seleccione primero una subred</translation>
    </message>
    <message>
        <source>Please select the subnet you want to delete</source>
        <translation>Seleccione la subred que desea eliminar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>You try to delete the selected subnet,are you sure?</source>
        <translation>Va a eliminar la subred seleccionada, ¿está seguro?</translation>
    </message>
    <message>
        <source>Failed To Delete Subnet ID!</source>
        <translation>¡No se pudo eliminar el ID de subred!</translation>
    </message>
</context>
<context>
    <name>FlashTransferDlg</name>
    <message>
        <source>Target Address</source>
        <translation>Dirección de destino</translation>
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
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation>¡Introduzca el ID de subred y de dispositivo!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
</context>
<context>
    <name>ManageAddressDlg</name>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>SubNetID</source>
        <translation>ID subred</translation>
    </message>
    <message>
        <source>DeviceID</source>
        <translation>ID disp.</translation>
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
        <source>Mac</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Change Device Address %d-%d To %d-%d (Time Out)!</source>
        <translation>¡Cambio de dirección del dispositivo %d-%d a %d-%d (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Change Device Address %d-%d To %d-%d</source>
        <translation>No se pudo cambiar la dirección del dispositivo %d-%d a %d-%d</translation>
    </message>
    <message>
        <source>Change Detect Address %d-%d To %d-%d (Time Out)!</source>
        <translation>¡Cambio de dirección detectada %d-%d a %d-%d (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Change Detect Address %d-%d To %d-%d!</source>
        <translation>¡No se pudo cambiar la dirección detectada %d-%d a %d-%d!</translation>
    </message>
    <message>
        <source>Manage Device Address</source>
        <translation>Gestionar direcciones</translation>
    </message>
    <message>
        <source>Search Online Devices By Subnet ID</source>
        <translation>Buscar dispositivos por ID de subred</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Subnet...</source>
        <translation>Subred...</translation>
    </message>
    <message>
        <source>Detect Address</source>
        <translation>Detectar dirección</translation>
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
        <source>Total Devices:0</source>
        <translation>Total de dispositivos:0</translation>
    </message>
    <message>
        <source>Search Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Working...,please wait for moment!</source>
        <translation>Trabajando..., ¡espere un momento!</translation>
    </message>
    <message>
        <source>Please add subnet id firstly!</source>
        <translation>¡Añada primero un ID de subred!</translation>
    </message>
    <message>
        <source>Total Devices</source>
        <translation>Total de dispositivos</translation>
    </message>
    <message>
        <source>No devices!</source>
        <translation>¡No hay dispositivos!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>This will modify the Subnet ID/Device ID address of the device,do you want to save it?</source>
        <translation>Se cambiará el ID de subred/ID de dispositivo del dispositivo, ¿desea guardarlo?</translation>
    </message>
    <message>
        <source>The data has been changed, do you want to save it？</source>
        <translation>Los datos han cambiado, ¿desea guardarlos?</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Éxito!</translation>
    </message>
</context>
<context>
    <name>MenuBackupDlg</name>
    <message>
        <source>Device Backup</source>
        <translation>Copia del dispositivo</translation>
    </message>
    <message>
        <source>Desired Location To Save Backup File</source>
        <translation>Ubicación del archivo de copia</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Start Backup</source>
        <translation>Iniciar copia</translation>
    </message>
    <message>
        <source>Stop Backup</source>
        <translation>Detener copia</translation>
    </message>
    <message>
        <source>Please select file to to backup!</source>
        <translation>¡Seleccione el archivo de copia!</translation>
    </message>
    <message>
        <source>Backuping..., are you sure to end backup flash?</source>
        <translation>Copiando..., ¿seguro que desea terminar la copia de la flash?</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Cannot open file: </source>
        <translation>No se puede abrir el archivo: </translation>
    </message>
    <message>
        <source>Cannot write the backup file!</source>
        <translation>¡No se puede escribir el archivo de copia!</translation>
    </message>
    <message>
        <source>Get Device Type (Time Out)!</source>
        <translation>¡Obtener tipo de dispositivo (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Get TotalQTY (Time Out)!</source>
        <translation>¡Obtener TotalQTY (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Get TotalQTY!</source>
        <translation>¡No se pudo obtener TotalQTY!</translation>
    </message>
    <message>
        <source>Backup the [%d] flash data error!</source>
        <translation>¡Error al copiar los datos flash [%d]!</translation>
    </message>
    <message>
        <source>Backup Flash Successfully!</source>
        <translation>¡Copia de la flash realizada!</translation>
    </message>
</context>
<context>
    <name>MenuRestoreDlg</name>
    <message>
        <source>Device Restore</source>
        <translation>Restaurar dispositivo</translation>
    </message>
    <message>
        <source>Restore File Location</source>
        <translation>Archivo a restaurar</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Seleccionar...</translation>
    </message>
    <message>
        <source>Start Restore</source>
        <translation>Iniciar restauración</translation>
    </message>
    <message>
        <source>Stop Restore</source>
        <translation>Detener restauración</translation>
    </message>
    <message>
        <source>Please select file to to restore!</source>
        <translation>¡Seleccione el archivo a restaurar!</translation>
    </message>
    <message>
        <source>Restoring..., are you sure to end restore and exit?</source>
        <translation>Restaurando..., ¿seguro que desea terminar y salir?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Failed To Get Device Type!</source>
        <translation>¡No se pudo obtener el tipo de dispositivo!</translation>
    </message>
    <message>
        <source>Failed To Get TotalQTY!</source>
        <translation>¡No se pudo obtener TotalQTY!</translation>
    </message>
    <message>
        <source>Get the [%d] LenOfFlashData Error!</source>
        <translation>¡Error al leer LenOfFlashData de [%d]!</translation>
    </message>
    <message>
        <source>The [%d] LenOfFlashData is larger than 238!</source>
        <translation>¡LenOfFlashData de [%d] es mayor que 238!</translation>
    </message>
    <message>
        <source>Get the [%d] FlagOfMemory Error!</source>
        <translation>¡Error al leer FlagOfMemory de [%d]!</translation>
    </message>
    <message>
        <source>Get the [%d] StartAddress Error!</source>
        <translation>¡Error al leer StartAddress de [%d]!</translation>
    </message>
    <message>
        <source>Get the [%d] FlashData Error!</source>
        <translation>¡Error al leer FlashData de [%d]!</translation>
    </message>
    <message>
        <source>Cannot open file: </source>
        <translation>No se puede abrir el archivo: </translation>
    </message>
    <message>
        <source>Get Device Type (Time Out)!</source>
        <translation>¡Obtener tipo de dispositivo (tiempo agotado)!</translation>
    </message>
    <message>
        <source>The Device Type Doesn&apos;t Match!</source>
        <translation>¡El tipo de dispositivo no coincide!</translation>
    </message>
    <message>
        <source>Write TotalQTY (Time Out)!</source>
        <translation>¡Escribir TotalQTY (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Write TotalQTY!</source>
        <translation>¡No se pudo escribir TotalQTY!</translation>
    </message>
    <message>
        <source>Restore the [%d] Flash Data (Time Out)!</source>
        <translation>¡Restaurar datos flash [%d] (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Restore the [%d] Flash Data Error!</source>
        <translation>¡Error al restaurar datos flash [%d]!</translation>
    </message>
    <message>
        <source>Restore Flash Successfully!</source>
        <translation>¡Flash restaurada!</translation>
    </message>
</context>
<context>
    <name>NetworkConfigDlg</name>
    <message>
        <source>Network Configuration</source>
        <translation>Configuración de red</translation>
    </message>
    <message>
        <source>Connection Type</source>
        <translation>Tipo de conexión</translation>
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
        <source>Server Information</source>
        <translation>Datos del servidor</translation>
    </message>
    <message>
        <source>Access Server By DomainName</source>
        <translation>Acceder al servidor por nombre de dominio</translation>
    </message>
    <message>
        <source>Access Server By Static IP</source>
        <translation>Acceder al servidor por IP estática</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>MAC Address:</source>
        <translation>Dirección MAC:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Domain Name:</source>
        <translation>Nombre de dominio:</translation>
    </message>
    <message>
        <source>Server IP Address:</source>
        <translation>IP del servidor:</translation>
    </message>
    <message>
        <source>Domain Name By Router:</source>
        <translation>Dominio del router:</translation>
    </message>
    <message>
        <source>Network Address</source>
        <translation>Dirección de red</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Dirección IP:</translation>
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
        <source>The mac address is empty!</source>
        <translation>¡La dirección MAC está vacía!</translation>
    </message>
    <message>
        <source>The mac address is invalid!</source>
        <translation>¡La dirección MAC no es válida!</translation>
    </message>
    <message>
        <source>The mac address has not been added yet!</source>
        <translation>¡La dirección MAC aún no se ha añadido!</translation>
    </message>
    <message>
        <source>Failed To Remove The Mac Address!</source>
        <translation>¡No se pudo quitar la dirección MAC!</translation>
    </message>
    <message>
        <source>Please input mac address!</source>
        <translation>¡Introduzca la dirección MAC!</translation>
    </message>
    <message>
        <source>The mac address is invalid,please input again!</source>
        <translation>La dirección MAC no es válida, ¡introdúzcala de nuevo!</translation>
    </message>
    <message>
        <source>The length of password is 4 characters,please input again!</source>
        <translation>La contraseña tiene 4 caracteres, ¡introdúzcala de nuevo!</translation>
    </message>
    <message>
        <source>Please input server ip address!</source>
        <translation>¡Introduzca la IP del servidor!</translation>
    </message>
    <message>
        <source>Please select domain name!</source>
        <translation>¡Seleccione un nombre de dominio!</translation>
    </message>
    <message>
        <source>Please input domain name by router!</source>
        <translation>¡Introduzca el dominio del router!</translation>
    </message>
    <message>
        <source>Please input host ip!</source>
        <translation>¡Introduzca la IP del equipo!</translation>
    </message>
    <message>
        <source>Failed To Save Network Configuration!</source>
        <translation>¡No se pudo guardar la configuración de red!</translation>
    </message>
</context>
<context>
    <name>SearchDlg</name>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>SubNetID</source>
        <translation>ID subred</translation>
    </message>
    <message>
        <source>DeviceID</source>
        <translation>ID disp.</translation>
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
    <message>
        <source>Search Online Devices</source>
        <translation>Buscar dispositivos en línea</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Fast Search:</source>
        <translation>Búsqueda rápida:</translation>
    </message>
    <message>
        <source>Advanced Search:</source>
        <translation>Búsqueda avanzada:</translation>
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
        <source>To</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Manual Search:</source>
        <translation>Búsqueda manual:</translation>
    </message>
    <message>
        <source>Subnet...</source>
        <translation>Subred...</translation>
    </message>
    <message>
        <source>Add All</source>
        <translation>Añadir todos</translation>
    </message>
    <message>
        <source>Stop Search</source>
        <translation>Detener búsqueda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Total Devices:0</source>
        <translation>Total de dispositivos:0</translation>
    </message>
    <message>
        <source>Current Online Deivces</source>
        <translation>Dispositivos en línea</translation>
    </message>
    <message>
        <source>Working...,please wait for moment!</source>
        <translation>Trabajando..., ¡espere un momento!</translation>
    </message>
    <message>
        <source>Please add subnet id firstly!</source>
        <translation>¡Añada primero un ID de subred!</translation>
    </message>
    <message>
        <source>Please input device id!</source>
        <translation>¡Introduzca el ID de dispositivo!</translation>
    </message>
    <message>
        <source>Invalid device id range!</source>
        <translation>¡Rango de ID de dispositivo no válido!</translation>
    </message>
    <message>
        <source>Please input subnet id!</source>
        <translation>¡Introduzca el ID de subred!</translation>
    </message>
    <message>
        <source>The device has existed!</source>
        <translation>¡El dispositivo ya existe!</translation>
    </message>
    <message>
        <source>The device is not on-line, you can not add!</source>
        <translation>¡El dispositivo no está en línea, no se puede añadir!</translation>
    </message>
    <message>
        <source>Failed To Save Device %1-%2!</source>
        <translation>¡No se pudo guardar el dispositivo %1-%2!</translation>
    </message>
    <message>
        <source>Total Devices</source>
        <translation>Total de dispositivos</translation>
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
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>The devices are not on the list of online devices. Do you want to add them now?</source>
        <translation>Los dispositivos no están en la lista de dispositivos en línea. ¿Desea añadirlos ahora?</translation>
    </message>
</context>
<context>
    <name>ZigbeeGatewayDlg</name>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <source>SubID</source>
        <translation>ID subred</translation>
    </message>
    <message>
        <source>DevID</source>
        <translation>ID disp.</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfaz</translation>
    </message>
    <message>
        <source>Proto</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>Daemon Version</source>
        <translation>Versión del servicio</translation>
    </message>
    <message>
        <source>Update Time(Every 30s)</source>
        <translation>Actualizado (cada 30 s)</translation>
    </message>
    <message>
        <source>The daemon upgrading file is invalid!</source>
        <translation>¡El archivo del servicio no es válido!</translation>
    </message>
    <message>
        <source>Prepare for daemon upgrading.</source>
        <translation>Preparando la actualización del servicio.</translation>
    </message>
    <message>
        <source>Prepare for daemon upgrading (Time Out)!</source>
        <translation>¡Preparar la actualización del servicio (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Sending daemon upgrading file in progress.</source>
        <translation>Enviando el archivo del servicio.</translation>
    </message>
    <message>
        <source>Failed to open daemon upgrading file!</source>
        <translation>¡No se pudo abrir el archivo del servicio!</translation>
    </message>
    <message>
        <source>The daemon upgrading file can not be empty!</source>
        <translation>¡El archivo del servicio no puede estar vacío!</translation>
    </message>
    <message>
        <source>Sending daemon upgrading file in progress (Time Out)!</source>
        <translation>¡Envío del archivo del servicio (tiempo agotado)!</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;The daemon upgrading file has been sent and the gateway application needs to upgrade,&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#0000ff&apos;&gt;El archivo del servicio se ha enviado y la pasarela debe actualizarse,&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Get the daemon upgrading status (Time Out)!</source>
        <translation>¡Estado de la actualización del servicio (tiempo agotado)!</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;The daemon has been successfully upgraded.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#0000ff&apos;&gt;El servicio se ha actualizado.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;The daemon has been successfully upgraded &lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#0000ff&apos;&gt;El servicio se ha actualizado &lt;/font&gt;</translation>
    </message>
    <message>
        <source>The firmware upgrading file is invalid!</source>
        <translation>¡El archivo de firmware no es válido!</translation>
    </message>
    <message>
        <source>Prepare for firmware upgrading.</source>
        <translation>Preparando la actualización del firmware.</translation>
    </message>
    <message>
        <source>Prepare for firmware upgrading (Time Out)!</source>
        <translation>¡Preparar la actualización del firmware (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Sending firmware upgrading file in progress.</source>
        <translation>Enviando el archivo de firmware.</translation>
    </message>
    <message>
        <source>Failed to open firmware upgrading file!</source>
        <translation>¡No se pudo abrir el archivo de firmware!</translation>
    </message>
    <message>
        <source>The firmware upgrading file can not be empty!</source>
        <translation>¡El archivo de firmware no puede estar vacío!</translation>
    </message>
    <message>
        <source>Sending firmware upgrading file in progress (Time Out)!</source>
        <translation>¡Envío del archivo de firmware (tiempo agotado)!</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;The firmware upgrading file has been sent and the gateway application needs to upgrade,&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#0000ff&apos;&gt;El archivo de firmware se ha enviado y la pasarela debe actualizarse,&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Get the firmware upgrading status (Time Out)!</source>
        <translation>¡Estado de la actualización del firmware (tiempo agotado)!</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;The firmware has been successfully upgraded.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#0000ff&apos;&gt;El firmware se ha actualizado.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;The firmware has been successfully upgraded &lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#0000ff&apos;&gt;El firmware se ha actualizado &lt;/font&gt;</translation>
    </message>
    <message>
        <source>VOQ Mesh Hub Gateways</source>
        <translation>Pasarelas VOQ Mesh Hub</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Actualización de firmware</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Seleccionar...</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Upgrade File Path:</source>
        <translation>Archivo de actualización:</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Lista de dispositivos</translation>
    </message>
    <message>
        <source>Note: on a VOQ Mesh Hub of the first generation with firmware older than 1.04, the daemon and the firmware are updated together only by uploading the new firmware once, and once more after the SDK has loaded.</source>
        <translation>Nota: en una VOQ Mesh Hub de primera generación con firmware anterior a 1.04, el servicio y el firmware solo se actualizan juntos enviando el nuevo firmware una vez y otra más cuando el SDK se haya cargado.</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>Cargado</translation>
    </message>
    <message>
        <source>Not Loaded</source>
        <translation>No cargado</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Please select local network!</source>
        <translation>¡Seleccione la red local!</translation>
    </message>
    <message>
        <source>Please select upgrade file!</source>
        <translation>¡Seleccione el archivo de actualización!</translation>
    </message>
    <message>
        <source>No devices!</source>
        <translation>¡No hay dispositivos!</translation>
    </message>
    <message>
        <source>Please select one device!</source>
        <translation>¡Seleccione un dispositivo!</translation>
    </message>
    <message>
        <source>Don&apos;t select many devices!</source>
        <translation>¡No seleccione varios dispositivos!</translation>
    </message>
    <message>
        <source>The upgrading file is too large!</source>
        <translation>¡El archivo de actualización es demasiado grande!</translation>
    </message>
    <message>
        <source>The upgrade file does not match the target device, please check again.</source>
        <translation>El archivo no corresponde al dispositivo de destino, compruébelo de nuevo.</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>Please double-check whether the upgrade file is correct,otherwise it will lead to unpredictable risks,and whether to continue the upgrade?</source>
        <translation>Compruebe que el archivo de actualización es correcto, de lo contrario puede haber riesgos imprevisibles. ¿Continuar con la actualización?</translation>
    </message>
    <message>
        <source>The SDK is not loaded yet!</source>
        <translation>¡El SDK aún no está cargado!</translation>
    </message>
    <message>
        <source>The firmware version can not be lower than 1.04, please upgrade the firmware first!</source>
        <translation>La versión de firmware no puede ser inferior a 1.04, ¡actualice primero el firmware!</translation>
    </message>
    <message>
        <source>The daemon upgrading file is not a program for the gateway!</source>
        <translation>¡El archivo del servicio no es un programa para la pasarela!</translation>
    </message>
    <message>
        <source>The daemon of the gateway is too old for this firmware, please upgrade the daemon first!</source>
        <translation>El servicio de la pasarela es demasiado antiguo para este firmware, ¡actualice primero el servicio!</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;The gateway application is waiting for an automatic restart.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#0000ff&apos;&gt;La pasarela espera un reinicio automático.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Reset Device (Time Out)!</source>
        <translation>¡Reiniciar dispositivo (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Reset Device!</source>
        <translation>¡No se pudo reiniciar el dispositivo!</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#ff0000&apos;&gt;and needs to be powered off and on again to take effect.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#ff0000&apos;&gt;y debe apagarse y encenderse para que surta efecto.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Éxito!</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#ff0000&apos;&gt;it will take some seconds,please wait for moment.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#ff0000&apos;&gt;tardará unos segundos, espere un momento.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
</context>
</TS>
