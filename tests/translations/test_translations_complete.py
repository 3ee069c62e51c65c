"""Every text lupdate finds in the tool's sources has a finished Spanish and
Greek translation in some .ts file of that language's folder.

lupdate runs over the source tree into a temporary file, so the check sees
the texts as the code marks them today (context, source and disambiguation),
not as the .ts files remember them. Entries that are unfinished, obsolete or
vanished, or whose translation is empty, do not count."""
import os
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
LANGUAGES = ("spanish", "greek")
# Not sources of the tool: tests, documents, build folders, translations.
SKIPPED = {"tests", "docs", "resources/language", ".git"}


def source_folders():
    folders = []
    for name in sorted(os.listdir(ROOT)):
        path = os.path.join(ROOT, name)
        if not os.path.isdir(path) or name in SKIPPED or name.startswith("."):
            continue
        if os.path.exists(os.path.join(path, "CMakeCache.txt")):
            continue  # a build folder
        folders.append(path)
    return folders


def lupdate_binary():
    for candidate in ("lupdate", "/usr/lib/qt5/bin/lupdate", "/usr/bin/lupdate"):
        for d in [""] + os.environ.get("PATH", "").split(os.pathsep):
            p = os.path.join(d, candidate) if d else candidate
            if os.path.isfile(p) and os.access(p, os.X_OK):
                return p
    return None


def messages(ts_path):
    """(context, source, comment) -> message element, of one .ts file."""
    out = {}
    root = ET.parse(ts_path).getroot()
    for ctx in root.iter("context"):
        name = ctx.findtext("name") or ""
        for msg in ctx.iter("message"):
            key = (name, msg.findtext("source") or "", msg.findtext("comment") or "")
            out[key] = msg
    return out


def finished(msg):
    tr = msg.find("translation")
    if tr is None:
        return False
    if tr.get("type") in ("unfinished", "obsolete", "vanished"):
        return False
    forms = tr.findall("numerusform")
    if forms:
        return all((f.text or "").strip() for f in forms)
    return bool((tr.text or "").strip())


def texts_in_code(tmp):
    lupdate = lupdate_binary()
    if not lupdate:
        raise unittest.SkipTest("lupdate is not installed")
    target = os.path.join(tmp, "found.ts")
    run = subprocess.run([lupdate, "-no-obsolete", "-locations", "none"] + source_folders() + ["-ts", target],
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if run.returncode != 0 or not os.path.exists(target):
        raise AssertionError("lupdate failed:\n" + run.stdout)
    return set(messages(target))


def translated_keys(language):
    folder = os.path.join(ROOT, "resources", "language", language)
    done = set()
    for name in sorted(os.listdir(folder)):
        if name.endswith(".ts"):
            for key, msg in messages(os.path.join(folder, name)).items():
                if finished(msg):
                    done.add(key)
    return done


class TranslationsComplete(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with tempfile.TemporaryDirectory() as tmp:
            cls.found = texts_in_code(tmp)

    def test_code_has_texts(self):
        # lupdate really looked at the sources
        self.assertIn(("VOQNodescout", "Success!", ""), self.found)

    def test_every_text_translated(self):
        for language in LANGUAGES:
            with self.subTest(language=language):
                missing = sorted(self.found - translated_keys(language))
                report = "\n".join("  %s | %r%s" % (c, s, " (%s)" % d if d else "") for c, s, d in missing[:60])
                self.assertFalse(missing, "%d texts without a finished %s translation:\n%s"
                                 % (len(missing), language, report))


class CompletenessRules(unittest.TestCase):
    """The rules of the check itself, on small files of its own."""

    def write(self, folder, name, body):
        path = os.path.join(folder, name)
        with open(path, "w", encoding="utf-8") as f:
            f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="es">\n'
                    + body + "</TS>\n")
        return path

    def test_states(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = self.write(tmp, "a.ts", """<context><name>C</name>
<message><source>done</source><translation>hecho</translation></message>
<message><source>open</source><translation type="unfinished">abierto</translation></message>
<message><source>old</source><translation type="obsolete">viejo</translation></message>
<message><source>gone</source><translation type="vanished">ido</translation></message>
<message><source>empty</source><translation></translation></message>
<message><source>same</source><comment>menu</comment><translation>mismo</translation></message>
<message numerus="yes"><source>%n rows</source><translation><numerusform>%n fila</numerusform><numerusform></numerusform></translation></message>
</context>
""")
            got = {k[1] + ("/" + k[2] if k[2] else ""): finished(m) for k, m in messages(path).items()}
            self.assertEqual(got, {"done": True, "open": False, "old": False, "gone": False, "empty": False,
                                   "same/menu": True, "%n rows": False})


if __name__ == "__main__":
    unittest.main(verbosity=2)
