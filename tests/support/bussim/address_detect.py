"""Address detection: a device whose memory holds "detect" (its detect key
was pressed) answers the broadcast 0xE5F5 with 0xE5F6 and takes the address
of a broadcast 0xE5F7, answering 0xE5F8 [0xF8] from the new address.
memory["detect_result"] (hex byte) replaces the result byte."""

from .device import handles

OK = 0xF8


@handles(0xE5F5)
def detect(dev, req):
    if not dev.memory.get("detect"):
        return None
    return b""


@handles(0xE5F7)
def set_detect_address(dev, req):
    if not dev.memory.get("detect") or len(req.data) < 2:
        return None
    result = bytes.fromhex(dev.memory.get("detect_result", "f8"))
    if result[0] == OK:
        dev.subnet, dev.device = req.data[0], req.data[1]
    return result
