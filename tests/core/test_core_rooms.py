"""The rooms of core/ and the database layer include only what their
build files let them use: a room never includes a header of a room above it.
The expected dependencies are written out here, apart from the build files,
so a room that starts leaning on a higher one fails this test."""

import os
import re
import unittest

SOURCE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

# Which rooms each room may include (its own included).
ALLOWED = {
    "core/base": {"core/base", "resources"},
    "core/records": {"core/records"},
    "database": {"database", "core/base", "core/records"},
    "core/bus": {"core/bus", "core/base", "core/records", "database"},
    "core/services": {"core/services", "core/base", "core/bus"},
    "core/tasks": {"core/tasks", "core/base", "core/bus", "core/records", "database", "platform"},
    "core/widgets": {"core/widgets", "core/base", "core/tasks"},
    "core": {"core", "core/base", "core/records", "core/bus", "core/services", "core/tasks",
             "core/widgets", "database", "platform", "resources"},
}

# The one file of the two-way tie: the definitions of the globals need the
# complete types of the link, the serial link and the connections.
TIE = {"core/base/Globals.cpp": {"core/bus", "core/services", "database"}}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def room_of_file(rel):
    parts = rel.split("/")
    if parts[0] == "database":
        return "database"
    if parts[0] == "core":
        return "core" if len(parts) == 2 else "core/" + parts[1]
    return None


def room_of_include(header, including_room):
    if header == "VoqResources.h":
        return "resources"
    parts = header.split("/")
    if len(parts) == 1:
        return including_room  # a header beside the including file
    if parts[0] == "core":
        return "core" if len(parts) == 2 else "core/" + parts[1]
    if parts[0] in ("database", "platform"):
        return parts[0]
    return parts[0]


def sources():
    for top in ("core", "database"):
        for dirpath, _, files in os.walk(os.path.join(SOURCE, top)):
            for name in files:
                if name.endswith((".h", ".cpp")):
                    path = os.path.join(dirpath, name)
                    yield os.path.relpath(path, SOURCE), path


class CoreRooms(unittest.TestCase):
    def test_every_core_source_sits_in_a_known_room(self):
        for rel, _ in sources():
            self.assertIn(room_of_file(rel), ALLOWED, rel)

    def test_no_room_includes_a_room_above_it(self):
        faults = []
        for rel, path in sources():
            room = room_of_file(rel)
            allowed = ALLOWED[room] | TIE.get(rel, set())
            with open(path, encoding="utf-8") as f:
                text = f.read()
            for header in INCLUDE.findall(text):
                target = room_of_include(header, room)
                if target not in allowed:
                    faults.append("%s includes %s (room %s)" % (rel, header, target))
        self.assertEqual(faults, [])

    def test_the_checker_sees_a_fault(self):
        # A widget including the root's settings header would be refused.
        self.assertNotIn(room_of_include("core/Config.h", "core/widgets"), ALLOWED["core/widgets"])
        self.assertNotIn(room_of_include("core/tasks/MyDialog.h", "core/bus"), ALLOWED["core/bus"])

    def test_build_files_list_the_same_dependencies(self):
        libs = {
            "core/base": "voq_core_base", "core/records": "voq_core_records", "core/bus": "voq_core_bus",
            "core/services": "voq_core_services", "core/tasks": "voq_core_tasks",
            "core/widgets": "voq_core_widgets", "database": "voq_database", "platform": "voq_platform",
            "resources": "voq_resources",
        }
        for room, lib in libs.items():
            if not room.startswith("core/"):
                continue
            with open(os.path.join(SOURCE, room, "CMakeLists.txt"), encoding="utf-8") as f:
                cmake = f.read()
            m = re.search(r"voq_library\(%s(?: DEPS ([^)]*))?\)" % lib, cmake)
            self.assertIsNotNone(m, lib)
            deps = set((m.group(1) or "").split())
            for other in ALLOWED[room] - {room}:
                self.assertIn(libs[other], deps, "%s must list %s" % (lib, libs[other]))

if __name__ == "__main__":
    unittest.main()
