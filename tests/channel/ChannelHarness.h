#pragma once

// Shared fixture of the area and channel page tests: the simulated bus
// (bussim loads its channels module with the package), the tool's link
// pointed at it, and a prompt handler that answers questions as told and
// lets a test act inside a dialog's run.
#include "generalpages/PagesHarness.h"
#include "worker/WorkerTestSeams.h"

#include "core/tasks/MyDialog.h"
#include "core/tasks/Prompts.h"
#include "core/widgets/ThreadTableWidget.h"

#include <QAbstractButton>
#include <QDialog>
#include <QTableWidget>

#include <functional>
#include <memory>

namespace chtest {

using namespace gptest;

class AnsweringPrompts : public PromptHandler
{
public:
    AnsweringPrompts() { Prompts::setHandler(this); }
    ~AnsweringPrompts() override { Prompts::setHandler(nullptr); }

    QMessageBox::StandardButton warning(QWidget *, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        warnings << (title + "|" + text);
        return answer;
    }
    QMessageBox::StandardButton information(QWidget *, const QString &title, const QString &text,
                                            QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        informations << (title + "|" + text);
        return QMessageBox::Ok;
    }
    int exec(QDialog *dialog) override
    {
        ++runs;
        dialog->show();
        if (onExec)
            onExec(dialog);
        dialog->hide();
        return dialog->result();
    }

    QMessageBox::StandardButton answer = QMessageBox::Yes;
    QStringList warnings;
    QStringList informations;
    int runs = 0;
    std::function<void(QDialog *)> onExec;
};

inline QStringList column(const QTableWidget *table, int c)
{
    QStringList out;
    for (int r = 0; r < table->rowCount(); ++r)
        out << (table->item(r, c) ? table->item(r, c)->text() : QString());
    return out;
}

inline QStringList row(const QTableWidget *table, int r)
{
    QStringList out;
    for (int c = 0; c < table->columnCount(); ++c)
        out << (table->item(r, c) ? table->item(r, c)->text() : QString());
    return out;
}

// The system configuration reply of a module: the number of areas, then
// the area of each channel.
inline QString sysconfig(int areas, const QList<int> &channelAreas)
{
    QByteArray bytes(4, '\0');
    bytes.append(char(areas));
    for (int a : channelAreas)
        bytes.append(char(a));
    return QString::fromLatin1(bytes.toHex());
}

// A remark as the module keeps it: the text's bytes padded with zeros to 20.
inline QString remark(const QByteArray &text, char pad = '\0')
{
    return QString::fromLatin1(text.leftJustified(20, pad, true).toHex());
}

// Requests of one operation code among the frames sent.
inline QList<QByteArray> framesOf(const QList<QByteArray> &frames, quint16 op)
{
    QList<QByteArray> out;
    for (const QByteArray &f : frames)
        if (opOf(f) == op)
            out << f;
    return out;
}

// What every page test holds: the simulator, the page under test, the
// messages it and its dialogs showed, and the prompt and sound seams.
template<typename PageBase>
class PageFixture
{
protected:
    // New seams and an empty message list (each test function).
    void resetSeams()
    {
        m_messages.clear();
        m_prompts = std::make_unique<AnsweringPrompts>();
        m_sound = std::make_unique<RecordingSound>();
    }

    // A shown page of a device of subnet 1; read: its first read done.
    template<typename Page>
    Page *openPage(int device, int type, bool read)
    {
        auto *page = new Page;
        m_page.reset(page);
        page->setDeviceInfo(1, device, type, QStringLiteral("1-%1-VOQ").arg(device), QStringLiteral("VOQ"), QString());
        m_messages.watch(page);
        page->resize(1280, 728);
        page->show();
        if (read) {
            page->refresh();
            waitIdle(page);
        }
        return page;
    }

    void finish()
    {
        if (m_page)
            waitIdle(m_page.get());
        m_page.reset();
        m_prompts.reset();
        m_sim.settle();
    }

    // Clicks the button that opens a dialog and, inside the dialog's run,
    // waits for its first task, runs `inside`, then closes it dropping
    // unsaved changes.
    template<typename Dialog>
    void runDialog(QAbstractButton *button, const std::function<void(Dialog *)> &inside)
    {
        m_prompts->onExec = [&](QDialog *d) {
            auto *dialog = qobject_cast<Dialog *>(d);
            m_messages.watch(dialog);
            QTRY_VERIFY(!dialog->threadRunning());
            QTest::qWait(30);
            inside(dialog);
            m_prompts->answer = QMessageBox::No;
            dialog->close();
        };
        QVERIFY(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(m_prompts->runs, 1);
    }

    Sim m_sim;
    std::unique_ptr<PageBase> m_page;
    Messages m_messages;
    std::unique_ptr<AnsweringPrompts> m_prompts;
    std::unique_ptr<RecordingSound> m_sound;
};

} // namespace chtest
