<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Developer</name>
    <message>
        <source>Command Test For Developer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Address(Decimalist)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Address Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC &lt;-&gt; The Object Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any Device &lt;-&gt; The Object Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broadcast Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0xAA,0xAA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0xBB,0xBB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0xCC,0xCC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every append data must be separated by comma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Hex]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operate Code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Append Data:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input operate code!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too much append data: a frame carries at most %1 bytes!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hh:mm:ss.zzz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yyyyMMddhhmmss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save file: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExcelDlg</name>
    <message>
        <source>Export Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CH%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device is offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting..., are you sure to end export excel?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterAddressDlg</name>
    <message>
        <source>Address Filtered List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address has been existed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no addresses!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the address you want to delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no addresses,are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
