"""A first-generation Zigbee Wi-Fi gateway on the local network: status
frames (raw 0x00B9, command 6) sent on command, and the upload peer of the
daemon (bus port, "main") and firmware (second port, "aux") files: prepare
(command 1), data blocks (command 2, confirmed after the last block and
reassembled into <save_dir>/<main|aux>.bin), upload status (command 3:
step 0 of memory["steps"], then one answer per further step).

Profile memory: gw_mac (12 hex digits), steps (default 3), save_dir,
drop_confirm (confirmations of the last block left out), silent_status
(no status answers), step_gap_ms (default 20). The restart 0xA158 is a
profile answer ("echo_ops")."""

import os
import struct

from .device import control, handles_raw
from .frames import build_raw, crc

TOOL_TO_GATEWAY, GATEWAY_TO_TOOL = 0x00B8, 0x00B9


def _mac(dev):
    return bytes.fromhex(dev.memory.get("gw_mac", "000000000000"))


def _answer(dev, cmd, data=b""):
    return build_raw(GATEWAY_TO_TOOL, struct.pack(">H", cmd) + _mac(dev) + bytes(data))


def _valid(frame):
    if len(frame) < 16:
        return False
    n = frame[2] << 8 | frame[3]
    if n < 16 or n > len(frame):
        return False
    return crc(frame[:n - 2]) == (frame[n - 2] << 8 | frame[n - 1])


@handles_raw(TOOL_TO_GATEWAY)
def upload(dev, frame, port):
    if "gw_mac" not in dev.memory or not _valid(frame) or frame[8:14] != _mac(dev):
        return None
    cmd = frame[7]
    uploads = dev.memory.setdefault("uploads", {})
    if cmd == 1:
        uploads[port] = {}
        return [_answer(dev, 1)]
    if cmd == 2:
        n, number, count = struct.unpack(">HHH", frame[14:20])
        blocks = uploads.setdefault(port, {})
        blocks[number] = frame[20:20 + n].hex()
        dev.memory.setdefault("block_sizes_" + port, []).append(n)
        if number != count - 1:
            return None
        data = b"".join(bytes.fromhex(blocks.get(i, "")) for i in range(count))
        save_dir = dev.memory.get("save_dir")
        if save_dir:
            with open(os.path.join(save_dir, port + ".bin"), "wb") as f:
                f.write(data)
        dev.memory["received_" + port] = len(data)
        if dev.memory.get("drop_confirm", 0) > 0:
            dev.memory["drop_confirm"] -= 1
            return None
        return [_answer(dev, 2)]
    if cmd == 3:
        if dev.memory.get("silent_status"):
            return None
        steps = int(dev.memory.get("steps", 3))
        gap = int(dev.memory.get("step_gap_ms", 20))
        out = [_answer(dev, 3, struct.pack(">HH", 0, steps))]
        for step in range(1, steps):
            out.append((gap * step, _answer(dev, 3, struct.pack(">HH", step, steps))))
        return out
    return None


def status_frame(mac, sdk=1, subnet=0, device=0, proto=1, ip=(0, 0, 0, 0), firmware="", interface=1,
                 stamp=0, daemon="", first=0):
    body = bytes([first & 0xFF, sdk & 0xFF, subnet & 0xFF, device & 0xFF, proto & 0xFF]) + bytes(ip)
    body += bytes(8) + firmware.encode()[:63].ljust(63, b"\0") + bytes([interface & 0xFF])
    body += struct.pack(">I", stamp & 0xFFFFFFFF) + daemon.encode()[:64].ljust(64, b"\0")
    return build_raw(GATEWAY_TO_TOOL, struct.pack(">H", 6) + bytes(mac) + body)


@control("gw_status")
def send_status(bus, cmd):
    """{"cmd": "gw_status", "mac": hex, fields of status_frame...}: one
    status frame to the tool."""
    fields = {k: cmd[k] for k in ("sdk", "subnet", "device", "proto", "firmware", "interface", "stamp",
                                  "daemon", "first") if k in cmd}
    if "ip" in cmd:
        fields["ip"] = tuple(int(x) for x in cmd["ip"].split("."))
    frame = status_frame(bytes.fromhex(cmd["mac"]), **fields)
    if cmd.get("bad_crc"):
        frame = frame[:-1] + bytes([frame[-1] ^ 0x55])
    if "op" in cmd:
        frame = frame[:4] + struct.pack(">H", cmd["op"]) + frame[6:]
        frame = frame[:-2] + struct.pack(">H", crc(frame[:-2]))
    if "to" in cmd:
        bus._send_udp(frame, tuple(cmd["to"]))
        return {"ok": True}
    return {"ok": bus.send_to_tool(frame)}
