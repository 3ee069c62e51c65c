// Every compiled-in resource that the main window, the custom controls and
// the Material layer name by path is present and readable as what its
// name says.
#include "VoqResources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QtTest>

class TestResourcePaths : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initVoqResources(); }
    void pathResolves_data();
    void pathResolves();
    void curtainPicturesAreStillGifs();
    void moodPicturesAreSmallJpegs();
};

void TestResourcePaths::pathResolves_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("picture");
    const char *const pictures[] = {
        // main window
        ":/myImages/icons/logo.ico", ":/myImages/png/logo.png", ":/myImages/jpg/model/unknown.jpg",
        ":/myImages/icons/search.ico", ":/myImages/icons/cancel.ico", ":/myImages/icons/ok.ico",
        ":/myImages/icons/green.ico", ":/myImages/icons/red.ico", ":/myImages/png/new project.png",
        ":/myImages/png/new.png", ":/myImages/png/open.png", ":/myImages/png/save.png",
        ":/myImages/png/save_as.png", ":/myImages/png/fileclose.png", ":/myImages/png/help.png",
        ":/myImages/png/zigbee/zigbee_online.png", ":/myImages/png/zigbee/zigbee_offline.png",
        // climate panels
        ":/myImages/png/ac/airconditoner.png", ":/myImages/png/ac/btn_bg.png", ":/myImages/png/ac/on.png",
        ":/myImages/png/ac/off.png", ":/myImages/png/ac/qian.png", ":/myImages/png/ac/hou.png",
        ":/myImages/png/ac/mode/mode_auto.png", ":/myImages/png/ac/mode/mode_cool.png",
        ":/myImages/png/ac/mode/mode_heat.png", ":/myImages/png/ac/mode/mode_fan.png",
        ":/myImages/png/ac/speed/speed_auto.png", ":/myImages/png/ac/speed/speed_low.png",
        ":/myImages/png/ac/speed/speed_medium.png", ":/myImages/png/ac/speed/speed_high.png",
        // curtain pad
        ":/myImages/gif/curtain/curtain_tilt.gif", ":/myImages/gif/curtain/curtain_tilt_open.gif",
        ":/myImages/gif/curtain/curtain_tilt_stop.gif", ":/myImages/gif/curtain/curtain_tilt_close.gif",
        ":/myImages/gif/curtain/curtain_lift.gif", ":/myImages/gif/curtain/curtain_lift_open.gif",
        ":/myImages/gif/curtain/curtain_lift_close.gif", ":/myImages/gif/curtain/curtain_lift_up.gif",
        ":/myImages/gif/curtain/curtain_lift_down.gif",
        // Material theme icons
        ":/myImages/material/navigation/close.png", ":/myImages/material/content/save.png",
        ":/myImages/material/content/add.png", ":/myImages/material/file/folder_open.png",
        ":/myImages/material/file/cloud_upload.png", ":/myImages/material/file/cloud_download.png",
        // app-project editor: menu bar and tiles
        ":/myImages/png/project/icon-navigation-home.png", ":/myImages/png/project/icon-navigation-back.png",
        ":/myImages/png/project/icon-remote-settings.png", ":/myImages/png/project/VOQ Logo.png",
        ":/myImages/png/project/add_new_room.png", ":/myImages/png/project/selected.png",
        ":/myImages/png/project/edit_room/icon-room-ac.png", ":/myImages/png/project/edit_room/icon-room-floorheat.png",
        ":/myImages/png/project/edit_room/icon-room-health-sensor.png",
        ":/myImages/png/project/edit_room/icon-room-water.png",
        ":/myImages/png/project/settings/icon-settings-publicscene.png",
    };
    for (const char *p : pictures)
        QTest::newRow(p) << QString::fromUtf8(p) << true;
    for (int n = 13; n <= 30; ++n) {
        const QString p = QStringLiteral(":/myImages/jpg/orvel_moods/") + QString::asprintf("%02d.jpg", n);
        QTest::newRow(qPrintable(p)) << p << true;
    }
    const char *const files[] = {
        ":/myFiles/fonts/Roboto-Light.ttf",
        ":/myFiles/fonts/Roboto-Regular.ttf", ":/myFiles/fonts/Roboto-Medium.ttf",
    };
    for (const char *p : files)
        QTest::newRow(p) << QString::fromUtf8(p) << false;
    // One compiled translation per language folder of .ts sources.
    const QDir languages(QStringLiteral(VOQ_TEST_SOURCE_DIR "/../resources/language"));
    const QStringList folders = languages.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QVERIFY(folders.contains(QStringLiteral("english")));
    for (const QString &lang : folders) {
        const QString p = QStringLiteral(":/myImages/language/") + lang + ".qm";
        QTest::newRow(qPrintable(p)) << p << false;
    }
}

void TestResourcePaths::pathResolves()
{
    QFETCH(QString, path);
    QFETCH(bool, picture);
    QVERIFY2(QFile::exists(path), qPrintable(path));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.size() > 0);
    if (picture) {
        QImageReader reader(path);
        // The file's content matches its suffix.
        QCOMPARE(QString::fromLatin1(reader.format()), QFileInfo(path).suffix().toLower().replace("jpg", "jpeg"));
        const QImage img = reader.read();
        QVERIFY2(!img.isNull(), qPrintable(reader.errorString()));
    }
}

void TestResourcePaths::curtainPicturesAreStillGifs()
{
    const QStringList roles = {"tilt",      "tilt_open",  "tilt_stop", "tilt_close", "lift",
                               "lift_open", "lift_close", "lift_up",   "lift_down"};
    QSet<QByteArray> distinct;
    for (const QString &role : roles) {
        QImageReader reader(QStringLiteral(":/myImages/gif/curtain/curtain_%1.gif").arg(role));
        QCOMPARE(reader.format(), QByteArray("gif"));
        QCOMPARE(reader.imageCount(), 1);
        const QImage img = reader.read();
        QCOMPARE(img.size(), QSize(64, 64));
        // Transparent corners, an opaque button in the middle.
        QCOMPARE(qAlpha(img.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(img.pixel(32, 5)), 255);
        distinct.insert(QByteArray(reinterpret_cast<const char *>(img.convertToFormat(QImage::Format_ARGB32).constBits()),
                                   64 * 64 * 4));
    }
    QCOMPARE(distinct.size(), roles.size()); // nine different pictures
}

void TestResourcePaths::moodPicturesAreSmallJpegs()
{
    for (int n = 13; n <= 30; ++n) {
        const QImage img(QString::asprintf(":/myImages/jpg/orvel_moods/%02d.jpg", n));
        QCOMPARE(img.size(), QSize(80, 107));
    }
    QVERIFY(QFile::exists(QStringLiteral(":/myImages/jpg/orvel_moods/")));
    QVERIFY(!QFile::exists(QStringLiteral(":/myImages/jpg/orvel_moods/12.jpg")));
    QVERIFY(!QFile::exists(QStringLiteral(":/myImages/jpg/orvel_moods/31.jpg")));
}

QTEST_MAIN(TestResourcePaths)
#include "tst_resourcepaths.moc"
