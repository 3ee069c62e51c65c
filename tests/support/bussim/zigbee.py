"""Second-generation Zigbee Wi-Fi gateways (types 0x80AF, 0x80B5): the
sub-device table by class, listed in raw pages (0x00B8 command 0x10,
answered 0x00B9) or record by record (0x2024 [0x7A class page] and
[0x7B number]), and the jobs' selectors 0x74 (delete by address or record
number), 0x76 (disband the Zigbee network), 0x77/0x78 (close/open the
join window), 0x79 (battery refresh), 0xF3 (remaining join-window
seconds) and 0xF6 (a KEP record's new bus address: record number, current
and new subnet and device; answered with the three echoed bytes and the
result).

Profile memory "zigbee":
  "records":  {class code (decimal text): [wire record (hex), ...]}
  "page_size": records per page (default 3; also record numbers per 0x7A page)
  "answers":  {selector (decimal text): ["f8" | "f5" | "none", ...]} answers
              of the next requests of that selector, in turn; then "f8"
  "raw_page_shift": answer raw page p + shift instead of p (default 0)
  "raw_extra": records announced beyond those a raw page carries (default 0)
  "numbers_extra": record numbers announced beyond those a 0x7A page carries
  "seconds":  remaining join-window seconds of 0xF3 (default 0)
A delete removes the records from the table, so later reads miss them; a
disband empties it. The "log" list records each job request as (selector,
data hex).

Control command "zigbee_push" sends one frame of operation 0x2025 from the
gateway to the tool, as the gateway pushes them on its own:
  {"cmd": "zigbee_push", "device": [s, d],
   "record": wire record (hex), "code": class code,   a sub-device push:
   "content": 0x7B (new device, default) or 0x73 (status change),
   "result": data byte 4 (default 0xF8),
   "store": also put the record in the gateway's table in place of the one
            with its address and endpoint (default true),
   "data": data hex instead of a record (e.g. "f30078", "78f8"),
   "cut": data bytes kept, "count": times sent (default 1),
   "from": [s, d] source instead of the gateway,
   "target": [s, d] (default: the source's subnet, 255)}
The reply carries the data sent ("data", hex).
"""

import struct

from .device import control, handles, handles_raw
from .frames import build_standard, crc

GATEWAY_TYPES = (0x80AF, 0x80B5)
OP = 0x2024
OK, FAIL = 0xF8, 0xF5


def _state(dev):
    z = dev.memory.setdefault("zigbee", {})
    z.setdefault("records", {})
    z.setdefault("answers", {})
    z.setdefault("log", [])
    return z


def _records(dev, code):
    return [bytes.fromhex(h) for h in _state(dev)["records"].get(str(code), [])]


def _set_records(dev, code, records):
    _state(dev)["records"][str(code)] = [r.hex() for r in records]


def _answer(dev, selector):
    plan = _state(dev)["answers"].get(str(selector), [])
    return plan.pop(0) if plan else "f8"


def _mine(dev):
    return dev.type in GATEWAY_TYPES


# ---- raw list pages -----------------------------------------------------

