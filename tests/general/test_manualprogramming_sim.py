"""The simulated manual-programming write: what it keeps is what the read
answers afterwards, and the reply is the write's acknowledgement."""

import unittest

import bussim
import bussim.manual_programming  # noqa: F401  (registers 0x0282)
from bussim import Device, build_standard, parse_standard


def request(dev, op, data=b""):
    frame = parse_standard(build_standard(1, 254, 0xFFFE, op, dev.subnet, dev.device, data))
    return dev.handle(frame)


class ManualProgramming(unittest.TestCase):
    def test_write_then_read(self):
        dev = Device(1, 20, type=428, memory={"manual": "0103"})
        self.assertEqual(request(dev, 0x0280), [(0x0281, b"\x01\x03")])
        self.assertEqual(request(dev, 0x0282, b"\x00"), [(0x0283, b"\xf8")])
        # Only the first flag changes; a second byte stays as it was.
        self.assertEqual(request(dev, 0x0280), [(0x0281, b"\x00\x03")])
        request(dev, 0x0282, b"\x01")
        self.assertEqual(request(dev, 0x0280), [(0x0281, b"\x01\x03")])

    def test_device_without_flag_yet(self):
        dev = Device(1, 21, type=428)
        request(dev, 0x0282, b"\x00")
        self.assertEqual(dev.memory["manual"], "0000")

    def test_empty_write_is_not_answered(self):
        dev = Device(1, 22, type=428, memory={"manual": "01"})
        self.assertEqual(request(dev, 0x0282), [])
        self.assertEqual(dev.memory["manual"], "01")


if __name__ == "__main__":
    unittest.main()
