"""Device-information handlers every device has: firmware text, remark,
MAC, address change by MAC, manual-programming flags, system configuration."""

from .device import handles

OK, FAIL = 0xF8, 0xF5


@handles(0xEFFD)
def firmware(dev, req):
    return dev.firmware


@handles(0x000E)
def get_remark(dev, req):
    return dev.remark


@handles(0x0010)
def set_remark(dev, req):
    if dev.memory.get("refuse_remark"):
        return bytes([FAIL])
    dev.remark = bytes(req.data[:20]).ljust(20, b"\0")
    return bytes([OK])


@handles(0xF003)
def get_mac(dev, req):
    return dev.mac


@handles(0xF005)
def set_address(dev, req):
    if len(req.data) < 10 or bytes(req.data[:8]) != dev.mac:
        return None
    dev.subnet, dev.device = req.data[8], req.data[9]
    return bytes([OK])          # sent from the new address


@handles(0x0280)
def manual_programming(dev, req):
    return bytes.fromhex(dev.memory.get("manual", "0000"))


@handles(0x0004)
def sys_config(dev, req):
    return bytes.fromhex(dev.memory.get("sysconfig", "0000000000"))
