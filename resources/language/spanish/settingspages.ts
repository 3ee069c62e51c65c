<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>PageSettingChangeDeviceAddress</name>
    <message>
        <source>Subnet ID</source>
        <translation>ID de subred</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID de dispositivo</translation>
    </message>
    <message>
        <source>Please input the complete content</source>
        <translation>Introduzca el contenido completo</translation>
    </message>
    <message>
        <source>Failed to save the device address</source>
        <translation>No se pudo guardar la dirección del dispositivo</translation>
    </message>
    <message>
        <source>Change successfully</source>
        <translation>Cambio realizado correctamente</translation>
    </message>
</context>
<context>
    <name>PageSettingNetwork</name>
    <message>
        <source>Project Network Options</source>
        <translation>Opciones de red del proyecto</translation>
    </message>
    <message>
        <source>Enable device join,you need to press the PRG button on the module for 7 seconds to allow the new network setting to be saved by the software!</source>
        <translation>Para permitir la conexión del dispositivo, mantenga pulsado el botón PRG del módulo durante 7 segundos para que el programa pueda guardar la nueva configuración de red.</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>IP del servidor</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Dominio</translation>
    </message>
    <message>
        <source>allows to connect via moblie network</source>
        <translation>permite conectarse por la red móvil</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Antiguo</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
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
        <source>Project Name</source>
        <translation>Nombre del proyecto</translation>
    </message>
    <message>
        <source>MAC Address:</source>
        <translation>Dirección MAC:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Domain Name(By Router)</source>
        <translation>Nombre de dominio (del router)</translation>
    </message>
    <message>
        <source>Device refresh network connection options</source>
        <translation>Opciones de conexión de red para actualizar dispositivos</translation>
    </message>
    <message>
        <source>Server request options</source>
        <translation>Opciones de petición al servidor</translation>
    </message>
    <message>
        <source>Please wait until the current work has finished</source>
        <translation>Espere a que termine el trabajo en curso</translation>
    </message>
    <message>
        <source>This save will also synchronize the modification of information in the device</source>
        <translation>Al guardar también se sincronizarán los cambios en el dispositivo</translation>
    </message>
    <message>
        <source>Failed to save the network setting</source>
        <translation>No se pudo guardar la configuración de red</translation>
    </message>
    <message>
        <source>Save successfully</source>
        <translation>Guardado correctamente</translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation>¡Introduzca el ID de subred y el ID de dispositivo!</translation>
    </message>
    <message>
        <source>Please input server ip address!</source>
        <translation>¡Introduzca la dirección IP del servidor!</translation>
    </message>
    <message>
        <source>Please input domain name!</source>
        <translation>¡Introduzca el nombre de dominio!</translation>
    </message>
    <message>
        <source>The length of password is 4 characters,please input again!</source>
        <translation>La contraseña tiene 4 caracteres; introdúzcala de nuevo.</translation>
    </message>
    <message>
        <source>Get Server Information (Time Out)!</source>
        <translation>Leer información del servidor (tiempo agotado)</translation>
    </message>
    <message>
        <source>Failed To Get Server Information!</source>
        <translation>¡No se pudo leer la información del servidor!</translation>
    </message>
    <message>
        <source>Get Domain Name (Time Out)!</source>
        <translation>Leer nombre de dominio (tiempo agotado)</translation>
    </message>
    <message>
        <source>Save Server Information (Time Out)!</source>
        <translation>Guardar información del servidor (tiempo agotado)</translation>
    </message>
    <message>
        <source>Failed To Save Server Information!</source>
        <translation>¡No se pudo guardar la información del servidor!</translation>
    </message>
    <message>
        <source>Save Domain Name (Time Out)!</source>
        <translation>Guardar nombre de dominio (tiempo agotado)</translation>
    </message>
    <message>
        <source>Failed To Save Domain Name!</source>
        <translation>¡No se pudo guardar el nombre de dominio!</translation>
    </message>
    <message>
        <source>Synchronize successfully</source>
        <translation>Sincronizado correctamente</translation>
    </message>
</context>
<context>
    <name>PageSettingProjectInformation</name>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>Nombre del proyecto</translation>
    </message>
    <message>
        <source>Electricity Price</source>
        <translation>Precio de la electricidad</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>The project name can not be used as a folder name</source>
        <translation>El nombre del proyecto no puede usarse como nombre de carpeta</translation>
    </message>
    <message>
        <source>The project name has existed</source>
        <translation>El nombre del proyecto ya existe</translation>
    </message>
    <message>
        <source>Failed to rename the project folder</source>
        <translation>No se pudo cambiar el nombre de la carpeta del proyecto</translation>
    </message>
    <message>
        <source>Please input the complete content!</source>
        <translation>¡Introduzca el contenido completo!</translation>
    </message>
</context>
<context>
    <name>PublicSceneDlg</name>
    <message>
        <source>Public Scene</source>
        <translation>Escena pública</translation>
    </message>
    <message>
        <source>Scene Name</source>
        <translation>Nombre de la escena</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Please input the complete content!</source>
        <translation>¡Introduzca el contenido completo!</translation>
    </message>
    <message>
        <source>Failed to rename the scene</source>
        <translation>No se pudo cambiar el nombre de la escena</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>255</source>
        <translation>255</translation>
    </message>
</context>
</TS>
