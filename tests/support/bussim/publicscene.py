"""Public-scene slots of relay modules and room control units, operation
0x201C: the channel kinds (selector 0x16), the slot data of a batch of
channels (read 0x18) and its write (0x19). Writes change what later reads
answer.

Profile memory:
  "ps_channels"      [[index, kind], ...] the kind report, in order (an
                     index may appear twice)
  "ps_slots"         {"<index>": hex of an entry from its action bytes on}
                     (missing: zeros of the requested kind's size)
  "ps_entry_kind"    {"<index>": kind} the kind byte of an entry when it
                     differs from the channel's kind
  "ps_writes"        list of the hex of every 0x19 request data received
Knobs:
  "ps_silent"        ["16", "18", "19"]: selectors not answered
  "ps_silent_after"  {"18": n}: answer the first n requests, then go silent
  "ps_result"        {"16": result, ...} result byte (default 0xF8)
  "ps_missing"       [index, ...] channels the read reply leaves out
  "ps_duplicate"     true: the read reply repeats its first entry
  "ps_overannounce"  {"16": n, "18": n}: the count byte announces n more
                     pairs or entries than the reply holds
  "ps_cut"           {"16": n, "18": n}: the reply loses its last n bytes
"""

from .device import handles

OP = 0x201C
OK = 0xF8
SLOTS = 24
ENTRY_SIZE = {17: 8, 18: 29, 19: 77, 20: 53}


def _answers(dev, selector):
    key = "%02x" % selector
    if key in dev.memory.get("ps_silent", []):
        return False
    limits = dev.memory.setdefault("ps_silent_after", {})
    if key in limits:
        if int(limits[key]) <= 0:
            return False
        limits[key] = int(limits[key]) - 1
    return True


def _result(dev, selector):
    return int(dev.memory.get("ps_result", {}).get("%02x" % selector, OK)) & 0xFF


def _shape(dev, head, count, body):
    key = "%02x" % head[0]
    count = min(255, count + int(dev.memory.get("ps_overannounce", {}).get(key, 0)))
    reply = head + bytes([count]) + body
    cut = int(dev.memory.get("ps_cut", {}).get(key, 0))
    return reply[:len(reply) - cut] if cut > 0 else reply


def _kinds(dev):
    return [(int(i), int(k)) for i, k in dev.memory.get("ps_channels", [])]


def _kind_of(dev, index):
    for i, k in _kinds(dev):
        if i == index:
            return k
    return 0


@handles(OP, 0x16)
def kind_read(dev, req):
    if not _answers(dev, 0x16):
        return None
    result = _result(dev, 0x16)
    if result != OK:
        return bytes([0x16, result])
    pairs = _kinds(dev)
    body = b"".join(bytes([i, k]) for i, k in pairs)
    return _shape(dev, bytes([0x16, OK]), len(pairs), body)


def _entry(dev, index, kind):
    size = ENTRY_SIZE.get(kind, 8)
    stored = bytes.fromhex(dev.memory.get("ps_slots", {}).get(str(index), ""))
    kind_byte = int(dev.memory.get("ps_entry_kind", {}).get(str(index), kind))
    return bytes([index, kind_byte]) + stored[:size - 2].ljust(size - 2, b"\0")


@handles(OP, 0x18)
def slot_read(dev, req):
    data = bytes(req.data)
    if len(data) < 2 or len(data) != 2 + data[1]:
        return None
    if not _answers(dev, 0x18):
        return None
    result = _result(dev, 0x18)
    if result != OK:
        return bytes([0x18, result])
    missing = set(int(i) for i in dev.memory.get("ps_missing", []))
    entries = [_entry(dev, i, _kind_of(dev, i)) for i in data[2:] if i not in missing]
    if dev.memory.get("ps_duplicate") and entries:
        entries.append(entries[0][:2] + bytes([0xFF]) * (len(entries[0]) - 2))
    return _shape(dev, bytes([0x18, OK]), len(entries), bytes([0]) + b"".join(entries))


@handles(OP, 0x19)
def slot_write(dev, req):
    data = bytes(req.data)
    if len(data) < 3:
        return None
    if not _answers(dev, 0x19):
        return None
    dev.memory.setdefault("ps_writes", []).append(data.hex())
    result = _result(dev, 0x19)
    if result == OK:
        slots = dict(dev.memory.get("ps_slots", {}))
        at = 3
        for _ in range(data[1]):
            if at + 2 > len(data):
                break
            size = ENTRY_SIZE.get(data[at + 1], 8)
            slots[str(data[at])] = data[at + 2:at + size].hex()
            at += size
        dev.memory["ps_slots"] = slots
    return bytes([0x19, result])
