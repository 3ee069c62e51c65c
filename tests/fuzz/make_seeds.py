#!/usr/bin/python3
"""Writes a seed corpus for each fuzz target into OUT/<target>/: the byte
vectors the readers' tests already use (read out of the test sources), and
well-formed frames, requests and files made with the simulated bus's own
codec and python's standard library."""

import io
import sqlite3
import os
import re
import struct
import subprocess
import sys
import tempfile
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
TESTS = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(TESTS, "support"))
from bussim import build_standard, build_long, build_raw, crc  # noqa: E402

# The hex vectors written in these tests, per target; the prefix bytes the
# target reads first (picker, argument) are put in front.
MINED = {
    "fuzz_ac_records": ["climate/tst_acrecords.cpp"],
    "fuzz_floorheat_records": ["climate/tst_floorheatrecords.cpp"],
    "fuzz_clock_records": ["generalpages/tst_gp_clockrecords.cpp"],
    "fuzz_general_records": ["generalpages/tst_gp_records.cpp"],
    "fuzz_frames": ["bus/tst_busframe.cpp"],
    "fuzz_zigbee_records": ["zigbee/tst_zigbeerecords.cpp", "zigbee/tst_zigbeehelpers.cpp"],
    "fuzz_radar_frames": ["radar/tst_radarframes.cpp"],
    "fuzz_bootloader": ["kep/tst_kepbootloader.cpp"],
    "fuzz_ota_frames": ["zigbeeota/tst_zigbeeota.cpp"],
    "fuzz_gateway_frames": ["busdialogs/tst_gatewaydialog.cpp"],
    "fuzz_module_records": ["channel/tst_channelrecords.cpp"],
    "fuzz_logic_records": ["logic/tst_logicrecord.cpp"],
    "fuzz_publicscene_records": ["scene/tst_publicscene_records.cpp"],
    "fuzz_sequence_records": ["scene/tst_sequencerecords.cpp"],
    "fuzz_monitor": ["controls/tst_commandtext.cpp", "monitor/tst_developer.cpp"],
    "fuzz_rgbw_records": ["scene/tst_rgbwrecords.cpp"],
}
# Targets that read the whole input as the bytes (no leading picker).
PLAIN = {"fuzz_frames", "fuzz_monitor"}
VECTOR = re.compile(r'(?:hex|h|fromHex)\(\s*((?:"[0-9a-fA-F ]*"\s*)+)\)')


def mined(paths):
    out = []
    for rel in paths:
        path = os.path.join(TESTS, rel)
        if not os.path.exists(path):
            continue
        text = open(path, encoding="utf-8").read()
        for m in VECTOR.finditer(text):
            h = "".join(re.findall(r'"([^"]*)"', m.group(1))).replace(" ", "")
            if len(h) % 2 == 0:
                out.append(bytes.fromhex(h))
    return out


def frames():
    f = [build_standard(1, 20, 0x0258, 0x000F, 1, 254, b""),
         build_standard(1, 20, 0x0258, 0xEFFE, 1, 254, b"HDL_MPR0505_2013/11/24"),
         build_standard(1, 20, 0x0258, 0xF004, 1, 254, bytes(range(8))),
         build_long(1, 20, 0x0258, 0xA157, 1, 254, bytes(64)),
         build_raw(0x00B9, bytes(12))]
    return [x for x in f if x]


def write(out, target, seeds):
    d = os.path.join(out, target)
    os.makedirs(d, exist_ok=True)
    for i, s in enumerate(seeds):
        with open(os.path.join(d, "seed%03d" % i), "wb") as fh:
            fh.write(s)


def serial_frame(op, data, sub=1, dev=20, dst_sub=1, dst_dev=254):
    """AA AA, L, source, type FFFE, op, target, data, CRC over the L - 2
    bytes from the length byte on."""
    body = bytes([11 + len(data), sub, dev, 0xFF, 0xFE, op >> 8, op & 0xFF, dst_sub, dst_dev]) + data
    return b"\xAA\xAA" + body + struct.pack(">H", crc(body))


def hex_files():
    out = []
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "in.bin")
        with open(src, "wb") as fh:
            fh.write(bytes(range(256)) * 3)
        for extra in ([], ["--change-addresses", "0x08000000"]):
            dst = os.path.join(tmp, "out.hex")
            try:
                subprocess.run(["objcopy", "-I", "binary", "-O", "ihex"] + extra + [src, dst], check=True)
                out.append(open(dst, "rb").read())
            except (OSError, subprocess.CalledProcessError):
                pass
    out.append(b":10010000214601360121470136007EFE09D2190140\r\n:00000001FF\r\n")
    return out


