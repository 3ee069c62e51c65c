// The logic pages fit a device window (1332 px wide) in English, Spanish and
// Greek: the page asks for no more width than the window's tab leaves, and
// there the condition-status lines, the buttons and the tables are whole and
// inside the page.
#include "pages/logic/LogicTemplate12.h"
#include "pages/logic/LogicTemplate13.h"
#include "pages/logic/LogicTemplate2.h"

#include "core/widgets/ThreadLabel.h"

#include <QApplication>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <memory>

namespace {

// A device window is 1332 px wide; its margins, the tab frame and the
// vertical scroll bar of the tab (the editor is taller than the window)
// take the rest.
constexpr int kPageWidth = 1280;

std::unique_ptr<LogicPageBase> makePage(const QString &name)
{
    if (name == QLatin1String("LogicTemplate12"))
        return std::make_unique<LogicTemplate12>();
    if (name == QLatin1String("LogicTemplate13"))
        return std::make_unique<LogicTemplate13>();
    return std::make_unique<LogicTemplate2>();
}

QString logicText(const char *text)
{
    return QCoreApplication::translate("LogicPageBase", text);
}

// The longest lines the condition status shows, as a device reports them.
QStringList longestStatusLines()
{
    return {
        logicText("Current time:%1,%2").arg(QStringLiteral("2000-00-00 00:00:00"), logicText("Wednesday")),
        logicText("Running time is %1 seconds").arg(4294967295u),
        logicText("Flag A NO.%1 is %2").arg(240).arg(QStringLiteral("Off")),
        logicText("Flag B NO.%1 is %2").arg(240).arg(QStringLiteral("Off")),
        logicText("Relay 3 %1").arg(QStringLiteral("Off")),
        QStringLiteral("Current Time:2000-00-00 00:00:00"),
        logicText("Wednesday"),
    };
}

QString where(const QWidget *w)
{
    return QStringLiteral("%1 \"%2\"").arg(w->objectName(), w->property("text").toString());
}

} // namespace

class TestLogicFit : public QObject
{
    Q_OBJECT
private slots:
    void fitsADeviceWindow_data();
    void fitsADeviceWindow();
};

void TestLogicFit::fitsADeviceWindow_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    for (const char *language : {"english", "spanish", "greek"})
        for (const char *page : {"LogicTemplate12", "LogicTemplate13", "LogicTemplate2"})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(language, page))) << language << page;
}

void TestLogicFit::fitsADeviceWindow()
{
    QFETCH(QString, language);
    QFETCH(QString, page);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/myImages/language/%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });

    std::unique_ptr<LogicPageBase> p = makePage(page);
    const QStringList lines = longestStatusLines();
    const QVector<ThreadLabel *> labels = p->statusLabels();
    QVERIFY(!labels.isEmpty());
    for (int i = 0; i < labels.size(); ++i)
        labels.at(i)->setText(lines.at(i % lines.size()));

    const QSize hint = p->minimumSizeHint();
    QVERIFY2(hint.width() <= kPageWidth, qPrintable(QString::number(hint.width())));
    p->resize(kPageWidth, qMax(700, hint.height()));
    p->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.get()));
    QTRY_COMPARE(p->width(), kPageWidth);

    const auto inside = [&](const QWidget *w) {
        return p->rect().contains(QRect(w->mapTo(p.get(), QPoint(0, 0)), w->size()));
    };
    // Every status line is shown whole: as wide as its longest word needs
    // and as tall as its wrapped text.
    for (ThreadLabel *label : labels) {
        QVERIFY2(inside(label), qPrintable(where(label)));
        QVERIFY2(label->width() >= label->minimumSizeHint().width(), qPrintable(where(label)));
        const int needed = label->hasHeightForWidth() ? label->heightForWidth(label->width())
                                                      : label->sizeHint().height();
        QVERIFY2(label->height() >= needed, qPrintable(where(label)));
    }
    const QList<QPushButton *> buttons = p->findChildren<QPushButton *>();
    QVERIFY(buttons.size() >= 8);
    for (QPushButton *b : buttons) {
        if (!b->isVisibleTo(p.get()))
            continue;
        QVERIFY2(inside(b), qPrintable(where(b)));
        QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(where(b)));
    }
    for (QTableWidget *t : p->findChildren<QTableWidget *>())
        QVERIFY2(inside(t), qPrintable(t->objectName()));
}

QTEST_MAIN(TestLogicFit)
#include "tst_logicfit.moc"
