"""A touch panel's security address (operation 0x2024): the subnet, device
and area of the security module area the panel reports to.

A read [0x92] answers [0x92, result, subnet, device, area] from
memory["security_address"] (hex of 3 bytes, "000000" when missing); a write
[0x93, subnet, device, area] stores it and answers [0x93, result]. Knobs:
memory["security_address_results"] ({"read": byte, "write": byte}, 0xF8 by
default; a write answered with another byte stores nothing). Every write is
logged in memory["security_address_writes"] as the hex of its data.

The panel's key tables (0xDC2B reads, 0xDC2D writes) are commands.py's."""

from .device import handles

# Touch panels with a "Security" tab.
TYPES = (9010, 0x802C, 0x8096, 0x8144)
OK = 0xF8
OP = 0x2024


def _result(dev, kind):
    return dev.memory.get("security_address_results", {}).get(kind, OK)


@handles(OP, 0x92, types=TYPES)
def read_address(dev, req):
    if len(req.data) != 1:
        return None
    stored = bytes.fromhex(dev.memory.get("security_address", "000000"))[:3].ljust(3, b"\0")
    return bytes([0x92, _result(dev, "read")]) + stored


@handles(OP, 0x93, types=TYPES)
def write_address(dev, req):
    data = bytes(req.data)
    if len(data) != 4:
        return None
    dev.memory.setdefault("security_address_writes", []).append(data.hex())
    result = _result(dev, "write")
    if result == OK:
        dev.memory["security_address"] = data[1:].hex()
    return bytes([0x93, result])
