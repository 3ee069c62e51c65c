#pragma once

#include <QWidget>

class ThreadLabel;

// A pad of picture buttons that drives a curtain motor by hand: a tilt row
// (open, stop and close the slats) and a lift block (fully open, fully
// close, and step the position up or down by 10 %). It sends nothing to the
// bus: each press emits a signal, which the host turns into a command.
class CurtainCtrl : public QWidget
{
    Q_OBJECT

public:
    explicit CurtainCtrl(QWidget *parent = nullptr);

    // The lift position the pad has counted, as shown ("0%" to "100%").
    QString percentText() const;

signals:
    void setTiltStatus(int status);   // 1 open, 0 stop, 2 close
    void setLiftPercent(int percent); // 0 .. 100 in steps of 10
    void setLiftStatus(int status);   // 255 open fully, 0 close fully

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ThreadLabel *picture(const char *name, const char *objectName);
    int shownPercent() const;
    void showPercent(int percent);

    ThreadLabel *m_tilt = nullptr;
    ThreadLabel *m_tiltOpen = nullptr;
    ThreadLabel *m_tiltStop = nullptr;
    ThreadLabel *m_tiltClose = nullptr;
    ThreadLabel *m_lift = nullptr;
    ThreadLabel *m_liftOpen = nullptr;
    ThreadLabel *m_liftClose = nullptr;
    ThreadLabel *m_liftUp = nullptr;
    ThreadLabel *m_liftDown = nullptr;
    ThreadLabel *m_percent = nullptr;
};
