#include "TestApp.h"
#include "core/FileHelpers.h"
#include "core/Globals.h"

#include <QtTest>

#include <QDirIterator>
#include <QProcess>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Every entry below root (hidden ones too): "d:" + folder, "f:" + file and
// its bytes, "l:" + link and where it points.
QMap<QString, QByteArray> snapshot(const QString &root)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    const QDir base(root);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString rel = base.relativeFilePath(path);
        if (info.isSymLink())
            out.insert(QStringLiteral("l:") + rel, info.symLinkTarget().toUtf8());
        else if (info.isDir())
            out.insert(QStringLiteral("d:") + rel, QByteArray());
        else
            out.insert(QStringLiteral("f:") + rel, readFile(path));
    }
    return out;
}

QByteArray binaryBytes()
{
    QByteArray b;
    for (int i = 0; i < 70000; ++i)
        b.append(char((i * 7919) >> 3));
    return b;
}

} // namespace

class TestFileHelpers : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void copyDirToPathCopiesTree();
    void copyDirToPathExistingFile_data();
    void copyDirToPathExistingFile();
    void copyDirToPathMissingParent();
    void copyDirToPathIntoItself();
    void clearDirKeepsFolderAndHidden();
    void clearDirRemovesLinkNotTarget();
    void searchDirBySuffix();
    void projectListAppendsFolders();
    void fopenPath();

    void packListsAndUnpacksWithPython();
    void packLeavesProjectFolderAlone();
    void packReplacesArchiveOnlyWhenComplete();
    void packAndUnpackRoundTrip();

    void entryNames_data();
    void entryNames();
    void hostileArchiveRefused_data();
    void hostileArchiveRefused();
    void damagedArchiveLeavesTarget_data();
    void damagedArchiveLeavesTarget();
    void missingArchiveLeavesTarget();
    void unpackCreatesMissingTarget();

private:
    QString path(const QString &rel) const { return m_dir->filePath(rel); }
    // A project folder with version.xml and two projects.
    QString makeProjects();
    bool python(const QString &script, const QStringList &args, QString *out = nullptr);
    // The target folder every unpack test starts from.
    QString makeTarget();

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestFileHelpers::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

QString TestFileHelpers::makeProjects()
{
    const QString p = path(QStringLiteral("app/project"));
    writeFile(p + "/version.xml", "<version>3</version>\n");
    writeFile(p + "/Home/data.db3", binaryBytes());
    writeFile(p + "/Home/pictures/room 1.png", "png-bytes");
    writeFile(p + QString::fromUtf8("/Home/Σαλόνι.txt"), "greek name");
    QDir().mkpath(p + "/Home/empty");
    writeFile(p + "/Home/.cache", "hidden");
    writeFile(p + "/Office/a.txt", "office");
    writeFile(p + "/Other/b.txt", "not packed");
    writeFile(path("secret.txt"), "outside the projects");
    QFile::link(path("secret.txt"), p + "/Home/link.txt");
    return p;
}

QString TestFileHelpers::makeTarget()
{
    const QString t = path(QStringLiteral("target"));
    writeFile(t + "/keep.txt", "previous content");
    writeFile(t + "/sub/old.bin", "old");
    return t;
}

bool TestFileHelpers::python(const QString &script, const QStringList &args, QString *out)
{
    QString err;
    const bool ok = voqtest::runPython(script, args, out, &err);
    if (!ok)
        qWarning().noquote() << err;
    return ok;
}

// ---------------------------------------------------------------- folders

void TestFileHelpers::copyDirToPathCopiesTree()
{
    const QString src = makeProjects() + "/Home";
    const QString dst = path("copy");
    QVERIFY(copyDirToPath(src, dst, false));
    auto expected = snapshot(src);
    expected.remove("f:.cache"); // hidden entries stay behind
    expected.remove("l:link.txt");
    expected.insert("f:link.txt", "outside the projects"); // a linked file is copied as a file
    QCOMPARE(snapshot(dst), expected);
}

void TestFileHelpers::copyDirToPathExistingFile_data()
{
    QTest::addColumn<bool>("replace");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("keep") << false << false << QByteArray("old");
    QTest::newRow("replace") << true << true << QByteArray("new");
}

