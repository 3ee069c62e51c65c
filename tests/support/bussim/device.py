"""A simulated device: a profile plus handlers registered by operation code."""

HANDLERS = {}
CONTROLS = {}


TYPED_HANDLERS = {}


def handles(op, selector=None, types=None):
    """Registers fn(device, frame) for requests with this operation code (and,
    when given, this first data byte). fn returns the reply data (bytes), a
    list of reply data (several frames), None for no answer, or a dict
    {"op": code, "data": bytes} for a reply with another operation code.
    With types (device types), the handler serves only those devices, so two
    families may answer one operation on devices of their own."""
    def register(fn):
        key = (op, selector)
        if types is None:
            known = HANDLERS.get(key)
            if known is None and key in TYPED_HANDLERS:
                known = TYPED_HANDLERS[key][0][1]
            if known is not None and known.__module__ != fn.__module__:
                raise ValueError("op 0x%04X selector %r is already answered by %s"
                                 % (op, selector, known.__module__))
            HANDLERS[key] = fn
            return fn
        kinds = frozenset(types)
        known = HANDLERS.get(key)
        if known is not None and known.__module__ != fn.__module__:
            raise ValueError("op 0x%04X selector %r is already answered by %s"
                             % (op, selector, known.__module__))
        for other_types, other in TYPED_HANDLERS.get(key, []):
            if other_types & kinds and other.__module__ != fn.__module__:
                raise ValueError("op 0x%04X selector %r is already answered by %s for these types"
                                 % (op, selector, other.__module__))
        TYPED_HANDLERS.setdefault(key, []).append((kinds, fn))
        return fn
    return register


RAW_HANDLERS = {}


def handles_raw(op, command=None):
    """Registers fn(device, raw, port) for raw CC CC frames with this
    operation code (bytes 4-5) and, when given, this command byte (byte 7).
    port is "main" for the bus port and "aux" for the simulator's second UDP
    port. fn returns the whole answer datagram (bytes), a list of them (an
    item may be (delay ms, bytes)), or None when the frame is not for this
    device."""
    def register(fn):
        known = RAW_HANDLERS.get((op, command))
        if known is not None and known.__module__ != fn.__module__:
            raise ValueError("raw op 0x%04X command %r is already answered by %s"
                             % (op, command, known.__module__))
        RAW_HANDLERS[(op, command)] = fn
        return fn
    return register


def control(name):
    """Registers fn(bus, cmd) as the control command {"cmd": name, ...} of a
    family module (e.g. a report pushed on command); fn returns the reply."""
    def register(fn):
        known = CONTROLS.get(name)
        if known is not None and known.__module__ != fn.__module__:
            raise ValueError("control %r is already served by %s" % (name, known.__module__))
        CONTROLS[name] = fn
        return fn
    return register


LONG_HANDLERS = {}


def handles_long(op):
    """Registers fn(device, frame) for long BB BB frames with this operation
    code addressed to the device (frame: parse_long's LongFrame). fn returns
    the whole answer datagrams (bytes or a list of them), or None."""
    def register(fn):
        known = LONG_HANDLERS.get(op)
        if known is not None and known.__module__ != fn.__module__:
            raise ValueError("long op 0x%04X is already answered by %s" % (op, known.__module__))
        LONG_HANDLERS[op] = fn
        return fn
    return register


def find_long_handler(op):
    return LONG_HANDLERS.get(op)


def find_raw_handler(op, command):
    return RAW_HANDLERS.get((op, command)) or RAW_HANDLERS.get((op, None))


def find_handler(op, data, device_type=None):
    keys = [(op, data[0])] if data else []
    keys.append((op, None))
    for key in keys:
        if key in HANDLERS:
            return HANDLERS[key]
        for kinds, fn in TYPED_HANDLERS.get(key, []):
            if device_type in kinds:
                return fn
    return None


def _bytes_of(value, n=None, fill=b"\0"):
    if isinstance(value, str):
        try:
            b = bytes.fromhex(value.replace("-", "").replace(":", ""))
        except ValueError:
            b = value.encode()
    else:
        b = bytes(value)
    return b if n is None else b[:n].ljust(n, fill)


class Device:
    """subnet, device, type, firmware (text), remark (text or 20 raw bytes as
    {"hex": ...}), mac (8 bytes hex), memory (free state of family modules)."""

    def __init__(self, subnet, device, type=0x0001, firmware="VOQ V1.00", remark="",
                 mac="0102030405060708", memory=None, ops=None, **extra):
        self.subnet = subnet
        self.device = device
        self.type = type
        self.firmware = firmware.encode() if isinstance(firmware, str) else bytes(firmware)
        if isinstance(remark, dict):
            self.remark = bytes.fromhex(remark["hex"])[:20].ljust(20, b"\0")
        else:
            self.remark = remark.encode()[:20].ljust(20, b"\0")
        self.mac = _bytes_of(mac, 8)
        self.memory = dict(memory or {})
        self.ops = set(ops) if ops else None    # None: every registered op
        self.extra = extra
        self.faults = {}
        self.requests = 0

    @classmethod
    def from_profile(cls, p):
        p = dict(p)
        if isinstance(p.get("firmware_hex"), str):
            p["firmware"] = bytes.fromhex(p.pop("firmware_hex"))
        return cls(**p)

    def address(self):
        return (self.subnet, self.device)

    def answers(self, frame):
        if (frame.dst_sub, frame.dst_dev) == (255, 255):
            return True
        return (frame.dst_sub, frame.dst_dev) == self.address()

    def handle(self, frame):
        """The reply frames' (op, data) for a request, without faults."""
        if self.ops is not None and frame.op not in self.ops:
            return []
        fn = find_handler(frame.op, frame.data, self.type)
        if fn is None:
            fn = self._profile_handler(frame.op)
        if fn is None:
            return []
        out = fn(self, frame)
        if out is None:
            return []
        if not isinstance(out, list):
            out = [out]
        replies = []
        for item in out:
            if isinstance(item, dict):
                replies.append((item.get("op", frame.op + 1), bytes(item.get("data", b""))))
            else:
                replies.append((frame.op + 1, bytes(item)))
        return replies

    def _profile_handler(self, op):
        """Answers a profile declares without a module: "replies" maps an
        operation code (text, e.g. "0x1234") to fixed reply data (hex);
        "echo_ops" lists codes answered with the request's data followed by
        memory["op:<code>"] (hex)."""
        for key, data in self.extra.get("replies", {}).items():
            if int(key, 0) == op:
                return lambda dev, req, d=data: bytes.fromhex(d)
        if op in self.extra.get("echo_ops", ()):
            return lambda dev, req: bytes(req.data) + bytes.fromhex(dev.memory.get("op:%d" % op, ""))
        return None

    def state(self):
        return {"subnet": self.subnet, "device": self.device, "type": self.type,
                "firmware": self.firmware.hex(), "remark": self.remark.hex(),
                "mac": self.mac.hex(), "requests": self.requests,
                "memory": {k: (v.hex() if isinstance(v, (bytes, bytearray)) else v)
                           for k, v in self.memory.items()}}
