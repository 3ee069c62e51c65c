#pragma once

#include <QStringList>
#include <QVector>
#include <QWidget>

class ThreadLabel;

// The 18 mood pictures of a touch panel in two blocks of three by three,
// each with its caption below. Dragging one picture onto another swaps the
// two. The host hands in the picture order ("13.jpg" .. "30.jpg") and the
// captions, and reads the order back.
class DragOrvelPictureCtrl : public QWidget
{
    Q_OBJECT

public:
    static const int kPictureCount = 18;
    static const int kFirstPicture = 13; // picture number of position 0 at start

    DragOrvelPictureCtrl();

    // Takes both lists when each holds exactly 18 entries; otherwise shows a
    // warning and keeps the previous lists and labels.
    void initPictureCtrl(const QStringList &pictures, const QStringList &captions);
    QStringList getPictureStringList() const;

    // For the host's checks and the tests.
    QString captionAt(int position) const;
    QRect pictureRect(int position) const;
    int sourcePosition() const { return m_source; }

signals:
    void dataChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static int pictureNumber(const QString &name);
    static QString picturePath(const QString &name);
    void showPicture(int position, const QString &name);
    int hitTest(const QPoint &point, int leaveOut) const;
    void setCaptionPalette(int position, bool highlight);
    bool canSwap(int s, int t) const;

    QVector<ThreadLabel *> m_pictures;
    QVector<ThreadLabel *> m_captions;
    QStringList m_pictureList;
    QStringList m_captionList;
    int m_source = -1;
    bool m_dragging = false;
};
