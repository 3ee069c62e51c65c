"""The simulated bus on its own: its codec against fixed bytes, the stream
cutter, handler registration by operation code and a few fault knobs over
UDP on loopback."""

import json
import socket
import subprocess
import sys
import unittest

import bussim
from bussim import build_standard, parse_standard, stream_frame_size, build_raw, build_long


class Codec(unittest.TestCase):
    def test_crc_check_value(self):
        self.assertEqual(bussim.crc(b"123456789"), 0x31C3)

    def test_standard_frame_bytes(self):
        f = build_standard(1, 254, 0xFFFE, 0x000E, 1, 20, b"", ip="192.168.1.20")
        self.assertEqual(f[:16], bytes([192, 168, 1, 20]) + b"VEDERUREZU\xaa\xaa")
        self.assertEqual(f[16:25].hex(), "0b01fefffe000e0114")
        self.assertEqual(len(f), 27)
        p = parse_standard(f)
        self.assertTrue(p.crc_ok)
        self.assertEqual((p.op, p.src_dev, p.dst_dev, p.data), (0x000E, 254, 20, b""))

    def test_parse_bounds(self):
        f = build_standard(1, 20, 1, 0x000F, 1, 254, b"ab")
        self.assertIsNone(parse_standard(f[:26]))
        self.assertIsNone(parse_standard(f[:16] + bytes([60]) + f[17:]))
        self.assertIsNone(parse_standard(f[:16] + bytes([10]) + f[17:]))
        bad = f[:-1] + bytes([f[-1] ^ 1])
        self.assertFalse(parse_standard(bad).crc_ok)

    def test_stream_sizes(self):
        a, b, c = build_standard(1, 2, 3, 4, 5, 6, b"x"), build_raw(0x102, b"pp"), build_long(1, 2, 3, 4, 5, 6, b"long")
        s = a + b + c
        self.assertEqual(stream_frame_size(s), len(a))
        self.assertEqual(stream_frame_size(s[len(a):]), len(b))
        self.assertEqual(stream_frame_size(s[len(a) + len(b):]), len(c))
        self.assertEqual(stream_frame_size(a[:12]), 0)
        self.assertEqual(stream_frame_size(a[1:]), -1)


class Registry(unittest.TestCase):
    def test_module_by_op_and_selector(self):
        @bussim.handles(0x7A00, selector=3)
        def sel3(dev, req):
            return b"\x03three"

        dev = bussim.Device(1, 20)
        req = parse_standard(build_standard(1, 254, 0xFFFE, 0x7A00, 1, 20, b"\x03"))
        self.assertEqual(dev.handle(req), [(0x7A01, b"\x03three")])
        other = parse_standard(build_standard(1, 254, 0xFFFE, 0x7A00, 1, 20, b"\x04"))
        self.assertEqual(dev.handle(other), [])
        del bussim.HANDLERS[(0x7A00, 3)]

    def test_writes_change_later_reads(self):
        dev = bussim.Device(1, 20, remark="old")
        w = parse_standard(build_standard(1, 254, 0xFFFE, 0x0010, 1, 20, b"new".ljust(20, b"\0")))
        self.assertEqual(dev.handle(w), [(0x0011, b"\xf8")])
        r = parse_standard(build_standard(1, 254, 0xFFFE, 0x000E, 1, 20))
        self.assertEqual(dev.handle(r)[0][1][:3], b"new")


class OverUdp(unittest.TestCase):
    def setUp(self):
        self.bus = bussim.Bus(devices=[{"subnet": 1, "device": 20, "firmware": "V1.00"}]).start()
        self.s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        self.s.settimeout(0.5)
        self.addr = ("127.0.0.1", self.bus.udp_port)

    def tearDown(self):
        self.s.close()
        self.bus.stop()

    def ask(self):
        self.s.sendto(build_standard(1, 254, 0xFFFE, 0xEFFD, 1, 20), self.addr)
        out = []
        try:
            while True:
                out.append(self.s.recvfrom(9000)[0])
                self.s.settimeout(0.15)
        except socket.timeout:
            pass
        self.s.settimeout(0.5)
        return out

    def test_answer(self):
        got = self.ask()
        self.assertEqual(len(got), 1)
        self.assertEqual(parse_standard(got[0]).data, b"V1.00")

    def test_knobs(self):
        self.bus.command({"cmd": "faults", "device": [1, 20], "faults": {"drop_first": 1}})
        self.assertEqual(self.ask(), [])
        self.assertEqual(len(self.ask()), 1)
        self.bus.command({"cmd": "faults", "device": [1, 20], "faults": {"wrong_device_first": 1, "double": True}})
        got = [parse_standard(f) for f in self.ask()]
        self.assertEqual([f.src_dev for f in got], [21, 20, 20])
        self.bus.command({"cmd": "faults", "device": [1, 20], "faults": {"bad_crc": 1}})
        self.assertFalse(parse_standard(self.ask()[0]).crc_ok)
        self.bus.command({"cmd": "faults", "device": [1, 20], "faults": {"fail_result": 1, "not_to_tool": 1}})
        f = parse_standard(self.ask()[0])
        self.assertEqual((f.data[:1], f.dst_dev), (b"\xf5", 255))
        self.bus.command({"cmd": "faults", "device": [1, 20], "faults": {"short_reply": 1}})
        self.assertIsNone(parse_standard(self.ask()[0]))
        self.bus.command({"cmd": "faults", "device": [1, 20], "faults": {"late_duplicate_ms": 50}})
        got = self.ask()
        self.assertEqual(len(got), 2)
        self.assertEqual(got[0], got[1])
        self.bus.command({"cmd": "faults", "device": [1, 20], "faults": {"echo_request": 1}})
        got = [parse_standard(f) for f in self.ask()]
        self.assertEqual([f.op for f in got], [0xEFFD, 0xEFFE])


class Control(unittest.TestCase):
    def test_json_lines_process(self):
        p = subprocess.Popen([sys.executable, "-m", "bussim", "--devices", "[]"], stdin=subprocess.PIPE,
                             stdout=subprocess.PIPE, text=True)
        ports = json.loads(p.stdout.readline())
        self.assertGreater(ports["udp"], 0)
        self.assertGreater(ports["tcp"], 0)
        p.stdin.write('{"cmd": "nonsense"}\nnot json\n{"cmd": "quit"}\n')
        p.stdin.flush()
        self.assertFalse(json.loads(p.stdout.readline())["ok"])
        self.assertFalse(json.loads(p.stdout.readline())["ok"])
        self.assertTrue(json.loads(p.stdout.readline())["ok"])
        self.assertEqual(p.wait(5), 0)


if __name__ == "__main__":
    unittest.main()
