<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AreaSelector</name>
    <message>
        <source>Get %1th Area Comment (Time Out)!</source>
        <translation>Obtener comentario del área %1 (tiempo agotado)</translation>
    </message>
</context>
<context>
    <name>AreaTabBase</name>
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
        <source>Select Area</source>
        <translation>Seleccionar área</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>Área:</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Los datos aún no se han leído y no se pueden modificar. Vuelva a leer.</translation>
    </message>
    <message>
        <source>Get Firmware Version (Time Out)!</source>
        <translation>Obtener versión de firmware (tiempo agotado)</translation>
    </message>
    <message>
        <source>Get System Configuration (Time Out)!</source>
        <translation>Obtener configuración del sistema (tiempo agotado)</translation>
    </message>
    <message>
        <source>There is no channels existing in the current area.</source>
        <translation>No hay canales en el área actual.</translation>
    </message>
</context>
<context>
    <name>RemarkCommentDlg</name>
    <message>
        <source>Scene Comment</source>
        <translation>Comentario de escena</translation>
    </message>
    <message>
        <source>Modify Scene Comment</source>
        <translation>Modificar comentario de escena</translation>
    </message>
    <message>
        <source>Scene NO.</source>
        <translation>N.º de escena</translation>
    </message>
    <message>
        <source>Sequence Comment</source>
        <translation>Comentario de secuencia</translation>
    </message>
    <message>
        <source>Modify Sequence Comment</source>
        <translation>Modificar comentario de secuencia</translation>
    </message>
    <message>
        <source>Sequence NO.</source>
        <translation>N.º de secuencia</translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation>Área actual:</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Save the %1th Comment (Time Out)!</source>
        <translation>Guardar el comentario %1 (tiempo agotado)</translation>
    </message>
    <message>
        <source>The comments were saved, but the app project scenes could not be updated!</source>
        <translation>Los comentarios se guardaron, pero no se pudieron actualizar las escenas del proyecto de la aplicación.</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Éxito!</translation>
    </message>
</context>
<context>
    <name>SceneResumeDlg</name>
    <message>
        <source>Scene Resume When Power On</source>
        <translation>Escena al restablecer la alimentación</translation>
    </message>
    <message>
        <source>Synchronously Modify Resume Mode</source>
        <translation>Modificar el modo de recuperación a la vez</translation>
    </message>
    <message>
        <source>Total Area:</source>
        <translation>Total de áreas:</translation>
    </message>
    <message>
        <source>Modify Resume When Power On</source>
        <translation>Modificar la recuperación al encender</translation>
    </message>
    <message>
        <source>Area NO.</source>
        <translation>N.º de área</translation>
    </message>
    <message>
        <source>Resume Mode</source>
        <translation>Modo de recuperación</translation>
    </message>
    <message>
        <source>Scene NO</source>
        <translation>N.º de escena</translation>
    </message>
    <message>
        <source>Specify Scene</source>
        <translation>Escena concreta</translation>
    </message>
    <message>
        <source>Resume the same scene as before power off</source>
        <translation>Recuperar la misma escena que antes del corte</translation>
    </message>
    <message>
        <source>Scene before power off</source>
        <translation>Escena antes del corte</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Get Resume Mode (Time Out)!</source>
        <translation>Obtener modo de recuperación (tiempo agotado)</translation>
    </message>
    <message>
        <source>Get Scene NO (Time Out)!</source>
        <translation>Obtener n.º de escena (tiempo agotado)</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Éxito!</translation>
    </message>
