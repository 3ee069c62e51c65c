#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QTimer>
#include <QWidget>

// The message bar of the dialogs and main windows: an overlay over its
// parent that shows one short message at a time in a coloured box, then
// hides it after the auto-hide time. Messages added while one shows wait
// in turn; each keeps the colours, duration and placement that were set
// when it was added.
class QtMaterialSnackbar : public QWidget
{
    Q_OBJECT

public:
    // One queued or shown message with the look it was added with.
    struct Message {
        QString text;
        QColor background;
        QColor textColor;
        int duration = 0;
        bool centered = false;
    };

    explicit QtMaterialSnackbar(QWidget *parent = nullptr);
    ~QtMaterialSnackbar() override;

    void setAutoHideDuration(int duration);
    int autoHideDuration() const { return m_duration; }

    void setBackgroundColor(const QColor &color);
    QColor backgroundColor() const { return m_background; }

    void setTextColor(const QColor &color);
    QColor textColor() const { return m_textColor; }

    // Places the message box in the middle of the parent instead of at its
    // bottom edge.
    void setCentered(bool centered);
    bool isCentered() const { return m_centered; }

    // The message shown now (null when none) and the number waiting.
    const Message *currentMessage() const;
    int pendingCount() const { return m_queue.size(); }

public slots:
    void addMessage(const QString &message);

signals:
    void messageShown(const QString &message);
    void messageHidden(const QString &message);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *obj, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void hideCurrent();

private:
    Message makeMessage(const QString &text) const;
    void showNext();
    void followParent();
    QRect boxRect() const;

    QList<Message> m_queue;
    Message m_current;
    bool m_showing = false;
    QTimer m_timer;
    QWidget *m_watched = nullptr;

    int m_duration = 3000;
    QColor m_background = QColor(0x33, 0x33, 0x33);
    QColor m_textColor = Qt::white;
    bool m_centered = false;
    qreal m_fontSize = 12;
    int m_boxWidth = 300;
};
