"""Logic blocks of the logic modules: statuses, comments, condition records,
live status and the comments of the device's universal switches (flags).
Writes change what later reads answer. The command entries of a logic are
the numbered command list of commands.py (key = logic + 50).

Record sizes by device type (written here from the device descriptions, not
from the tool): RECORD_SIZES. A record write 0x2024 [0x13, index, 0, 1, 1,
index, fields...] is kept whole; a read 0x2024 [0x12, index] answers
[0x12, index, 0xF8, five unused bytes, record bytes 6...].

Profile memory:
  "logic_statuses"   hex, one byte per logic (default 32 zeros)
  "logic_comments"   {"<logic>": hex of 20 bytes}
  "logic_records"    {"<logic>": hex of the whole record as written}
  "flag_comments"    {"<flag number>": hex of 20 bytes}
  "live_status"      {"<logic>": hex of reply bytes 3-21 (19 bytes)}
  "logic_writes"     list of hex texts of every write (records, statuses,
                     comments, flag comments), in order
Knobs: "logic_result:<selector or op>" the result byte of that request
(selector as decimal, e.g. "logic_result:25" for the status write,
"logic_result:56118" for 0xDB36); "silent_logic_comments": logic numbers
whose comment read is not answered; "silent_flag_comments": flag numbers.

The enable switches of the logic inputs (universal switches 241-255): the
status block read 0xD994 answers 0xD995 with the block; a switch write
0xE01C [switch, state] answers 0xE01D [switch, state] and sets the switch's
byte of the block, at the position its device family keeps it
(SWITCH_POSITIONS, written from the device descriptions; others 255 -
switch).
  "sensor_status"    hex of the block as the device answers it (default 15
                     zeros; longer or shorter blocks are answered as they stand)
  "switch_writes"    list of hex texts of every 0xE01C request, in order
  "silent_switches"  switch numbers whose write is not answered"""

from .device import handles

OK = 0xF8
SETTING = 0x2024
FLAG_READ = 0xDB34
FLAG_WRITE = 0xDB36
RECORD_SIZES = {0x803B: 30, 0x8054: 20}
# Thermostat and air-conditioner panels: 12-byte records.
PANEL_TYPES = (32807, 32808, 32809, 32836, 32837, 32845, 32876, 32897, 32898, 32899, 32901, 32902, 32903,
               33057, 33066, 33067, 33068, 33088, 33096)
RECORD_SIZES.update({t: 12 for t in PANEL_TYPES})
STATUS_READ = 0xD994
SWITCH_WRITE = 0xE01C
_DRY_CONTACT = {sw: 254 - sw for sw in range(244, 255)}
_RADAR = {255: 1, 254: 0, 253: 2, 252: 4, 251: 3, 250: 5, 249: 6, 248: 7, 247: 8, 246: 9, 245: 10,
          244: 11, 243: 12, 242: 13, 241: 14}
SWITCH_POSITIONS = {t: _DRY_CONTACT for t in (0x803B, 0x803C, 0x804E, 0x804F, 0x804B, 0x8032, 0x8041)}
SWITCH_POSITIONS.update({t: _RADAR for t in (0x80B0, 0x80BA, 0x812F)})
LOGICS = 32


def _result(dev, key):
    return int(dev.memory.get("logic_result:%d" % key, OK)) & 0xFF


def _log(dev, data):
    dev.memory.setdefault("logic_writes", []).append(bytes(data).hex())


def _field(text_hex):
    return bytes.fromhex(text_hex) if text_hex else bytes(20)


def _size(dev):
    return RECORD_SIZES.get(dev.type, 30)


@handles(SETTING, 0x18)
def status_read(dev, req):
    statuses = bytes.fromhex(dev.memory.get("logic_statuses", "00" * LOGICS))
    result = _result(dev, 0x18)
    if result != OK:
        return bytes([0x18, result])
    return bytes([0x18, OK]) + statuses[:LOGICS].ljust(LOGICS, b"\0")


