"""Colour sequences of the RGBW 0-10 V dimmer (type 32846): step records,
sequence comments and cycle counts in the multiplexed setting operation
0x2024, and the sequence run 0x001A. Writes change what later reads answer.

Profile memory:
  "rgbw_steps"      list of hex step records (11 bytes each) in the order
                    the dimmer lists them
  "rgbw_comments"   {"<sequence>": hex of the 20 comment bytes as kept}
  "rgbw_cycles"     hex, one count byte per sequence (8)
  "rgbw_page_size"  records per step page (default 4)
Knobs (all optional; null means the default, so a test can put one back):
  "rgbw_result:<name>"  result byte instead of 0xF8; names: comment_read,
                        comment_write, cycle_read, cycle_write, step_read,
                        step_write
  "rgbw_cycle_announce" the count N the cycle read announces (default the
                        number of counts kept)
  "rgbw_pages_announce" the number of pages every step page announces
  "rgbw_records_extra"  added to the record count each step page announces
                        (the records themselves are not sent)
  "rgbw_cut:<selector>" bytes cut from the end of that read's reply data
                        (decimal selector, e.g. "rgbw_cut:44")
  "rgbw_silent"         list of selectors (decimal; 26 for the run) left
                        unanswered
  "writes"              "op:hex" of every write and run received
  "rgbw_step_reads"     the page numbers asked, in order
"""

from .device import handles

OK = 0xF8
RGBW = [32846]
RECORD = 11


def _knob(dev, name, default):
    """A knob of the memory; missing or null means its default."""
    value = dev.memory.get(name)
    return default if value is None else value


def _result(dev, name):
    return int(_knob(dev, "rgbw_result:" + name, OK)) & 0xFF


def _silent(dev, selector):
    return selector in _knob(dev, "rgbw_silent", [])


def _cut(dev, selector, data):
    n = int(_knob(dev, "rgbw_cut:%d" % selector, 0))
    return data[:len(data) - n] if n > 0 else data


def _log(dev, req):
    dev.memory.setdefault("writes", []).append("%04x:%s" % (req.op, bytes(req.data).hex()))


def _steps(dev):
    return [bytes.fromhex(h) for h in _knob(dev, "rgbw_steps", [])]


@handles(0x2024, 0x2C, types=RGBW)
def step_page(dev, req):
    if len(req.data) < 3 or _silent(dev, 0x2C):
        return None
    page = req.data[2]
    dev.memory["rgbw_step_reads"] = list(_knob(dev, "rgbw_step_reads", [])) + [page]
    steps = _steps(dev)
    size = max(1, int(_knob(dev, "rgbw_page_size", 4)))
    pages = max(1, (len(steps) + size - 1) // size)
    pages = int(_knob(dev, "rgbw_pages_announce", pages))
    chunk = steps[page * size:(page + 1) * size]
    count = len(chunk) + int(_knob(dev, "rgbw_records_extra", 0))
    data = bytes([0x2C, 0xFF, _result(dev, "step_read"), page, 0, 0, pages & 0xFF, count & 0xFF])
    return _cut(dev, 0x2C, data + b"".join(chunk))


def _write(dev, req, minimum, name, echo, apply):
    """A write: unanswered when too short or silenced; applied to the memory
    (apply(dev, data)) only with the result 0xF8; the reply echoes `echo`
    request bytes, then the result."""
    if len(req.data) < minimum or _silent(dev, req.data[0]):
        return None
    _log(dev, req)
    result = _result(dev, name)
    if result == OK:
        apply(dev, bytes(req.data))
    return bytes(req.data[:echo]) + bytes([result])


def _apply_steps(dev, data):
    steps = _steps(dev)
    body = data[4:4 + data[3] * RECORD]
    for i in range(len(body) // RECORD):
        record = body[i * RECORD:(i + 1) * RECORD]
        at = next((k for k, s in enumerate(steps) if s[:2] == record[:2]), None)
        if record[2] == 0xFF:
            if at is not None:
                del steps[at]
        elif at is None:
            steps.append(record)
        else:
            steps[at] = record
    dev.memory["rgbw_steps"] = [s.hex() for s in steps]


def _apply_comment(dev, data):
    comments = dict(_knob(dev, "rgbw_comments", {}))
    comments[str(data[4])] = data[5:25].hex()
    dev.memory["rgbw_comments"] = comments


def _apply_cycles(dev, data):
    dev.memory["rgbw_cycles"] = data[2:2 + data[1]].hex()


@handles(0x2024, 0x2D, types=RGBW)
def step_write(dev, req):
    return _write(dev, req, 4, "step_write", 2, _apply_steps)


@handles(0x2024, 0x3A, types=RGBW)
def comment_read(dev, req):
    if len(req.data) < 2 or _silent(dev, 0x3A):
        return None
    sequence = req.data[1]
    text = bytes.fromhex(_knob(dev, "rgbw_comments", {}).get(str(sequence), "00" * 20))
    data = bytes([0x3A, sequence, _result(dev, "comment_read"), 0, 0, 0, 0, 0]) + text[:20].ljust(20, b"\0")
    return _cut(dev, 0x3A, data)


@handles(0x2024, 0x3B, types=RGBW)
def comment_write(dev, req):
    return _write(dev, req, 25, "comment_write", 2, _apply_comment)


@handles(0x2024, 0x40, types=RGBW)
def cycle_read(dev, req):
    if _silent(dev, 0x40):
        return None
    counts = bytes.fromhex(_knob(dev, "rgbw_cycles", "00" * 8))
    announced = int(_knob(dev, "rgbw_cycle_announce", len(counts)))
    return _cut(dev, 0x40, bytes([0x40, _result(dev, "cycle_read"), announced & 0xFF]) + counts)


@handles(0x2024, 0x41, types=RGBW)
def cycle_write(dev, req):
    return _write(dev, req, 2, "cycle_write", 1, _apply_cycles)


@handles(0x001A, 0x01, types=RGBW)
def run(dev, req):
    if len(req.data) < 2 or _silent(dev, 0x1A):
        return None
    _log(dev, req)
    return bytes(req.data[:2])
