<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>EasyCommandCtrl</name>
    <message>
        <source>Invalid Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Universal Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Channel Lighting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broadcast Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broadcast Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security Module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPB Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPB Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modbus Coil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modbus Holding Register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dim Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dim Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSB RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infrared Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broadcast Curtain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume Reduce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Reduce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AV/TV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open/Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus Reduce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Reduce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MCD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lunary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Switch Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Universal Switch Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity(%):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel Control Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prm4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prm3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AirConditioner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DALI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TVBOX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPTV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PJT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel Services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor Heat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FH NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAN Speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/A:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please add command no!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please add command type!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please add area no!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please add scene no!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please add light or curtain to room!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please add curtain to room!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please add function!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please add security device!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please add audio player to room!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please add hsl light to room!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Minutes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Seconds)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