def archives():
    out = []
    for names in (["demo/voq.db3", "demo/project.xml"], ["../evil.txt"], ["/abs.txt"], ["a/b/c.txt"]):
        buf = io.BytesIO()
        with zipfile.ZipFile(buf, "w") as z:
            for n in names:
                z.writestr(n, b"data of " + n.encode())
        out.append(b"\0" + buf.getvalue())
    out += [b"\1demo/voq.db3", b"\1../x", b"\1C:/x"]
    return out


def project_files(folder):
    """Small databases the import must refuse or take: a foreign file that
    only shares a table name, and files of the older layout."""
    seeds = []
    for i, script in enumerate([
            "create table tbl_online(x);",
            "create table tbl_Help(a); create table tbl_OnLine(Status,SubNetID,DevID,Type,Info,Model,Remark,Desc);"
            "insert into tbl_OnLine values(1,1,20,600,'1-20','M','remark','d');"
            "create table tbl_Network(CommunicationStyle,ServerIPAddress,DomainName,IPPORTMac,IPPORTPsw,LocalIPAddress);"
            "insert into tbl_Network values(0,'','','','','');",
            "create table tbl_Help(a); create table tbl_OnLine(Status,SubNetID,DevID,Type,Info,Model,Remark,Desc);"
            "insert into tbl_OnLine values(1,999,20,600,'1-20','M','remark','d');"
            "create table tbl_Network(CommunicationStyle,ServerIPAddress,DomainName,IPPORTMac,IPPORTPsw,LocalIPAddress);"]):
        path = os.path.join(folder, "seed%03d" % i)
        if os.path.exists(path):
            os.remove(path)
        con = sqlite3.connect(path)
        con.executescript(script)
        con.commit()
        con.close()
        seeds.append(path)
    return seeds


def main(out):
    for target, paths in MINED.items():
        seeds = [bytes([i % 16, 0x80 | (i % 4)]) + v for i, v in enumerate(mined(paths))]
        if target == "fuzz_frames":
            seeds = mined(paths) + frames()
        elif target in PLAIN:
            seeds = mined(paths) + frames()
        write(out, target, seeds or [b"\0\0"])
    write(out, "fuzz_stream", [bytes([3]) + b"".join(frames()), bytes([0]) + frames()[0] * 3])
    write(out, "fuzz_deviceinfo", [bytes([k]) + d for k in range(5) for d in
                                   (b"HDL_MPR0505_2013/11/24", bytes(range(8)), b"\xF8\x01", b"")])
    learnt = serial_frame(0x1011, bytes([3, 0xF8, 4, 1, 2, 3, 4]))
    ack = serial_frame(0x1011, bytes([3, 0xF8]))
    write(out, "fuzz_serial", [bytes([1, 40]) + learnt, bytes([0, 10]) + ack, bytes([1, 3]) + b"\x55" + learnt])
    write(out, "fuzz_http", [
        b"POST /upload HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\ndeviceType: 12\r\n\r\nhello",
        b"POST / HTTP/1.1\r\ncontent-length: 99999999999999999999\r\n\r\n",
        b"GET / HTTP/1.1\r\n\r\n"])
    write(out, "fuzz_hex", hex_files())
    write(out, "fuzz_archive", archives())
    write(out, "fuzz_flash_backup", [
        b"[Device]\r\nType=600\r\n[1]\r\nLenOfFlashData=4\r\nFlashData=1,2,3,4\r\n",
        b"[Device]\nType=600\n[1]\nLenOfFlashData=239\nFlashData=" + b",".join(b"255" for _ in range(239)) + b"\n"])
    write(out, "fuzz_scene_records", [
        b"\0\2" + bytes.fromhex("0101003b00640000"), b"\0\2" + bytes([1, 1]) + b"Hall".ljust(20, b"\0"),
        b"\1\5" + bytes.fromhex("010a7f02"), b"\1\x0a" + bytes.fromhex("01fe") + b"\xff" * 31 + b"\x3f",
        b"\1\0" + bytes.fromhex("010a05"), b"\2\x0a" + bytes(7) + b"\1\1\1"])
    d = os.path.join(out, "fuzz_import")
    os.makedirs(d, exist_ok=True)
    project_files(d)


if __name__ == "__main__":
    main(sys.argv[1])
