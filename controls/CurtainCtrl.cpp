#include "CurtainCtrl.h"

#include "core/Globals.h"
#include "core/widgets/ThreadLabel.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QPixmap>

#include <cstdio>

namespace {
const int kButtonSize = 36;
}

CurtainCtrl::CurtainCtrl(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    setPalette(blueBackgroundPalette);

    m_tilt = picture("curtain_tilt", "tilt");
    m_tiltOpen = picture("curtain_tilt_open", "tiltOpen");
    m_tiltStop = picture("curtain_tilt_stop", "tiltStop");
    m_tiltClose = picture("curtain_tilt_close", "tiltClose");
    m_lift = picture("curtain_lift", "lift");
    m_liftOpen = picture("curtain_lift_open", "liftOpen");
    m_liftClose = picture("curtain_lift_close", "liftClose");
    m_liftUp = picture("curtain_lift_up", "liftUp");
    m_liftDown = picture("curtain_lift_down", "liftDown");

    auto *separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Plain);
    separator->setPalette(whitePalette);

    m_percent = new ThreadLabel(tr("0%"), this);
    m_percent->setObjectName(QStringLiteral("percent"));
    m_percent->setPalette(whitePalette);

    auto *grid = new QGridLayout(this);
    grid->addWidget(m_tilt, 0, 0);
    grid->addWidget(m_tiltOpen, 0, 1);
    grid->addWidget(m_tiltStop, 0, 2);
    grid->addWidget(m_tiltClose, 0, 3);
    grid->addWidget(separator, 1, 0, 1, 4);
    grid->addWidget(m_lift, 2, 0, 3, 1, Qt::AlignCenter);
    grid->addWidget(m_liftOpen, 2, 1);
    grid->addWidget(m_liftClose, 4, 1);
    grid->addWidget(m_liftUp, 2, 3);
    grid->addWidget(m_percent, 3, 3, Qt::AlignCenter);
    grid->addWidget(m_liftDown, 4, 3);
    grid->setRowStretch(5, 1);

    for (ThreadLabel *button : {m_tiltOpen, m_tiltStop, m_tiltClose, m_liftOpen, m_liftClose, m_liftUp, m_liftDown})
        button->installEventFilter(this);
}

ThreadLabel *CurtainCtrl::picture(const char *name, const char *objectName)
{
    auto *label = new ThreadLabel(this);
    label->setObjectName(QLatin1String(objectName));
    label->setFixedSize(kButtonSize, kButtonSize);
    label->setScaledContents(true);
    label->setPixmap(QPixmap(QStringLiteral(":/myImages/gif/curtain/%1.gif").arg(QLatin1String(name))));
    return label;
}

QString CurtainCtrl::percentText() const
{
    return m_percent->text();
}

int CurtainCtrl::shownPercent() const
{
    int p = 0;
    if (std::sscanf(m_percent->text().toUtf8().constData(), "%d%%", &p) != 1)
        p = 0;
    return p;
}

void CurtainCtrl::showPercent(int percent)
{
    m_percent->setText(QString::asprintf("%d%%", percent));
}

bool CurtainCtrl::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == m_tiltOpen) {
            emit setTiltStatus(1);
        } else if (watched == m_tiltStop) {
            emit setTiltStatus(0);
        } else if (watched == m_tiltClose) {
            emit setTiltStatus(2);
        } else if (watched == m_liftUp) {
            int p = shownPercent();
            if (p <= 99) {
                p += 10;
                showPercent(p);
                emit setLiftPercent(p);
            }
        } else if (watched == m_liftDown) {
            int p = shownPercent();
            if (p > 0) {
                p -= 10;
                showPercent(p);
                emit setLiftPercent(p);
            }
        } else if (watched == m_liftOpen) {
            emit setLiftStatus(255);
        } else if (watched == m_liftClose) {
            emit setLiftStatus(0);
        }
    }
    return QObject::eventFilter(watched, event);
}
