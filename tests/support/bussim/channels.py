"""Areas and channels of output modules (relay, dimmer and DMX modules, room
control units): area and channel remarks, the channel-to-area table and the
per-channel setting arrays. Writes change what later reads answer.

Profile memory (hex texts of bytes unless said):
  "sysconfig"             the system configuration reply (0x0004, answered by
                          the general module): 4 bytes, the number of areas,
                          then the area of every channel; 0x0006 rewrites it
  "area_remarks"          list of hex texts, the remark bytes of area 1, 2 ...
                          as the module sends them (missing: 20 zeros)
  "channel_remarks"       the same for the channels
  "silent_area_remarks"   list of ints: areas whose remark read is not answered
  "silent_channel_remarks" list of ints: the same for channels
  "load_types"            one byte per channel (0xF012, written by 0xF014)
  "lowest_limits", "highest_limits"
                          one byte per channel (0xF016 selector 0 / 1,
                          written by 0xF018)
  "switch_on"             the delay bytes as sent (0xF04D, written by 0xF04F;
                          one or two bytes per channel)
  "protection"            one byte per channel (0xF03F, written by 0xF041)
  "writes"                list of "opcode:hex" texts of every write received
Result knobs (int, default 0xF8): "write_result:<name>" for the write of
area_setup, load_types, limits, switch_on, protection, release.
"""

from .device import handles

OK = 0xF8


def _remark(dev, key, index, default=b"\0" * 20):
    remarks = dev.memory.get(key, [])
    if 1 <= index <= len(remarks):
        return bytes.fromhex(remarks[index - 1])
    return default


def _store_remark(dev, key, index, data):
    remarks = list(dev.memory.get(key, []))
    while len(remarks) < index:
        remarks.append((b"\0" * 20).hex())
    remarks[index - 1] = bytes(data).hex()
    dev.memory[key] = remarks


def _log_write(dev, req):
    dev.memory.setdefault("writes", []).append("%04x:%s" % (req.op, bytes(req.data).hex()))


def _result(dev, name):
    return int(dev.memory.get("write_result:" + name, OK)) & 0xFF


def _array(dev, name):
    return bytes.fromhex(dev.memory.get(name, ""))


# ---- remarks -----------------------------------------------------------

@handles(0xF00A)
def area_remark(dev, req):
    if not req.data:
        return None
    area = req.data[0]
    if area in dev.memory.get("silent_area_remarks", []):
        return None
    return bytes([area]) + _remark(dev, "area_remarks", area)


@handles(0xF00C)
def area_remark_write(dev, req):
    if len(req.data) < 21:
        return None
    _log_write(dev, req)
    _store_remark(dev, "area_remarks", req.data[0], req.data[1:21])
    return bytes([req.data[0], OK])


@handles(0xF00E)
def channel_remark(dev, req):
    if not req.data:
        return None
    channel = req.data[0]
    if channel in dev.memory.get("silent_channel_remarks", []):
        return None
    return bytes([channel]) + _remark(dev, "channel_remarks", channel)


@handles(0xF010)
def channel_remark_write(dev, req):
    if len(req.data) < 21:
        return None
    _log_write(dev, req)
    _store_remark(dev, "channel_remarks", req.data[0], req.data[1:21])
    return bytes([req.data[0], OK])


# ---- channel-to-area table ----------------------------------------------

@handles(0x0006)
def area_setup(dev, req):
    if len(req.data) < 3:
        return None
    _log_write(dev, req)
    result = _result(dev, "area_setup")
    if result == OK:
        head = bytes.fromhex(dev.memory.get("sysconfig", "00000000"))[:4].ljust(4, b"\0")
        dev.memory["sysconfig"] = (head + bytes(req.data[2:])).hex()
    return bytes([result])


# ---- per-channel settings ------------------------------------------------

def _write_array(dev, req, name, result_name, data):
    _log_write(dev, req)
    result = _result(dev, result_name)
    if result == OK:
        dev.memory[name] = bytes(data).hex()
    return result


@handles(0xF012)
def load_types(dev, req):
    return _array(dev, "load_types")


@handles(0xF014)
def load_types_write(dev, req):
    return bytes([_write_array(dev, req, "load_types", "load_types", req.data)])


