<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>PageSettingProject</name>
    <message>
        <source>Add Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to delete project %1 and all the information associated with it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compressed Files(*.zip)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The imported compressed file is invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select database!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The projects could not be brought up to date; nothing was exported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to pack the projects.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to write the file %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The projects could not be brought up to date; nothing was uploaded.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectDownloadDlg</name>
    <message>
        <source>Project Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the code from sending device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input the complete content!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid code,please input new value!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading...,please wait a moment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to start server(%1:%2)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive the data successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The receiving database is invalid.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectUploadDlg</name>
    <message>
        <source>Project Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select upload method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send To Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send To Other Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading...,please wait a moment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to pack the projects.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read the package.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>success.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server did not accept the project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter this code in receiving device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send the projects to the device at %1:%2?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
