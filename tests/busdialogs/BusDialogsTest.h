#pragma once

// Shared by the bus tool dialog tests: the simulated bus and the link aimed
// at it, a prompt handler that answers questions as the test says, the
// messages a dialog shows, and the frames the simulator logged.

#include "BusSim.h"
#include "TestApp.h"

#include "core/bus/BroadcastSocket.h"
#include "core/Globals.h"
#include "core/tasks/MyDialog.h"
#include "core/tasks/Prompts.h"
#include "database/DatabaseInit.h"

#include <QDialog>
#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

#include <functional>

namespace busdialogs {

inline quint16 opOf(const QByteArray &frame)
{
    return frame.size() > 22 ? quint16(quint8(frame[21]) << 8 | quint8(frame[22])) : 0;
}

inline QByteArray dataOf(const QByteArray &frame)
{
    return frame.size() >= 27 ? frame.mid(25, quint8(frame[16]) - 11) : QByteArray();
}

inline QString sql(const QString &query)
{
    return voqtest::sqliteCli(toolDatabasePath(), query);
}

class Answers : public PromptHandler
{
public:
    Answers() { Prompts::setHandler(this); }
    ~Answers() override { Prompts::setHandler(nullptr); }

    QMessageBox::StandardButton warning(QWidget *, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        asked << title + QLatin1Char('|') + text;
        return reply;
    }
    int exec(QDialog *dialog) override
    {
        dialogs << dialog->metaObject()->className();
        dialog->show();
        if (onExec)
            onExec(dialog);
        const int r = dialog->isVisible() ? QDialog::Rejected : dialog->result();
        dialog->hide();
        return r;
    }
    QString getSaveFileName(QWidget *, const QString &caption, const QString &dir, const QString &filter) override
    {
        fileAsked << caption + QLatin1Char('|') + dir + QLatin1Char('|') + filter;
        return path;
    }
    QString getOpenFileName(QWidget *, const QString &caption, const QString &dir, const QString &filter) override
    {
        fileAsked << caption + QLatin1Char('|') + dir + QLatin1Char('|') + filter;
        return path;
    }

    QMessageBox::StandardButton reply = QMessageBox::Yes;
    QStringList asked;
    QStringList dialogs;
    QStringList fileAsked;
    QString path;
    std::function<void(QDialog *)> onExec;
};

struct Shown {
    QString text;
    int type;
};

// Collects a dialog's messages.
class Messages : public QObject
{
public:
    void watch(MyDialog *dialog)
    {
        connect(dialog, &MyDialog::signalsMessage, this,
                [this](QString text, InfoAudioType type) { shown.append({text, int(type)}); });
    }
    QStringList texts() const
    {
        QStringList out;
        for (const Shown &m : shown)
            out << m.text;
        return out;
    }
    QList<Shown> shown;
};

// Starts the simulator and points the link at it (own address 1/254).
inline bool openSimulatedBus(voqtest::BusSim &sim, const QJsonArray &devices)
{
    if (!sim.start(devices))
        return false;
    BroadcastSocket::setTimeoutScale(0.05);
    gl_net_style = 0;
    gl_host_ip = QStringLiteral("192.168.1.20");
    BusEndpoints e;
    e.bindPort = 0;
    e.udpPort = sim.udpPort();
    e.peerOverride = QHostAddress(QStringLiteral("127.0.0.1"));
    gl_socket.setEndpoints(e);
    gl_socket.setId(1, 254);
    return gl_socket.createSocket();
}

inline QList<QByteArray> sentFrames(voqtest::BusSim &sim, quint16 op)
{
    QList<QByteArray> out;
    for (const QByteArray &frame : sim.frames(QStringLiteral("in")))
        if (opOf(frame) == op)
            out << frame;
    return out;
}

inline void waitIdle(MyDialog *dialog)
{
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->threadRunning(), 20000);
    QTest::qWait(50);   // rows and messages queued by the task
}

} // namespace busdialogs