@handles(SETTING, 0x19)
def status_write(dev, req):
    data = bytes(req.data)
    if len(data) != 1 + LOGICS:
        return None
    _log(dev, data)
    result = _result(dev, 0x19)
    if result == OK:
        dev.memory["logic_statuses"] = data[1:].hex()
    return bytes([0x19, result])


@handles(SETTING, 0x16)
def comment_read(dev, req):
    data = bytes(req.data)
    if len(data) != 2:
        return None
    logic = data[1] + 1
    if logic in dev.memory.get("silent_logic_comments", []):
        return None
    result = _result(dev, 0x16)
    text = _field(dev.memory.get("logic_comments", {}).get(str(logic)))
    return bytes([0x16, data[1], result]) + text


@handles(SETTING, 0x17)
def comment_write(dev, req):
    data = bytes(req.data)
    if len(data) != 22:
        return None
    _log(dev, data)
    result = _result(dev, 0x17)
    if result == OK:
        dev.memory.setdefault("logic_comments", {})[str(data[1] + 1)] = data[2:].hex()
    return bytes([0x17, data[1], result])


@handles(SETTING, 0x13)
def record_write(dev, req):
    data = bytes(req.data)
    if len(data) != _size(dev):
        return None
    _log(dev, data)
    result = _result(dev, 0x13)
    if result == OK:
        dev.memory.setdefault("logic_records", {})[str(data[1] + 1)] = data.hex()
    return bytes([0x13, data[1], result])


@handles(SETTING, 0x12)
def record_read(dev, req):
    data = bytes(req.data)
    if len(data) != 2:
        return None
    stored = dev.memory.get("logic_records", {}).get(str(data[1] + 1))
    record = bytes.fromhex(stored) if stored else bytes(_size(dev))
    result = _result(dev, 0x12)
    if result != OK:
        return bytes([0x12, data[1], result])
    return bytes([0x12, data[1], OK]) + bytes(5) + record[6:]


@handles(SETTING, 0x14)
def live_status(dev, req):
    data = bytes(req.data)
    if len(data) != 2:
        return None
    body = dev.memory.get("live_status", {}).get(str(data[1] + 1))
    body = bytes.fromhex(body) if body else bytes(19)
    return bytes([0x14, data[1], _result(dev, 0x14)]) + body


@handles(FLAG_READ)
def flag_comment_read(dev, req):
    data = bytes(req.data)
    if len(data) != 1:
        return None
    if data[0] in dev.memory.get("silent_flag_comments", []):
        return None
    text = _field(dev.memory.get("flag_comments", {}).get(str(data[0])))
    return bytes([data[0], _result(dev, FLAG_READ)]) + text


@handles(FLAG_WRITE)
def flag_comment_write(dev, req):
    data = bytes(req.data)
    if len(data) != 21:
        return None
    _log(dev, data)
    result = _result(dev, FLAG_WRITE)
    if result == OK:
        dev.memory.setdefault("flag_comments", {})[str(data[0])] = data[1:].hex()
    return bytes([data[0], result])


@handles(STATUS_READ)
def sensor_status_read(dev, req):
    return bytes.fromhex(dev.memory.get("sensor_status", "00" * 15))


@handles(SWITCH_WRITE)
def switch_write(dev, req):
    data = bytes(req.data)
    if len(data) != 2:
        return None
    dev.memory.setdefault("switch_writes", []).append(data.hex())
    if data[0] in dev.memory.get("silent_switches", []):
        return None
    position = SWITCH_POSITIONS.get(dev.type, {}).get(data[0], 255 - data[0])
    if 0 <= position < 15:
        block = bytearray(bytes.fromhex(dev.memory.get("sensor_status", "00" * 15)).ljust(15, b"\0"))
        block[position] = data[1]
        dev.memory["sensor_status"] = bytes(block).hex()
    return data
