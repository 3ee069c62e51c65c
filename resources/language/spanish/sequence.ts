<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>DmxSequenceSource</name>
    <message>
        <source>Get the number of sequence (Time Out)!</source>
        <translation>¡Obtener el número de secuencias (tiempo agotado)!</translation>
    </message>
</context>
<context>
    <name>SequenceRecords</name>
    <message>
        <source>Unlimited</source>
        <translation>Ilimitado</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>No válido</translation>
    </message>
</context>
<context>
    <name>SequenceRowsDialog</name>
    <message>
        <source>Success!</source>
        <translation>¡Éxito!</translation>
    </message>
</context>
<context>
    <name>SequenceSetupDlg</name>
    <message>
        <source>Sequence Setup</source>
        <translation>Configuración de secuencia</translation>
    </message>
    <message>
        <source>Synchronously Modify Mode</source>
        <translation>Modificar el modo a la vez</translation>
    </message>
    <message>
        <source>Synchronously Modify Times</source>
        <translation>Modificar las veces a la vez</translation>
    </message>
    <message>
        <source>Synchronously Modify QTY Of Steps</source>
        <translation>Modificar la cantidad de pasos a la vez</translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation>Área actual:</translation>
    </message>
    <message>
        <source>Modify Sequence</source>
        <translation>Modificar secuencia</translation>
    </message>
    <message>
        <source>Sequence NO.</source>
        <translation>Nº de secuencia</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Veces</translation>
    </message>
    <message>
        <source>QTY Of Steps</source>
        <translation>Cantidad de pasos</translation>
    </message>
    <message>
        <source>Save %1th Sequence (Time Out)!</source>
        <translation>¡Guardar la secuencia %1 (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Save %1th Sequence!</source>
        <translation>¡No se pudo guardar la secuencia %1!</translation>
    </message>
</context>
<context>
    <name>SequenceTemplate0</name>
    <message>
        <source>Sequence NO.</source>
        <translation>Nº de secuencia</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Veces</translation>
    </message>
    <message>
        <source>QTY Of Steps</source>
        <translation>Cantidad de pasos</translation>
    </message>
    <message>
        <source>Sequence Information</source>
        <translation>Información de secuencias</translation>
    </message>
    <message>
        <source>Current Sequence:</source>
        <translation>Secuencia actual:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Step NO.</source>
        <translation>Nº de paso</translation>
    </message>
    <message>
        <source>Scene NO.</source>
        <translation>Nº de escena</translation>
    </message>
    <message>
        <source>Step Time(mm:ss:ms)</source>
        <translation>Tiempo del paso(mm:ss:ms)</translation>
    </message>
    <message>
        <source>Steps Of Current Sequence</source>
        <translation>Pasos de la secuencia actual</translation>
    </message>
    <message>
        <source>Current Step:</source>
        <translation>Paso actual:</translation>
    </message>
    <message>
        <source>Run Now</source>
        <translation>Ejecutar ahora</translation>
    </message>
    <message>
        <source>Run Sequence</source>
        <translation>Ejecutar secuencia</translation>
    </message>
    <message>
        <source>Total Areas:</source>
        <translation>Total de áreas:</translation>
    </message>
    <message>
        <source>QTY Of Sequences:</source>
        <translation>Cantidad de secuencias:</translation>
    </message>
    <message>
        <source>QTY Of Steps:</source>
        <translation>Cantidad de pasos:</translation>
    </message>
    <message>
        <source>Sequence...</source>
        <translation>Secuencia...</translation>
    </message>
    <message>
        <source>Sequence Modification</source>
        <translation>Modificación de secuencia</translation>
    </message>
    <message>
        <source>Step...</source>
        <translation>Paso...</translation>
    </message>
    <message>
        <source>Step Modification</source>
        <translation>Modificación de pasos</translation>
    </message>
    <message>
        <source>Sequences play scenes one after another to make light shows, mostly through DMX control.</source>
        <translation>Las secuencias reproducen escenas una tras otra para crear espectáculos de luz, sobre todo mediante control DMX.</translation>
    </message>
    <message>
        <source>They also serve some other industrial uses, such as security.</source>
        <translation>También sirven para otros usos industriales, como la seguridad.</translation>
    </message>
    <message>
        <source>Setting up a sequence:</source>
        <translation>Configurar una secuencia:</translation>
    </message>
    <message>
        <source> -	Open the Sequence tab, press the Sequence... button and select the mode:</source>
        <translation> -	Abra la pestaña Secuencia, pulse el botón Secuencia... y elija el modo:</translation>
    </message>
    <message>
        <source>Invalid: not used</source>
        <translation>No válido: sin uso</translation>
    </message>
    <message>
        <source>Random: will run the sequence scenes randomly</source>
        <translation>Aleatorio: ejecuta las escenas de la secuencia al azar</translation>
    </message>
    <message>
        <source>Forward and backward: will run the scenes from first scene to last and then from last to first</source>
        <translation>Adelante y atrás: ejecuta las escenas de la primera a la última y luego de la última a la primera</translation>
    </message>
    <message>
        <source>Backward: will run the scene sequence from last to first</source>
        <translation>Atrás: ejecuta la secuencia de la última escena a la primera</translation>
    </message>
    <message>
        <source>Forward: will run the scene sequence from first to last</source>
        <translation>Adelante: ejecuta la secuencia de la primera escena a la última</translation>
    </message>
    <message>
        <source>-	Times: the sequence runs without end (&quot;Unlimited&quot;) or from 1 to 99 times.</source>
        <translation>-	Veces: la secuencia se ejecuta sin fin («Ilimitado») o de 1 a 99 veces.</translation>
    </message>
    <message>
        <source>-	QTY Of Steps: the number of scene steps in the sequence.</source>
        <translation>-	Cantidad de pasos: el número de pasos de escena de la secuencia.</translation>
    </message>
    <message>
        <source>-	Then press Save and Exit.</source>
        <translation>-	Luego pulse Guardar y Salir.</translation>
    </message>
    <message>
        <source>-	Press Comment to edit the name of the sequence, then Save and Exit.</source>
        <translation>-	Pulse Comentario para editar el nombre de la secuencia y luego Guardar y Salir.</translation>
    </message>
    <message>
        <source>-	Press Step... to edit every step of the sequence.</source>
        <translation>-	Pulse Paso... para editar cada paso de la secuencia.</translation>
    </message>
    <message>
        <source>-	Give each step its scene number and its step time (minutes,seconds,and milliseconds).</source>
        <translation>-	Asigne a cada paso su número de escena y su tiempo (minutos, segundos y milisegundos).</translation>
    </message>
    <message>
        <source>-	Click a step to edit it; tick the boxes to give every step the same value.</source>
        <translation>-	Haga clic en un paso para editarlo; marque las casillas para dar a todos los pasos el mismo valor.</translation>
    </message>
    <message>
        <source>Remark: some relay modules and some room control units do not support the sequence function.</source>
        <translation>Nota: algunos módulos de relés y algunas unidades de control de habitación no admiten la función de secuencia.</translation>
    </message>
    <message>
        <source>Most sequences can only run in 1 area at the same time.</source>
        <translation>La mayoría de las secuencias solo pueden ejecutarse en 1 área a la vez.</translation>
    </message>
    <message>
        <source>Please select area firstly.</source>
        <translation>Seleccione primero un área.</translation>
    </message>
    <message>
        <source>Get %1th Sequence (Time Out)!</source>
        <translation>¡Obtener la secuencia %1 (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Get %1th Step (Time Out)!</source>
        <translation>¡Obtener el paso %1 (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Run Now (Time Out)!</source>
        <translation>¡Ejecutar ahora (tiempo agotado)!</translation>
    </message>
</context>
<context>
    <name>SequenceTemplate2</name>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>StepSetupDlg</name>
    <message>
        <source>Step Setup</source>
        <translation>Configuración de pasos</translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation>Área actual:</translation>
    </message>
    <message>
        <source>Current Sequence:</source>
        <translation>Secuencia actual:</translation>
    </message>
    <message>
        <source>Synchronously Modify Scene NO</source>
        <translation>Modificar el nº de escena a la vez</translation>
    </message>
    <message>
        <source>Synchronously Modify Step Time</source>
        <translation>Modificar el tiempo del paso a la vez</translation>
    </message>
    <message>
        <source>Modify Step Information</source>
        <translation>Modificar información de pasos</translation>
    </message>
    <message>
        <source>Step NO.</source>
        <translation>Nº de paso</translation>
    </message>
    <message>
        <source>Scene NO.</source>
        <translation>Nº de escena</translation>
    </message>
    <message>
        <source>Step Time(mm:ss:ms)</source>
        <translation>Tiempo del paso(mm:ss:ms)</translation>
    </message>
    <message>
        <source>Over allowable time 60 minute</source>
        <translation>Supera el tiempo permitido de 60 minutos</translation>
    </message>
    <message>
        <source>Save %1th Step (Time Out)!</source>
        <translation>¡Guardar el paso %1 (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Save %1th Step!</source>
        <translation>¡No se pudo guardar el paso %1!</translation>
    </message>
    <message>
        <source>Get %1th Scene Comment (Time Out)!</source>
        <translation>¡Obtener el comentario de la escena %1 (tiempo agotado)!</translation>
    </message>
</context>
</TS>
