#include "CurtainTestGroup.h"

#include "GeneralPageBase.h"
#include "records/CurtainRecords.h"

#include "core/bus/BroadcastSocket.h"
#include "core/Globals.h"
#include "core/widgets/ThreadGroupBox.h"

#include <QGridLayout>
#include <QPushButton>

CurtainTestGroup::CurtainTestGroup(GeneralPageBase *page)
    : GeneralGroup(page, "Device Test", "Device Test")
    , m_open(new QPushButton(text("Open"), page))
    , m_stop(new QPushButton(text("Stop"), page))
    , m_close(new QPushButton(text("Close"), page))
{
    box()->setObjectName(QStringLiteral("groupBoxDeviceTest"));
    m_open->setObjectName(QStringLiteral("pushButtonOpen"));
    m_stop->setObjectName(QStringLiteral("pushButtonStop"));
    m_close->setObjectName(QStringLiteral("pushButtonClose"));
    grid()->addWidget(m_open, 0, 0);
    grid()->addWidget(m_stop, 0, 1);
    grid()->addWidget(m_close, 0, 2);
    grid()->setColumnStretch(3, 1);
    connect(m_open, &QPushButton::clicked, this, &CurtainTestGroup::pushButtonOpen_clicked);
    connect(m_stop, &QPushButton::clicked, this, &CurtainTestGroup::pushButtonStop_clicked);
    connect(m_close, &QPushButton::clicked, this, &CurtainTestGroup::pushButtonClose_clicked);
}

void CurtainTestGroup::send(int action)
{
    QByteArray data = CurtainRecords::testData(CurtainRecords::TestAction(action));
    gl_socket.sendCommand(quint8(11 + data.size()), CurtainRecords::TestOp, quint8(page()->subnetId),
                          quint8(page()->deviceId), reinterpret_cast<unsigned char *>(data.data()), unsigned(data.size()));
}

void CurtainTestGroup::pushButtonOpen_clicked()
{
    send(int(CurtainRecords::TestAction::Open));
}

void CurtainTestGroup::pushButtonStop_clicked()
{
    send(int(CurtainRecords::TestAction::Stop));
}

void CurtainTestGroup::pushButtonClose_clicked()
{
    send(int(CurtainRecords::TestAction::Close));
}
