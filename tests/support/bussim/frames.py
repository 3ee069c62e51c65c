"""Frame codec of the simulated bus, written apart from the tool's own codec
so that each checks the other. CRC: binascii.crc_hqx (CRC-16/XMODEM)."""

import binascii
import struct
from dataclasses import dataclass

MARKER = b"VEDERUREZU"


def crc(data: bytes) -> int:
    return binascii.crc_hqx(bytes(data), 0)


def _ip_bytes(ip: str) -> bytes:
    try:
        return bytes(int(x) & 0xFF for x in ip.split("."))[:4].ljust(4, b"\0")
    except ValueError:
        return b"\0\0\0\0"


def build_standard(src_sub, src_dev, src_type, op, dst_sub, dst_dev, data=b"",
                   ip="127.0.0.1", length=None) -> bytes:
    data = bytes(data)
    body = bytes([11 + len(data) if length is None else length, src_sub & 0xFF, src_dev & 0xFF])
    body += struct.pack(">HH", src_type & 0xFFFF, op & 0xFFFF) + bytes([dst_sub & 0xFF, dst_dev & 0xFF]) + data
    return _ip_bytes(ip) + MARKER + b"\xAA\xAA" + body + struct.pack(">H", crc(body))


def build_long(src_sub, src_dev, src_type, op, dst_sub, dst_dev, data=b"", ip="127.0.0.1") -> bytes:
    data = bytes(data)
    body = struct.pack(">HBBHHBB", 12 + len(data), src_sub, src_dev, src_type, op, dst_sub, dst_dev) + data
    return _ip_bytes(ip) + MARKER + b"\xBB\xBB" + body + struct.pack(">H", crc(body))


def build_raw(op, payload=b"") -> bytes:
    payload = bytes(payload)
    head = b"\xCC\xCC" + struct.pack(">HH", 8 + len(payload), op) + payload
    return head + struct.pack(">H", crc(head))


@dataclass
class Frame:
    length: int
    src_sub: int
    src_dev: int
    src_type: int
    op: int
    dst_sub: int
    dst_dev: int
    data: bytes
    crc_ok: bool


def parse_standard(buf: bytes):
    """A standard frame, or None when the bytes are not one (bounds first)."""
    if len(buf) < 27 or buf[14:16] != b"\xAA\xAA":
        return None
    L = buf[16]
    if L < 11 or 16 + L > len(buf):
        return None
    body = buf[16:16 + L - 2]
    crc_ok = struct.unpack(">H", buf[16 + L - 2:16 + L])[0] == crc(body)
    src_type, op = struct.unpack(">HH", buf[19:23])
    return Frame(L, buf[17], buf[18], src_type, op, buf[23], buf[24], bytes(buf[25:16 + L - 2]), crc_ok)


@dataclass
class LongFrame(Frame):
    raw: bytes = b""


def parse_long(buf: bytes):
    """A long frame with a correct CRC, or None (bounds first)."""
    if len(buf) < 28 or buf[14:16] != b"\xBB\xBB":
        return None
    L = struct.unpack(">H", buf[16:18])[0]
    if L < 12 or 16 + L > len(buf):
        return None
    if struct.unpack(">H", buf[16 + L - 2:16 + L])[0] != crc(buf[16:16 + L - 2]):
        return None
    src_type, op = struct.unpack(">HH", buf[20:24])
    return LongFrame(L, buf[18], buf[19], src_type, op, buf[24], buf[25], bytes(buf[26:16 + L - 2]), True,
                     bytes(buf[:16 + L]))


def stream_frame_size(buf: bytes) -> int:
    """Size of the frame at the start of a TCP byte stream; 0 when more bytes
    are needed, -1 when the start is not a frame."""
    if len(buf) < 2:
        return 0
    if buf[0:2] == b"\xCC\xCC":
        if len(buf) < 4:
            return 0
        L = struct.unpack(">H", buf[2:4])[0]
        return L if L >= 9 else -1
    head = buf[4:14]
    if head and MARKER[:len(head)] != head:
        return -1
    if len(buf) < 17:
        return 0
    if buf[14:16] == b"\xAA\xAA":
        return 16 + buf[16] if buf[16] >= 11 else -1
    if buf[14:16] == b"\xBB\xBB":
        if len(buf) < 18:
            return 0
        L = struct.unpack(">H", buf[16:18])[0]
        return 16 + L if L >= 12 else -1
    return -1
