#include "DragOrvelPictureCtrl.h"

#include "core/Globals.h"
#include "core/NumericHelpers.h"
#include "core/tasks/Prompts.h"
#include "core/widgets/ThreadLabel.h"

#include <QFrame>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPixmap>

namespace {
const QSize kPictureSize(80, 107);
const int kLastPicture = DragOrvelPictureCtrl::kFirstPicture + DragOrvelPictureCtrl::kPictureCount - 1;
}

DragOrvelPictureCtrl::DragOrvelPictureCtrl()
    : QWidget(nullptr)
{
    auto *grid = new QGridLayout(this);
    for (int k = 0; k < kPictureCount; ++k) {
        auto *picture = new ThreadLabel(this);
        picture->setFixedSize(kPictureSize);
        picture->setScaledContents(true);
        picture->setMouseTracking(true);
        auto *caption = new ThreadLabel(this);
        caption->setTextFormat(Qt::PlainText); // names the user typed
        caption->setAlignment(Qt::AlignCenter);
        m_pictures.append(picture);
        m_captions.append(caption);

        const int block = k < 9 ? 0 : 1;
        const int i = k - 9 * block;
        const int row = 2 * (i / 3);
        const int column = block * 4 + i % 3;
        grid->addWidget(picture, row, column);
        grid->addWidget(caption, row + 1, column, Qt::AlignCenter);

        showPicture(k, QString::asprintf("%02d.jpg", kFirstPicture + k));
        caption->setText(QString::asprintf("%d", k + 1));
    }
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    line->setPalette(whitePalette);
    grid->addWidget(line, 0, 3, 6, 1);
    grid->setRowStretch(6, 1);

    installEventFilter(this);
}

int DragOrvelPictureCtrl::pictureNumber(const QString &name)
{
    bool ok = false;
    const int n = name.left(2).toInt(&ok, 10);
    return ok ? n : -1;
}

QString DragOrvelPictureCtrl::picturePath(const QString &name)
{
    return QStringLiteral(":/myImages/jpg/orvel_moods/") + name;
}

void DragOrvelPictureCtrl::showPicture(int position, const QString &name)
{
    m_pictures[position]->setPixmap(QPixmap(picturePath(name)));
}

void DragOrvelPictureCtrl::initPictureCtrl(const QStringList &pictures, const QStringList &captions)
{
    // A pair of the wrong size is refused before anything is taken, so the
    // lists always match what the labels show.
    if (pictures.size() != kPictureCount || captions.size() != kPictureCount) {
        Prompts::warning(this, tr("warning"),
                         tr("Data have not been read yet,it can not be modified,Please read again!"),
                         QMessageBox::Ok);
        return;
    }
    m_pictureList = pictures;
    m_captionList = captions;
    for (int k = 0; k < kPictureCount; ++k) {
        showPicture(k, m_pictureList.at(k));
        m_captions[k]->setText(m_captionList.at(k));
    }
}

QStringList DragOrvelPictureCtrl::getPictureStringList() const
{
    return m_pictureList;
}

QString DragOrvelPictureCtrl::captionAt(int position) const
{
    return (position >= 0 && position < kPictureCount) ? m_captions.at(position)->text() : QString();
}

QRect DragOrvelPictureCtrl::pictureRect(int position) const
{
    return (position >= 0 && position < kPictureCount) ? m_pictures.at(position)->geometry() : QRect();
}

int DragOrvelPictureCtrl::hitTest(const QPoint &point, int leaveOut) const
{
    for (int k = 0; k < kPictureCount; ++k) {
        if (k != leaveOut && m_pictures.at(k)->geometry().contains(point))
            return k;
    }
    return -1;
}

void DragOrvelPictureCtrl::setCaptionPalette(int position, bool highlight)
{
    const QColor base = palette().color(QPalette::Base);
    m_captions[position]->setPalette(changeTextColor(base, highlight ? 0 : 2));
}

bool DragOrvelPictureCtrl::canSwap(int s, int t) const
{
    if (m_pictureList.size() != kPictureCount || m_captionList.size() != kPictureCount)
        return false;
    for (int position : {s, t}) {
        const int n = pictureNumber(m_pictureList.at(position));
        if (n < kFirstPicture || n > kLastPicture)
            return false;
    }
    return true;
}

bool DragOrvelPictureCtrl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && isEnabled()) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->buttons() == Qt::LeftButton) {
                m_source = -1;
                for (int k = 0; k < kPictureCount; ++k)
                    setCaptionPalette(k, false);
                const int hit = hitTest(mouse->localPos().toPoint(), -1);
                if (hit >= 0) {
                    m_source = hit;
                    setCaptionPalette(hit, true);
                    m_dragging = true;
                }
            }
        } else if (event->type() == QEvent::MouseButtonRelease && m_dragging) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            const int s = m_source;
            if (s >= 0) {
                const int t = hitTest(mouse->localPos().toPoint(), s);
                // A drop needs both lists in place and picture numbers that
                // name a caption; anything else ends the drag unchanged.
                if (t >= 0 && canSwap(s, t)) {
                    m_pictureList.swapItemsAt(s, t);
                    showPicture(s, m_pictureList.at(s));
                    showPicture(t, m_pictureList.at(t));
                    m_captions[s]->setText(m_captionList.at(pictureNumber(m_pictureList.at(s)) - kFirstPicture));
                    setCaptionPalette(s, false);
                    m_captions[t]->setText(m_captionList.at(pictureNumber(m_pictureList.at(t)) - kFirstPicture));
                    setCaptionPalette(t, true);
                    emit dataChanged();
                }
            }
            m_source = -1;
            m_dragging = false;
        }
    }
    return QObject::eventFilter(watched, event);
}
