// The two- and three-field time entries: value texts read and written with
// the separator, fields clamped to their ranges, one signal per field change.
#include "controls/TimeCtrl.h"
#include "controls/TimeCtrlEx.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

class TestTimeCtrl : public QObject
{
    Q_OBJECT
private slots:
    void startsEmpty();
    void setText_data();
    void setText();
    void setTextEx_data();
    void setTextEx();
    void signalsPerChangedField();
    void typedFieldEmits();
    void rangeChangeClampsAndEmits();
    void badIndexesIgnored();

private:
    template<class T>
    static QList<int> fields(T &ctrl)
    {
        QList<int> out;
        for (QSpinBox *box : ctrl.template findChildren<QSpinBox *>())
            out << box->value();
        return out;
    }
};

void TestTimeCtrl::startsEmpty()
{
    TimeCtrl two(22);
    QCOMPARE(two.getText(), QStringLiteral("0:0"));
    int min = -1, max = -1;
    two.getSpinRange(1, min, max);
    QCOMPARE(min, 0);
    QCOMPARE(max, 59);
    QCOMPARE(two.findChild<QLineEdit *>()->minimumHeight(), 22);
    QVERIFY(two.findChild<QLineEdit *>()->isReadOnly());

    TimeCtrlEx three(22);
    QCOMPARE(three.getText(), QStringLiteral("0:0:0"));
    three.getSpinRange(2, min, max);
    QCOMPARE(min, 0);
    QCOMPARE(max, 9);
}

void TestTimeCtrl::setText_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<int>("max0");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("fields");
    QTest::addColumn<QString>("readBack");

    QTest::newRow("5:30") << ":" << 59 << "5:30" << QList<int>{5, 30} << "5:30";
    QTest::newRow("one number") << ":" << 59 << "7" << QList<int>{7, 0} << "7:0";
    QTest::newRow("empty") << ":" << 59 << "" << QList<int>{0, 0} << "0:0";
    QTest::newRow("wrong separator") << ":" << 59 << "5.30" << QList<int>{5, 0} << "5:0";
    QTest::newRow("minutes clamped") << ":" << 59 << "75:10" << QList<int>{59, 10} << "59:10";
    QTest::newRow("dot separator") << "." << 59 << "1.5" << QList<int>{1, 5} << "1.5";
    QTest::newRow("leading spaces") << ":" << 59 << " 3: 4" << QList<int>{3, 4} << "3:4";
    QTest::newRow("negative clamped to 0") << ":" << 59 << "-4:2" << QList<int>{0, 2} << "0:2";
    QTest::newRow("hour range 0..23") << ":" << 23 << "30:00" << QList<int>{23, 0} << "23:0";
    QTest::newRow("long separator") << " h " << 59 << "2 h 15" << QList<int>{2, 15} << "2 h 15";
    QTest::newRow("percent separator taken literally") << "%d" << 59 << "4%d9" << QList<int>{4, 9} << "4%d9";
    QTest::newRow("huge number clamped") << ":" << 59 << "99999999999:1" << QList<int>{59, 1} << "59:1";
}

void TestTimeCtrl::setText()
{
    QFETCH(QString, separator);
    QFETCH(int, max0);
    QFETCH(QString, text);
    TimeCtrl ctrl(20);
    ctrl.setSeparator(separator);
    ctrl.setSpinRange(0, 0, max0);
    ctrl.setText(QStringLiteral("1:1")); // start from something else than zero
    ctrl.setText(text);
    QTEST(fields(ctrl), "fields");
    QTEST(ctrl.getText(), "readBack");
}

void TestTimeCtrl::setTextEx_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("fields");
    QTest::addColumn<QString>("readBack");
    QTest::newRow("two fields") << "1:2" << QList<int>{1, 2, 0} << "1:2:0";
    QTest::newRow("three fields") << "1:2:3" << QList<int>{1, 2, 3} << "1:2:3";
    QTest::newRow("third clamped to 9") << "1:2:30" << QList<int>{1, 2, 9} << "1:2:9";
    QTest::newRow("garbage") << "abc" << QList<int>{0, 0, 0} << "0:0:0";
}

void TestTimeCtrl::setTextEx()
{
    QFETCH(QString, text);
    TimeCtrlEx ctrl(20);
    ctrl.setText(text);
    QTEST(fields(ctrl), "fields");
    QTEST(ctrl.getText(), "readBack");
}

void TestTimeCtrl::signalsPerChangedField()
{
    TimeCtrl ctrl(20);
    ctrl.setText(QStringLiteral("5:30"));
    QSignalSpy spy(&ctrl, &TimeCtrl::timeCtrlValueChanged);
    ctrl.setText(QStringLiteral("5:30"));
    QCOMPARE(spy.count(), 0);
    ctrl.setText(QStringLiteral("5:31"));
    QCOMPARE(spy.count(), 1);
    ctrl.setText(QStringLiteral("6:32"));
    QCOMPARE(spy.count(), 3);

    TimeCtrlEx ex(20);
    QSignalSpy exSpy(&ex, &TimeCtrlEx::timeCtrlExValueChanged);
    ex.setText(QStringLiteral("1:2:3"));
    QCOMPARE(exSpy.count(), 3);
}

void TestTimeCtrl::typedFieldEmits()
{
    TimeCtrl ctrl(20);
    QSignalSpy spy(&ctrl, &TimeCtrl::timeCtrlValueChanged);
    QSpinBox *second = ctrl.findChildren<QSpinBox *>().at(1);
    second->stepUp();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(ctrl.getText(), QStringLiteral("0:1"));
}

void TestTimeCtrl::rangeChangeClampsAndEmits()
{
    TimeCtrlEx ctrl(20);
    ctrl.setText(QStringLiteral("40:50:8"));
    QSignalSpy spy(&ctrl, &TimeCtrlEx::timeCtrlExValueChanged);
    ctrl.setSpinRange(1, 0, 30);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(ctrl.getText(), QStringLiteral("40:30:8"));
    int min = -1, max = -1;
    ctrl.getSpinRange(1, min, max);
    QCOMPARE(max, 30);
}

void TestTimeCtrl::badIndexesIgnored()
{
    TimeCtrl two(20);
    two.setSpinRange(2, 5, 6);
    two.setSpinRange(-1, 5, 6);
    int min = -7, max = -7;
    two.getSpinRange(2, min, max);
    QCOMPARE(min, -7);
    QCOMPARE(max, -7);
    for (int i = 0; i < 2; ++i) {
        two.getSpinRange(i, min, max);
        QCOMPARE(min, 0);
        QCOMPARE(max, 59);
    }

    TimeCtrlEx three(20);
    three.setSpinRange(3, 5, 6);
    min = max = -7;
    three.getSpinRange(3, min, max);
    QCOMPARE(min, -7);
    three.getSpinRange(2, min, max);
    QCOMPARE(max, 9);
}

QTEST_MAIN(TestTimeCtrl)
#include "tst_timectrl.moc"