</context>
<context>
    <name>SceneSetupDlg</name>
    <message>
        <source>Scene Setup</source>
        <translation>Configuración de escenas</translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation>Área actual:</translation>
    </message>
    <message>
        <source>Current Scene:</source>
        <translation>Escena actual:</translation>
    </message>
    <message>
        <source>Synchronously Modify Running Time</source>
        <translation>Modificar el tiempo de transición a la vez</translation>
    </message>
    <message>
        <source>Synchronously Modify Intensity</source>
        <translation>Modificar la intensidad a la vez</translation>
    </message>
    <message>
        <source>Synchronously Modify On/Off Status</source>
        <translation>Modificar el encendido/apagado a la vez</translation>
    </message>
    <message>
        <source>On-Site Run Scene</source>
        <translation>Ejecutar la escena in situ</translation>
    </message>
    <message>
        <source>Modify Scene Running Time</source>
        <translation>Modificar el tiempo de transición de la escena</translation>
    </message>
    <message>
        <source>Scene NO.</source>
        <translation>N.º de escena</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Running Time(mm:ss)</source>
        <translation>Tiempo de transición (mm:ss)</translation>
    </message>
    <message>
        <source>Modify On/Off Status Of Current Scene</source>
        <translation>Modificar encendido/apagado de la escena actual</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>N.º de canal</translation>
    </message>
    <message>
        <source>Intensity%</source>
        <translation>Intensidad %</translation>
    </message>
    <message>
        <source>On/Off Status</source>
        <translation>Encendido/apagado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Over allowable time 60 minute</source>
        <translation>Supera el tiempo permitido de 60 minutos</translation>
    </message>
    <message>
        <source>60:0</source>
        <translation>60:0</translation>
    </message>
    <message>
        <source>Get %1th Scene Channel Status (Time Out)!</source>
        <translation>Obtener estado de canales de la escena %1 (tiempo agotado)</translation>
    </message>
    <message>
        <source>The %1th Scene has not been read,it can not be saved,Please read again!</source>
        <translation>La escena %1 no se ha leído y no se puede guardar. Vuelva a leer.</translation>
    </message>
    <message>
        <source>Save %1th Scene Setup (Time Out)!</source>
        <translation>Guardar la configuración de la escena %1 (tiempo agotado)</translation>
    </message>
    <message>
        <source>Failed To Save %1th Scene Setup (Time Out)!</source>
        <translation>No se pudo guardar la configuración de la escena %1</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Éxito!</translation>
    </message>
    <message>
        <source>On-Site Run Scene (Time Out)!</source>
        <translation>Ejecutar la escena in situ (tiempo agotado)</translation>
    </message>
    <message>
        <source>Failed To On-Site Run Scene!</source>
        <translation>No se pudo ejecutar la escena in situ</translation>
    </message>
</context>
<context>
    <name>SceneTemplate0</name>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Input Scene NO From:</source>
        <translation>N.º de escena desde:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Scene NO.</source>
        <translation>N.º de escena</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Running Time(mm:ss)</source>
        <translation>Tiempo de transición (mm:ss)</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Escena</translation>
    </message>
    <message>
        <source>Current Channel:</source>
        <translation>Canal actual:</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>N.º de canal</translation>
    </message>
    <message>
        <source>On/Off Status</source>
        <translation>Encendido/apagado</translation>
    </message>
    <message>
        <source>Channels Of Current Scene</source>
        <translation>Canales de la escena actual</translation>
    </message>
    <message>
        <source>Scene Resume</source>
        <translation>Recuperación de escena</translation>
    </message>
    <message>
        <source>Total Areas:</source>
        <translation>Total de áreas:</translation>
    </message>
    <message>
        <source>Scene Information</source>
        <translation>Información de escena</translation>
    </message>
    <message>
        <source>Current Scene NO</source>
        <translation>N.º de escena actual</translation>
    </message>
    <message>
        <source>Start Scene NO</source>
        <translation>N.º de escena inicial</translation>
    </message>
    <message>
        <source>End Scene NO</source>
        <translation>N.º de escena final</translation>
    </message>
    <message>
        <source>Scene Setup...</source>
        <translation>Configurar escenas...</translation>
    </message>
    <message>
        <source>Scene Modification</source>
        <translation>Modificación de escenas</translation>
    </message>
    <message>
        <source>This setting matters mostly for dimmers, after a power failure.</source>
        <translation>Este ajuste importa sobre todo en los reguladores, tras un corte de alimentación.</translation>
    </message>
    <message>
        <source>The scene resume is the scene that the module runs as soon as its power comes back.</source>
        <translation>La escena de recuperación es la que el módulo ejecuta en cuanto vuelve la alimentación.</translation>
    </message>
    <message>
        <source>Open the Scene tab, press Scene Restore and pick one of the two options: the scene before power off, or a specific scene number.</source>
        <translation>Abra la pestaña Escena, pulse Recuperación de escena y elija una de las dos opciones: la escena antes del corte o un número de escena concreto.</translation>
    </message>
    <message>
        <source>Scene 0 switches every light of the area off when the power returns: advised in residential projects, not recommended in commercial ones.</source>
        <translation>La escena 0 apaga todas las luces del área al volver la alimentación: aconsejable en viviendas, no recomendable en proyectos comerciales.</translation>
    </message>
    <message>
        <source>Scene Setting</source>
        <translation>Ajuste de escenas</translation>
    </message>
    <message>
        <source>Once the areas are set, every area can get its own scenes.</source>
        <translation>Una vez definidas las áreas, cada área puede tener sus propias escenas.</translation>
    </message>
    <message>
        <source>Go to the Scene tab, choose the area under Select Area, type the scene numbers From...To and press Confirm.</source>
        <translation>Vaya a la pestaña Escena, elija el área en Seleccionar área, escriba los números de escena Desde...Hasta y pulse Confirmar.</translation>
    </message>
    <message>
        <source>Press Scene Setup to edit the scenes: change the output brightness and press the next scene in the list on the right, set the scene running fade time in minutes and seconds, then press Save and Exit.</source>
        <translation>Pulse Configurar escenas para editarlas: cambie el brillo de salida y pulse la siguiente escena de la lista de la derecha, ajuste el tiempo de transición en minutos y segundos y pulse Guardar y Salir.</translation>
    </message>
    <message>
        <source>Press Comments to give the scenes hint names, then press Save and Exit.</source>
        <translation>Pulse Comentario para dar nombres a las escenas y luego pulse Guardar y Salir.</translation>
    </message>
    <message>
        <source>Remark: areas and scenes let one command control many channels at once.</source>
        <translation>Nota: las áreas y escenas permiten controlar muchos canales con una sola orden.</translation>
    </message>
    <message>
        <source>Remark: every area has scene 0, which cannot be changed and sets all channels of the area to 0%.</source>
        <translation>Nota: cada área tiene la escena 0, que no se puede cambiar y pone todos los canales del área al 0 %.</translation>
    </message>
    <message>
        <source>Please select area firstly.</source>
        <translation>Seleccione primero un área.</translation>
    </message>
    <message>
        <source>Please input correct scene no.</source>
        <translation>Introduzca un número de escena correcto.</translation>
    </message>
    <message>
        <source>Get %1th Scene (Time Out)!</source>
        <translation>Obtener la escena %1 (tiempo agotado)</translation>
    </message>
    <message>
        <source>Get %1th Scene Channel Status (Time Out)!</source>
        <translation>Obtener estado de canales de la escena %1 (tiempo agotado)</translation>
    </message>
    <message>
        <source>Get %1th Channel Comment (Time Out)!</source>
        <translation>Obtener comentario del canal %1 (tiempo agotado)</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Intensity%</source>
        <translation>Intensidad %</translation>
    </message>
