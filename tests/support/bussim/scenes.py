"""Scenes of output modules (relay, dimmer and DMX modules, room control
units): running times and levels per area and scene, scene remarks, the
on-site run and the resume arrays. Writes change what later reads answer.

Profile memory:
  "scenes"              {"<area>:<scene>": {"time": seconds, "levels": hex}}
                        (missing: time 0 and "channels" zero levels)
  "channels"            number of level bytes of a scene never written (8)
  "scene_remarks"       {"<area>:<scene>": hex of the remark as kept}
  "silent_scenes"       ["<area>:<scene>", ...] whose scene read is not answered
  "silent_scene_remarks" the same for the remark read
  "silent_scene_writes" the same for the scene write and the remark write
  "resume_modes", "resume_scenes"
                        hex, one byte per area (0xF051 / 0xF055, written by
                        0xF053 / 0xF057)
  "writes"              list of "opcode:hex" texts of every write received
Result knobs (int, default 0xF8): "write_result:scene" (0x0008),
"write_result:onsite" (0xF074 and 0xF076).
"""

from .device import handles

OK = 0xF8


def _key(area, scene):
    return "%d:%d" % (area, scene)


def _log_write(dev, req):
    dev.memory.setdefault("writes", []).append("%04x:%s" % (req.op, bytes(req.data).hex()))


def _result(dev, name):
    return int(dev.memory.get("write_result:" + name, OK)) & 0xFF


def _silent(dev, name, area, scene):
    return _key(area, scene) in dev.memory.get(name, [])


@handles(0x0000)
def scene_read(dev, req):
    if len(req.data) < 2:
        return None
    area, scene = req.data[0], req.data[1]
    if _silent(dev, "silent_scenes", area, scene):
        return None
    record = dev.memory.get("scenes", {}).get(_key(area, scene))
    if record is None:
        seconds, levels = 0, bytes(int(dev.memory.get("channels", 8)))
    else:
        seconds, levels = int(record.get("time", 0)), bytes.fromhex(record.get("levels", ""))
    return bytes([area, scene, (seconds >> 8) & 0xFF, seconds & 0xFF]) + levels


@handles(0x0008)
def scene_write(dev, req):
    if len(req.data) < 4:
        return None
    area, scene = req.data[0], req.data[1]
    if _silent(dev, "silent_scene_writes", area, scene):
        return None
    _log_write(dev, req)
    result = _result(dev, "scene")
    if result == OK:
        scenes = dict(dev.memory.get("scenes", {}))
        scenes[_key(area, scene)] = {"time": (req.data[2] << 8) | req.data[3], "levels": bytes(req.data[4:]).hex()}
        dev.memory["scenes"] = scenes
    return bytes([result])


@handles(0xF024)
def scene_remark(dev, req):
    if len(req.data) < 2:
        return None
    area, scene = req.data[0], req.data[1]
    if _silent(dev, "silent_scene_remarks", area, scene):
        return None
    remark = bytes.fromhex(dev.memory.get("scene_remarks", {}).get(_key(area, scene), "00" * 20))
    return bytes([area, scene]) + remark


def _remark_write(dev, req, remarks_key, silent_key):
    """A remark write [area, number, 20 bytes]: kept under remarks_key."""
    if len(req.data) < 22:
        return None
    area, number = req.data[0], req.data[1]
    if _silent(dev, silent_key, area, number):
        return None
    _log_write(dev, req)
    remarks = dict(dev.memory.get(remarks_key, {}))
    remarks[_key(area, number)] = bytes(req.data[2:22]).hex()
    dev.memory[remarks_key] = remarks
    return bytes([area, number, OK])


@handles(0xF026)
def scene_remark_write(dev, req):
    return _remark_write(dev, req, "scene_remarks", "silent_scene_writes")


@handles(0xF074)
def on_site_run(dev, req):
    if len(req.data) < 2:
        return None
    _log_write(dev, req)
    return bytes([_result(dev, "onsite")])


@handles(0xF076)
def on_site_stop(dev, req):
    if len(req.data) < 2:
        return None
    _log_write(dev, req)
    return bytes([_result(dev, "onsite")])


@handles(0xF051)
def resume_modes(dev, req):
    return bytes.fromhex(dev.memory.get("resume_modes", ""))


@handles(0xF055)
def resume_scenes(dev, req):
    return bytes.fromhex(dev.memory.get("resume_scenes", ""))


@handles(0xF053)
def resume_modes_write(dev, req):
    _log_write(dev, req)
    dev.memory["resume_modes"] = bytes(req.data).hex()
    return bytes([OK])


