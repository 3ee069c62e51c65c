"""Boot loader of a KEP device: the type read (0x000E, answered by the
device-information handlers with the profile's type), the boot-loader entry
0xA154 and the packet exchange in long frames 0xA156 / 0xA157.

Memory of the device:
  "store"        bytes written by restore packets, at (number - 1) x length
  "image"        hex of the image served to backups
  "read_len"     data bytes per read answer (default 32)
  "drop_packets" packet numbers never answered
  "spoil"        list of spoilings, one taken per answer: the spoiled answer
                 goes out first (read data 0xEE), then the right one, unless
                 the kind ends in "_only"
  "count_from"   {"k": n}: read answers from packet k on report count n
  "len_from"     {"k": m}: read answers from packet k on carry m bytes
  "boot"         data of the last 0xA154 request (hex), "writes" the packet
                 numbers written, in order, "reads" those read
"""

import struct

from .device import handles, handles_long
from .frames import crc

OK = 0xF8
MODE_READ, MODE_WRITE = 1, 2


@handles(0xA154)
def enter_boot_loader(dev, req):
    dev.memory["boot"] = bytes(req.data).hex()
    return bytes([OK])


def _answer(dev, req, obj, mode, number, count, data, length=None, src_dev=None, to_dev=None, tail=None):
    body = bytes([obj, mode]) + struct.pack(">HH", number & 0xFFFF, count & 0xFFFF)
    if tail is not None:
        body = body[:4] + tail
    elif mode == MODE_READ:
        body += struct.pack(">H", (len(data) if length is None else length) & 0xFFFF) + bytes(data)
    else:
        body += b"\x00\x00"
    L = 12 + len(body)
    head = struct.pack(">HBBHHBB", L, dev.subnet, dev.device if src_dev is None else src_dev, dev.type & 0xFFFF,
                       0xA157, req.src_sub, req.src_dev if to_dev is None else to_dev) + body
    return req.raw[:14] + b"\xBB\xBB" + head + struct.pack(">H", crc(head))


def _spoiled(dev, req, kind, obj, mode, number, count, data):
    bad = b"\xEE" * len(data)
    if kind == "crc":
        f = _answer(dev, req, obj, mode, number, count, bad)
        return f[:-1] + bytes([f[-1] ^ 0x5A])
    if kind == "other_device":
        return _answer(dev, req, obj, mode, number, count, bad, src_dev=(dev.device + 1) & 0xFF)
    if kind == "not_to_tool":
        return _answer(dev, req, obj, mode, number, count, bad, to_dev=(req.src_dev + 1) & 0xFF)
    if kind == "zero_length":
        return _answer(dev, req, obj, mode, number, count, b"")
    if kind == "small_count":
        return _answer(dev, req, obj, mode, number, number - 1, bad)
    if kind == "wrong_number":
        return _answer(dev, req, obj, mode, number + 1, count, bad)
    if kind == "wrong_mode":
        return _answer(dev, req, obj, 3 - mode, number, count, bad)
    if kind == "wrong_object":
        return _answer(dev, req, obj + 1, mode, number, count, bad)
    if kind == "long_length":
        # The length field claims ten bytes more than the datagram holds.
        f = bytearray(_answer(dev, req, obj, mode, number, count, bad))
        L = struct.unpack(">H", f[16:18])[0] + 10
        f[16:18] = struct.pack(">H", L)
        return bytes(f)
    if kind == "data_past_frame":
        # A data length beyond the frame's own length, with a correct CRC.
        return _answer(dev, req, obj, mode, number, count, bad, length=len(bad) + 64)
    if kind == "odd_tail":
        # Whatever follows the packet number, with a length and CRC that agree.
        return _answer(dev, req, obj, mode, number, count, b"", tail=b"\xBE\xEF\x12\x34\xAB\xCD\xEF")
    if kind in ("bare_ack34", "bare_ack35"):
        # Only the fields through the packet number (length 16), the datagram
        # filled up to 34 or 35 bytes behind the CRC.
        f = _answer(dev, req, obj, mode, number, count, b"", tail=b"")
        return f + b"\x00" * (int(kind[-2:]) - len(f))
    if kind == "big_data":
        return _answer(dev, req, obj, mode, number, count, b"\xEE" * 1025)
    raise ValueError("unknown spoiling %r" % kind)


@handles_long(0xA156)
def packet(dev, req):
    d = req.data
    if len(d) < 6:
        return None
    obj, mode = d[0], d[1]
    number, count = struct.unpack(">HH", d[2:6])
    if number in dev.memory.get("drop_packets", []):
        return None
    if mode == MODE_WRITE:
        if len(d) < 8:
            return None
        n = struct.unpack(">H", d[6:8])[0]
        data = bytes(d[8:8 + n])
        store = dev.memory.get("store", b"")
        store = bytearray(bytes.fromhex(store) if isinstance(store, str) else store)
        at = (number - 1) * n
        if len(store) < at + n:
            store.extend(b"\x00" * (at + n - len(store)))
        store[at:at + n] = data
        dev.memory["store"] = bytes(store)
        dev.memory.setdefault("writes", []).append(number)
        dev.memory["write_count"] = count
        data = b""
        answer_count = count
    elif mode == MODE_READ:
        dev.memory.setdefault("reads", []).append([number, count])
        image = bytes.fromhex(dev.memory.get("image", ""))
        rl = int(dev.memory.get("read_len", 32))
        answer_count = max(1, (len(image) + rl - 1) // rl)
        for k, v in sorted(dev.memory.get("count_from", {}).items(), key=lambda kv: int(kv[0])):
            if number >= int(k):
                answer_count = int(v)
        for k, v in sorted(dev.memory.get("len_from", {}).items(), key=lambda kv: int(kv[0])):
            if number >= int(k):
                rl = int(v)
        start = sum(_len_at(dev, i, int(dev.memory.get("read_len", 32))) for i in range(1, number))
        data = image[start:start + rl].ljust(rl, b"\xFF")
    else:
        return None
    out = []
    spoil = dev.memory.get("spoil", [])
    if spoil:
        kind = spoil.pop(0)
        only = kind.endswith("_only")
        out.append(_spoiled(dev, req, kind[:-5] if only else kind, obj, mode, number, answer_count, data))
        if only:
            return out
    out.append(_answer(dev, req, obj, mode, number, answer_count, data))
    return out


def _len_at(dev, number, rl):
    for k, v in sorted(dev.memory.get("len_from", {}).items(), key=lambda kv: int(kv[0])):
        if number >= int(k):
            rl = int(v)
    return rl
