<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>AppProjectSwitch</name>
    <message>
        <source>Change project successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change project failed, the project %1 is still open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorPlaceholderPage</name>
    <message>
        <source>This page is not available in this version.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IconSelectDlg</name>
    <message>
        <source>Icon Select</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageSettingAbout</name>
    <message>
        <source>Vendor/Agent Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectAddDlg</name>
    <message>
        <source>Add Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the complete content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project name has existed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project name can not be used as a folder name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectPlatform</name>
    <message>
        <source>MainWindow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project Config</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectSelectDlg</name>
    <message>
        <source>Project Select</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
