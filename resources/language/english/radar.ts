<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>RadarConfigTemplate0</name>
    <message>
        <source>Get Firmware Version NO (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Get Firmware Version NO!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Basic Setting (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Get Basic Setting!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Motion Sensitivity (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Get Motion Sensitivity!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Stationary Sensitivity (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Get Stationary Sensitivity!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Stationary Energy Coefficient (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Get Stationary Energy Coefficient!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory Reset (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Factory Reset!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Basic Setting (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Save Basic Setting!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Motion Sensitivity (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Save Motion Sensitivity!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Stationary Sensitivity (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Save Stationary Sensitivity!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Stationary Energy Coefficient (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Save Stationary Energy Coefficient!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stationary Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stationary Energy Coefficient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Version NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize Distance For Stationary Detection:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Distance For Stationary Detection:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize Distance For Motion Detection:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Distance For Motion Detection:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Radar Target Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Target Distance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Target Energy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stationary Target Distance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stationary Target Energy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Motion Distance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Stationary Distance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lower the motion and stationary sensitivity values,the easier it is to trigger the response,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the lower the energy coefficient value,the easier it is to trigger the response.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Energy/Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stationary Energy/Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All parameters of this page will be restored to factory settings,are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Firmware Version (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Occ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stationary Energy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