@handles(0xF057)
def resume_scenes_write(dev, req):
    _log_write(dev, req)
    dev.memory["resume_scenes"] = bytes(req.data).hex()
    return bytes([OK])


# --- Sequence numbers of DMX controllers (0xF067, 0xF070, 0xF069, 0xF06B,
# 0xF072), sequence remarks (0xF028) and the sequence write (0x0018).
#
# Profile memory:
#   "sequence_numbers"   {"<area>": {"count": n, "flags": hex}}; the 0xF067
#                        reply carries the flag bytes exactly as kept (a
#                        shorter text gives a shorter reply)
#   "sequence_space"     remaining sequence space (0xF070), default 0
#   "sequence_remarks"   {"<area>:<sequence>": hex of the remark as kept}
#   "sequences"          {"<area>:<sequence>": {"mode", "steps", "repeats"}}
#                        as the sequence write left them
#   "silent_sequence_ops" ["f070", "f06b:9", ...]: requests of that operation
#                        (and number) not answered
# Result knobs (int, default 0xF8): "write_result:f069", "write_result:f06b",
# "write_result:f072", "write_result:sequence" (0x0018). A refused request
# changes nothing. Adding takes the area's next number (n + 1) from the space
# and marks it in use; deleting marks a number free; releasing gives the
# area's last number, when free, back to the space.


def _seq_silent(dev, op, number=None):
    listed = dev.memory.get("silent_sequence_ops", [])
    return ("%04x" % op) in listed or (number is not None and "%04x:%d" % (op, number) in listed)


def _seq_area(dev, area):
    record = dev.memory.get("sequence_numbers", {}).get(str(area), {})
    return int(record.get("count", 0)), bytearray.fromhex(record.get("flags", ""))


def _seq_store(dev, area, count, flags):
    numbers = dict(dev.memory.get("sequence_numbers", {}))
    numbers[str(area)] = {"count": count, "flags": bytes(flags).hex()}
    dev.memory["sequence_numbers"] = numbers


def _seq_flag(flags, number, value):
    index = (number - 1) // 8
    while len(flags) <= index:
        flags.append(0)
    if value:
        flags[index] |= 1 << ((number - 1) % 8)
    else:
        flags[index] &= ~(1 << ((number - 1) % 8)) & 0xFF


def _seq_in_use(flags, number):
    index = (number - 1) // 8
    return index < len(flags) and bool(flags[index] >> ((number - 1) % 8) & 1)


def _seq_change(dev, req, knob, allowed, apply):
    """0xF069, 0xF06B and 0xF072: the knob's result, 0xF5 when it is OK but
    allowed(count, flags, number) is not; with OK, apply(area, count, flags,
    number) changes the area. None when the request is not answered."""
    if len(req.data) < 2:
        return None
    area, number = req.data[0], req.data[1]
    if _seq_silent(dev, req.op, number):
        return None
    _log_write(dev, req)
    result = _result(dev, knob)
    count, flags = _seq_area(dev, area)
    if result == OK and not allowed(count, flags, number):
        result = 0xF5
    if result == OK:
        apply(area, count, flags, number)
    return bytes([result])


def _seq_space(dev):
    return int(dev.memory.get("sequence_space", 0))


@handles(0xF067)
def sequence_numbers(dev, req):
    if len(req.data) < 1 or _seq_silent(dev, req.op):
        return None
    count, flags = _seq_area(dev, req.data[0])
    return bytes([req.data[0], count]) + bytes(flags)


@handles(0xF070)
def sequence_space(dev, req):
    if _seq_silent(dev, req.op):
        return None
    return bytes([_seq_space(dev) & 0xFF])


@handles(0xF069)
def sequence_add(dev, req):
    def allowed(count, flags, number):
        return number == count + 1 and _seq_space(dev) >= 1

    def add(area, count, flags, number):
        _seq_flag(flags, number, True)
        _seq_store(dev, area, number, flags)
        dev.memory["sequence_space"] = _seq_space(dev) - 1

    return _seq_change(dev, req, "f069", allowed, add)


@handles(0xF06B)
def sequence_delete(dev, req):
    def allowed(count, flags, number):
        return 1 <= number <= count and _seq_in_use(flags, number)

    def delete(area, count, flags, number):
        _seq_flag(flags, number, False)
        _seq_store(dev, area, count, flags)

    return _seq_change(dev, req, "f06b", allowed, delete)


