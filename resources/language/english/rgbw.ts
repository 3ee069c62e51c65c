<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>SequenceTemplate1</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle Counts:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(0:Infinite Loop)</source>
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
        <source>Sequence:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step Time(ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade Time(ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ms(100ms~60000ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The step time can not be null!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fade time can not be null!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of steps can not be more than 6!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sequence has too many steps to delete them in one request!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Firmware Version (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Comment (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Save Comment!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Sequence Cycle Counts (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Save Sequence Cycle Counts!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Step (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Add Step (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Step (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All Steps (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Delete Step!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Delete All Steps!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Sequence Comment (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Get Sequence Comment!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Sequence Cycle (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Get Sequence Cycle!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Schedule (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Get Schedule!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
