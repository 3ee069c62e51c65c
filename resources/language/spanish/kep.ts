<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>KEPUpgradeDlg</name>
    <message>
        <source>KEP Upgrade</source>
        <translation>Actualización KEP</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>Información del archivo</translation>
    </message>
    <message>
        <source>IAP Version:</source>
        <translation>Versión IAP:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Versión de software:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Tipo de dispositivo:</translation>
    </message>
    <message>
        <source>Estimated Time:</source>
        <translation>Tiempo estimado:</translation>
    </message>
    <message>
        <source>Upgrade Information</source>
        <translation>Información de actualización</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Transfer Mode:</source>
        <translation>Modo de transferencia:</translation>
    </message>
    <message>
        <source>Operation Type:</source>
        <translation>Tipo de operación:</translation>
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
        <source>Operation Object:</source>
        <translation>Objeto de la operación:</translation>
    </message>
    <message>
        <source>Backup File Path:</source>
        <translation>Ruta del archivo de copia:</translation>
    </message>
    <message>
        <source>Restore File Path:</source>
        <translation>Ruta del archivo a restaurar:</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Invalid restore file,please select again!</source>
        <translation>Archivo de restauración no válido, selecciónelo de nuevo.</translation>
    </message>
    <message>
        <source>The restore file path is empty!</source>
        <translation>La ruta del archivo de restauración está vacía.</translation>
    </message>
    <message>
        <source>The restore file path is invalid,please select again!</source>
        <translation>La ruta del archivo de restauración no es válida, selecciónela de nuevo.</translation>
    </message>
    <message>
        <source>failed to convert hex file %1</source>
        <translation>no se pudo convertir el archivo hex %1</translation>
    </message>
    <message>
        <source>failed to open file %1</source>
        <translation>no se pudo abrir el archivo %1</translation>
    </message>
    <message>
        <source>%1(minutes)</source>
        <translation>%1(minutos)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Backup Files(*.bin)</source>
        <translation>Archivos de copia(*.bin)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Restore Files(*.bin *.hex)</source>
        <translation>Archivos a restaurar(*.bin *.hex)</translation>
    </message>
    <message>
        <source>Please select local network!</source>
        <translation>Seleccione la red local.</translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation>Introduzca el ID de subred y el ID de dispositivo.</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>The transfer is still running,do you want to stop it?</source>
        <translation>La transferencia sigue en curso, ¿desea detenerla?</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>Initialization error,the device(%1-%2) is offline.</source>
        <translation>Error de inicialización, el dispositivo(%1-%2) está desconectado.</translation>
    </message>
    <message>
        <source>Initialization error,failed to verify device type,do you want to stop?</source>
        <translation>Error de inicialización, no se pudo verificar el tipo de dispositivo, ¿desea detenerse?</translation>
    </message>
    <message>
        <source>Initialization error,failed to enter boot loader.</source>
        <translation>Error de inicialización, no se pudo entrar en el cargador de arranque.</translation>
    </message>
    <message>
        <source>Prepare for verifying device type.</source>
        <translation>Preparando la verificación del tipo de dispositivo.</translation>
    </message>
    <message>
        <source>0 s.</source>
        <translation>0 s.</translation>
    </message>
    <message>
        <source>Enter boot loader.</source>
        <translation>Entrando en el cargador de arranque.</translation>
    </message>
    <message>
        <source>%1 s.</source>
        <translation>%1 s.</translation>
    </message>
    <message>
        <source>Sending restore file in progress.</source>
        <translation>Enviando el archivo de restauración.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Initialization error,failed to write data of verification area,current packet no.%1.</source>
        <translation>Error de inicialización, no se pudieron escribir los datos del área de verificación, paquete actual n.º %1.</translation>
    </message>
    <message>
        <source>Sending restore file in progress(%1/%2).</source>
        <translation>Enviando el archivo de restauración(%1/%2).</translation>
    </message>
    <message>
        <source>Restore successfully.</source>
        <translation>Restauración correcta.</translation>
    </message>
    <message>
        <source>The backup file path is empty!</source>
        <translation>La ruta del archivo de copia está vacía.</translation>
    </message>
    <message>
        <source>Backuping data in progress.</source>
        <translation>Copiando datos.</translation>
    </message>
    <message>
        <source>Initialization error,failed to backup data,current packet no.%1.</source>
        <translation>Error de inicialización, no se pudo copiar los datos, paquete actual n.º %1.</translation>
    </message>
    <message>
        <source>Backuping data in progress(%1/%2).</source>
        <translation>Copiando datos(%1/%2).</translation>
    </message>
    <message>
        <source>Backup successfully.</source>
        <translation>Copia de seguridad correcta.</translation>
    </message>
    <message>
        <source>failed to open file %1.</source>
        <translation>no se pudo abrir el archivo %1.</translation>
    </message>
</context>
</TS>
