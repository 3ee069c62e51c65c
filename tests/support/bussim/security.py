"""Security module (type 3049): per-area target lists, schedules and
trigger statuses.

Targets: 0x0268/0x026A (arming) and 0x026C/0x026E (alarm). A read
[area, kind, number] answers the 10-byte record kept in
memory["targets"]["<read op>/<area>/<kind>/<number>"] (hex), or the
request followed by seven zero bytes; a write [area, kind, number, ...]
(10 bytes, or 9 without the kind byte: [area, number, ...]) stores it.
Schedules: 0x010E [area, entry] answers [area, entry, on, hour, minute,
modes] from memory["schedules"]["<area>/<entry>"] (hex of 4 bytes);
0x0110 stores them. Trigger statuses: 0x0264 [area, kind] answers
[area, kind, status] from memory["triggers"]["<area>/<kind>"] (default 1);
0x0266 stores it.

Knobs: memory["silent_targets"] (target numbers never answered),
memory["silent_ops"] (operation codes never answered),
memory["silent_entries"] (schedule entries whose write is never answered), memory["results"]
({"<op>": byte}, the result of a write, 0xF8 by default). Every write is
logged in memory["writes"] as "<op hex>:<data hex>"."""

from .device import handles

TYPES = (3049,)
OK = 0xF8
TARGET_OPS = {0x0268: 0x026A, 0x026C: 0x026E}
WRITE_TO_READ = {w: r for r, w in TARGET_OPS.items()}


def _silent(dev, req):
    return req.op in dev.memory.get("silent_ops", [])


def _result(dev, req):
    dev.memory.setdefault("writes", []).append("%04x:%s" % (req.op, bytes(req.data).hex()))
    return bytes([dev.memory.get("results", {}).get(str(req.op), OK)])


def _read_target(dev, req):
    data = bytes(req.data)
    if len(data) != 3 or _silent(dev, req) or data[2] in dev.memory.get("silent_targets", []):
        return None
    key = "%d/%d/%d/%d" % (req.op, data[0], data[1], data[2])
    stored = dev.memory.get("targets", {}).get(key)
    return bytes.fromhex(stored) if stored else data + bytes(7)


def _write_target(dev, req):
    data = bytes(req.data)
    if len(data) not in (9, 10) or _silent(dev, req):
        return None
    record = data if len(data) == 10 else data[:1] + b"\0" + data[1:]
    key = "%d/%d/%d/%d" % (WRITE_TO_READ[req.op], record[0], record[1], record[2])
    dev.memory.setdefault("targets", {})[key] = record.hex()
    return _result(dev, req)


for _read, _write in TARGET_OPS.items():
    handles(_read, types=TYPES)(_read_target)
    handles(_write, types=TYPES)(_write_target)


# ---- Advanced and Auto Dial Out records.
# Defence record: 0x0120 [area] answers [result, 0, record] from
# memory["defence"]["<area>"] (hex of 10 bytes, zeros by default; the result
# is memory["results"]["288"], 0xF8 by default); 0x0122 [area, record]
# stores it. Line targets: 0x0270/0x0272 as the arming targets (line number
# in the kind byte). Auto dial 0x0254 [area] answers [area, on, value] from
# memory["dial"]["<area>"], SMS module 0x0258 [area] answers [area, subnet,
# device] from memory["sms"]["<area>"] (hex of 2 bytes each); message module
# 0x025C [area, kind] answers [area, kind, 24 bytes] from
# memory["messages"]["<area>/<kind>"] (hex of 24 bytes); 0x0256, 0x025A and
# 0x025E store them. Dial-out targets: 0x0260 [area, number] answers the
# 9-byte record from memory["dial_targets"]["<area>/<number>"] (or the
# request and seven zero bytes); 0x0262 stores a 9-byte record. Records
# answered with their selector use the zero bytes by default.
DEFENCE_SIZE = 10
AREA_RECORDS = {
    # read op: (write op, memory key, selector length, record length)
    0x0254: (0x0256, "dial", 1, 2),
    0x0258: (0x025A, "sms", 1, 2),
    0x025C: (0x025E, "messages", 2, 24),
}
AREA_WRITES = {w: (r, key, sel, size) for r, (w, key, sel, size) in AREA_RECORDS.items()}

handles(0x0270, types=TYPES)(_read_target)
handles(0x0272, types=TYPES)(_write_target)
WRITE_TO_READ[0x0272] = 0x0270


@handles(0x0120, types=TYPES)
def read_defence(dev, req):
    data = bytes(req.data)
    if len(data) != 1 or _silent(dev, req):
        return None
    stored = dev.memory.get("defence", {}).get(str(data[0]))
    result = dev.memory.get("results", {}).get(str(req.op), OK)
    return bytes([result, 0]) + (bytes.fromhex(stored) if stored else bytes(DEFENCE_SIZE))


