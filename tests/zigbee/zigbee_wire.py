"""Wire records of the second-generation gateways' sub-devices, written with
struct from the record layouts, for the Zigbee tests (an independent writer
of what the tool decodes). Multi-byte integers big-endian, floats "<f"."""

import struct

SIZES = {0x10: 102, 0x11: 93, 0x12: 100, 0x13: 89, 0x14: 90, 0x15: 85, 0x16: 87, 0x17: 116, 0x99: 84}


def text(value, width, fill=b"\0"):
    value = value.encode() if isinstance(value, str) else bytes(value)
    return value[:width].ljust(width, fill)


def record(code, recno, part, address="00158D0001A2B3C4", type="1105", model="", comment="",
           endpoint=1, time=bytes(7), size=None):
    """One wire record: the common 75 bytes, the class part from 75, zero
    padding and the 7-byte time as the last bytes."""
    size = size or SIZES[code]
    head = struct.pack(">H", recno) + text(address, 16) + text(type, 4) + text(model, 32)
    head += comment if isinstance(comment, bytes) and len(comment) == 20 else text(comment, 20)
    head += bytes([endpoint])
    body = (head + bytes(part)).ljust(size - 7, b"\0")
    assert len(body) == size - 7, (code, len(body))
    return body + bytes(time)


def power(channel=3, online=1, consumption=0.0, voltage=0.0, current=0.0, active=0.0, state=0, alarm=0):
    return struct.pack("<BB4fBB", channel, online, consumption, voltage, current, active, state, alarm)


def lighting(channel=3, online=1, state=0, level=0, temperature=0.0, hue=0, saturation=0):
    return struct.pack("<BBBBf", channel, online, state, level, temperature) + struct.pack(">HB", hue, saturation)


def security(zone=1, online=1, alarm=0, extra=0, tamper=0, low=0, failed=0, extra_value=b"\0\0\0\0",
             battery=0, typed=b"\0\0\0\0", ignored=b"\0\0"):
    return (struct.pack("<7B", zone, online, alarm, extra, tamper, low, failed) + bytes(extra_value)
            + bytes([battery]) + bytes(typed) + bytes(ignored))


def curtain(number=2, online=1, level=0, run=0, calibrate=0, work=0, led=0):
    return struct.pack("<7B", number, online, level, run, calibrate, work, led)


def fan(number=1, online=1, room=0, setting=0, state=0, work=0, fan_mode=0, unit=0):
    return struct.pack("<BBbBBBBB", number, online, room, setting, state, work, fan_mode, unit)


def scene(key=4, online=1, reverse=0):
    return struct.pack("<3B", key, online, reverse)


def kep(online=1, subnet=1, device=23, bus_type=0):
    return struct.pack("<3B", online, subnet, device) + struct.pack(">H", bus_type)


def environment(number=5, online=1, extra_value=b"\0\0\0\0", battery=0, values=b""):
    """values: the bytes from offset 82 (placed by the caller)."""
    return struct.pack("<BB", number, online) + bytes(extra_value) + bytes([battery]) + bytes(values).ljust(27, b"\0")


def unknown(extra=0, online=1):
    return struct.pack("<BB", extra, online)


def f(value):
    return struct.pack("<f", value)


def detail(wire, code, result=0xF8, selector=0x7B):
    """The data of a detail reply or pushed frame carrying the record."""
    return bytes([selector, code]) + wire[:2] + bytes([result]) + wire[2:]
