"""The simulated radar sensor on its own: which module requests it answers
and with what bytes, what writes and the factory reset keep, the keep-alive
log and the report it pushes. Expected bytes are written out here."""

import unittest

from bussim import Device, parse_standard
from bussim.frames import build_standard
from bussim.radar import report_data


def ask(dev, data, op=0x2024):
    frame = parse_standard(build_standard(1, 254, 0xFFFE, op, 1, 60, bytes.fromhex(data)))
    return [(o, d.hex()) for o, d in dev.handle(frame)]


def sensor(**memory):
    return Device(1, 60, type=0x80B0, memory=memory)


class Answers(unittest.TestCase):
    def test_reads(self):
        dev = sensor(radar_basic="01020307092c01")
        self.assertEqual(ask(dev, "c306bbbb01f05555"), [(0x2025, "c30daaaa08f0010007020200095555")])
        self.assertEqual(ask(dev, "c306bbbb01f45555"), [(0x2025, "c30daaaa08f401020307092c015555")])
        self.assertEqual(ask(dev, "c306bbbb01f15555"),
                         [(0x2025, "c313aaaa0ef100" + "32" * 12 + "5555")])

    def test_broken_envelopes_are_not_answered(self):
        dev = sensor()
        for data in ("c306bbbb01f055",          # end marker cut
                     "c307bbbb01f05555",        # m is not n + 5
                     "c306bbba01f05555",        # start
                     "c30dbbbb0804010203045555"):   # parameters missing
            self.assertEqual(ask(dev, data), [], data)

    def test_writes_are_kept_and_echoed(self):
        dev = sensor()
        self.assertEqual(ask(dev, "c30dbbbb0804000203060 8ffff5555".replace(" ", "")),
                         [(0x2025, "c30daaaa080400020306 08ffff5555".replace(" ", ""))])
        self.assertEqual(dev.memory["radar_basic"], "0002030608ffff")
        ask(dev, "c313bbbb0e02" + "7f" + "01" * 12 + "5555")
        self.assertEqual(dev.memory["radar_stationary"], "7f" + "01" * 12)

    def test_factory_reset_restores_the_settings(self):
        dev = sensor(radar_basic="0002030608ffff", radar_motion="00" * 13, radar_firmware="09090909090909")
        self.assertEqual(ask(dev, "c306bbbb01005555"), [(0x2025, "c306aaaa01005555")])
        self.assertEqual(dev.memory["radar_basic"], "01010106060500")
        self.assertEqual(dev.memory["radar_motion"], "00" + "32" * 12)
        self.assertEqual(dev.memory["radar_firmware"], "09090909090909")

    def test_wrong_answers(self):
        cases = {"length": "c30caaaa08f4", "command": "c30daaaa08f5", "n": "c30daaaa09f4",
                 "start": "c30daaab08f4"}
        for kind, head in cases.items():
            dev = sensor(radar_wrong={"f4": kind})
            self.assertTrue(ask(dev, "c306bbbb01f45555")[0][1].startswith(head), kind)
        dev = sensor(radar_wrong={"f4": "short"})
        self.assertEqual(ask(dev, "c306bbbb01f45555"), [(0x2025, "c30daaaa08f4010101")])
        dev = sensor(radar_silent=["f1"])
        self.assertEqual(ask(dev, "c306bbbb01f15555"), [])
        self.assertEqual(dev.memory["radar_commands"], ["f1"])

    def test_keep_alive_is_logged_not_answered(self):
        dev = sensor()
        self.assertEqual(ask(dev, "f3"), [])
        self.assertEqual(len(dev.memory["radar_keepalive"]), 1)


class Report(unittest.TestCase):
    def test_layout(self):
        d = report_data({"state": 2, "motion_cm": 0x0102, "motion_energy": 9, "stationary_cm": 300,
                         "stationary_energy": 44, "max_motion": 8, "max_stationary": 6,
                         "motion_energies": list(range(1, 13)), "stationary_energies": list(range(101, 113))})
        self.assertEqual(len(d), 51)
        self.assertEqual(d[:8].hex(), "c431f4f3f2f12700")
        self.assertEqual(d[10:19].hex(), "0202010 92c012c0806".replace(" ", ""))
        self.assertEqual(list(d[20:32]), list(range(1, 13)))
        self.assertEqual(list(d[33:45]), list(range(101, 113)))

    def test_faults(self):
        self.assertEqual(report_data({"length": 48})[1], 48)
        self.assertEqual(report_data({"data_length": 38})[6:8].hex(), "2600")
        self.assertEqual(report_data({"marker": "f4f3f2f0"})[2:6].hex(), "f4f3f2f0")
        self.assertEqual(len(report_data({"cut": 40})), 40)


if __name__ == "__main__":
    unittest.main()
