// The unlock-password prompt: the configured password (default "QZP80697"
// when the setting is empty) is accepted; anything else shows
// "The password error!" and keeps the prompt open; Exit rejects.
#include "TestApp.h"
#include "WorkerTestSeams.h"
#include "app/startup/Startup.h"

#include "core/Config.h"
#include "core/DNSUnlockPasswordDlg.h"
#include "platform/QtMaterialSnackbar.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class TestUnlockPrompt : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void layoutAndSize();
    void passwords_data();
    void passwords();
    void exitAndEscapeReject();
    void enterPressesContinue_data();
    void enterPressesContinue();
    void confirmRunsThroughSeam();
};

void TestUnlockPrompt::initTestCase()
{
    voqtest::startCore();
    // First start wrote the shipped password into the settings store.
    QString stored;
    getConfig(QStringLiteral("dnsUnlock"), QStringLiteral("password"), stored);
    QCOMPARE(stored, QStringLiteral("QZP80697"));
}

void TestUnlockPrompt::cleanupTestCase()
{
    shutDown();
}

void TestUnlockPrompt::init()
{
    setConfig(QStringLiteral("dnsUnlock"), QStringLiteral("password"), QString());
}

void TestUnlockPrompt::layoutAndSize()
{
    DNSUnlockPasswordDlg dlg;
    QCOMPARE(dlg.objectName(), QStringLiteral("DNSUnlockPasswordDlg"));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Enter Password To Continue"));
    QCOMPARE(dlg.passwordEdit->echoMode(), QLineEdit::Password);
    QCOMPARE(dlg.pushButtonOk->text(), QStringLiteral("Continue"));
    QCOMPARE(dlg.pushButtonExit->text(), QStringLiteral("Exit"));
    QCOMPARE(dlg.minimumSize(), QSize(300, 100));
    QCOMPARE(dlg.maximumSize(), QSize(300, 100));
}

void TestUnlockPrompt::passwords_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("default") << QString() << "QZP80697" << true;
    QTest::newRow("default in lower case") << QString() << "qzp80697" << false;
    QTest::newRow("trailing space counts") << QString() << "QZP80697 " << false;
    QTest::newRow("empty field") << QString() << QString() << false;
    QTest::newRow("configured value") << "Site 42!" << "Site 42!" << true;
    QTest::newRow("default refused when configured") << "Site 42!" << "QZP80697" << false;
}

void TestUnlockPrompt::passwords()
{
    QFETCH(QString, setting);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    if (!setting.isEmpty())
        setConfig(QStringLiteral("dnsUnlock"), QStringLiteral("password"), setting);

    RecordingSound sounds;
    DNSUnlockPasswordDlg dlg;
    dlg.show();
    dlg.passwordEdit->setText(typed);
    QTest::mouseClick(dlg.pushButtonOk, Qt::LeftButton);

    if (accepted) {
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(!dlg.isVisible());
        QVERIFY(sounds.played.isEmpty());
        return;
    }
    QVERIFY(dlg.isVisible());
    QCOMPARE(dlg.passwordEdit->text(), typed);
    const QtMaterialSnackbar::Message *shown = dlg.snackbar->currentMessage();
    QVERIFY(shown);
    QCOMPARE(shown->text, QStringLiteral("The password error!"));
    QCOMPARE(shown->background, QColor(Qt::red));
    QCOMPARE(shown->duration, 2000);
    QVERIFY(shown->centered);
    QCOMPARE(sounds.played, QStringList{":/myFiles/audio/failed.wav"});

    // Tries are not limited.
    QTest::mouseClick(dlg.pushButtonOk, Qt::LeftButton);
    QCOMPARE(sounds.played.size(), 2);
    QVERIFY(dlg.isVisible());
}

void TestUnlockPrompt::exitAndEscapeReject()
{
    DNSUnlockPasswordDlg dlg;
    dlg.show();
    dlg.passwordEdit->setText(QStringLiteral("QZP80697"));
    QTest::mouseClick(dlg.pushButtonExit, Qt::LeftButton);
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Rejected));

    DNSUnlockPasswordDlg esc;
    esc.show();
    QTest::keyClick(&esc, Qt::Key_Escape);
    QVERIFY(!esc.isVisible());
    QCOMPARE(esc.result(), int(QDialog::Rejected));
}

void TestUnlockPrompt::enterPressesContinue_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("Return, right password") << int(Qt::Key_Return) << "QZP80697" << true;
    QTest::newRow("keypad Enter, right password") << int(Qt::Key_Enter) << "QZP80697" << true;
    QTest::newRow("Return, wrong password") << int(Qt::Key_Return) << "QZP8069" << false;
}

void TestUnlockPrompt::enterPressesContinue()
{
    QFETCH(int, key);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    RecordingSound sounds;
    DNSUnlockPasswordDlg dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    dlg.passwordEdit->setFocus();
    QTest::keyClicks(dlg.passwordEdit, typed);
    QTest::keyClick(dlg.passwordEdit, Qt::Key(key));
    if (accepted) {
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(sounds.played.isEmpty());
        return;
    }
    // pressed once: one error, the prompt stays with what was typed
    QVERIFY(dlg.isVisible());
    QCOMPARE(dlg.passwordEdit->text(), typed);
    QCOMPARE(sounds.played, QStringList{":/myFiles/audio/failed.wav"});
}

void TestUnlockPrompt::confirmRunsThroughSeam()
{
    RecordingPrompts prompts;
    QString typed;
    prompts.onExec = [&](QDialog *d) {
        auto *dlg = qobject_cast<DNSUnlockPasswordDlg *>(d);
        QVERIFY(dlg);
        dlg->passwordEdit->setText(typed);
        dlg->pushButtonOk->click();
    };
    typed = QStringLiteral("QZP80697");
    QVERIFY(DNSUnlockPasswordDlg::confirm(nullptr));
    typed = QStringLiteral("wrong");
    QVERIFY(!DNSUnlockPasswordDlg::confirm(nullptr));
}

QTEST_MAIN(TestUnlockPrompt)
#include "tst_unlockprompt.moc"
