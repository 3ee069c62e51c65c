"""An IP gateway's cloud-server settings (operation 0x2024) and its
announcement (0x000F, sent on command).

Server information: read 08 -> 08 result ip(4) port(2, big-endian)
password(4) mode; write 09 ip(4) port(2) password(4) mode -> 09 result.
Domain name: read BC 01 -> BC 01 F8 domain(48); write BD 01 domain(48)
-> BD 01 result. Accepted writes change what later reads answer.

Profile memory:
  "server_ip"        "a.b.c.d" (default "0.0.0.0")
  "server_port"      int (default 6000)
  "server_password"  text of at most 4 characters (default "")
  "server_mode"      int (default 0)
  "domain"           text (default "")
  "domain_raw"       hex of the 48 domain bytes as sent (overrides "domain")
  "domain_plain"     true: the domain reply has no F8 before the text
Result knobs (int, default 0xF8): "result:server", "write_result:server",
"write_result:domain". A write shorter than its record is not answered.
"""

import struct

from .device import control, handles
from .frames import build_standard

OP = 0x2024
OK = 0xF8
ANNOUNCE = 0x000F


def _knob(dev, name):
    return int(dev.memory.get(name, OK)) & 0xFF


def _ip_bytes(text):
    parts = [int(p) & 0xFF for p in str(text).split(".")][:4]
    return bytes(parts + [0] * (4 - len(parts)))


@handles(OP, 0x08)
def server_read(dev, req):
    result = _knob(dev, "result:server")
    if result != OK:
        return bytes([0x08, result])
    pw = str(dev.memory.get("server_password", "")).encode("latin-1")[:4].ljust(4, b"\0")
    return (bytes([0x08, result]) + _ip_bytes(dev.memory.get("server_ip", "0.0.0.0"))
            + struct.pack(">H", int(dev.memory.get("server_port", 6000)) & 0xFFFF) + pw
            + bytes([int(dev.memory.get("server_mode", 0)) & 0xFF]))


@handles(OP, 0x09)
def server_write(dev, req):
    if len(req.data) < 12:
        return None
    result = _knob(dev, "write_result:server")
    if result == OK:
        d = req.data
        dev.memory["server_ip"] = "%d.%d.%d.%d" % tuple(d[1:5])
        dev.memory["server_port"] = d[5] << 8 | d[6]
        dev.memory["server_password"] = bytes(d[7:11]).rstrip(b"\0").decode("latin-1")
        dev.memory["server_mode"] = d[11]
        dev.memory["server_written"] = bytes(d[:12]).hex()
    return bytes([0x09, result])


@handles(OP, 0xBC)
def domain_read(dev, req):
    if dev.memory.get("domain_raw"):
        field = bytes.fromhex(dev.memory["domain_raw"])[:48].ljust(48, b"\0")
    else:
        field = str(dev.memory.get("domain", "")).encode()[:48].ljust(48, b"\0")
    head = bytes([0xBC, 0x01]) if dev.memory.get("domain_plain") else bytes([0xBC, 0x01, OK])
    return head + field


@handles(OP, 0xBD)
def domain_write(dev, req):
    if len(req.data) < 50:
        return None
    result = _knob(dev, "write_result:domain")
    if result == OK:
        field = bytes(req.data[2:50])
        dev.memory["domain_raw"] = field.hex()
        dev.memory["domain"] = field.split(b"\0")[0].decode("utf-8", "replace")
    return bytes([0xBD, 0x01, result])


def announcement_data(cmd, dev):
    """Data bytes of an announcement: byte 20 the kind (default 0xFB), bytes
    25-32 the MAC (default the device's), cut to "size" bytes when given."""
    data = bytearray(33)
    data[20] = cmd.get("kind", 0xFB) & 0xFF
    mac = bytes.fromhex(cmd["mac"]) if "mac" in cmd else bytes(dev.mac)[:8].ljust(8, b"\0")
    data[25:33] = mac[:8].ljust(8, b"\0")
    if "size" in cmd:
        data = data[:cmd["size"]] + bytes(max(0, cmd["size"] - len(data)))
    return bytes(data)


@control("gateway_announce")
def announce(bus, cmd):
    """{"cmd": "gateway_announce", "device": [s, d], "kind", "mac", "size",
    "op", "length"}: one announcement frame from the gateway to the tool."""
    dev = bus.find(cmd["device"])
    if dev is None:
        return {"ok": False, "error": "no such device"}
    data = announcement_data(cmd, dev)
    frame = build_standard(dev.subnet, dev.device, dev.type, cmd.get("op", ANNOUNCE), 255, 255, data,
                           length=cmd.get("length"))
    return {"ok": bus.send_to_tool(frame)}
