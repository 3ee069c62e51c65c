#!/usr/bin/python3
"""Builds the location database (table `location`: id, country, city,
latitude, longitude, time_zone) from the system's time-zone tables.

Each zone of zone.tab becomes one city: its country from iso3166.tab, the
city from the zone name, the coordinates from the ISO 6709 text and the
zone's standard offset from UTC in hours.
"""
import datetime
import os
import re
import sqlite3
import sys
import zoneinfo

ZONEINFO = "/usr/share/zoneinfo"

# Places the time-zone tables do not name but the tool relies on: the city
# a new app project starts with.
EXTRA = [
    ("Afghanistan", "Achin", 34.13, 70.70, 4.5),
]


def parse_coord(text):
    m = re.fullmatch(r"([+-]\d{4,7})([+-]\d{5,8})", text)
    lat, lon = m.group(1), m.group(2)

    def conv(part, degree_digits):
        sign = -1 if part[0] == "-" else 1
        digits = part[1:]
        deg = int(digits[:degree_digits])
        minutes = int(digits[degree_digits:degree_digits + 2])
        seconds = int(digits[degree_digits + 2:] or 0)
        return sign * round(deg + minutes / 60 + seconds / 3600, 2)

    return conv(lat, 2), conv(lon, 3)


def standard_offset(zone):
    tz = zoneinfo.ZoneInfo(zone)
    # January and July: the smaller offset is the standard one, except in
    # the southern hemisphere where summer time falls in January; utcoffset
    # minus dst gives the standard offset in either case.
    best = None
    for month in (1, 7):
        dt = datetime.datetime(2024, month, 15, 12, tzinfo=tz)
        std = dt.utcoffset() - (dt.dst() or datetime.timedelta(0))
        best = std if best is None else min(best, std)
    return best.total_seconds() / 3600.0


def main(out):
    countries = {}
    with open(os.path.join(ZONEINFO, "iso3166.tab"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            code, name = line.rstrip("\n").split("\t")[:2]
            countries[code] = name
    rows = []
    with open(os.path.join(ZONEINFO, "zone.tab"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            fields = line.rstrip("\n").split("\t")
            code, coord, zone = fields[0], fields[1], fields[2]
            lat, lon = parse_coord(coord)
            city = zone.split("/")[-1].replace("_", " ")
            rows.append((countries.get(code, code), city, lat, lon, standard_offset(zone)))
    known = {(r[0], r[1]) for r in rows}
    rows.extend(r for r in EXTRA if (r[0], r[1]) not in known)
    rows.sort(key=lambda r: (r[0], r[1]))
    tmp = out + ".tmp"
    if os.path.exists(tmp):
        os.remove(tmp)
    con = sqlite3.connect(tmp)
    con.execute("CREATE TABLE location (id integer primary key, country nvarchar, city nvarchar, "
                "latitude double, longitude double, time_zone double)")
    con.executemany("INSERT INTO location (country, city, latitude, longitude, time_zone) VALUES (?,?,?,?,?)", rows)
    con.commit()
    con.close()
    os.replace(tmp, out)


if __name__ == "__main__":
    main(sys.argv[1])
