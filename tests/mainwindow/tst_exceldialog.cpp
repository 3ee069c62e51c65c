// The export dialog stays open after its export: its status line must tell
// how the export ended, not keep saying that it is still running.

#include "TestApp.h"

#include "core/widgets/SortTableWidget.h"
#include "mainwindow/ExcelDlg.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

class TestExcelDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { voqtest::startCore(); }
    void statusLineTellsOutcome_data();
    void statusLineTellsOutcome();
};

void TestExcelDialog::statusLineTellsOutcome_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("written");
    QTest::newRow("written") << "devices.xlsx" << "Success!" << true;
    QTest::newRow("folder missing") << "no-such-folder/devices.xlsx" << "Failed To Export Excel!" << false;
}

void TestExcelDialog::statusLineTellsOutcome()
{
    QFETCH(QString, relativePath);
    QFETCH(QString, status);
    QFETCH(bool, written);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SortTableWidget table;
    table.setColumnCount(6);
    table.insertRow(0);
    const QStringList cells{"", "1", "20", "VQ-D0602", "Hall", "Dimmer"};
    for (int c = 0; c < cells.size(); ++c)
        table.setItem(0, c, new QTableWidgetItem(cells.at(c)));

    ExcelDlg dlg;
    dlg.deviceList = &table;
    dlg.filePath = dir.filePath(relativePath);
    QStringList messages;
    connect(&dlg, &ExcelDlg::signalsMessage, [&](QString text, InfoAudioType) { messages << text; });
    auto *label = dlg.findChild<QLabel *>(QStringLiteral("statusLabel"));
    QVERIFY(label);
    dlg.start();
    QCOMPARE(label->text(), QStringLiteral("Exporting..."));
    QTRY_VERIFY_WITH_TIMEOUT(!dlg.threadRunning(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(label->text(), status, 5000);
    QCOMPARE(messages, QStringList{status});
    QCOMPARE(QFile::exists(dlg.filePath), written);
}

QTEST_MAIN(TestExcelDialog)
#include "tst_exceldialog.moc"
