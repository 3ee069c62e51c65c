// A dialog or main window destroyed while one of its fields has the focus:
// the field loses the focus while the base class hides the window, after the
// derived class is gone, and its signal must not reach the derived slots.
#include "TestApp.h"

#include "core/tasks/MyDialog.h"
#include "core/tasks/MyMainWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

namespace {

int gSlotsAfterDestruction = 0;

template <typename Base>
class FocusedWindow : public Base
{
public:
    explicit FocusedWindow(bool *destroyed)
        : m_destroyed(destroyed)
    {
        m_edit = new QLineEdit(this);
        QObject::connect(m_edit, &QLineEdit::editingFinished, this, [this] {
            if (*m_destroyed)
                ++gSlotsAfterDestruction;
        });
    }
    ~FocusedWindow() override { *m_destroyed = true; }
    QLineEdit *edit() const { return m_edit; }

private:
    bool *m_destroyed;
    QLineEdit *m_edit = nullptr;
};

} // namespace

class TestWindowTeardown : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { voqtest::startCore(); }
    void dialog() { check<MyDialog>(); }
    void mainWindow() { check<MyMainWindow>(); }

private:
    template <typename Base>
    void check()
    {
        gSlotsAfterDestruction = 0;
        bool destroyed = false;
        auto *w = new FocusedWindow<Base>(&destroyed);
        w->show();
        QApplication::setActiveWindow(w);
        w->edit()->setFocus();
        QTRY_VERIFY(w->edit()->hasFocus());
        QTest::keyClicks(w->edit(), "7");
        delete w;
        QVERIFY(destroyed);
        QCOMPARE(gSlotsAfterDestruction, 0);
    }
};

QTEST_MAIN(TestWindowTeardown)
#include "tst_windowteardown.moc"
