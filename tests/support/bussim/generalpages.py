"""Settings of the General pages of the basic bus modules: dimming modes and
working status of the trailing-edge dimmers, the weather station's wind
unit, the room control unit's key configuration, the outdoor bell's relay,
the security module's clock (date and time, daylight saving, time
broadcasting) and the curtain motor's test command. Writes change what
later reads answer. Import this module to register it.

Profile memory (hex texts of bytes unless said):
  "dimming"        mode bytes, one per channel (read 0x2024/0x0A, write 0x0B)
  "dimming_count"  int: the count byte the read announces (default: the
                   number of mode bytes; larger announces bytes not sent)
  "status"         8 bytes after the result of 0x2024/0x89: frequency raw
                   (big-endian), temperature, over-temperature, channels 1-4
  "wind"           int: unit byte of 0x2020/0x10 (written by 0x11)
  "keys"           4 bytes of 0x2024/0x42 (written by 0x43)
  "bell"           4 bytes of 0x2024/0x9A (written by 0x9B)
  "clock"          6 bytes: year - 2000, month, day, hour, minute, second
                   (0xDA00; 0xDA02 writes them, its weekday goes to
                   "clock_weekday")
  "dst"            5 bytes of 0xDA04: on, start month/day, end month/day
                   (written by 0xDA06)
  "broadcast"      int: 0xDA40's on/off byte (written by 0xDA42)
  "curtain_tests"  list of hex texts: every 0xE3E0 test command received
                   (never answered)
Result knobs (int, default 0xF8): "result:<name>" for the read of a
setting and "write_result:<name>" for its write, <name> one of dimming,
status, wind, keys, bell, clock, dst, broadcast.
"""

from .device import handles

OK = 0xF8


def _get(dev, name, default):
    return bytes.fromhex(dev.memory.get(name, default))


def _read_result(dev, name):
    return int(dev.memory.get("result:" + name, OK)) & 0xFF


def _write_result(dev, name):
    return int(dev.memory.get("write_result:" + name, OK)) & 0xFF


def _mux_reply(dev, req, name, record=b""):
    result = _read_result(dev, name)
    body = bytes([req.data[0], result])
    return body + (record if result == OK else b"")


def _mux_write(dev, req, name, size, store=None):
    """Keeps data[1:1 + size] under memory[name] when accepted; a request
    shorter than the record is not answered."""
    if len(req.data) < 1 + size:
        return None
    result = _write_result(dev, name)
    if result == OK:
        value = bytes(req.data[1:1 + size])
        dev.memory[name] = store(value) if store else value.hex()
    return bytes([req.data[0], result])


# ---- dimming modes and working status (0x2024) ------------------------

@handles(0x2024, 0x0A)
def dimming_read(dev, req):
    modes = _get(dev, "dimming", "000000")
    count = int(dev.memory.get("dimming_count", len(modes))) & 0xFF
    return _mux_reply(dev, req, "dimming", bytes([count]) + modes)


@handles(0x2024, 0x0B)
def dimming_write(dev, req):
    if len(req.data) < 2 or len(req.data) < 2 + req.data[1]:
        return None
    result = _write_result(dev, "dimming")
    if result == OK:
        dev.memory["dimming"] = bytes(req.data[2:2 + req.data[1]]).hex()
        dev.memory.pop("dimming_count", None)
    return bytes([req.data[0], result])


@handles(0x2024, 0x89)
def working_status(dev, req):
    return _mux_reply(dev, req, "status", _get(dev, "status", "03e82d0000000000"))


# ---- key configuration and bell relay (0x2024) -------------------------

@handles(0x2024, 0x42)
def keys_read(dev, req):
    return _mux_reply(dev, req, "keys", _get(dev, "keys", "00000000"))


@handles(0x2024, 0x43)
def keys_write(dev, req):
    return _mux_write(dev, req, "keys", 4)


@handles(0x2024, 0x9A)
def bell_read(dev, req):
    # No result byte: the four values follow the selector.
    return bytes([req.data[0]]) + _get(dev, "bell", "00000000")


@handles(0x2024, 0x9B)
def bell_write(dev, req):
    return _mux_write(dev, req, "bell", 4)


# ---- wind-speed unit (0x2020) -----------------------------------------

@handles(0x2020, 0x10)
def wind_read(dev, req):
    return _mux_reply(dev, req, "wind", bytes([int(dev.memory.get("wind", 2)) & 0xFF]))


@handles(0x2020, 0x11)
def wind_write(dev, req):
    return _mux_write(dev, req, "wind", 1, store=lambda v: v[0])


# ---- device clock ------------------------------------------------------

def _plain_read(dev, name, record):
    result = _read_result(dev, name)
    return bytes([result]) + (record if result == OK else b"")


def _plain_write(dev, req, name, size, store):
    if len(req.data) < size:
        return None
    result = _write_result(dev, name)
    if result == OK:
        store(bytes(req.data[:size]))
    return bytes([result])


@handles(0xDA00)
def clock_read(dev, req):
    return _plain_read(dev, "clock", _get(dev, "clock", "180101000000"))


@handles(0xDA02)
def clock_write(dev, req):
    def store(v):
        dev.memory["clock"] = v[:6].hex()
        dev.memory["clock_weekday"] = v[6]
    return _plain_write(dev, req, "clock", 7, store)


@handles(0xDA04)
def dst_read(dev, req):
    return _plain_read(dev, "dst", _get(dev, "dst", "0001010101"))


@handles(0xDA06)
def dst_write(dev, req):
    return _plain_write(dev, req, "dst", 5, lambda v: dev.memory.__setitem__("dst", v.hex()))


@handles(0xDA40)
def broadcast_read(dev, req):
    return _plain_read(dev, "broadcast", bytes([int(dev.memory.get("broadcast", 0)) & 0xFF]))


@handles(0xDA42)
def broadcast_write(dev, req):
    return _plain_write(dev, req, "broadcast", 1, lambda v: dev.memory.__setitem__("broadcast", v[0]))


# ---- curtain test ------------------------------------------------------

@handles(0xE3E0)
def curtain_test(dev, req):
    dev.memory.setdefault("curtain_tests", []).append(bytes(req.data).hex())
    return None
