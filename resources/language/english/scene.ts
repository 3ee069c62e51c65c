<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>AreaSelector</name>
    <message>
        <source>Get %1th Area Comment (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AreaTabBase</name>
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
        <source>Select Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Firmware Version (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get System Configuration (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no channels existing in the current area.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemarkCommentDlg</name>
    <message>
        <source>Scene Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Scene Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Sequence Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the %1th Comment (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The comments were saved, but the app project scenes could not be updated!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SceneResumeDlg</name>
    <message>
        <source>Scene Resume When Power On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronously Modify Resume Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Area:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Resume When Power On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume the same scene as before power off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene before power off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Resume Mode (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Scene NO (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SceneSetupDlg</name>
    <message>
        <source>Scene Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Scene:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronously Modify Running Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronously Modify Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronously Modify On/Off Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On-Site Run Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Scene Running Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running Time(mm:ss)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify On/Off Status Of Current Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On/Off Status</source>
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
        <source>Over allowable time 60 minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60:0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get %1th Scene Channel Status (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1th Scene has not been read,it can not be saved,Please read again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save %1th Scene Setup (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Save %1th Scene Setup (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On-Site Run Scene (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To On-Site Run Scene!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SceneTemplate0</name>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Scene NO From:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running Time(mm:ss)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On/Off Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels Of Current Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Areas:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Scene NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Scene NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Scene NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Modification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This setting matters mostly for dimmers, after a power failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scene resume is the scene that the module runs as soon as its power comes back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the Scene tab, press Scene Restore and pick one of the two options: the scene before power off, or a specific scene number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene 0 switches every light of the area off when the power returns: advised in residential projects, not recommended in commercial ones.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once the areas are set, every area can get its own scenes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the Scene tab, choose the area under Select Area, type the scene numbers From...To and press Confirm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Scene Setup to edit the scenes: change the output brightness and press the next scene in the list on the right, set the scene running fade time in minutes and seconds, then press Save and Exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Comments to give the scenes hint names, then press Save and Exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remark: areas and scenes let one command control many channels at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remark: every area has scene 0, which cannot be changed and sets all channels of the area to 0%.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select area firstly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input correct scene no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get %1th Scene (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get %1th Scene Channel Status (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get %1th Channel Comment (Time Out)!</source>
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
        <source>Intensity%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SceneTemplate1</name>
    <message>
        <source>The app project area %1 could not be updated!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The app project scenes of area %1 could not be updated!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SequenceAddDlg</name>
    <message>
        <source>Add Sequence In Current Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input New-Added Sequence NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used Sequence NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactivate Sequence NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surplus Sequence Totality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surplus Sequence Space:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input new added sequence no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get surplus sequence space (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add sequence no.%1 (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to add sequence no.%1!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SequenceDeleteDlg</name>
    <message>
        <source>Delete Sequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Sequence To Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get %1th Sequence (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Useable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete sequence no.%1 (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to delete sequence no.%1!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SequenceNumbersDlg</name>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get sequence in current area (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
