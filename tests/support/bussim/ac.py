"""Air conditioners of a simulated device: the thermostat operations (unit,
capabilities, set-point ranges, status, control with its answer) and the
VRF record of a gateway's indoor units.

Profile memory:
  "ac": list of ACs by position (0 = the first, addressed by the short
        forms); each a dict with unit, speeds (listed fan-speed codes),
        modes (listed mode codes), ranges (6 limits), tail (2 bytes),
        power, cool, mode, fan, room, heat, auto, dry, unused (3 bytes at
        record offsets 3, 6, 9). Missing keys take the defaults below.
  "vrf": dict by indoor-unit number (text) of power, mode, fan, setpoint,
        extra (2 bytes), room.
A control changes the AC's state (later reads see it) and is answered
with 0xE0EF; a VRF write changes the unit and is answered with 0xF8.
"""

from .device import handles

OK = 0xF8

AC_DEFAULTS = {"unit": 0, "speeds": [0, 1, 2, 3], "modes": [0, 1, 2, 3, 4],
               "ranges": [16, 30, 16, 30, 16, 30], "tail": [0, 0], "power": 0, "cool": 24,
               "mode": 0, "fan": 0, "room": 25, "heat": 22, "auto": 23, "dry": 24,
               "unused": [0, 0, 0]}
VRF_DEFAULTS = {"power": 0, "mode": 0, "fan": 0, "setpoint": 24, "extra": [0, 0], "room": 25}


def _acs(dev):
    acs = dev.memory.setdefault("ac", [{}])
    for ac in acs:
        for k, v in AC_DEFAULTS.items():
            ac.setdefault(k, list(v) if isinstance(v, list) else v)
    return acs


def _numbered(dev, req):
    """(ac dict, long form) of a numbered request, or (None, _) when the
    device has no such AC."""
    acs = _acs(dev)
    if not req.data:
        return acs[0], False
    n = req.data[0]
    return (acs[n] if n < len(acs) else None), True


def record(ac):
    """The 10-byte status record."""
    u = ac["unused"]
    return bytes([ac["power"], ac["cool"], (ac["mode"] << 4) | (ac["fan"] & 0x0F), u[0], ac["room"] & 0xFF,
                  ac["heat"], u[1], ac["auto"], ac["dry"], u[2]])


def _head(req, long_form):
    return bytes([OK, req.data[0]]) if long_form else b""


@handles(0xE120)
def unit(dev, req):
    return bytes([_acs(dev)[0]["unit"]])


@handles(0xE124)
def capabilities(dev, req):
    ac, long_form = _numbered(dev, req)
    if ac is None:
        return None
    if long_form:
        speeds = [1 if c in ac["speeds"] else 0 for c in range(4)]
        modes = [1 if c in ac["modes"] else 0 for c in range(5)]
        return _head(req, True) + bytes(speeds + modes)
    speeds = list(ac["speeds"])[:4]
    modes = list(ac["modes"])[:5]
    return (bytes([len(speeds)] + speeds).ljust(5, b"\0") + bytes([len(modes)] + modes))


@handles(0x1900)
def ranges(dev, req):
    ac, long_form = _numbered(dev, req)
    if ac is None:
        return None
    if long_form:
        return _head(req, True) + bytes(ac["ranges"]) + bytes(ac["tail"])
    return bytes(ac["ranges"]) + bytes([ac["unit"]]) + bytes(ac["tail"])


@handles(0xE0EC)
def status(dev, req):
    ac, long_form = _numbered(dev, req)
    if ac is None:
        return None
    return _head(req, long_form) + record(ac)


@handles(0xE0EE)
def control(dev, req):
    d = req.data
    if len(d) == 9:
        acs = _acs(dev)
        if d[0] >= len(acs):
            return None
        ac, body, head = acs[d[0]], d[1:], bytes([OK, d[0]])
    elif len(d) == 8:
        ac, body, head = _acs(dev)[0], d, bytes([OK])
    else:
        return None
    ac.update(power=body[0], cool=body[1], mode=body[2] >> 4, fan=body[2] & 0x0F, heat=body[4],
              auto=body[5], dry=body[6])
    dev.memory.setdefault("controls", []).append(bytes(d).hex())
    return {"op": 0xE0EF, "data": head + record(ac)}


def _vrf_unit(dev, n):
    units = dev.memory.setdefault("vrf", {})
    unit = units.get(str(n))
    if unit is None:
        return None
    for k, v in VRF_DEFAULTS.items():
        unit.setdefault(k, list(v) if isinstance(v, list) else v)
    return unit


@handles(0x201E, selector=0)
def vrf_read(dev, req):
    if len(req.data) < 3 or req.data[1] != 1:
        return None
    u = _vrf_unit(dev, req.data[2])
    if u is None:
        return None
    return bytes([0, 1, req.data[2], u["power"], u["mode"], u["fan"], u["setpoint"]] + list(u["extra"])
                 + [u["room"] & 0xFF])


@handles(0x201E, selector=1)
def vrf_write(dev, req):
    d = req.data
    if len(d) < 10 or d[1] != 1:
        return None
    u = _vrf_unit(dev, d[2])
    if u is None:
        return bytes(d[:3]) + bytes([0xF5])
    if dev.memory.get("vrf_refuse"):
        return bytes(d[:3]) + bytes([0xF5])
    u.update(power=d[3], mode=d[4], fan=d[5], setpoint=d[6])
    return bytes(d[:3]) + bytes([OK])