void TestFileHelpers::copyDirToPathExistingFile()
{
    QFETCH(bool, replace);
    QFETCH(bool, result);
    QFETCH(QByteArray, content);
    writeFile(path("src/x.txt"), "new");
    writeFile(path("dst/x.txt"), "old");
    QCOMPARE(copyDirToPath(path("src"), path("dst"), replace), result);
    QCOMPARE(readFile(path("dst/x.txt")), content);
}

void TestFileHelpers::copyDirToPathMissingParent()
{
    writeFile(path("src/x.txt"), "x");
    QVERIFY(!copyDirToPath(path("src"), path("no/such/dst"), true));
    QVERIFY(!QFileInfo::exists(path("no")));
}

void TestFileHelpers::copyDirToPathIntoItself()
{
    writeFile(path("src/x.txt"), "x");
    const auto before = snapshot(path("src"));
    QVERIFY(!copyDirToPath(path("src"), path("src/inner"), true));
    QVERIFY(!copyDirToPath(path("src"), path("src"), true));
    QCOMPARE(snapshot(path("src")), before);
}

void TestFileHelpers::clearDirKeepsFolderAndHidden()
{
    writeFile(path("c/a.txt"), "a");
    writeFile(path("c/sub/b.txt"), "b");
    writeFile(path("c/.hidden"), "h");
    clearDir(path("c"));
    QCOMPARE(QDir(path("c")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{".hidden"});
    clearDir(path("missing")); // nothing to do, no crash
}

void TestFileHelpers::clearDirRemovesLinkNotTarget()
{
    writeFile(path("outside/precious.txt"), "p");
    QDir().mkpath(path("c"));
    QVERIFY(QFile::link(path("outside"), path("c/linked")));
    clearDir(path("c"));
    QVERIFY(!QFileInfo(path("c/linked")).isSymLink());
    QCOMPARE(readFile(path("outside/precious.txt")), QByteArray("p"));
}

void TestFileHelpers::searchDirBySuffix()
{
    writeFile(path("s/a.PNG"), "");
    writeFile(path("s/b.png"), "");
    writeFile(path("s/c.png.bak"), "");
    writeFile(path("s/.e.png"), "");
    QDir().mkpath(path("s/d.png"));
    QStringList names{"kept"};
    searchDir(path("s"), "png", names);
    QCOMPARE(names.takeFirst(), QStringLiteral("kept"));
    names.sort();
    QCOMPARE(names, (QStringList{"a.PNG", "b.png"}));
}

void TestFileHelpers::projectListAppendsFolders()
{
    makeProjects();
    QStringList names{"first"};
    getDownloadProjectList(path("app/project"), names);
    QCOMPARE(names, (QStringList{"first", "Home", "Office", "Other"}));
}

void TestFileHelpers::fopenPath()
{
    const QString p = QString::fromUtf8("/tmp/Σ/a.hex");
    QCOMPARE(qStringToFopenPath(p), std::string(p.toUtf8().constData()));
    QCOMPARE(qStringToFopenPath(QStringLiteral("ab") + QChar(0) + QStringLiteral("cd")), std::string("ab"));
    QCOMPARE(qStringToFopenPath(QString()), std::string());
}

// ---------------------------------------------------------------- packing

void TestFileHelpers::packListsAndUnpacksWithPython()
{
    const QString projects = makeProjects();
    gl_curPath = path("app");
    const QString archive = path("out.zip");
    QVERIFY(compressFolder({"Home", "Missing", "../secret.txt", "Office"}, archive));

    // unzip lists it.
    QProcess unzip;
    unzip.start("unzip", {"-l", archive});
    QVERIFY(unzip.waitForFinished(30000));
    QCOMPARE(unzip.exitCode(), 0);
    const QString listing = QString::fromUtf8(unzip.readAllStandardOutput());
    for (const char *name : {"version.xml", "Home/data.db3", "Home/pictures/room 1.png", "Home/empty/", "Office/a.txt"})
        QVERIFY2(listing.contains(QLatin1String(name)), name);

    // Python reads the same names and the same bytes.
    QString out;
    QVERIFY(python(R"(
import sys, zipfile, os
z = zipfile.ZipFile(sys.argv[1])
assert z.testzip() is None
root = sys.argv[2]
for info in z.infolist():
    if info.is_dir():
        assert os.path.isdir(os.path.join(root, info.filename)), info.filename
        continue
    with open(os.path.join(root, info.filename), 'rb') as f:
        assert f.read() == z.read(info), info.filename
print('\n'.join(sorted(z.namelist())))
)", {archive, projects}, &out));
    const QStringList names = out.trimmed().split('\n');
    const QStringList expected = QStringList{"Home/", "Home/data.db3", "Home/empty/", "Home/pictures/",
                                             "Home/pictures/room 1.png", QString::fromUtf8("Home/Σαλόνι.txt"),
                                             "Office/", "Office/a.txt", "version.xml"};
    QStringList sortedExpected = expected;
    std::sort(sortedExpected.begin(), sortedExpected.end(),
              [](const QString &a, const QString &b) { return a.toUtf8() < b.toUtf8(); });
    // Hidden files and the link to a file outside the project are not packed.
    QCOMPARE(names, sortedExpected);
}

void TestFileHelpers::packLeavesProjectFolderAlone()
{
    const QString projects = makeProjects();
    // A project named like a time of day: the packing must not touch it.
    for (const QString &n : {QTime::currentTime().toString("hhmmss"), QTime::currentTime().addSecs(1).toString("hhmmss")})
        writeFile(projects + "/" + n + "/keep.txt", "project");
    const auto before = snapshot(projects);
    gl_curPath = path("app");
    QVERIFY(compressFolder({"Home", QTime::currentTime().toString("hhmmss")}, path("out.zip")));
    QCOMPARE(snapshot(projects), before);
    // Nothing is left beside the archive either.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.zip"} << "secret.txt");
}

void TestFileHelpers::packReplacesArchiveOnlyWhenComplete()
{
    makeProjects();
    const QString archive = path("out.zip");
    writeFile(archive, "previous archive");
    // The archive's folder does not exist: nothing is written anywhere.
    QVERIFY(!compressFolderFrom(path("app/project"), {"Home"}, path("nowhere/out.zip")));
    QVERIFY(!QFileInfo::exists(path("nowhere")));
    // A good packing replaces the previous archive.
    QVERIFY(compressFolderFrom(path("app/project"), {"Office"}, archive));
    QString out;
    QVERIFY(python("import sys, zipfile; print(sorted(zipfile.ZipFile(sys.argv[1]).namelist()))", {archive}, &out));
    QCOMPARE(out.trimmed(), QStringLiteral("['Office/', 'Office/a.txt', 'version.xml']"));
}

void TestFileHelpers::packAndUnpackRoundTrip()
{
    const QString projects = makeProjects();
    const QString archive = path("out.zip");
    QVERIFY(compressFolderFrom(projects, {"Home", "Office"}, archive));
    const QString target = makeTarget();
    QVERIFY(decompressFolder(archive, target));

    auto expected = snapshot(projects);
    for (const QString &key : expected.keys()) {
        if (key.contains("Other") || key.contains(".cache") || key.contains("link.txt"))
            expected.remove(key);
    }
    // The previous content is gone; exactly the archive's content is there.
    QCOMPARE(snapshot(target), expected);
    // No staging or backup folder is left beside the target.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{"app", "target"}));
}

// -------------------------------------------------------------- unpacking

void TestFileHelpers::entryNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("safe");
    QTest::newRow("plain") << "a.txt" << true;
    QTest::newRow("nested") << "Home/pictures/a.png" << true;
    QTest::newRow("folder") << "Home/" << true;
    QTest::newRow("dots in names") << "a..b/..c" << true;
    QTest::newRow("parent") << "../evil" << false;
    QTest::newRow("inner parent") << "a/../../evil" << false;
    QTest::newRow("trailing parent") << "a/.." << false;
    QTest::newRow("backslash parent") << "..\\evil" << false;
    QTest::newRow("absolute") << "/etc/passwd" << false;
    QTest::newRow("backslash absolute") << "\\evil" << false;
    QTest::newRow("drive") << "C:/evil" << false;
    QTest::newRow("drive relative") << "c:evil" << false;
    QTest::newRow("empty") << "" << false;
}

void TestFileHelpers::entryNames()
{
    QFETCH(QString, name);
    QFETCH(bool, safe);
    QCOMPARE(isSafeArchiveEntryName(name), safe);
}

void TestFileHelpers::hostileArchiveRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("link");
    QTest::newRow("../evil") << "../evil" << false;
    QTest::newRow("a/../../evil") << "a/../../evil" << false;
    QTest::newRow("absolute") << "/tmp/voq-evil" << false;
    QTest::newRow("drive") << "C:/evil" << false;
    QTest::newRow("link") << "evil-link" << true;
}

