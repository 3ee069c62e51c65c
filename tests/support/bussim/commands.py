"""Numbered command lists of keys, logic blocks, conversion items and sensors.

A row write (0xDC2D command tables, 0xE002 panel keys, 0xE416 RS-232 and
0xDA57 RS-485 conversion tables) carries [key, number, type, subnet, device,
prm1..prm4] (a panel key adds a spare byte); a write one byte longer starts
with a prefix byte (a meter or channel selector). The row is kept in
memory["commands"] under "<op>/<prefix>/<key>/<number>" and a read (0xDC2B,
[key, number] or [prefix, key, number]) answers what was written.

Replies: [0xF8] for a plain write, [prefix, key, number, 0xF8] for a
prefixed one. Command numbers listed in memory["silent_numbers"] are never
answered (a row the device does not take); memory["wrong_prefix_echo"]
makes a prefixed write's reply repeat another prefix byte. Reads of the
command numbers in memory["silent_read_numbers"] are never answered.

Key tables by device type: a device type listed in KEY_TABLES keeps only
those key numbers (the touch panels' security remote keys among them); a
read or write of another key gets no answer, so a page that asks for the
wrong key sees a silent device."""

from .device import handles

OK = 0xF8
# Operation code -> record length of the plain form.
WRITES = {0xDC2D: 9, 0xE002: 10, 0xE416: 9, 0xDA57: 9}
READ = 0xDC2B


# Device type -> the key numbers its command table holds; types not listed
# hold every key.
KEY_TABLES = {
    9010: frozenset(range(0, 26)),    # security remote keys 20-25
    0x802C: frozenset(range(0, 13)),  # security remote keys 7-12
    0x8096: frozenset(range(0, 13)),
}


def _has_key(dev, key):
    keys = KEY_TABLES.get(dev.type)
    return keys is None or key in keys


def _key(op, prefix, key, number):
    return "%d/%s/%d/%d" % (op, "-" if prefix is None else prefix, key, number)


def _write(dev, req):
    plain = WRITES[req.op]
    data = bytes(req.data)
    if len(data) == plain:
        prefix, body = None, data
    elif len(data) == plain + 1:
        prefix, body = data[0], data[1:]
    else:
        return None
    key, number = body[0], body[1]
    if number in dev.memory.get("silent_numbers", []) or (req.op == 0xDC2D and not _has_key(dev, key)):
        return None
    store = dev.memory.setdefault("commands", {})
    store[_key(req.op, prefix, key, number)] = body.hex()
    log = dev.memory.setdefault("command_writes", [])
    log.append(data.hex())
    if prefix is None:
        return bytes([OK])
    if dev.memory.get("wrong_prefix_echo"):
        prefix ^= 0xFF
    return bytes([prefix, key, number, OK])


for _op in WRITES:
    handles(_op)(_write)


@handles(READ)
def read_command(dev, req):
    data = bytes(req.data)
    if len(data) == 2:
        prefix, key, number = None, data[0], data[1]
    elif len(data) == 3:
        prefix, key, number = data
    else:
        return None
    if number in dev.memory.get("silent_read_numbers", []) or not _has_key(dev, key):
        return None
    stored = dev.memory.get("commands", {}).get(_key(0xDC2D, prefix, key, number))
    body = bytes.fromhex(stored)[2:9] if stored else bytes(7)
    head = bytes([key, number]) if prefix is None else bytes([prefix, key, number])
    return head + body


# Sensor command lists: 0xD80A [0, key or action, number, subnet, device,
# prm1..prm4, type] (keys of the 10-function sensor, motion-sensor actions)
# and 0xD98C [logic, number, subnet, device, prm1..prm4, type] (logic
# blocks). Kept like the lists above; numbers in memory["silent_numbers"]
# are not answered.
SENSOR_WRITES = {0xD80A: (10, 1, 2), 0xD98C: (9, 0, 1)}


def _sensor_write(dev, req):
    length, key_at, number_at = SENSOR_WRITES[req.op]
    data = bytes(req.data)
    if len(data) != length:
        return None
    key, number = data[key_at], data[number_at]
    if number in dev.memory.get("silent_numbers", []):
        return None
    dev.memory.setdefault("commands", {})[_key(req.op, None, key, number)] = data.hex()
    dev.memory.setdefault("command_writes", []).append(data.hex())
    return bytes([OK])


for _op in SENSOR_WRITES:
    handles(_op)(_sensor_write)