</context>
<context>
    <name>SceneTemplate1</name>
    <message>
        <source>The app project area %1 could not be updated!</source>
        <translation>¡No se pudo actualizar el área %1 del proyecto de la app!</translation>
    </message>
    <message>
        <source>The app project scenes of area %1 could not be updated!</source>
        <translation>¡No se pudieron actualizar las escenas del área %1 del proyecto de la app!</translation>
    </message>
</context>
<context>
    <name>SequenceAddDlg</name>
    <message>
        <source>Add Sequence In Current Area</source>
        <translation>Añadir secuencia en el área actual</translation>
    </message>
    <message>
        <source>Input New-Added Sequence NO:</source>
        <translation>Número de secuencias nuevas:</translation>
    </message>
    <message>
        <source>Used Sequence NO:</source>
        <translation>Secuencias en uso:</translation>
    </message>
    <message>
        <source>Inactivate Sequence NO:</source>
        <translation>Números libres:</translation>
    </message>
    <message>
        <source>Surplus Sequence Totality:</source>
        <translation>Secuencias que aún se pueden añadir:</translation>
    </message>
    <message>
        <source>Surplus Sequence Space:</source>
        <translation>Espacio de secuencias restante:</translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation>Área actual:</translation>
    </message>
    <message>
        <source>Please input new added sequence no.</source>
        <translation>Introduzca el número de secuencias a añadir.</translation>
    </message>
    <message>
        <source>Get surplus sequence space (Time Out)!</source>
        <translation>Leer el espacio de secuencias restante (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Add sequence no.%1 (Time Out)!</source>
        <translation>Añadir la secuencia n.º %1 (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed to add sequence no.%1!</source>
        <translation>No se pudo añadir la secuencia n.º %1!</translation>
    </message>
</context>
<context>
    <name>SequenceDeleteDlg</name>
    <message>
        <source>Delete Sequence</source>
        <translation>Borrar secuencia</translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation>Área actual:</translation>
    </message>
    <message>
        <source>Sequence Number:</source>
        <translation>Números de secuencia:</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Select None</source>
        <translation>No seleccionar ninguno</translation>
    </message>
    <message>
        <source>Select Sequence To Delete</source>
        <translation>Seleccione las secuencias a borrar</translation>
    </message>
    <message>
        <source>Sequence NO.</source>
        <translation>N.º de secuencia</translation>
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
        <source>Get %1th Sequence (Time Out)!</source>
        <translation>Leer la secuencia %1 (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Useable</source>
        <translation>En uso</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Delete sequence no.%1 (Time Out)!</source>
        <translation>Borrar la secuencia n.º %1 (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed to delete sequence no.%1!</source>
        <translation>No se pudo borrar la secuencia n.º %1!</translation>
    </message>
</context>
<context>
    <name>SequenceNumbersDlg</name>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Los datos aún no se han leído y no se pueden modificar. Vuelva a leer.</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Éxito!</translation>
    </message>
    <message>
        <source>Get sequence in current area (Time Out)!</source>
        <translation>Leer las secuencias del área actual (tiempo agotado)!</translation>
    </message>
</context>
</TS>
