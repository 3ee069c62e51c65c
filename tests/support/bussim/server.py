"""Transport of the simulated bus: UDP on loopback (address reuse), a TCP
relay stand-in, fault knobs, a frame log and the JSON-lines control."""

import heapq
import json
import selectors
import socket
import threading
import time
import traceback

from .device import CONTROLS, Device, find_long_handler, find_raw_handler
from .frames import build_standard, crc, parse_long, parse_standard, stream_frame_size

# Fault knobs, per device: delay_ms (every answer late), drop_first (k requests
# unanswered), silent, wrong_device_first (the answer first comes from
# device + 1), wrong_echo (data byte 0 changed), bad_crc, echo_request (the
# request itself is sent back first), double (each answer twice, back to
# back), follow_ms (after a decoy, the right answer comes this much later;
# below 0: it never comes), fail_result (data byte 0 becomes 0xF5),
# short_reply (the datagram loses its last 3 bytes, so the length byte points
# past it), not_to_tool (addressed to device + 1 of the asker),
# late_duplicate_ms (the answer is sent again this much later).
# Fault knobs, per device (set with {"cmd": "faults", ...}); counters count
# down with each request they act on. "ops" limits them to some operation codes.
FAULT_KNOBS = ("delay_ms", "drop_first", "wrong_device_first", "wrong_echo", "bad_crc",
               "echo_request", "double", "silent", "follow_ms", "fail_result", "short_reply",
               "not_to_tool", "late_duplicate_ms", "ops")