@handles(0x0122, types=TYPES)
def write_defence(dev, req):
    data = bytes(req.data)
    if len(data) != 1 + DEFENCE_SIZE or _silent(dev, req):
        return None
    dev.memory.setdefault("defence", {})[str(data[0])] = data[1:].hex()
    return _result(dev, req)


def _selector_key(selector):
    return "/".join(str(b) for b in selector)


def _read_area_record(dev, req):
    _, key, sel, size = AREA_RECORDS[req.op]
    data = bytes(req.data)
    if len(data) != sel or _silent(dev, req):
        return None
    stored = dev.memory.get(key, {}).get(_selector_key(data))
    return data + (bytes.fromhex(stored) if stored else bytes(size))


def _write_area_record(dev, req):
    _, key, sel, size = AREA_WRITES[req.op]
    data = bytes(req.data)
    if len(data) != sel + size or _silent(dev, req):
        return None
    dev.memory.setdefault(key, {})[_selector_key(data[:sel])] = data[sel:].hex()
    return _result(dev, req)


for _read, (_write, _key, _sel, _size) in AREA_RECORDS.items():
    handles(_read, types=TYPES)(_read_area_record)
    handles(_write, types=TYPES)(_write_area_record)


@handles(0x0260, types=TYPES)
def read_dial_target(dev, req):
    data = bytes(req.data)
    if len(data) != 2 or _silent(dev, req) or data[1] in dev.memory.get("silent_targets", []):
        return None
    stored = dev.memory.get("dial_targets", {}).get("%d/%d" % (data[0], data[1]))
    return bytes.fromhex(stored) if stored else data + bytes(7)


@handles(0x0262, types=TYPES)
def write_dial_target(dev, req):
    data = bytes(req.data)
    if len(data) != 9 or _silent(dev, req):
        return None
    dev.memory.setdefault("dial_targets", {})["%d/%d" % (data[0], data[1])] = data.hex()
    return _result(dev, req)
# ---- end of the Advanced and Auto Dial Out records.


@handles(0x010E, types=TYPES)
def read_schedule(dev, req):
    data = bytes(req.data)
    if len(data) != 2 or _silent(dev, req):
        return None
    stored = dev.memory.get("schedules", {}).get("%d/%d" % (data[0], data[1]))
    return data + (bytes.fromhex(stored) if stored else bytes(4))


@handles(0x0110, types=TYPES)
def write_schedule(dev, req):
    data = bytes(req.data)
    if len(data) != 6 or _silent(dev, req) or data[1] in dev.memory.get("silent_entries", []):
        return None
    dev.memory.setdefault("schedules", {})["%d/%d" % (data[0], data[1])] = data[2:].hex()
    return _result(dev, req)


@handles(0x0264, types=TYPES)
def read_trigger(dev, req):
    data = bytes(req.data)
    if len(data) != 2 or _silent(dev, req):
        return None
    return data + bytes([dev.memory.get("triggers", {}).get("%d/%d" % (data[0], data[1]), 1)])


@handles(0x0266, types=TYPES)
def write_trigger(dev, req):
    data = bytes(req.data)
    if len(data) != 3 or _silent(dev, req):
        return None
    dev.memory.setdefault("triggers", {})["%d/%d" % (data[0], data[1])] = data[2]
    return _result(dev, req)


# ---- bypass entries (0x0130) --------------------------------------------
# A write [area, entry, status, subnet, device, prm1] keeps the entry in
# memory["bypass"]["<area>/<entry>"] (hex of status, subnet, device, prm1);
# [area, 0, switch] sets memory["auto_bypass"]["<area>"]. Entries listed in
# memory["silent_bypass_entries"] are never answered; the result comes from
# memory["results"]["304"] (0xF8 by default; another result stores nothing).
# Every write is logged in memory["writes"] as "0130:<data hex>".

BYPASS_WRITE = 0x0130


@handles(BYPASS_WRITE, types=TYPES)
def write_bypass(dev, req):
    data = bytes(req.data)
    if len(data) not in (3, 6) or _silent(dev, req):
        return None
    if len(data) == 6 and data[1] in dev.memory.get("silent_bypass_entries", []):
        return None
    reply = _result(dev, req)
    if reply[0] != OK:
        return reply
    if len(data) == 6:
        dev.memory.setdefault("bypass", {})["%d/%d" % (data[0], data[1])] = data[2:].hex()
    else:
        dev.memory.setdefault("auto_bypass", {})[str(data[0])] = data[2]
    return reply
