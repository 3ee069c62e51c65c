"""Simulated bus devices for the tool's tests.

A device is a profile (subnet, device, type, firmware text, remark, MAC and a
free-form memory) answering real frames. Answers come from handler modules
registered by operation code (and optionally by the first data byte), so each
page family adds its own module without touching the core. Transport: UDP on
loopback with address reuse, and a TCP relay stand-in that can split and join
frames. Fault knobs act on every handler.

Run as a process: python3 -m bussim --devices '<json list>' [--host 127.0.0.1]
It prints one JSON line {"udp": port, "tcp": port} and then answers JSON-line
commands on standard input (see server.Control).
"""

from .frames import (crc, build_standard, build_long, build_raw, parse_standard,
                     stream_frame_size, Frame)
from .device import Device, handles, handles_raw, HANDLERS
from .server import Bus
from . import general  # noqa: F401  (registers the device-information handlers)


def _load_family_modules():
    """Every other module of the package is a page family's handler module:
    importing it registers its handlers, so each family only adds a file."""
    import importlib
    import pkgutil
    core = {"frames", "device", "server", "general", "__main__"}
    for info in pkgutil.iter_modules(__path__):
        if info.name not in core and not info.name.startswith("_") and not info.name.startswith("test"):
            importlib.import_module(__name__ + "." + info.name)


_load_family_modules()

__all__ = ["crc", "build_standard", "build_long", "build_raw", "parse_standard",
           "stream_frame_size", "Frame", "Device", "handles", "handles_raw", "HANDLERS", "Bus"]