@handles(0xF072)
def sequence_release(dev, req):
    def allowed(count, flags, number):
        return number == count and not _seq_in_use(flags, number)

    def release(area, count, flags, number):
        del flags[(count - 1 + 7) // 8:]
        if count - 1 > 0 and (count - 1) % 8:
            flags[-1] &= (1 << ((count - 1) % 8)) - 1
        _seq_store(dev, area, count - 1, flags)
        dev.memory["sequence_space"] = _seq_space(dev) + 1

    return _seq_change(dev, req, "f072", allowed, release)


@handles(0xF028)
def sequence_remark(dev, req):
    if len(req.data) < 2:
        return None
    area, sequence = req.data[0], req.data[1]
    if _seq_silent(dev, req.op, sequence) or _silent(dev, "silent_sequence_remarks", area, sequence):
        return None
    remark = bytes.fromhex(dev.memory.get("sequence_remarks", {}).get(_key(area, sequence), "00" * 20))
    return bytes([area, sequence]) + remark


@handles(0x0018)
def sequence_write(dev, req):
    if len(req.data) < 5:
        return None
    area, sequence = req.data[0], req.data[1]
    if _seq_silent(dev, req.op, sequence) or _silent(dev, "silent_sequence_writes", area, sequence):
        return None
    _log_write(dev, req)
    result = _result(dev, "sequence")
    if result == OK:
        sequences = dict(dev.memory.get("sequences", {}))
        sequences[_key(area, sequence)] = {"mode": req.data[2], "steps": req.data[3], "repeats": req.data[4]}
        dev.memory["sequences"] = sequences
    return bytes([result])



# Sequences: information, steps, the remark write and the run requests (the
# remark read 0xF028 and the write 0x0018 are the handlers above, which also
# honour the knobs below).
#
# Profile memory:
#   "sequences"           {"<area>:<seq>": {"mode": m, "steps": n, "repeats": r}}
#                         (missing: zeros)
#   "steps"               {"<area>:<seq>:<step>": {"scene": s, "time": tenths}}
#                         (missing: zeros)
#   "sequence_remarks"    {"<area>:<seq>": hex of the remark as kept}
#   "silent_sequences", "silent_sequence_remarks"
#                         ["<area>:<seq>", ...] whose 0x0012 / 0xF028 is not answered
#   "silent_steps"        ["<area>:<seq>:<step>", ...] whose 0x0014 is not answered
#   "silent_sequence_writes" ["<area>:<seq>", ...]: 0x0018 and 0xF030 unanswered
#   "silent_step_writes"  ["<area>:<seq>:<step>", ...]: 0x0016 unanswered
#   "runs"                list of "<area>:<seq>" of every run request (0x001A)
# Result knobs (default 0xF8): "write_result:sequence" (0x0018),
# "write_result:step" (0x0016).

def _step_key(area, seq, step):
    return "%d:%d:%d" % (area, seq, step)


@handles(0x0012)
def sequence_read(dev, req):
    if len(req.data) < 2:
        return None
    area, seq = req.data[0], req.data[1]
    if _silent(dev, "silent_sequences", area, seq):
        return None
    record = dev.memory.get("sequences", {}).get(_key(area, seq), {})
    return bytes([area, seq, int(record.get("mode", 0)) & 0xFF, int(record.get("steps", 0)) & 0xFF,
                  int(record.get("repeats", 0)) & 0xFF])


@handles(0x0014)
def step_read(dev, req):
    if len(req.data) < 3:
        return None
    area, seq, step = req.data[0], req.data[1], req.data[2]
    if _step_key(area, seq, step) in dev.memory.get("silent_steps", []):
        return None
    record = dev.memory.get("steps", {}).get(_step_key(area, seq, step), {})
    time = int(record.get("time", 0)) & 0xFFFF
    return bytes([area, seq, step, int(record.get("scene", 0)) & 0xFF, time >> 8, time & 0xFF])


@handles(0x0016)
def step_write(dev, req):
    if len(req.data) < 6:
        return None
    area, seq, step = req.data[0], req.data[1], req.data[2]
    if _step_key(area, seq, step) in dev.memory.get("silent_step_writes", []):
        return None
    _log_write(dev, req)
    result = _result(dev, "step")
    if result == OK:
        steps = dict(dev.memory.get("steps", {}))
        steps[_step_key(area, seq, step)] = {"scene": req.data[3], "time": (req.data[4] << 8) | req.data[5]}
        dev.memory["steps"] = steps
    return bytes([result])


@handles(0x001A)
def sequence_run(dev, req):
    if len(req.data) < 2:
        return None
    dev.memory.setdefault("runs", []).append(_key(req.data[0], req.data[1]))
    return bytes([OK])


@handles(0xF030)
def sequence_remark_write(dev, req):
    return _remark_write(dev, req, "sequence_remarks", "silent_sequence_writes")
