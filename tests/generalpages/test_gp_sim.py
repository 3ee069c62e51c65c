"""The simulated settings of the General pages of the basic bus modules:
reads answer the profile, writes change later reads, result knobs refuse,
malformed writes go unanswered, test commands are kept and not answered."""

import unittest

import bussim.generalpages  # noqa: F401  (registers the handlers)
from bussim import Device, build_standard, parse_standard


def request(dev, op, data=b""):
    frame = parse_standard(build_standard(1, 254, 0xFFFE, op, dev.subnet, dev.device, bytes(data)))
    return dev.handle(frame)


def one(dev, op, data=b""):
    replies = request(dev, op, data)
    assert len(replies) == 1, replies
    assert replies[0][0] == op + 1, hex(replies[0][0])
    return replies[0][1]


class Dimming(unittest.TestCase):
    def test_read_write_read(self):
        dev = Device(1, 20, type=7094, memory={"dimming": "00010200"})
        self.assertEqual(one(dev, 0x2024, [0x0A]), bytes([0x0A, 0xF8, 4, 0, 1, 2, 0]))
        self.assertEqual(one(dev, 0x2024, [0x0B, 2, 1, 0]), bytes([0x0B, 0xF8]))
        self.assertEqual(one(dev, 0x2024, [0x0A]), bytes([0x0A, 0xF8, 2, 1, 0]))

    def test_count_larger_than_data(self):
        dev = Device(1, 20, type=7094, memory={"dimming": "0101", "dimming_count": 6})
        self.assertEqual(one(dev, 0x2024, [0x0A]), bytes([0x0A, 0xF8, 6, 1, 1]))

    def test_refusals(self):
        dev = Device(1, 20, memory={"dimming": "00", "result:dimming": 0xF5, "write_result:dimming": 0x00})
        self.assertEqual(one(dev, 0x2024, [0x0A]), bytes([0x0A, 0xF5]))
        self.assertEqual(one(dev, 0x2024, [0x0B, 1, 1]), bytes([0x0B, 0x00]))
        self.assertEqual(dev.memory["dimming"], "00")
        # A write announcing more modes than it carries is not answered.
        self.assertEqual(request(dev, 0x2024, [0x0B, 3, 1]), [])

    def test_status(self):
        dev = Device(1, 20, memory={"status": "0341c80701000000"})
        self.assertEqual(one(dev, 0x2024, [0x89]), bytes.fromhex("89f80341c80701000000"))
        dev.memory["result:status"] = 0xF5
        self.assertEqual(one(dev, 0x2024, [0x89]), bytes([0x89, 0xF5]))


class Settings(unittest.TestCase):
    def test_wind(self):
        dev = Device(1, 30, type=32855)
        self.assertEqual(one(dev, 0x2020, [0x10]), bytes([0x10, 0xF8, 2]))
        self.assertEqual(one(dev, 0x2020, [0x11, 3]), bytes([0x11, 0xF8]))
        self.assertEqual(one(dev, 0x2020, [0x10]), bytes([0x10, 0xF8, 3]))
        dev.memory["write_result:wind"] = 0xF5
        self.assertEqual(one(dev, 0x2020, [0x11, 2]), bytes([0x11, 0xF5]))
        self.assertEqual(dev.memory["wind"], 3)

    def test_keys(self):
        dev = Device(1, 31, type=32811, memory={"keys": "01020304"})
        self.assertEqual(one(dev, 0x2024, [0x42]), bytes.fromhex("42f801020304"))
        self.assertEqual(one(dev, 0x2024, [0x43, 9, 8, 7, 6]), bytes([0x43, 0xF8]))
        self.assertEqual(one(dev, 0x2024, [0x42]), bytes.fromhex("42f809080706"))
        self.assertEqual(request(dev, 0x2024, [0x43, 1, 2]), [])

    def test_bell(self):
        dev = Device(1, 32, type=32914, memory={"bell": "0128030a"})
        self.assertEqual(one(dev, 0x2024, [0x9A]), bytes.fromhex("9a0128030a"))
        self.assertEqual(one(dev, 0x2024, [0x9B, 2, 3, 4, 5]), bytes([0x9B, 0xF8]))
        self.assertEqual(one(dev, 0x2024, [0x9A]), bytes.fromhex("9a02030405"))


class Clock(unittest.TestCase):
    def test_clock(self):
        dev = Device(1, 40, type=3049, memory={"clock": "18021d0d0509"})
        self.assertEqual(one(dev, 0xDA00, b""), bytes.fromhex("f818021d0d0509"))
        self.assertEqual(one(dev, 0xDA02, bytes.fromhex("1f0c1f173b3b03")), b"\xf8")
        self.assertEqual(dev.memory["clock"], "1f0c1f173b3b")
        self.assertEqual(dev.memory["clock_weekday"], 3)
        dev.memory["result:clock"] = 0xF5
        self.assertEqual(one(dev, 0xDA00, b""), b"\xf5")
        self.assertEqual(request(dev, 0xDA02, b"\x01\x02"), [])

    def test_dst_and_broadcast(self):
        dev = Device(1, 40, type=3049)
        self.assertEqual(one(dev, 0xDA04, b""), bytes.fromhex("f80001010101"))
        self.assertEqual(one(dev, 0xDA06, bytes.fromhex("01031f0a1b")), b"\xf8")
        self.assertEqual(one(dev, 0xDA04, b""), bytes.fromhex("f801031f0a1b"))
        self.assertEqual(one(dev, 0xDA40, b""), bytes.fromhex("f800"))
        self.assertEqual(one(dev, 0xDA42, b"\x01"), b"\xf8")
        self.assertEqual(one(dev, 0xDA40, b""), bytes.fromhex("f801"))
        dev.memory["write_result:broadcast"] = 0xF5
        self.assertEqual(one(dev, 0xDA42, b"\x00"), b"\xf5")
        self.assertEqual(dev.memory["broadcast"], 1)


class CurtainTest(unittest.TestCase):
    def test_kept_not_answered(self):
        dev = Device(1, 50, type=32892)
        self.assertEqual(request(dev, 0xE3E0, bytes.fromhex("0101000001")), [])
        self.assertEqual(request(dev, 0xE3E0, bytes.fromhex("0100000002")), [])
        self.assertEqual(dev.memory["curtain_tests"], ["0101000001", "0100000002"])


if __name__ == "__main__":
    unittest.main()
