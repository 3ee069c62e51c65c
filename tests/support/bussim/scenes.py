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


@handles(0xF026)
def scene_remark_write(dev, req):
    if len(req.data) < 22:
        return None
    area, scene = req.data[0], req.data[1]
    if _silent(dev, "silent_scene_writes", area, scene):
        return None
    _log_write(dev, req)
    remarks = dict(dev.memory.get("scene_remarks", {}))
    remarks[_key(area, scene)] = bytes(req.data[2:22]).hex()
    dev.memory["scene_remarks"] = remarks
    return bytes([area, scene, OK])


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


# Sequences: information, steps, remarks and the run requests.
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


@handles(0x0018)
def sequence_write(dev, req):
    if len(req.data) < 5:
        return None
    area, seq = req.data[0], req.data[1]
    if _silent(dev, "silent_sequence_writes", area, seq):
        return None
    _log_write(dev, req)
    result = _result(dev, "sequence")
    if result == OK:
        sequences = dict(dev.memory.get("sequences", {}))
        sequences[_key(area, seq)] = {"mode": req.data[2], "steps": req.data[3], "repeats": req.data[4]}
        dev.memory["sequences"] = sequences
    return bytes([result])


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


@handles(0xF028)
def sequence_remark(dev, req):
    if len(req.data) < 2:
        return None
    area, seq = req.data[0], req.data[1]
    if _silent(dev, "silent_sequence_remarks", area, seq):
        return None
    remark = bytes.fromhex(dev.memory.get("sequence_remarks", {}).get(_key(area, seq), "00" * 20))
    return bytes([area, seq]) + remark


@handles(0xF030)
def sequence_remark_write(dev, req):
    if len(req.data) < 22:
        return None
    area, seq = req.data[0], req.data[1]
    if _silent(dev, "silent_sequence_writes", area, seq):
        return None
    _log_write(dev, req)
    remarks = dict(dev.memory.get("sequence_remarks", {}))
    remarks[_key(area, seq)] = bytes(req.data[2:22]).hex()
    dev.memory["sequence_remarks"] = remarks
    return bytes([area, seq, OK])
