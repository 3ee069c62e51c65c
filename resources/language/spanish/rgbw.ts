<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>SequenceTemplate1</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Sequence %1</source>
        <translation>Secuencia %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Cycle Counts:</source>
        <translation>Número de ciclos:</translation>
    </message>
    <message>
        <source>(0:Infinite Loop)</source>
        <translation>(0: bucle infinito)</translation>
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
        <source>Sequence:</source>
        <translation>Secuencia:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>Step NO.</source>
        <translation>N.º de paso</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>Activar/Desactivar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Step Time(ms)</source>
        <translation>Tiempo de paso (ms)</translation>
    </message>
    <message>
        <source>Fade Time(ms)</source>
        <translation>Tiempo de fundido (ms)</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Brillo:</translation>
    </message>
    <message>
        <source>RGB Color:</source>
        <translation>Color RGB:</translation>
    </message>
    <message>
        <source>ms(100ms~60000ms)</source>
        <translation>ms (100 ms~60000 ms)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Step Time</source>
        <translation>Tiempo de paso</translation>
    </message>
    <message>
        <source>Step Time:</source>
        <translation>Tiempo de paso:</translation>
    </message>
    <message>
        <source>Fade Time</source>
        <translation>Tiempo de fundido</translation>
    </message>
    <message>
        <source>Fade Time:</source>
        <translation>Tiempo de fundido:</translation>
    </message>
    <message>
        <source>The step time can not be null!</source>
        <translation>¡El tiempo de paso no puede estar vacío!</translation>
    </message>
    <message>
        <source>The fade time can not be null!</source>
        <translation>¡El tiempo de fundido no puede estar vacío!</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>The number of steps can not be more than 6!</source>
        <translation>¡El número de pasos no puede ser mayor que 6!</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Los datos aún no se han leído y no se pueden modificar. Vuelva a leer.</translation>
    </message>
    <message>
        <source>The sequence has too many steps to delete them in one request!</source>
        <translation>¡La secuencia tiene demasiados pasos para eliminarlos en una sola petición!</translation>
    </message>
    <message>
        <source>Get Firmware Version (Time Out)!</source>
        <translation>¡Obtener versión de firmware (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Save Comment (Time Out)!</source>
        <translation>¡Guardar comentario (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Save Comment!</source>
        <translation>¡No se pudo guardar el comentario!</translation>
    </message>
    <message>
        <source>Save Sequence Cycle Counts (Time Out)!</source>
        <translation>¡Guardar número de ciclos de la secuencia (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Save Sequence Cycle Counts!</source>
        <translation>¡No se pudo guardar el número de ciclos de la secuencia!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Éxito!</translation>
    </message>
    <message>
        <source>Run (Time Out)!</source>
        <translation>¡Ejecutar (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Add Step (Time Out)!</source>
        <translation>¡Añadir paso (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Add Step (Time Out)!</source>
        <translation>¡No se pudo añadir el paso!</translation>
    </message>
    <message>
        <source>Delete Step (Time Out)!</source>
        <translation>¡Eliminar paso (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Delete All Steps (Time Out)!</source>
        <translation>¡Eliminar todos los pasos (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Delete Step!</source>
        <translation>¡No se pudo eliminar el paso!</translation>
    </message>
    <message>
        <source>Failed To Delete All Steps!</source>
        <translation>¡No se pudieron eliminar todos los pasos!</translation>
    </message>
    <message>
        <source>Get Sequence Comment (Time Out)!</source>
        <translation>¡Obtener comentario de la secuencia (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Get Sequence Comment!</source>
        <translation>¡No se pudo obtener el comentario de la secuencia!</translation>
    </message>
    <message>
        <source>Get Sequence Cycle (Time Out)!</source>
        <translation>¡Obtener ciclos de la secuencia (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Get Sequence Cycle!</source>
        <translation>¡No se pudieron obtener los ciclos de la secuencia!</translation>
    </message>
    <message>
        <source>Get Schedule (Time Out)!</source>
        <translation>¡Obtener pasos (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Get Schedule!</source>
        <translation>¡No se pudieron obtener los pasos!</translation>
    </message>
</context>
</TS>
