#pragma once

// Shared fixture of the area and channel page tests: the simulated bus
// (bussim loads its channels module with the package), the tool's link
// pointed at it, and a prompt handler that answers questions as told and
// lets a test act inside a dialog's run.
#include "generalpages/PagesHarness.h"

#include "core/Prompts.h"
#include "core/ThreadTableWidget.h"

#include <QDialog>
#include <QTableWidget>

#include <functional>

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

} // namespace chtest
