<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>RadarConfigTemplate0</name>
    <message>
        <source>Get Firmware Version NO (Time Out)!</source>
        <translation>¡Obtener número de versión de firmware (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Get Firmware Version NO!</source>
        <translation>¡No se pudo obtener el número de versión de firmware!</translation>
    </message>
    <message>
        <source>Get Basic Setting (Time Out)!</source>
        <translation>¡Obtener ajuste básico (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Get Basic Setting!</source>
        <translation>¡No se pudo obtener el ajuste básico!</translation>
    </message>
    <message>
        <source>Get Motion Sensitivity (Time Out)!</source>
        <translation>¡Obtener sensibilidad de movimiento (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Get Motion Sensitivity!</source>
        <translation>¡No se pudo obtener la sensibilidad de movimiento!</translation>
    </message>
    <message>
        <source>Get Stationary Sensitivity (Time Out)!</source>
        <translation>¡Obtener sensibilidad estacionaria (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Get Stationary Sensitivity!</source>
        <translation>¡No se pudo obtener la sensibilidad estacionaria!</translation>
    </message>
    <message>
        <source>Get Stationary Energy Coefficient (Time Out)!</source>
        <translation>¡Obtener coeficiente de energía estacionaria (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Get Stationary Energy Coefficient!</source>
        <translation>¡No se pudo obtener el coeficiente de energía estacionaria!</translation>
    </message>
    <message>
        <source>Factory Reset (Time Out)!</source>
        <translation>¡Restablecimiento de fábrica (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Factory Reset!</source>
        <translation>¡No se pudo restablecer a fábrica!</translation>
    </message>
    <message>
        <source>Save Basic Setting (Time Out)!</source>
        <translation>¡Guardar ajuste básico (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Save Basic Setting!</source>
        <translation>¡No se pudo guardar el ajuste básico!</translation>
    </message>
    <message>
        <source>Save Motion Sensitivity (Time Out)!</source>
        <translation>¡Guardar sensibilidad de movimiento (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Save Motion Sensitivity!</source>
        <translation>¡No se pudo guardar la sensibilidad de movimiento!</translation>
    </message>
    <message>
        <source>Save Stationary Sensitivity (Time Out)!</source>
        <translation>¡Guardar sensibilidad estacionaria (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Save Stationary Sensitivity!</source>
        <translation>¡No se pudo guardar la sensibilidad estacionaria!</translation>
    </message>
    <message>
        <source>Save Stationary Energy Coefficient (Time Out)!</source>
        <translation>¡Guardar coeficiente de energía estacionaria (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Save Stationary Energy Coefficient!</source>
        <translation>¡No se pudo guardar el coeficiente de energía estacionaria!</translation>
    </message>
    <message>
        <source>Motion Sensitivity</source>
        <translation>Sensibilidad de movimiento</translation>
    </message>
    <message>
        <source>Stationary Sensitivity</source>
        <translation>Sensibilidad estacionaria</translation>
    </message>
    <message>
        <source>Stationary Energy Coefficient</source>
        <translation>Coeficiente de energía estacionaria</translation>
    </message>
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
        <source>System Setting</source>
        <translation>Ajuste del sistema</translation>
    </message>
    <message>
        <source>Firmware Version NO:</source>
        <translation>N.º de versión de firmware:</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Restablecer fábrica</translation>
    </message>
    <message>
        <source>Basic Setting</source>
        <translation>Ajuste básico</translation>
    </message>
    <message>
        <source>Presence Detection</source>
        <translation>Detección de presencia</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Minimize Distance For Stationary Detection:</source>
        <translation>Distancia mínima de detección estacionaria:</translation>
    </message>
    <message>
        <source>Maximum Distance For Stationary Detection:</source>
        <translation>Distancia máxima de detección estacionaria:</translation>
    </message>
    <message>
        <source>Minimize Distance For Motion Detection:</source>
        <translation>Distancia mínima de detección de movimiento:</translation>
    </message>
    <message>
        <source>Maximum Distance For Motion Detection:</source>
        <translation>Distancia máxima de detección de movimiento:</translation>
    </message>
    <message>
        <source>Delay Time:</source>
        <translation>Tiempo de retardo:</translation>
    </message>
    <message>
        <source>(s)</source>
        <translation>(s)</translation>
    </message>
    <message>
        <source>Report Radar Target Information</source>
        <translation>Información de objetivos del radar</translation>
    </message>
    <message>
        <source>Motion Target Distance:</source>
        <translation>Distancia del objetivo en movimiento:</translation>
    </message>
    <message>
        <source>Motion Target Energy:</source>
        <translation>Energía del objetivo en movimiento:</translation>
    </message>
    <message>
        <source>Stationary Target Distance:</source>
        <translation>Distancia del objetivo estacionario:</translation>
    </message>
    <message>
        <source>Stationary Target Energy:</source>
        <translation>Energía del objetivo estacionario:</translation>
    </message>
    <message>
        <source>Maximum Motion Distance:</source>
        <translation>Distancia máxima de movimiento:</translation>
    </message>
    <message>
        <source>Maximum Stationary Distance:</source>
        <translation>Distancia máxima estacionaria:</translation>
    </message>
    <message>
        <source>Advanced Setting</source>
        <translation>Ajuste avanzado</translation>
    </message>
    <message>
        <source>The lower the motion and stationary sensitivity values,the easier it is to trigger the response,</source>
        <translation>Cuanto menores son los valores de sensibilidad de movimiento y estacionaria, más fácil es activar la respuesta,</translation>
    </message>
    <message>
        <source>the lower the energy coefficient value,the easier it is to trigger the response.</source>
        <translation>cuanto menor es el coeficiente de energía, más fácil es activar la respuesta.</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Motion Energy/Distance</source>
        <translation>Energía de movimiento/distancia</translation>
    </message>
    <message>
        <source>Motion Energy</source>
        <translation>Energía de movimiento</translation>
    </message>
    <message>
        <source>Stationary Energy/Distance</source>
        <translation>Energía estacionaria/distancia</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>All parameters of this page will be restored to factory settings,are you sure?</source>
        <translation>Todos los parámetros de esta página volverán a los valores de fábrica, ¿está seguro?</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Get Firmware Version (Time Out)!</source>
        <translation>¡Obtener versión de firmware (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Éxito!</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>Occ</source>
        <translation>Ocup</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Los datos aún no se han leído, no se pueden modificar. ¡Vuelva a leerlos!</translation>
    </message>
    <message>
        <source>Stationary Energy</source>
        <translation>Energía estacionaria</translation>
    </message>
</context>
</TS>
