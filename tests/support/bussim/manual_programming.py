"""Manual programming of the General pages: the write (0x0282) keeps the
flag byte in memory["manual"], so a later read (0x0280, general.py) answers
what was written. The reply's data is memory["manual_result"] (hex,
default F8, success; F5 is the failure byte; "" answers without data).
Import this module to register it."""

from .device import handles

OK = 0xF8


@handles(0x0282)
def set_manual_programming(dev, req):
    if not req.data:
        return None
    flags = bytearray.fromhex(dev.memory.get("manual", "0000")) or bytearray(1)
    flags[0] = req.data[0]
    dev.memory["manual"] = bytes(flags).hex()
    return bytes.fromhex(dev.memory.get("manual_result", "%02x" % OK))