void TestFileHelpers::hostileArchiveRefused()
{
    QFETCH(QString, name);
    QFETCH(bool, link);
    const QString target = makeTarget();
    const auto before = snapshot(m_dir->path());
    const QString archive = path("evil.zip");
    // Good entries come first: nothing at all may be written.
    QVERIFY(python(R"(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], 'w') as z:
    z.writestr('version.xml', 'v')
    z.writestr('Home/a.txt', 'a')
    info = zipfile.ZipInfo(sys.argv[2])
    if sys.argv[3] == '1':
        info.create_system = 3
        info.external_attr = (0o120777 << 16)
        z.writestr(info, '/etc')
    else:
        z.writestr(info, 'evil')
)", {archive, name, link ? "1" : "0"}));
    auto expected = before;
    expected.insert("f:evil.zip", readFile(archive));
    QVERIFY(!decompressFolder(archive, target));
    QCOMPARE(snapshot(m_dir->path()), expected);
    QVERIFY(!QFileInfo::exists("/tmp/voq-evil"));
}

void TestFileHelpers::damagedArchiveLeavesTarget_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("truncated") << "truncate";
    QTest::newRow("cut before the end record") << "cut-tail";
    QTest::newRow("bad checksum") << "flip";
    QTest::newRow("not a zip") << "text";
}

