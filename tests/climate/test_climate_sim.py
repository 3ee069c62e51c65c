"""The simulator's air-conditioner and floor-heat modules on their own:
replies in both numbered forms, writes that change later reads, and
requests for ACs or heaters the device does not have."""

import unittest

import bussim
from bussim import build_standard, parse_standard
from bussim import ac, floorheat  # noqa: F401  (register the handlers)


def ask(dev, op, data=b""):
    return dev.handle(parse_standard(build_standard(1, 254, 0xFFFE, op, dev.subnet, dev.device, bytes(data))))


def thermostat():
    return bussim.Device(1, 30, memory={"ac": [
        {"unit": 1, "speeds": [0, 3], "modes": [0, 1, 3], "ranges": [16, 30, 17, 31, 18, 29], "tail": [7, 8],
         "power": 1, "cool": 24, "mode": 3, "fan": 2, "room": 0xFB, "heat": 22, "auto": 23, "dry": 25},
        {"speeds": [1], "modes": [4]}]})


class AirConditioner(unittest.TestCase):
    def test_short_forms(self):
        dev = thermostat()
        self.assertEqual(ask(dev, 0xE120), [(0xE121, b"\x01")])
        self.assertEqual(ask(dev, 0xE124), [(0xE125, bytes.fromhex("0200030000" "03000103"))])
        self.assertEqual(ask(dev, 0x1900), [(0x1901, bytes.fromhex("101e111f121d" "01" "0708"))])
        self.assertEqual(ask(dev, 0xE0EC), [(0xE0ED, bytes.fromhex("01" "18" "32" "00" "fb" "16" "00" "17" "19" "00"))])

    def test_long_forms(self):
        dev = thermostat()
        self.assertEqual(ask(dev, 0xE124, b"\x01"), [(0xE125, bytes.fromhex("f801" "00010000" "0000000001"))])
        self.assertEqual(ask(dev, 0x1900, b"\x01")[0][1][:2], b"\xf8\x01")
        self.assertEqual(len(ask(dev, 0xE0EC, b"\x01")[0][1]), 12)
        self.assertEqual(ask(dev, 0xE0EC, b"\x05"), [])

    def test_control_changes_status_and_answers(self):
        dev = thermostat()
        self.assertEqual(ask(dev, 0xE0EE, bytes.fromhex("0019130115161700")),
                         [(0xE0EF, bytes.fromhex("f8" "00" "19" "13" "00" "fb" "15" "00" "16" "17" "00"))])
        self.assertEqual(ask(dev, 0xE0EC)[0][1][:3], bytes.fromhex("001913"))
        long = ask(dev, 0xE0EE, bytes.fromhex("01" "0118000116171900"))
        self.assertEqual(long[0][0], 0xE0EF)
        self.assertEqual(long[0][1][:4], bytes.fromhex("f8010118"))

    def test_vrf_read_and_write(self):
        dev = bussim.Device(1, 40, memory={"vrf": {"3": {"power": 1, "mode": 1, "fan": 2, "setpoint": 26,
                                                           "extra": [0xA1, 0xA2], "room": 0xFB}}})
        self.assertEqual(ask(dev, 0x201E, b"\x00\x01\x03"), [(0x201F, bytes.fromhex("000103010102" "1a" "a1a2" "fb"))])
        self.assertEqual(ask(dev, 0x201E, bytes.fromhex("010103" "01" "00" "02" "1b" "00" "02" "00")),
                         [(0x201F, bytes.fromhex("010103f8"))])
        self.assertEqual(ask(dev, 0x201E, b"\x00\x01\x03")[0][1][3:7], bytes.fromhex("0100021b"))
        self.assertEqual(ask(dev, 0x201E, b"\x00\x01\x04"), [])
        self.assertEqual(ask(dev, 0x201E, bytes.fromhex("010104" "01" "00" "02" "1b" "00" "02" "00"))[0][1][3], 0xF5)


class FloorHeat(unittest.TestCase):
    def heater(self):
        return bussim.Device(1, 50, memory={"floorheat": [
            {"unit": 0, "room": 0xFB, "power": 1, "mode": 2, "setpoints": [20, 21, 18, 15], "low": 5, "high": 35},
            {"unit": 1, "room": 70, "power": 0, "mode": 5, "setpoints": [60, 61, 62, 63], "low": 40, "high": 90}]})

    def test_reads(self):
        dev = self.heater()
        self.assertEqual(ask(dev, 0xA13E), [(0xA13F, bytes.fromhex("f80523"))])
        self.assertEqual(ask(dev, 0xA13E, b"\x01"), [(0xA13F, bytes.fromhex("01f8285a"))])
        self.assertEqual(ask(dev, 0x1944), [(0x1945, bytes.fromhex("00fb0102" "1415120f"))])
        self.assertEqual(ask(dev, 0x1944, b"\x01"), [(0x1945, bytes.fromhex("01" "01460005" "3c3d3e3f"))])
        self.assertEqual(ask(dev, 0x1944, b"\x02"), [])

    def test_panel_control(self):
        dev = self.heater()
        self.assertEqual(ask(dev, 0xE3D8, bytes.fromhex("181a000001")), [(0xE3D9, bytes.fromhex("181a"))])
        self.assertEqual(ask(dev, 0x1944)[0][1][5], 0x1A)        # Day set point changed
        self.assertEqual(ask(dev, 0xE3D8, bytes.fromhex("231401")), [(0xE3D9, bytes.fromhex("231401"))])
        self.assertEqual(ask(dev, 0x1944, b"\x01")[0][1][3], 1)  # second heater on
        self.assertEqual(ask(dev, 0xE3D8, bytes.fromhex("231501")), [])


if __name__ == "__main__":
    unittest.main()
