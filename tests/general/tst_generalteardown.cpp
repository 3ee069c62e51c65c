// A General page that goes away while one of its fields has the focus: the
// field loses its focus during the page's destruction and must not reach the
// page's slots any more.
#include "TestApp.h"

#include "pages/general/GeneralTemplate0.h"
#include "pages/general/GeneralTemplate1.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

#include <memory>

class TestGeneralTeardown : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { voqtest::startCore(); }
    void destroyedWithFocusedField_data();
    void destroyedWithFocusedField();
};

void TestGeneralTeardown::destroyedWithFocusedField_data()
{
    QTest::addColumn<int>("pageKind");
    QTest::newRow("GeneralTemplate0") << 0;
    QTest::newRow("GeneralTemplate1") << 1;
}

void TestGeneralTeardown::destroyedWithFocusedField()
{
    QFETCH(int, pageKind);
    auto make = [pageKind]() -> std::unique_ptr<QWidget> {
        if (pageKind == 0)
            return std::make_unique<GeneralTemplate0>();
        return std::make_unique<GeneralTemplate1>();
    };
    const int edits = make()->findChildren<QLineEdit *>().size();
    QVERIFY(edits > 0);
    for (int i = 0; i < edits; ++i) {
        std::unique_ptr<QWidget> page = make();
        page->show();
        QApplication::setActiveWindow(page.get());
        QLineEdit *edit = page->findChildren<QLineEdit *>().at(i);
        if (!edit->isVisible() || !edit->isEnabled() || edit->isReadOnly())
            continue;
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        QTest::keyClicks(edit, "7");
        page.reset(); // must not crash
    }
}

QTEST_MAIN(TestGeneralTeardown)
#include "tst_generalteardown.moc"
