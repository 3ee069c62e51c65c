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
</TS>
