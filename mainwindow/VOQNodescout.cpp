#include "VOQNodescout.h"

#include "core/Globals.h"

#include <QHeaderView>
#include <QLabel>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>

VOQNodescout::VOQNodescout(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("VOQNodescout"));
    setWindowIcon(QIcon(QStringLiteral(":/myImages/icons/logo.png")));
    m_deviceList = new QTableWidget(0, 5, this);
    m_deviceList->setHorizontalHeaderLabels({tr("Subnet ID"), tr("Device ID"), tr("Model"), tr("Description"), tr("Remark")});
    m_deviceList->horizontalHeader()->setStretchLastSection(true);
    setCentralWidget(m_deviceList);
    m_statusLabel = new QLabel(tr("Not connected"), this);
    statusBar()->addWidget(m_statusLabel);
    resize(1024, 640);

    m_startTimer = new QTimer(this);
    m_startTimer->setInterval(100);
    connect(m_startTimer, &QTimer::timeout, this, &VOQNodescout::slotOpenNetwork);
    m_startTimer->start();
}

VOQNodescout::~VOQNodescout() = default;

void VOQNodescout::slotOpenNetwork()
{
    m_startTimer->stop();
    m_statusLabel->setText(QString::asprintf("%s: %s", qPrintable(tr("Current IP")), qPrintable(gl_host_ip)));
}