class Bus:
    def __init__(self, host="127.0.0.1", udp_port=0, tcp_port=0, devices=()):
        self.host = host
        self.devices = [d if isinstance(d, Device) else Device.from_profile(d) for d in devices]
        self.lock = threading.RLock()
        self.log = []
        self.timers = []            # heap of (due, seq, fn)
        self.seq = 0
        self.tcp_opts = {"coalesce": 1, "split": 0, "gap_ms": 30}
        self.tcp_pending = []       # replies held for coalescing
        self.last_peer = None
        self.clients = []
        self.sel = selectors.DefaultSelector()
        self.udp = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        if udp_port:
            # Sharing a fixed bus port (6000) with the tool; a port the
            # system picks must stay this simulator's alone.
            self.udp.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.udp.setsockopt(socket.SOL_SOCKET, socket.SO_BROADCAST, 1)
        self.udp.bind((host, udp_port))
        self.sel.register(self.udp, selectors.EVENT_READ, self._on_udp)
        # A second UDP port: raw uploads that the tool sends to another port
        # than the bus port (a gateway's firmware port) come here.
        self.udp2 = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        self.udp2.bind((host, 0))
        self.sel.register(self.udp2, selectors.EVENT_READ, self._on_udp2)
        self.tcp = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.tcp.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.tcp.bind((host, tcp_port))
        self.tcp.listen(4)
        self.sel.register(self.tcp, selectors.EVENT_READ, self._on_accept)
        self.running = True
        self.thread = threading.Thread(target=self._loop, daemon=True)

    @property
    def udp_port(self):
        return self.udp.getsockname()[1]

    @property
    def udp2_port(self):
        return self.udp2.getsockname()[1]

    @property
    def tcp_port(self):
        return self.tcp.getsockname()[1]

    def start(self):
        self.thread.start()
        return self

    def stop(self):
        self.running = False
        self.thread.join(2)
        for s in [self.udp, self.udp2, self.tcp] + [c["sock"] for c in self.clients]:
            s.close()

    # -- scheduling -----------------------------------------------------
    def later(self, delay_ms, fn):
        with self.lock:
            self.seq += 1
            heapq.heappush(self.timers, (time.monotonic() + delay_ms / 1000.0, self.seq, fn))

    def _loop(self):
        while self.running:
            with self.lock:
                now = time.monotonic()
                due = []
                while self.timers and self.timers[0][0] <= now:
                    due.append(heapq.heappop(self.timers)[2])
                wait = min(0.05, self.timers[0][0] - now) if self.timers else 0.05
            for fn in due:
                fn()
            for key, _ in self.sel.select(max(0.0, wait)):
                try:
                    key.data(key.fileobj)
                except Exception:      # one bad event never ends the simulator
                    traceback.print_exc()

    # -- transport ------------------------------------------------------
    def _record(self, direction, transport, data, peer=None):
        with self.lock:
            self.log.append({"dir": direction, "via": transport, "hex": bytes(data).hex(),
                             "peer": list(peer) if peer else None, "t": time.monotonic()})

    def _on_udp(self, sock):
        try:
            data, peer = sock.recvfrom(65536)
        except OSError:
            return
        self._record("in", "udp", data, peer)
        self.last_peer = ("udp", peer)
        self._dispatch(data, lambda out: self._send_udp(out, peer))

    def _on_udp2(self, sock):
        try:
            data, peer = sock.recvfrom(65536)
        except OSError:
            return
        self._record("in", "udp2", data, peer)
        self.last_peer = ("udp", peer)
        self._dispatch_raw(data, "aux", lambda out: self._send_udp(out, peer))

    def _send_udp(self, data, peer):
        self._record("out", "udp", data, peer)
        try:
            self.udp.sendto(data, peer)
        except OSError:
            pass

    def _on_accept(self, sock):
        conn, peer = sock.accept()
        conn.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        client = {"sock": conn, "buf": b"", "peer": peer}
        # Under the lock: a "drop_tcp" from the control thread sees the
        # client either not yet at all or registered in full.
        with self.lock:
            self.clients.append(client)
            self.last_peer = ("tcp", client)
            self.sel.register(conn, selectors.EVENT_READ, lambda s, c=client: self._on_tcp(c))

    def _on_tcp(self, client):
        try:
            chunk = client["sock"].recv(65536)
        except OSError:
            chunk = b""
        if not chunk:
            self._drop_client(client)
            return
        client["buf"] += chunk
        while True:
            n = stream_frame_size(client["buf"])
            if n < 0:
                client["buf"] = client["buf"][1:]
                continue
            if n == 0 or len(client["buf"]) < n:
                break
            frame, client["buf"] = client["buf"][:n], client["buf"][n:]
            self._record("in", "tcp", frame, client["peer"])
            self._dispatch(frame, lambda out, c=client: self._send_tcp(out, c))

    def _drop_client(self, client):
        try:
            self.sel.unregister(client["sock"])
        except (KeyError, ValueError):
            pass
        client["sock"].close()
        if client in self.clients:
            self.clients.remove(client)

    def _send_tcp(self, data, client):
        with self.lock:
            self.tcp_pending.append(data)
            if len(self.tcp_pending) < self.tcp_opts["coalesce"]:
                return
            joined, self.tcp_pending = b"".join(self.tcp_pending), []
        self._record("out", "tcp", joined, client["peer"])
        split = self.tcp_opts["split"]
        if split <= 0:
            self._write(client, joined)
            return
        pieces = [joined[i:i + split] for i in range(0, len(joined), split)]
        self._write(client, pieces[0])
        for k, piece in enumerate(pieces[1:], 1):
            self.later(self.tcp_opts["gap_ms"] * k, lambda p=piece: self._write(client, p))

    def _write(self, client, data):
        try:
            client["sock"].sendall(data)
        except OSError:
            pass

    def send_to_tool(self, data):
        if not self.last_peer:
            return False
        kind, target = self.last_peer
        if kind == "udp":
            self._send_udp(data, target)
        else:
            self._send_tcp(data, target)
        return True

    # -- requests -------------------------------------------------------
    def _take(self, faults, key):
        n = faults.get(key, 0)
        if isinstance(n, bool):
            return n
        if n > 0:
            faults[key] = n - 1
            return True
        return False

    def _applies(self, dev, op):
        """Counts the request; true when the device's knobs act on this op."""
        dev.requests += 1
        return not dev.faults.get("ops") or op in dev.faults["ops"]

    def _muted(self, dev, applies):
        return applies and (dev.faults.get("silent") or self._take(dev.faults, "drop_first"))

    def _call(self, fn, dev, frame):
        try:
            return fn(dev, frame)
        except Exception as e:  # a broken handler must not stop the bus
            self.log.append({"dir": "error", "via": "handler", "hex": "", "error": repr(e),
                             "peer": None, "t": time.monotonic()})
            return None

    def _dispatch_long(self, data, reply):
        """Long BB BB frames with a correct CRC go to the long handler of
        their operation, for each device they are addressed to. The silent,
        drop_first and delay_ms knobs apply (limited by "ops")."""
        frame = parse_long(data)
        if frame is None:
            return
        fn = find_long_handler(frame.op)
        if fn is None:
            return
        for dev in list(self.devices):
            if (frame.dst_sub, frame.dst_dev) not in ((255, 255), dev.address()):
                continue
            with self.lock:
                applies = self._applies(dev, frame.op)
                if self._muted(dev, applies):
                    continue
                answers = self._call(fn, dev, frame)
                if not answers:
                    continue
                faults = dev.faults
                if not isinstance(answers, list):
                    answers = [answers]
                delay = faults.get("delay_ms", 0) if applies else 0
            for x in answers:
                if delay:
                    self.later(delay, lambda x=x: reply(x))
                else:
                    reply(x)

    def _dispatch_raw(self, data, port, reply):
        """Raw CC CC frames: a whole frame with a correct CRC goes to the raw
        handler of its operation (and command byte); each device may answer.
        The silent, drop_first and delay_ms knobs apply (limited by "ops").
        True when the datagram was a raw frame."""
        if bytes(data[:2]) == b"\xCC\xCC":
            if len(data) < 9:
                return True
            length = int.from_bytes(data[2:4], "big")
            if length < 9 or length > len(data) or crc(data[:length - 2]) != int.from_bytes(data[length - 2:length], "big"):
                return True
            op = int.from_bytes(data[4:6], "big")
            fn = find_raw_handler(op, data[7] if length > 9 else None)
            frame = bytes(data[:length])
        else:
            return False
        if fn is None:
            return True
        for dev in list(self.devices):
            with self.lock:
                faults = dev.faults
                applies = not faults.get("ops") or op in faults["ops"]
                try:
                    answers = fn(dev, frame, port)
                except Exception as e:  # a broken handler must not stop the bus
                    self.log.append({"dir": "error", "via": "handler", "hex": "", "error": repr(e),
                                     "peer": None, "t": time.monotonic()})
                    answers = None
                if answers is None:
                    continue
                dev.requests += 1
                if applies and (faults.get("silent") or self._take(faults, "drop_first")):
                    continue
                if not isinstance(answers, list):
                    answers = [answers]
                delay = faults.get("delay_ms", 0) if applies else 0
            for x in answers:
                extra, x = (x[0], x[1]) if isinstance(x, tuple) else (0, x)
                if delay + extra:
                    self.later(delay + extra, lambda x=x: reply(x))
                else:
                    reply(x)
        return True

    def _dispatch(self, data, reply):
        if bytes(data[14:16]) == b"\xBB\xBB":
            self._dispatch_long(data, reply)
            return
        if self._dispatch_raw(data, "main", reply):
            return
        frame = parse_standard(data)
        if frame is None or not frame.crc_ok:
            return
        for dev in list(self.devices):
            if not dev.answers(frame):
                continue
            with self.lock:
                dev.requests += 1
                faults = dev.faults
                applies = not faults.get("ops") or frame.op in faults["ops"]
                if applies and (faults.get("silent") or self._take(faults, "drop_first")):
                    continue
                try:
                    answers = dev.handle(frame)
                except Exception as e:  # a broken handler must not stop the bus
                    self.log.append({"dir": "error", "via": "handler", "hex": "", "error": repr(e),
                                     "peer": None, "t": time.monotonic()})
                    answers = []
                if not answers:
                    continue
                out = []            # (extra delay, frame)
                follow = faults.get("follow_ms", 0) if applies else 0
                if applies and self._take(faults, "echo_request"):
                    out.append((0, bytes(data)))
                for op, payload in answers:
                    decoy = False
                    if applies and self._take(faults, "wrong_device_first"):
                        out.append((0, build_standard(dev.subnet, (dev.device + 1) & 0xFF, dev.type, op,
                                                      frame.src_sub, frame.src_dev, payload)))
                        decoy = True
                    if applies and self._take(faults, "wrong_echo") and payload:
                        wrong = bytes([payload[0] ^ 0xFF]) + payload[1:]
                        out.append((0, build_standard(dev.subnet, dev.device, dev.type, op,
                                                      frame.src_sub, frame.src_dev, wrong)))
                        decoy = True
                    if applies and self._take(faults, "fail_result"):
                        payload = b"\xF5" + payload[1:]
                    to_dev = frame.src_dev
                    if applies and self._take(faults, "not_to_tool"):
                        to_dev = (to_dev + 1) & 0xFF
                    f = build_standard(dev.subnet, dev.device, dev.type, op, frame.src_sub, to_dev, payload)
                    if applies and self._take(faults, "bad_crc"):
                        f = f[:-1] + bytes([f[-1] ^ 0x5A])
                    if applies and self._take(faults, "short_reply"):
                        f = f[:-3]
                    late = faults.get("late_duplicate_ms", 0) if applies else 0
                    if late:
                        out.append((late, f))
                    if decoy and follow < 0:
                        continue
                    out.append((follow if decoy else 0, f))
                    if applies and faults.get("double"):
                        out.append((follow if decoy else 0, f))
                delay = faults.get("delay_ms", 0) if applies else 0
            for extra, x in out:
                if delay + extra:
                    self.later(delay + extra, lambda x=x: reply(x))
                else:
                    reply(x)

    # -- control --------------------------------------------------------
    def find(self, addr):
        for d in self.devices:
            if [d.subnet, d.device] == list(addr):
                return d
        return None

    def command(self, cmd):
        c = cmd.get("cmd")
        if c == "settle":
            # Returns once every delayed answer has gone out (at most 10 s).
            end = time.monotonic() + 10
            while time.monotonic() < end:
                with self.lock:
                    if not self.timers:
                        return {"ok": True}
                time.sleep(0.005)
            return {"ok": False, "error": "answers still pending"}
        with self.lock:
            if c == "ping":
                return {"ok": True}
            if c == "add":
                self.devices.append(Device.from_profile(cmd["profile"]))
                return {"ok": True}
            if c == "faults":
                targets = self.devices if cmd.get("device") in (None, "all") else [self.find(cmd["device"])]
                for d in targets:
                    if d is None:
                        return {"ok": False, "error": "no such device"}
                    d.faults = {k: v for k, v in cmd.get("faults", {}).items() if k in FAULT_KNOBS}
                return {"ok": True}
            if c == "state":
                d = self.find(cmd["device"])
                return {"ok": d is not None, "state": d.state() if d else None}
            if c == "set":
                d = self.find(cmd["device"])
                if d is None:
                    return {"ok": False, "error": "no such device"}
                for k, v in cmd.get("values", {}).items():
                    if k == "memory":
                        d.memory.update(v)
                    elif k in ("firmware", "remark", "mac") and isinstance(v, dict):
                        setattr(d, k, bytes.fromhex(v["hex"]))
                    elif k in ("firmware", "remark"):
                        setattr(d, k, v.encode())
                    else:
                        setattr(d, k, v)
                return {"ok": True}
            if c == "log":
                return {"ok": True, "log": list(self.log)}
            if c == "clearlog":
                self.log.clear()
                return {"ok": True}
            if c == "tcp":
                for k in ("coalesce", "split", "gap_ms"):
                    if k in cmd:
                        self.tcp_opts[k] = int(cmd[k])
                return {"ok": True}
            if c == "drop_tcp":
                dropped = list(self.clients)
                for client in dropped:
                    self._drop_client(client)
                return {"ok": True, "dropped": len(dropped)}
        if c == "push":
            # Unsolicited frames from a device (or raw bytes) to the tool.
            frames = []
            if "hex" in cmd:
                frames.append(bytes.fromhex(cmd["hex"]))
            elif "hexes" in cmd:
                frames.extend(bytes.fromhex(h) for h in cmd["hexes"])
            else:
                d = self.find(cmd["device"])
                if d is None:
                    return {"ok": False, "error": "no such device"}
                tgt = cmd.get("target", [255, 255])
                frames.append(build_standard(d.subnet, d.device, d.type, cmd["op"], tgt[0], tgt[1],
                                             bytes.fromhex(cmd.get("data", ""))))
            to = cmd.get("to")
            for f in frames * int(cmd.get("count", 1)):
                if to:
                    self._send_udp(f, tuple(to))
                elif not self.send_to_tool(f):
                    return {"ok": False, "error": "no tool heard yet"}
            return {"ok": True}
        if c == "quit":
            self.running = False
            return {"ok": True}
        if c in CONTROLS:
            return CONTROLS[c](self, cmd)
        return {"ok": False, "error": "unknown command %r" % c}


def serve_stdio(bus, stdin, stdout):
    """JSON-lines control: one command per line in, one reply per line out."""
    stdout.write(json.dumps({"udp": bus.udp_port, "tcp": bus.tcp_port, "udp2": bus.udp2_port}) + "\n")
    stdout.flush()
    for line in stdin:
        line = line.strip()
        if not line:
            continue
        try:
            reply = bus.command(json.loads(line))
        except Exception as e:  # a bad command must not kill the simulator
            reply = {"ok": False, "error": str(e)}
        stdout.write(json.dumps(reply) + "\n")
        stdout.flush()
        if not bus.running:
            break
    bus.stop()
