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
