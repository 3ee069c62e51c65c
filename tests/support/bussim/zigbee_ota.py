"""The OTA side of a second-generation Zigbee Wi-Fi gateway (types 0x80AF,
0x80B5): raw 0x00B8 prepare (0x21), data blocks (0x22) and enable (0x23)
addressed to the gateway's subnet/device, answered on 0x00B9.

After the last block the blocks are reassembled (into
<ota_save_dir>/ota.ebl when that memory key is set) and the gateway reports
its storing: one 0x22 answer [stored block, block count] per block, or the
numbers of memory "ota_reports" (when not null; -1 is a report without
its fields), one every "ota_report_gap_ms" (default 20).
Memory "ota_silent": commands left unanswered (e.g. [33] for prepare).
What arrived is kept under memory "ota": prepare (hex payload), sizes (data
bytes per block frame), numbers, counts, received (bytes reassembled),
enabled (number of enable frames).

Control "ota_push": a background-mode push (0x24) of a gateway to the tool:
{"device": [subnet, device], "address": text, "state": n, "total": n,
"done": n}; "bad_crc": true spoils its CRC; "to": [host, port] sends it
there instead of to the last peer heard."""

import os
import struct

from .device import control, handles_raw
from .frames import build_raw

GATEWAY_TYPES = (0x80AF, 0x80B5)
REQUEST, ANSWER = 0x00B8, 0x00B9
PREPARE, BLOCK, ENABLE, PUSH = 0x21, 0x22, 0x23, 0x24

def _for_me(dev, raw):
    return dev.type in GATEWAY_TYPES and len(raw) >= 12 and (raw[8], raw[9]) == (dev.subnet, dev.device)

def _answer(dev, command, payload=b""):
    return build_raw(ANSWER, bytes([0, command, dev.subnet, dev.device]) + bytes(payload))

def _ota(dev):
    ota = dev.memory.setdefault("ota", {})
    for key in ("sizes", "numbers", "counts"):
        ota.setdefault(key, [])
    ota.setdefault("blocks", {})
    ota.setdefault("enabled", 0)
    return ota

def _silent(dev, command):
    return command in dev.memory.get("ota_silent", [])

@handles_raw(REQUEST, PREPARE)
def prepare(dev, raw, port):
    if not _for_me(dev, raw):
        return None
    ota = _ota(dev)
    ota.update(prepare=raw[10:-2].hex(), sizes=[], numbers=[], counts=[], blocks={}, received=0)
    return None if _silent(dev, PREPARE) else _answer(dev, PREPARE)

@handles_raw(REQUEST, BLOCK)
def block(dev, raw, port):
    if not _for_me(dev, raw) or len(raw) < 18:
        return None
    ota = _ota(dev)
    n, number, count = struct.unpack(">HHH", raw[10:16])
    ota["sizes"].append(len(raw))
    ota["numbers"].append(number)
    ota["counts"].append(count)
    ota["blocks"][str(number)] = raw[16:16 + n].hex()
    if number != count - 1:
        return None
    data = b"".join(bytes.fromhex(ota["blocks"].get(str(i), "")) for i in range(count))
    ota["received"] = len(data)
    folder = dev.memory.get("ota_save_dir")
    if folder:
        with open(os.path.join(folder, "ota.ebl"), "wb") as f:
            f.write(data)
    if _silent(dev, BLOCK):
        return None
    gap = int(dev.memory.get("ota_report_gap_ms", 20))
    stored = dev.memory.get("ota_reports")
    if stored is None:
        stored = list(range(count))
    return [(gap * (i + 1), _answer(dev, BLOCK, struct.pack(">HH", s, count) if s >= 0 else b""))
            for i, s in enumerate(stored)]

@handles_raw(REQUEST, ENABLE)
def enable(dev, raw, port):
    if not _for_me(dev, raw):
        return None
    _ota(dev)["enabled"] += 1
    return None if _silent(dev, ENABLE) else _answer(dev, ENABLE)

def push_frame(subnet, device, address, state, total, done):
    body = bytes([0, PUSH, subnet & 0xFF, device & 0xFF]) + address.encode()[:16].ljust(16, b"\0")
    body += bytes([state & 0xFF]) + struct.pack(">II", total & 0xFFFFFFFF, done & 0xFFFFFFFF)
    return build_raw(ANSWER, body)

@control("ota_push")
def send_push(bus, cmd):
    subnet, device = cmd["device"]
    frame = push_frame(subnet, device, cmd.get("address", ""), int(cmd.get("state", 1)),
                       int(cmd.get("total", 0)), int(cmd.get("done", 0)))
    if cmd.get("bad_crc"):
        frame = frame[:-1] + bytes([frame[-1] ^ 0x55])
    if "to" in cmd:
        bus._send_udp(frame, tuple(cmd["to"]))
        return {"ok": True}
    return {"ok": bus.send_to_tool(frame)}
