import argparse
import json
import sys

from . import Bus
from .server import serve_stdio


def main():
    ap = argparse.ArgumentParser(prog="bussim")
    ap.add_argument("--host", default="127.0.0.1")
    ap.add_argument("--udp-port", type=int, default=0)
    ap.add_argument("--tcp-port", type=int, default=0)
    ap.add_argument("--devices", default="[]", help="JSON list of device profiles")
    a = ap.parse_args()
    bus = Bus(a.host, a.udp_port, a.tcp_port, json.loads(a.devices)).start()
    serve_stdio(bus, sys.stdin, sys.stdout)


main()