@handles(0xF016)
def limits(dev, req):
    if not req.data:
        return None
    name = "lowest_limits" if req.data[0] == 0 else "highest_limits"
    return bytes([req.data[0]]) + _array(dev, name)


@handles(0xF018)
def limits_write(dev, req):
    if not req.data:
        return None
    name = "lowest_limits" if req.data[0] == 0 else "highest_limits"
    return bytes([req.data[0], _write_array(dev, req, name, "limits", req.data[1:])])


@handles(0xF04D)
def switch_on(dev, req):
    return _array(dev, "switch_on")


@handles(0xF04F)
def switch_on_write(dev, req):
    return bytes([_write_array(dev, req, "switch_on", "switch_on", req.data)])


@handles(0xF03F)
def protection(dev, req):
    return _array(dev, "protection")


@handles(0xF041)
def protection_write(dev, req):
    return bytes([_write_array(dev, req, "protection", "protection", req.data)])


# ---- automatic release (0x2024 selectors 0x0C / 0x0D) --------------------
# memory "release_enable", "release_codes": one byte per channel; "result:release"
# the read's result byte, "write_result:release" the write's.

@handles(0x2024, 0x0C)
def release_read(dev, req):
    result = int(dev.memory.get("result:release", OK)) & 0xFF
    if result != OK:
        return bytes([0x0C, result])
    enable = _array(dev, "release_enable")
    codes = _array(dev, "release_codes")
    return bytes([0x0C, OK, len(enable)]) + enable + codes


@handles(0x2024, 0x0D)
def release_write(dev, req):
    if len(req.data) < 2 or len(req.data) < 2 + 2 * req.data[1]:
        return None
    _log_write(dev, req)
    n = req.data[1]
    result = _result(dev, "release")
    if result == OK:
        dev.memory["release_enable"] = bytes(req.data[2:2 + n]).hex()
        dev.memory["release_codes"] = bytes(req.data[2 + n:2 + 2 * n]).hex()
    return bytes([0x0D, result])


# ---- DMX patch (0xF059 read, 0xF05B write) ---------------------------------
# memory "patch": 512 bytes (default dimmers 1-48 on channels 1-48);
# "silent_patch_blocks": blocks whose read is not answered;
# "fail_patch_blocks": blocks whose write is answered 0xF5.

def _patch(dev):
    if "patch" not in dev.memory:
        dev.memory["patch"] = (bytes(range(1, 49)) + bytes(512 - 48)).hex()
    return bytearray.fromhex(dev.memory["patch"])


@handles(0xF059)
def patch_read(dev, req):
    if len(req.data) < 2 or req.data[1] > 7:
        return None
    block = req.data[1]
    if block in dev.memory.get("silent_patch_blocks", []):
        return None
    return bytes([block]) + bytes(_patch(dev)[block * 64:block * 64 + 64])


@handles(0xF05B)
def patch_write(dev, req):
    if len(req.data) < 65 or req.data[0] > 7:
        return None
    _log_write(dev, req)
    block = req.data[0]
    if block in dev.memory.get("fail_patch_blocks", []):
        return bytes([0xF5, block])
    patch = _patch(dev)
    patch[block * 64:block * 64 + 64] = bytes(req.data[1:65])
    dev.memory["patch"] = bytes(patch).hex()
    return bytes([OK, block])


# ---- load test (0x0033 lamp list, 0x0031 channel control, 0xF065) --------
# memory "lamps": one status byte per channel (0x0031 sets a channel's level
# and answers 0x0032: channel, result, level); "levels": every 0x0031 level
# received, as "channel:level" texts.

@handles(0x0033)
def lamp_list(dev, req):
    lamps = _array(dev, "lamps")
    return bytes([len(lamps)]) + lamps


@handles(0x0031)
def channel_control(dev, req):
    if len(req.data) < 2:
        return None
    channel, level = req.data[0], req.data[1]
    dev.memory.setdefault("levels", []).append("%d:%d" % (channel, level))
    lamps = bytearray(_array(dev, "lamps"))
    if 1 <= channel <= len(lamps):
        lamps[channel - 1] = level
        dev.memory["lamps"] = bytes(lamps).hex()
    return {"op": 0x0032, "data": bytes([channel, OK, level])}


@handles(0xF065)
def test_start(dev, req):
    dev.memory["test_started"] = int(dev.memory.get("test_started", 0)) + 1
    return bytes([OK])