void TestFileHelpers::damagedArchiveLeavesTarget()
{
    QFETCH(QString, damage);
    const QString archive = path("good.zip");
    // Stored entries, so a flipped content byte reaches the checksum.
    QVERIFY(python(R"(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_STORED) as z:
    z.writestr('version.xml', 'v')
    z.writestr('Home/a.txt', 'MARKER-CONTENT-MARKER' * 100)
    z.writestr('Home/b.txt', 'b')
)", {archive}));
    QByteArray bytes = readFile(archive);
    if (damage == "truncate")
        bytes.truncate(bytes.size() / 2);
    else if (damage == "cut-tail")
        bytes.chop(10);
    else if (damage == "flip")
        bytes[bytes.indexOf("MARKER-CONTENT") + 3] = 'X';
    else
        bytes = "this is not an archive";
    QVERIFY(writeFile(archive, bytes));

    const QString target = makeTarget();
    const auto before = snapshot(m_dir->path());
    QVERIFY(!decompressFolder(archive, target));
    QCOMPARE(snapshot(m_dir->path()), before);
}

void TestFileHelpers::missingArchiveLeavesTarget()
{
    const QString target = makeTarget();
    const auto before = snapshot(m_dir->path());
    QVERIFY(!decompressFolder(path("none.zip"), target));
    QCOMPARE(snapshot(m_dir->path()), before);
}

void TestFileHelpers::unpackCreatesMissingTarget()
{
    const QString archive = path("a.zip");
    QVERIFY(python(R"(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:
    z.writestr('version.xml', 'v')
    z.writestr('P/x/y.bin', bytes(range(256)) * 300)
)", {archive}));
    QVERIFY(decompressFolder(archive, path("fresh")));
    QCOMPARE(readFile(path("fresh/version.xml")), QByteArray("v"));
    QByteArray expected;
    for (int i = 0; i < 300; ++i)
        for (int b = 0; b < 256; ++b)
            expected.append(char(b));
    QCOMPARE(readFile(path("fresh/P/x/y.bin")), expected);
    // A target whose parent is missing is refused.
    QVERIFY(!decompressFolder(archive, path("no/such/fresh")));
    QVERIFY(!QFileInfo::exists(path("no")));
}

QTEST_MAIN(TestFileHelpers)
#include "tst_filehelpers.moc"
