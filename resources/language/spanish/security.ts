<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>SecurityAdvancedDlg</name>
    <message>
        <source>9th line of defence activate after</source>
        <translation>La 9.ª línea de defensa se activa tras</translation>
    </message>
    <message>
        <source>10th line of defence activate after</source>
        <translation>La 10.ª línea de defensa se activa tras</translation>
    </message>
    <message>
        <source>9th Defence</source>
        <translation>9.ª defensa</translation>
    </message>
    <message>
        <source>10th Defence</source>
        <translation>10.ª defensa</translation>
    </message>
    <message>
        <source>Vacation</source>
        <translation>Vacaciones</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Noche</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>When all settings before still can not help you out of danger,you can start the ninth and tenth grade level protection,each level can be set to 32 goals.</source>
        <translation>Si ningún ajuste anterior le saca del peligro, puede activar la protección de noveno y décimo nivel; cada nivel admite hasta 32 destinos.</translation>
    </message>
    <message>
        <source>Target From</source>
        <translation>Destinos desde</translation>
    </message>
    <message>
        <source>M of alarm</source>
        <translation>min de alarma</translation>
    </message>
    <message>
        <source>When alarm in</source>
        <translation>Con alarma en</translation>
    </message>
    <message>
        <source>S of panic</source>
        <translation>s de pánico</translation>
    </message>
    <message>
        <source>Get Defence Setting (Time Out)!</source>
        <translation>¡Lectura de la defensa (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Get Defence Setting!</source>
        <translation>¡No se pudo leer la defensa!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Correcto!</translation>
    </message>
</context>
<context>
    <name>SecurityAlarmDlg</name>
    <message>
        <source>Once alarm,the device triggers different goals according to the type of alarm,each type can be set.</source>
        <translation>Al saltar una alarma, el dispositivo activa destinos distintos según el tipo de alarma; cada tipo se puede configurar.</translation>
    </message>
    <message>
        <source>Alarm Target From</source>
        <translation>Destinos de alarma desde</translation>
    </message>
</context>
<context>
    <name>SecurityArmingDlg</name>
    <message>
        <source>Away</source>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Noche</translation>
    </message>
    <message>
        <source>Night With Guest</source>
        <translation>Noche con invitados</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Delay Setting</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>Auto Arming</source>
        <translation>Armado automático</translation>
    </message>
    <message>
        <source>Auto Disarming</source>
        <translation>Desarmado automático</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Trigger When Leaving</source>
        <translation>Disparar al salir</translation>
    </message>
    <message>
        <source>Different types of arming can set different goals,each type can be set up to 32 targets.</source>
        <translation>Cada tipo de armado puede tener sus propios destinos; cada tipo admite hasta 32 destinos.</translation>
    </message>
    <message>
        <source>Arming Target From</source>
        <translation>Destinos de armado desde</translation>
    </message>
    <message>
        <source>Get Delay Setting (Time Out)!</source>
        <translation>¡Leer programación (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Get Trigger Status (Time Out)!</source>
        <translation>¡Leer estado de disparo (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Correcto!</translation>
    </message>
</context>
<context>
    <name>SecurityAutoDialOutDlg</name>
    <message>
        <source>Get Auto Dial Target (Time Out)!</source>
        <translation>¡Lectura de la marcación automática (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Get SMS Module Address (Time Out)!</source>
        <translation>¡Lectura de la dirección del módulo SMS (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Get Message Module (Time Out)!</source>
        <translation>¡Lectura del módulo de mensajes (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Auto Dial Out Target From</source>
        <translation>Marcación automática, destinos desde</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Device can automatically dial and send out sms when needed,automatic dialing can be set up to 8 targets.</source>
        <translation>El equipo puede llamar y enviar SMS automáticamente cuando haga falta; la marcación automática admite hasta 8 destinos.</translation>
    </message>
    <message>
        <source>SMS Module Address</source>
        <translation>Dirección del módulo SMS</translation>
    </message>
    <message>
        <source>Subnet ID Of SMS Module:</source>
        <translation>ID de subred del módulo SMS:</translation>
    </message>
    <message>
        <source>Device ID Of SMS Module:</source>
        <translation>ID de dispositivo del módulo SMS:</translation>
    </message>
    <message>
        <source>Message Module</source>
        <translation>Módulo de mensajes</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Message NO</source>
        <translation>Mensaje n.º</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Correcto!</translation>
    </message>
</context>
<context>
    <name>SecurityCommandDlg</name>
    <message>
        <source>Current Status:</source>
        <translation>Estado actual:</translation>
    </message>
    <message>
        <source>Target Command</source>
        <translation>Comando de destino</translation>
    </message>
    <message>
        <source>Current Area NO:</source>
        <translation>N.º de área actual:</translation>
    </message>
</context>
<context>
    <name>SecurityTargetPage</name>
    <message>
        <source>VACATION ALARM</source>
        <translation>ALARMA VACACIONES</translation>
    </message>
    <message>
        <source>AWAY ALARM</source>
        <translation>ALARMA AUSENTE</translation>
    </message>
    <message>
        <source>NIGHT ALARM</source>
        <translation>ALARMA NOCHE</translation>
    </message>
    <message>
        <source>NIGHT_G ALARM</source>
        <translation>ALARMA NOCHE_I</translation>
    </message>
    <message>
        <source>DAY ALARM</source>
        <translation>ALARMA DÍA</translation>
    </message>
    <message>
        <source>SIREN ALARM</source>
        <translation>ALARMA SIRENA</translation>
    </message>
    <message>
        <source>POWER ALARM</source>
        <translation>ALARMA ALIMENTACIÓN</translation>
    </message>
    <message>
        <source>TEMPE ALARM</source>
        <translation>ALARMA TEMPERATURA</translation>
    </message>
    <message>
        <source>FIRE ALARM</source>
        <translation>ALARMA INCENDIO</translation>
    </message>
    <message>
        <source>GAS ALARM</source>
        <translation>ALARMA GAS</translation>
    </message>
    <message>
        <source>PANIC ALARM</source>
        <translation>ALARMA PÁNICO</translation>
    </message>
    <message>
        <source>EMERGENCY ALARM</source>
        <translation>ALARMA EMERGENCIA</translation>
    </message>
    <message>
        <source>CURREN ALARM</source>
        <translation>ALARMA CORRIENTE</translation>
    </message>
    <message>
        <source>ALARM RESET</source>
        <translation>REINICIO DE ALARMA</translation>
    </message>
    <message>
        <source>VACATION ARM</source>
        <translation>ARMADO VACACIONES</translation>
    </message>
    <message>
        <source>AWAY ARM</source>
        <translation>ARMADO AUSENTE</translation>
    </message>
    <message>
        <source>NIGHT ARM</source>
        <translation>ARMADO NOCHE</translation>
    </message>
    <message>
        <source>NIGHT_G ARM</source>
        <translation>ARMADO NOCHE_I</translation>
    </message>
    <message>
        <source>DAY ARM</source>
        <translation>ARMADO DÍA</translation>
    </message>
    <message>
        <source>DISARM ARM</source>
        <translation>DESARMADO</translation>
    </message>
    <message>
        <source>ERROE ARM</source>
        <translation>ERROR DE ARMADO</translation>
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
        <source>Area:</source>
        <translation>Área:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>NO.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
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
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Los datos aún no se han leído y no se pueden modificar. ¡Vuelva a leerlos!</translation>
    </message>
    <message>
        <source>Get Firmware Version (Time Out)!</source>
        <translation>¡Leer versión de firmware (tiempo agotado)!</translation>
    </message>
    <message>
        <source>FIRE ALARM GAS ALARM</source>
        <translation>ALARMA INCENDIO ALARMA GAS</translation>
    </message>
</context>
</TS>
