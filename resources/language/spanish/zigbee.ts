<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>KEPDeviceAddressConflictDlg</name>
    <message>
        <source>Device Address Conflict</source>
        <translation>Conflicto de dirección de dispositivo</translation>
    </message>
    <message>
        <source>Device is offline and can not be modified.</source>
        <translation>El dispositivo está desconectado y no se puede modificar.</translation>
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
        <source>Subnet ID:</source>
        <translation>ID de subred:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID de dispositivo:</translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation>¡Introduzca el ID de subred y el ID de dispositivo!</translation>
    </message>
    <message>
        <source>Save Address (Time Out)!</source>
        <translation>¡Guardar dirección (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Save Address!</source>
        <translation>¡No se pudo guardar la dirección!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Éxito!</translation>
    </message>
</context>
<context>
    <name>VOQChannelLinkingDlg</name>
    <message>
        <source>Channel Linking</source>
        <translation>Vinculación de canales</translation>
    </message>
    <message>
        <source>Channel linking is not available in this version.</source>
        <translation>La vinculación de canales no está disponible en esta versión.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>VOQDisbindNetworkDlg</name>
    <message>
        <source>Disbind Zigbee Network</source>
        <translation>Disolver red Zigbee</translation>
    </message>
    <message>
        <source>The zigbee network will be disbanded,all devices will leave the network,this will cause the device to be uncontrollable and unable to obtain status,Continue to do this?</source>
        <translation>La red Zigbee se disolverá y todos los dispositivos saldrán de la red; no se podrán controlar ni se podrá obtener su estado. ¿Desea continuar?</translation>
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
        <source>Disbind Zigbee Network (Time Out)!</source>
        <translation>¡Disolver red Zigbee (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Disbind Zigbee Network!</source>
        <translation>¡No se pudo disolver la red Zigbee!</translation>
    </message>
    <message>
        <source>Disband successfully!</source>
        <translation>¡Red disuelta correctamente!</translation>
    </message>
</context>
<context>
    <name>ZigbeeDeviceTemplate1</name>
    <message>
        <source>Power Management Device</source>
        <translation>Dispositivo de gestión de energía</translation>
    </message>
    <message>
        <source>Power Management Device(%d)</source>
        <translation>Dispositivo de gestión de energía(%d)</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>N.º de canal</translation>
    </message>
    <message>
        <source>Get Power Management Device Detail (Time Out)!</source>
        <translation>¡Leer detalle del dispositivo de gestión de energía (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Get Power Management Device Detail!</source>
        <translation>¡No se pudo leer el detalle del dispositivo de gestión de energía!</translation>
    </message>
    <message>
        <source>Lighting Device</source>
        <translation>Dispositivo de iluminación</translation>
    </message>
    <message>
        <source>Lighting Device(%d)</source>
        <translation>Dispositivo de iluminación(%d)</translation>
    </message>
    <message>
        <source>Get Lighting Device Detail (Time Out)!</source>
        <translation>¡Leer detalle del dispositivo de iluminación (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Get Lighting Device Detail!</source>
        <translation>¡No se pudo leer el detalle del dispositivo de iluminación!</translation>
    </message>
    <message>
        <source>Security Device</source>
        <translation>Dispositivo de seguridad</translation>
    </message>
    <message>
        <source>Security Device(%d)</source>
        <translation>Dispositivo de seguridad(%d)</translation>
    </message>
    <message>
        <source>Zone NO.</source>
        <translation>N.º de zona</translation>
    </message>
    <message>
        <source>Get Security Device Detail (Time Out)!</source>
        <translation>¡Leer detalle del dispositivo de seguridad (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Security Device Detail!</source>
        <translation>¡No se pudo leer el detalle del dispositivo de seguridad!</translation>
    </message>
    <message>
        <source>Curtain Device</source>
        <translation>Dispositivo de cortina</translation>
    </message>
    <message>
        <source>Curtain Device(%d)</source>
        <translation>Dispositivo de cortina(%d)</translation>
    </message>
    <message>
        <source>Curtain NO.</source>
        <translation>N.º de cortina</translation>
    </message>
    <message>
        <source>Get Curtain Device Detail (Time Out)!</source>
        <translation>¡Leer detalle del dispositivo de cortina (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Get Curtain Device Detail!</source>
        <translation>¡No se pudo leer el detalle del dispositivo de cortina!</translation>
    </message>
    <message>
        <source>Fan Temperature Device</source>
        <translation>Dispositivo de ventilador y temperatura</translation>
    </message>
    <message>
        <source>Fan Temperature Device(%d)</source>
        <translation>Dispositivo de ventilador y temperatura(%d)</translation>
    </message>
    <message>
        <source>AC NO.</source>
        <translation>N.º de AC</translation>
    </message>
    <message>
        <source>Get Fan Temperature Device Detail (Time Out)!</source>
        <translation>¡Leer detalle del dispositivo de ventilador y temperatura (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Get Fan Temperature Device Detail!</source>
        <translation>¡No se pudo leer el detalle del dispositivo de ventilador y temperatura!</translation>
    </message>
    <message>
        <source>Scene Switch Device</source>
        <translation>Dispositivo interruptor de escenas</translation>
    </message>
    <message>
        <source>Scene Switch Device(%d)</source>
        <translation>Dispositivo interruptor de escenas(%d)</translation>
    </message>
    <message>
        <source>Key NO.</source>
        <translation>N.º de tecla</translation>
    </message>
    <message>
        <source>Get Scene Switch Device Detail (Time Out)!</source>
        <translation>¡Leer detalle del dispositivo interruptor de escenas (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Get Scene Switch Device Detail!</source>
        <translation>¡No se pudo leer el detalle del dispositivo interruptor de escenas!</translation>
    </message>
    <message>
        <source>KEP Device</source>
        <translation>Dispositivo KEP</translation>
    </message>
    <message>
        <source>KEP Device(%d)</source>
        <translation>Dispositivo KEP(%d)</translation>
    </message>
    <message>
        <source>Get KEP Device Detail (Time Out)!</source>
        <translation>¡Leer detalle del dispositivo KEP (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Get KEP Device Detail!</source>
        <translation>¡No se pudo leer el detalle del dispositivo KEP!</translation>
    </message>
    <message>
        <source>Environment Device</source>
        <translation>Dispositivo ambiental</translation>
    </message>
    <message>
        <source>Environment Device(%d)</source>
        <translation>Dispositivo ambiental(%d)</translation>
    </message>
    <message>
        <source>Environment NO.</source>
        <translation>N.º ambiental</translation>
    </message>
    <message>
        <source>Get Environment Device Detail (Time Out)!</source>
        <translation>¡Leer detalle del dispositivo ambiental (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Get Environment Device Detail!</source>
        <translation>¡No se pudo leer el detalle del dispositivo ambiental!</translation>
    </message>
    <message>
        <source>Unknown Device</source>
        <translation>Dispositivo desconocido</translation>
    </message>
    <message>
        <source>Unknown Device(%d)</source>
        <translation>Dispositivo desconocido(%d)</translation>
    </message>
    <message>
        <source>Get Unknown Device Detail (Time Out)!</source>
        <translation>¡Leer detalle del dispositivo desconocido (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Get Unknown Device Detail!</source>
        <translation>¡No se pudo leer el detalle del dispositivo desconocido!</translation>
    </message>
    <message>
        <source>Get Record NO (Time Out)!</source>
        <translation>¡Leer N.º de registro (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Get Record NO!</source>
        <translation>¡No se pudo leer el N.º de registro!</translation>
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
        <source>Open Join Window</source>
        <translation>Abrir ventana de unión</translation>
    </message>
    <message>
        <source>Disbind Zigbee Network</source>
        <translation>Disolver red Zigbee</translation>
    </message>
    <message>
        <source>Zigbee Device (Green Mean New Device,Yellow Mean Changing Device Status.)</source>
        <translation>Dispositivo Zigbee (verde: dispositivo nuevo, amarillo: estado del dispositivo cambiado.)</translation>
    </message>
    <message>
        <source>Read Status From Converter</source>
        <translation>Leer estado del convertidor</translation>
    </message>
    <message>
        <source>Channel Linking</source>
        <translation>Vinculación de canales</translation>
    </message>
    <message>
        <source>Clear New Devices Color</source>
        <translation>Quitar color de dispositivos nuevos</translation>
    </message>
    <message>
        <source>Clear Changing Devices Color</source>
        <translation>Quitar color de dispositivos cambiados</translation>
    </message>
    <message>
        <source>Record NO.</source>
        <translation>N.º de registro</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>ModelId</source>
        <translation>Id. de modelo</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>EndpointId</source>
        <translation>Id. de extremo</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Get Firmware Version (Time Out)!</source>
        <translation>¡Leer versión de firmware (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>Please select device you want to delete!</source>
        <translation>¡Seleccione el dispositivo que desea eliminar!</translation>
    </message>
    <message>
        <source>Please select device you want to refresh!</source>
        <translation>¡Seleccione el dispositivo que desea actualizar!</translation>
    </message>
    <message>
        <source>Close Join Window</source>
        <translation>Cerrar ventana de unión</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Sin usar</translation>
    </message>
    <message>
        <source>{</source>
        <translation>{</translation>
    </message>
    <message>
        <source>}</source>
        <translation>}</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>[</source>
        <translation>[</translation>
    </message>
    <message>
        <source>],</source>
        <translation>],</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;img src=&apos;:/myImages/png/conflict.png&apos; width=&apos;20&apos; height=&apos;20&apos;&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;img src=&apos;:/myImages/png/conflict.png&apos; width=&apos;20&apos; height=&apos;20&apos;&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;State&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Estado&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Consumption&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Consumo&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Voltage&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Tensión&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Current&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Corriente&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;ActivePower&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;PotenciaActiva&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Alarm&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Alarma&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;LastUpdateTime&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;ÚltimaActualización&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Level&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Nivel&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Temperature&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Temperatura&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;HUE&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;TONO&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Saturation&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Saturación&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;BatteryStatus&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;EstadoBatería&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;BatteryPercentage&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;PorcentajeBatería&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Command &quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Comando &quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;DoorState&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;EstadoPuerta&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;SoundVolume&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Volumen&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Tamper&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Manipulación&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;SecFunctionFlag&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;FunciónSeguridad&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Sec24HourMode&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Modo24Horas&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;SecMode&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;ModoSeguridad&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;SecDelay&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;RetardoSeguridad&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;SmokeGasType&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;TipoHumoGas&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;RunMode&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;ModoMarcha&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;CalibrateMode&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;ModoCalibración&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;WorkMode&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;ModoTrabajo&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;LEDMode&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;ModoLED&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;RoomTemperature&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;TemperaturaSala&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;SettingTemperature&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;TemperaturaConsigna&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;FanMode&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;ModoVentilador&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;On/Off Status Reverse&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Inversión de encendido/apagado&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Subnet Id&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Id. de subred&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Device Id&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Id. de dispositivo&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Model&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Modelo&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Humidity&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Humedad&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Illuminance&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Iluminancia&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;CO2&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;CO2&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;PM2.5&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;PM2.5&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;HCHO&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;HCHO&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;TVOC&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;TVOC&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;VOC&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;COV&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;font-size:18px;font-weight:bold;color:red;&apos;&gt;&quot;Excessive instantaneous power&quot;&lt;/font&gt;,</source>
        <translation>&lt;font style=&apos;font-size:18px;font-weight:bold;color:red;&apos;&gt;&quot;Potencia instantánea excesiva&quot;&lt;/font&gt;,</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;font-size:18px;font-weight:bold;color:red;&apos;&gt;&quot;Excessive instantaneous voltage&quot;&lt;/font&gt;,</source>
        <translation>&lt;font style=&apos;font-size:18px;font-weight:bold;color:red;&apos;&gt;&quot;Tensión instantánea excesiva&quot;&lt;/font&gt;,</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;font-size:18px;font-weight:bold;color:red;&apos;&gt;&quot;Excessive instantaneous current&quot;&lt;/font&gt;,</source>
        <translation>&lt;font style=&apos;font-size:18px;font-weight:bold;color:red;&apos;&gt;&quot;Corriente instantánea excesiva&quot;&lt;/font&gt;,</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;font-size:18px;font-weight:bold;color:red;&apos;&gt;&quot;Smoke detection&quot;&lt;/font&gt;,</source>
        <translation>&lt;font style=&apos;font-size:18px;font-weight:bold;color:red;&apos;&gt;&quot;Detección de humo&quot;&lt;/font&gt;,</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;font-size:18px;font-weight:bold;color:red;&apos;&gt;&quot;CO concentration detection&quot;&lt;/font&gt;,</source>
        <translation>&lt;font style=&apos;font-size:18px;font-weight:bold;color:red;&apos;&gt;&quot;Detección de concentración de CO&quot;&lt;/font&gt;,</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;font-size:18px;font-weight:bold;color:red;&apos;&gt;&quot;CO2 concentration detection&quot;&lt;/font&gt;,</source>
        <translation>&lt;font style=&apos;font-size:18px;font-weight:bold;color:red;&apos;&gt;&quot;Detección de concentración de CO2&quot;&lt;/font&gt;,</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;font-size:18px;font-weight:bold;color:red;&apos;&gt;&quot;Natural gas concentration detection&quot;&lt;/font&gt;,</source>
        <translation>&lt;font style=&apos;font-size:18px;font-weight:bold;color:red;&apos;&gt;&quot;Detección de concentración de gas natural&quot;&lt;/font&gt;,</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;font-size:18px;font-weight:bold;color:red;&apos;&gt;&quot;Petroleum liquefied gas detection&quot;&lt;/font&gt;,</source>
        <translation>&lt;font style=&apos;font-size:18px;font-weight:bold;color:red;&apos;&gt;&quot;Detección de gas licuado del petróleo&quot;&lt;/font&gt;,</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;font-size:18px;font-weight:bold;color:red;&apos;&gt;&quot;Unknown gas detection&quot;&lt;/font&gt;,</source>
        <translation>&lt;font style=&apos;font-size:18px;font-weight:bold;color:red;&apos;&gt;&quot;Detección de gas desconocido&quot;&lt;/font&gt;,</translation>
    </message>
    <message>
        <source>Internal Locked</source>
        <translation>Bloqueo interior</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloqueado</translation>
    </message>
    <message>
        <source>External Locked</source>
        <translation>Bloqueo exterior</translation>
    </message>
    <message>
        <source>Not Fully Locked</source>
        <translation>No bloqueado del todo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abierta</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Cerrada</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silencio</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Incendio</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Panic</source>
        <translation>Pánico</translation>
    </message>
    <message>
        <source>Salience Emergency</source>
        <translation>Emergencia silenciosa</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Corriente</translation>
    </message>
    <message>
        <source>Vacation;</source>
        <translation>Vacaciones;</translation>
    </message>
    <message>
        <source>Away;</source>
        <translation>Ausente;</translation>
    </message>
    <message>
        <source>Night;</source>
        <translation>Noche;</translation>
    </message>
    <message>
        <source>Night With Guest;</source>
        <translation>Noche con invitados;</translation>
    </message>
    <message>
        <source>Day;</source>
        <translation>Día;</translation>
    </message>
    <message>
        <source>Delay;</source>
        <translation>Retardo;</translation>
    </message>
    <message>
        <source>1X</source>
        <translation>1X</translation>
    </message>
    <message>
        <source>2X</source>
        <translation>2X</translation>
    </message>
    <message>
        <source>4X</source>
        <translation>4X</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>FAN</source>
        <translation>VENTILADOR</translation>
    </message>
    <message>
        <source>Heat</source>
        <translation>Calor</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>Frío</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Open Join Window (Time Out)!</source>
        <translation>¡Abrir ventana de unión (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Open Join Window!</source>
        <translation>¡No se pudo abrir la ventana de unión!</translation>
    </message>
    <message>
        <source>Close Join Window (Time Out)!</source>
        <translation>¡Cerrar ventana de unión (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Close Join Window!</source>
        <translation>¡No se pudo cerrar la ventana de unión!</translation>
    </message>
    <message>
        <source>&amp;Delete Selected Devices By Address</source>
        <translation>&amp;Eliminar dispositivos seleccionados por dirección</translation>
    </message>
    <message>
        <source>&amp;Delete Selected Devices By Record NO</source>
        <translation>&amp;Eliminar dispositivos seleccionados por n.º de registro</translation>
    </message>
    <message>
        <source>&amp;Refresh Device Battery Info</source>
        <translation>&amp;Actualizar información de batería del dispositivo</translation>
    </message>
    <message>
        <source>&amp;OTA Upgrade</source>
        <translation>Actualización &amp;OTA</translation>
    </message>
    <message>
        <source>&amp;KEP Upgrade</source>
        <translation>Actualización &amp;KEP</translation>
    </message>
    <message>
        <source>&amp;Refresh(Clear Buffer Memory Data,Reread Data From Device)</source>
        <translation>&amp;Actualizar (borrar datos en memoria, volver a leer del dispositivo)</translation>
    </message>
    <message>
        <source>,</source>
        <translation>,</translation>
    </message>
    <message>
        <source>You try to delete the address(%s),are you sure?</source>
        <translation>Va a eliminar la dirección (%s). ¿Está seguro?</translation>
    </message>
    <message>
        <source>You try to delete the address(%s),there may be many items,are you sure?</source>
        <translation>Va a eliminar la dirección (%s); puede haber muchos elementos. ¿Está seguro?</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>Please select device to upgrade one by one!</source>
        <translation>¡Seleccione los dispositivos para actualizar de uno en uno!</translation>
    </message>
</context>
<context>
    <name>ZigbeeSubDeviceDlg</name>
    <message>
        <source>Sub-device Settings</source>
        <translation>Ajustes del subdispositivo</translation>
    </message>
    <message>
        <source>The settings of this sub-device are not available in this version.</source>
        <translation>Los ajustes de este subdispositivo no están disponibles en esta versión.</translation>
    </message>
    <message>
        <source>Power On Status</source>
        <translation>Estado al encender</translation>
    </message>
    <message>
        <source>Restore To Off</source>
        <translation>Restaurar a apagado</translation>
    </message>
    <message>
        <source>Restore To On</source>
        <translation>Restaurar a encendido</translation>
    </message>
    <message>
        <source>Restore To Toggle</source>
        <translation>Restaurar a conmutar</translation>
    </message>
    <message>
        <source>Restore To Previous Value</source>
        <translation>Restaurar al valor anterior</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Record NO.: %1  %2</source>
        <translation>N.º de registro: %1  %2</translation>
    </message>
</context>
</TS>
