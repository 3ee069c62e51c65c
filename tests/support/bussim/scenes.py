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
