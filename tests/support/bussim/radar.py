"""The radar module of the radar occupancy sensors (types 0x80B0, 0x80BA,
0x812F). Module commands travel inside 0x2024 under the selector 0xC3:

  request data  C3, m, BB BB, n, command, parameters (n - 1), 55 55
  answer data   C3, m, AA AA, n, command, parameters, 55 55   (in 0x2025)

with m = n + 5. Commands: F0 firmware (7 bytes), F4 basic setting (7
bytes), F1/F2/F3 the gate records of motion sensitivity, stationary
sensitivity and stationary energy coefficient (13 bytes each: a leading byte
and gates 1-12), 04 and 01/02/03 their writes (answered with the written
record), 00 factory reset (the defaults below come back). The keep-alive
0x2024 with the single byte F3 is never answered; its arrival times are
kept. A request whose envelope is broken is not answered.

Profile memory (hex texts of bytes unless said):
  "radar_firmware"     7 bytes
  "radar_basic"        7 bytes: presence, motion min, stationary min,
                       motion max, stationary max, delay (low byte first)
  "radar_motion", "radar_stationary", "radar_coefficient"   13 bytes each
  "radar_wrong"        {command hex: kind}: every answer to that command is
                       wrong: "length" (byte 1 one too small), "command"
                       (the next command byte), "n" (n one too large),
                       "start" (AA AB), "short" (the answer parameters cut
                       to half)
  "radar_silent"       list of command hex texts never answered
  "radar_commands"     list of the module frames received (hex), in order
  "radar_keepalive"    list of keep-alive arrival times (seconds, monotonic)

Control command {"cmd": "radar_report", "device": [s, d], ...} pushes one
target report (0x2025, selector C4) to the tool from the sensor, or from
"from": [s, d] instead; fields: state, motion_cm, motion_energy,
stationary_cm, stationary_energy, max_motion, max_stationary,
motion_energies and stationary_energies (12 each), and the faults
"marker" (hex of bytes 2-5), "length" (byte 1), "data_length" (bytes 6-7),
"cut" (data bytes kept), "target" [s, d] (default 255/255).
"""

import time

from .device import control, handles
from .frames import build_standard

DEFAULTS = {
    "radar_firmware": "01000702020009",
    "radar_basic": "01010106060500",
    "radar_motion": "00" + "32" * 12,
    "radar_stationary": "00" + "28" * 12,
    "radar_coefficient": "00" + "14" * 12,
}

RADAR_TYPES = (0x80B0, 0x80BA, 0x812F)
GATE_RECORDS = {0xF1: "radar_motion", 0xF2: "radar_stationary", 0xF3: "radar_coefficient"}
WRITES = {0x04: "radar_basic", 0x01: "radar_motion", 0x02: "radar_stationary", 0x03: "radar_coefficient"}
RECORD_SIZE = {"radar_basic": 7, "radar_motion": 13, "radar_stationary": 13, "radar_coefficient": 13}


def _memory(dev, name):
    return bytes.fromhex(dev.memory.get(name, DEFAULTS[name]))


def _module_frame(data):
    """(command, parameters) of a well-formed module request, else None."""
    if len(data) < 7 or data[2:4] != b"\xBB\xBB":
        return None
    n = data[4]
    if n < 1 or data[1] != n + 5 or len(data) < 7 + n - 1 or data[5 + n:7 + n] != b"\x55\x55":
        return None
    return data[5], bytes(data[6:5 + n])


def _answer(dev, command, params):
    wrong = dev.memory.get("radar_wrong", {}).get("%02x" % command)
    n = 1 + len(params)
    start = b"\xAA\xAA"
    length = n + 5
    if wrong == "length":
        length -= 1
    elif wrong == "command":
        command = (command + 1) & 0xFF
    elif wrong == "n":
        n += 1
    elif wrong == "start":
        start = b"\xAA\xAB"
    elif wrong == "short":
        params = params[:len(params) // 2]
        return bytes([0xC3, length]) + start + bytes([n, command]) + params
    return bytes([0xC3, length]) + start + bytes([n, command]) + params + b"\x55\x55"


@handles(0x2024, 0xC3)
def module_command(dev, req):
    parsed = _module_frame(req.data)
    if parsed is None:
        return None
    command, params = parsed
    dev.memory.setdefault("radar_commands", []).append(bytes(req.data[5:5 + len(params) + 1]).hex())
    if "%02x" % command in dev.memory.get("radar_silent", []):
        return None
    if command == 0xF0:
        return _answer(dev, command, _memory(dev, "radar_firmware"))
    if command == 0xF4:
        return _answer(dev, command, _memory(dev, "radar_basic"))
    if command in GATE_RECORDS:
        return _answer(dev, command, _memory(dev, GATE_RECORDS[command]))
    if command == 0x00:
        for name, value in DEFAULTS.items():
            if name != "radar_firmware":
                dev.memory[name] = value
        return _answer(dev, command, b"")
    if command in WRITES:
        name = WRITES[command]
        if len(params) != RECORD_SIZE[name]:
            return None
        dev.memory[name] = params.hex()
        return _answer(dev, command, params)
    return None


@handles(0x2024, 0xF3, types=RADAR_TYPES)
def keep_alive(dev, req):
    if len(req.data) == 1:
        dev.memory.setdefault("radar_keepalive", []).append(time.monotonic())
    return None


def report_data(cmd):
    """The data bytes of a target report from the fields of a control command."""
    def le16(v):
        return bytes([v & 0xFF, (v >> 8) & 0xFF])
    motion = list(cmd.get("motion_energies", [0] * 12))[:12]
    stationary = list(cmd.get("stationary_energies", [0] * 12))[:12]
    body = bytes.fromhex(cmd.get("marker", "f4f3f2f1"))[:4].ljust(4, b"\0")
    body += le16(cmd.get("data_length", 39)) + b"\x02\xAA"
    body += bytes([cmd.get("state", 0) & 0xFF]) + le16(cmd.get("motion_cm", 0))
    body += bytes([cmd.get("motion_energy", 0) & 0xFF]) + le16(cmd.get("stationary_cm", 0))
    body += bytes([cmd.get("stationary_energy", 0) & 0xFF])
    body += bytes([cmd.get("max_motion", 0) & 0xFF, cmd.get("max_stationary", 0) & 0xFF, 0x08])
    body += bytes(v & 0xFF for v in motion) + b"\x08" + bytes(v & 0xFF for v in stationary)
    body += b"\x55\x00\xF8\xF7\xF6\xF5"
    data = bytes([0xC4, cmd.get("length", len(body))]) + body
    if "cut" in cmd:
        data = data[:cmd["cut"]]
    return data


@control("radar_report")
def push_report(bus, cmd):
    dev = bus.find(cmd["device"])
    if dev is None:
        return {"ok": False, "error": "no such device"}
    src = cmd.get("from", [dev.subnet, dev.device])
    tgt = cmd.get("target", [255, 255])
    frame = build_standard(src[0], src[1], dev.type, 0x2025, tgt[0], tgt[1], report_data(cmd))
    if not bus.send_to_tool(frame):
        return {"ok": False, "error": "no tool heard yet"}
    return {"ok": True, "data": report_data(cmd).hex()}
