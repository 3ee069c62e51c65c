"""Floor heaters of a simulated device: the set-point range, the status and
the floor-heating items of Panel Control.

Profile memory "floorheat": list of heaters by position (0 = the first,
addressed by the short forms); each a dict with unit, room, power, mode
(1 Normal, 2 Day, 3 Night, 4 Away, other values possible), setpoints (4,
one per mode), low, high. A Panel Control of power (20) or set point (24,
the set point of the current mode) changes the heater and is answered with
0xE3D9 carrying the type and value (prefixed with 35 in the numbered form).
"""

from .device import handles

OK = 0xF8
POWER, SETPOINT, HEAT2 = 20, 24, 35

DEFAULTS = {"unit": 0, "room": 22, "power": 0, "mode": 1, "setpoints": [20, 21, 18, 15], "low": 5, "high": 35}


def _heaters(dev):
    hs = dev.memory.setdefault("floorheat", [{}])
    for h in hs:
        for k, v in DEFAULTS.items():
            h.setdefault(k, list(v) if isinstance(v, list) else v)
    return hs


def _numbered(dev, req):
    hs = _heaters(dev)
    if not req.data:
        return hs[0], None
    n = req.data[0]
    return (hs[n] if n < len(hs) else None), n


def status_bytes(h):
    return bytes([h["unit"], h["room"] & 0xFF, h["power"], h["mode"]] + list(h["setpoints"]))


@handles(0xA13E)
def set_point_range(dev, req):
    h, n = _numbered(dev, req)
    if h is None:
        return None
    body = bytes([OK, h["low"], h["high"]])
    return body if n is None else bytes([n]) + body


@handles(0x1944)
def status(dev, req):
    h, n = _numbered(dev, req)
    if h is None:
        return None
    return status_bytes(h) if n is None else bytes([n]) + status_bytes(h)


def _apply(h, kind, value):
    if kind == POWER:
        h["power"] = value
    elif 1 <= h["mode"] <= 4:
        h["setpoints"][h["mode"] - 1] = value


def _short_control(dev, req):
    d = req.data
    if len(d) < 2:
        return None
    _apply(_heaters(dev)[0], d[0], d[1])
    return bytes(d[:2])


@handles(0xE3D8, selector=POWER)
def control_power(dev, req):
    return _short_control(dev, req)


@handles(0xE3D8, selector=SETPOINT)
def control_set_point(dev, req):
    return _short_control(dev, req)


@handles(0xE3D8, selector=HEAT2)
def control_heat2(dev, req):
    """Numbered form: 35, type, value. The heater is the second one (the
    panel's numbered form does not say which; a device with more heaters
    would need its own family module)."""
    d = req.data
    if len(d) < 3 or d[1] not in (POWER, SETPOINT):
        return None
    hs = _heaters(dev)
    _apply(hs[1] if len(hs) > 1 else hs[0], d[1], d[2])
    return bytes(d[:3])
