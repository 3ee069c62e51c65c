#include "MenuBar.h"

#include "EditorPageIds.h"
#include "RoundedPanel.h"

#include "core/bus/BroadcastSocket.h"
#include "core/Globals.h"
#include "platform/QtMaterialIconButton.h"
#include "platform/QtMaterialLabel.h"

#include <QGridLayout>
#include <QPixmap>

namespace {

QtMaterialLabel *pictureLabel(const QString &path, const QSize &size, const QString &tip, QWidget *parent)
{
    auto *label = new QtMaterialLabel(parent);
    label->setFixedSize(size);
    label->setScaledContents(true);
    label->setPixmap(QPixmap(path));
    label->setToolTip(tip);
    return label;
}

// The two tabbed pages: Back re-enters them with the second argument "0".
bool isTabbedPage(const QString &id)
{
    return id == EditorPage::id(EditorPage::EditRoom) || id == EditorPage::id(EditorPage::HomepageSetting);
}

} // namespace

MenuBar::MenuBar(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Window, Qt::black);
    setPalette(pal);

    m_home = pictureLabel(QStringLiteral(":/myImages/png/project/icon-navigation-home.png"), QSize(24, 24),
                          tr("Project"), this);
    m_project = new QtMaterialLabel(this);
    m_project->setTextFormat(Qt::PlainText);
    m_back = pictureLabel(QStringLiteral(":/myImages/png/project/icon-navigation-back.png"), QSize(24, 24), tr("Back"),
                          this);
    m_back->hide();
    m_title = new QtMaterialLabel(this);
    m_title->setTextFormat(Qt::PlainText);
    m_title->hide();
    m_logo = pictureLabel(QStringLiteral(":/myImages/png/project/VOQ Logo.png"), QSize(44, 16),
                          tr("The best display effect is 1920*1080 resolution"), this);
    m_setting = pictureLabel(QStringLiteral(":/myImages/png/project/icon-remote-settings.png"), QSize(24, 24),
                             tr("Setting"), this);
    m_exit = RoundedPanel::closeButton(this);
    m_exit->setIconSize(QSize(24, 24));
    m_exit->setToolTip(tr("Exit"));

    connect(m_home, &QtMaterialLabel::signalsPressed, this, &MenuBar::labelProject_pressed);
    connect(m_project, &QtMaterialLabel::signalsPressed, this, &MenuBar::labelProject_pressed);
    connect(m_back, &QtMaterialLabel::signalsPressed, this, &MenuBar::labelBack_pressed);
    connect(m_title, &QtMaterialLabel::signalsPressed, this, &MenuBar::labelBack_pressed);
    connect(m_setting, &QtMaterialLabel::signalsPressed, this, &MenuBar::labelSetting_pressed);
    connect(m_exit, &QAbstractButton::clicked, this, &MenuBar::pushButtonExit_clicked);

    auto *left = new QGridLayout;
    left->setSpacing(20);
    left->addWidget(m_home, 0, 0);
    left->addWidget(m_back, 0, 0);
    left->addWidget(m_project, 0, 1);
    left->addWidget(m_title, 0, 1);
    left->setColumnStretch(2, 1);
    left->setRowStretch(1, 1);

    auto *right = new QGridLayout;
    right->setSpacing(20);
    right->addWidget(m_setting, 0, 1);
    right->addWidget(m_exit, 0, 2);
    right->setColumnStretch(3, 1);
    right->setRowStretch(1, 1);

    auto *bar = new QGridLayout(this);
    bar->setSpacing(0);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addLayout(left, 0, 0, Qt::AlignLeft);
    bar->addWidget(m_logo, 0, 1, Qt::AlignCenter);
    bar->addLayout(right, 0, 2, Qt::AlignRight);
    bar->setColumnStretch(1, 1);
    bar->setRowStretch(1, 1);

    setFixedHeight(30);

    connect(&gl_socket, &BroadcastSocket::signalsPageCurrent, this, &MenuBar::slotsPageCurrent);
    connect(&gl_socket, &BroadcastSocket::signalsProjectStateChanged, this, &MenuBar::slotsProjectStateChanged);
}

void MenuBar::setSettingPage(bool root)
{
    m_home->setVisible(root);
    m_project->setVisible(root);
    m_back->setVisible(!root);
    m_title->setVisible(!root);
}

int MenuBar::indexOf(const QString &id) const
{
    for (int k = 0; k < m_history.size(); ++k) {
        if (m_history.at(k).id == id)
            return k;
    }
    return -1;
}

void MenuBar::slotsPageCurrent(QString id, QString name, QString prm1, QString prm2)
{
    m_current = {id, name, prm1, prm2};
    m_title->setText(name);
    if (id == EditorPage::id(EditorPage::Setting)) {
        m_history = {m_current};
    } else {
        const int at = indexOf(id);
        if (at >= 0) {
            // Back on the path: the path behind it goes.
            m_history[at] = m_current;
            m_history.erase(m_history.begin() + at + 1, m_history.end());
        } else {
            m_history.append(m_current);
        }
    }
    if (indexOf(EditorPage::id(EditorPage::HomepageMoodsInformation)) < 0
        && indexOf(EditorPage::id(EditorPage::RoomMoodsInformation)) < 0)
        emit gl_socket.signalsPageRemoveMoodsInformation();
}

void MenuBar::slotsProjectStateChanged(QString projectName)
{
    m_project->setText(projectName);
}

void MenuBar::labelProject_pressed()
{
    emit signalsProjectSetting(m_project->text());
}

void MenuBar::labelBack_pressed()
{
    const int at = indexOf(m_current.id);
    if (at <= 0)
        return;
    const PageEntry &previous = m_history.at(at - 1);
    emit gl_socket.signalsPageIdChanged(previous.id, previous.name, previous.prm1,
                                        isTabbedPage(previous.id) ? QStringLiteral("0") : previous.prm2);
}

void MenuBar::labelSetting_pressed()
{
    emit gl_socket.signalsPageIdChanged(EditorPage::id(EditorPage::Setting), EditorPage::title(EditorPage::Setting),
                                        QString(), QString());
}

void MenuBar::pushButtonExit_clicked()
{
    emit gl_socket.signalsProjectClosed();
}