@handles_raw(0x00B8, 0x10)
def list_page(dev, raw, port="main"):
    if not _mine(dev) or len(raw) < 14 or (raw[8], raw[9]) != (dev.subnet, dev.device):
        return None
    z = _state(dev)
    code, page = raw[10], raw[11]
    size = int(z.get("page_size", 3))
    records = _records(dev, code)
    pages = max(1, (len(records) + size - 1) // size)
    chunk = records[page * size:(page + 1) * size]
    shown = (page + int(z.get("raw_page_shift", 0))) & 0xFF
    body = bytes([0x00, 0x10, dev.subnet, dev.device, code, shown, pages,
                  len(chunk) + int(z.get("raw_extra", 0))]) + b"".join(chunk)
    head = b"\xCC\xCC" + struct.pack(">H", 4 + 2 + len(body) + 2) + b"\x00\xB9" + body
    return head + struct.pack(">H", crc(head))


# ---- record numbers and details (0x2024) ----------------------------------

@handles(OP, 0x7A)
def record_numbers(dev, req):
    if not _mine(dev) or len(req.data) < 3:
        return None
    code, page = req.data[1], req.data[2]
    size = int(_state(dev).get("page_size", 3))
    numbers = [struct.unpack(">H", r[:2])[0] for r in _records(dev, code)]
    pages = max(1, (len(numbers) + size - 1) // size)
    chunk = numbers[page * size:(page + 1) * size]
    announced = len(chunk) + int(_state(dev).get("numbers_extra", 0))
    return bytes([0x7A, code, OK, page, pages, announced]) + b"".join(struct.pack(">H", n) for n in chunk)


@handles(OP, 0x7B)
def record_detail(dev, req):
    if not _mine(dev) or len(req.data) < 3:
        return None
    number = req.data[1] << 8 | req.data[2]
    if _answer(dev, 0x7B) == "none":
        return None
    for code_text, hexes in _state(dev)["records"].items():
        for h in hexes:
            r = bytes.fromhex(h)
            if struct.unpack(">H", r[:2])[0] == number:
                return bytes([0x7B, int(code_text), req.data[1], req.data[2], OK]) + r[2:]
    return bytes([0x7B, 0, req.data[1], req.data[2], FAIL])


# ---- jobs ----------------------------------------------------------------

def _job(dev, req, act=None):
    if not _mine(dev) or not req.data:
        return None
    selector = req.data[0]
    _state(dev)["log"].append([selector, bytes(req.data).hex()])
    answer = _answer(dev, selector)
    if answer == "none":
        return None
    if answer == "f8" and act:
        act()
    return bytes([selector, OK if answer == "f8" else FAIL])


@handles(OP, 0x74)
def delete(dev, req):
    data = bytes(req.data)

    def act():
        for code_text, hexes in list(_state(dev)["records"].items()):
            records = [bytes.fromhex(h) for h in hexes]
            if len(data) >= 17:
                address = data[1:17]
                records = [r for r in records if r[2:18] != address]
            elif len(data) >= 3:
                number = data[1:3]
                for i, r in enumerate(records):
                    if r[:2] == number:
                        del records[i]
                        break
            _set_records(dev, int(code_text), records)
    return _job(dev, req, act)


@handles(OP, 0x76)
def disband(dev, req):
    def act():
        _state(dev)["records"] = {}
    return _job(dev, req, act)


@handles(OP, 0x77)
def close_join(dev, req):
    return _job(dev, req)


@handles(OP, 0x78)
def open_join(dev, req):
    return _job(dev, req)


@handles(OP, 0x79)
def battery(dev, req):
    return _job(dev, req)


KEP_CODE = 0x16
KEP_SUBNET = 76   # then the device ID, in the KEP wire record


@handles(OP, 0xF6, types=GATEWAY_TYPES)
def kep_address(dev, req):
    if not _mine(dev) or len(req.data) < 7:
        return None
    data = bytes(req.data)
    _state(dev)["log"].append([0xF6, data.hex()])
    answer = _answer(dev, 0xF6)
    if answer == "none":
        return None
    if answer == "f8":
        records = _records(dev, KEP_CODE)
        for i, r in enumerate(records):
            if r[:2] == data[1:3]:
                records[i] = r[:KEP_SUBNET] + data[5:7] + r[KEP_SUBNET + 2:]
        _set_records(dev, KEP_CODE, records)
    return data[:3] + bytes([OK if answer == "f8" else FAIL])


@handles(OP, 0xF3, types=GATEWAY_TYPES)
def join_seconds(dev, req):
    if not _mine(dev):
        return None
    _state(dev)["log"].append([0xF3, bytes(req.data).hex()])
    answer = _answer(dev, 0xF3)
    if answer == "none":
        return None
    seconds = int(_state(dev).get("seconds", 0))
    return bytes([0xF3]) + struct.pack(">H", seconds)


# ---- pushes ----------------------------------------------------------------

def _same_sub_device(a, b):
    """Address (up to its first zero byte) and endpoint of two wire records."""
    return a[2:18].split(b"\0")[0] == b[2:18].split(b"\0")[0] and a[74:75] == b[74:75]


def _store(dev, code, wire):
    records = _records(dev, code)
    for i, r in enumerate(records):
        if _same_sub_device(r, wire):
            records[i] = wire
            break
    else:
        records.append(wire)
    _set_records(dev, code, records)


@control("zigbee_push")
def push(bus, cmd):
    dev = bus.find(cmd["device"])
    if dev is None:
        return {"ok": False, "error": "no such device"}
    if "record" in cmd:
        wire = bytes.fromhex(cmd["record"])
        code = int(cmd["code"])
        data = bytes([int(cmd.get("content", 0x7B)), code]) + wire[:2] + bytes([int(cmd.get("result", OK))]) + wire[2:]
        if cmd.get("store", True):
            with bus.lock:
                _store(dev, code, wire)
    else:
        data = bytes.fromhex(cmd.get("data", ""))
    if "cut" in cmd:
        data = data[:int(cmd["cut"])]
    src = cmd.get("from", [dev.subnet, dev.device])
    tgt = cmd.get("target", [src[0], 0xFF])
    frame = build_standard(src[0], src[1], dev.type, 0x2025, tgt[0], tgt[1], data)
    for _ in range(int(cmd.get("count", 1))):
        if not bus.send_to_tool(frame):
            return {"ok": False, "error": "no tool heard yet"}
    return {"ok": True, "data": data.hex()}
