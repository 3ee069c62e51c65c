<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>DmxSequenceSource</name>
    <message>
        <source>Get the number of sequence (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SequenceRecords</name>
    <message>
        <source>Unlimited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SequenceRowsDialog</name>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SequenceSetupDlg</name>
    <message>
        <source>Sequence Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronously Modify Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronously Modify Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronously Modify QTY Of Steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Sequence</source>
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
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QTY Of Steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save %1th Sequence (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Save %1th Sequence!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SequenceTemplate0</name>
    <message>
        <source>Sequence NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QTY Of Steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Sequence:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step Time(mm:ss:ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps Of Current Sequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Step:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Sequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Areas:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QTY Of Sequences:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QTY Of Steps:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence Modification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step Modification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequences play scenes one after another to make light shows, mostly through DMX control.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They also serve some other industrial uses, such as security.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting up a sequence:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> -	Open the Sequence tab, press the Sequence... button and select the mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid: not used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random: will run the sequence scenes randomly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward and backward: will run the scenes from first scene to last and then from last to first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backward: will run the scene sequence from last to first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward: will run the scene sequence from first to last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-	Times: the sequence runs without end (&quot;Unlimited&quot;) or from 1 to 99 times.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-	QTY Of Steps: the number of scene steps in the sequence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-	Then press Save and Exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-	Press Comment to edit the name of the sequence, then Save and Exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-	Press Step... to edit every step of the sequence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-	Give each step its scene number and its step time (minutes,seconds,and milliseconds).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-	Click a step to edit it; tick the boxes to give every step the same value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remark: some relay modules and some room control units do not support the sequence function.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most sequences can only run in 1 area at the same time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select area firstly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get %1th Sequence (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get %1th Step (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Now (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SequenceTemplate2</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StepSetupDlg</name>
    <message>
        <source>Step Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Sequence:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronously Modify Scene NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronously Modify Step Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Step Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step Time(mm:ss:ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over allowable time 60 minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save %1th Step (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Save %1th Step!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get %1th Scene Comment (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
