#include "PageSettingPublicScene.h"

#include "ManagerItem.h"
#include "RoundedPanel.h"
#include "SettingsPageParts.h"
#include "TileGrid.h"

#include "core/bus/BroadcastSocket.h"
#include "core/Globals.h"
#include "core/tasks/Prompts.h"
#include "database/CppSQLite3DB.h"
#include "database/QueryHelpers.h"
#include "platform/Material.h"
#include "platform/QtMaterialCanvas.h"
#include "platform/QtMaterialFlatButton.h"
#include "platform/QtMaterialGroupBox.h"
#include "platform/QtMaterialIconButton.h"
#include "platform/QtMaterialLabel.h"
#include "platform/QtMaterialLineEdit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
constexpr int kTileSize = 192;
constexpr int kPublicScene = 0;
constexpr int kButtonPreset = 7;
} // namespace

// The page and its dialog read and write on the GUI thread's own
// connection, so they never share a connection with a running worker job.

PageSettingPublicScene::PageSettingPublicScene(const QString &id, const QString &name, QWidget *parent)
    : ProjectDialog(id, name, parent)
{
    setUpForm("PageSettingPublicScene");
    m_canvas = RoundedPanel::scrollingBox(this, m_box);
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(m_canvas);
    connect(&gl_socket, &BroadcastSocket::signalsPageEnter, this, &PageSettingPublicScene::slotsPageEnter);
}

void PageSettingPublicScene::slotsPageEnter()
{
    if (isVisible())
        updatelist();
}

void PageSettingPublicScene::updatelist()
{
    auto *grid = qobject_cast<QGridLayout *>(m_box->layout());
    if (!grid) {
        grid = new QGridLayout;
        grid->setSizeConstraint(QLayout::SetNoConstraint);
        m_box->setLayout(grid);
    }
    for (ManagerItem *tile : qAsConst(m_tiles)) {
        grid->removeWidget(tile);
        tile->hide();
        tile->deleteLater();
    }
    m_tiles.clear();
    // A rebuild starts from a grid without the spare row and column of the
    // last one.
    for (int c = 0; c < grid->columnCount(); ++c)
        grid->setColumnStretch(c, 0);
    for (int r = 0; r < grid->rowCount(); ++r)
        grid->setRowStretch(r, 0);

    const SqlStatement query(QStringLiteral("select * from tbl_project_scene where scene_type=? order by scene_no asc"),
                             {kPublicScene});
    QStringList remarks;
    QStringList numbers;
    if (isRecordExist(query, gl_backupSqlite3db)) {
        getTextsFromDb(query, QStringLiteral("scene_remark"), remarks, gl_backupSqlite3db);
        getValuesFromDb(query, QStringLiteral("scene_no"), numbers, gl_backupSqlite3db);
    }
    QList<QWidget *> widgets;
    for (int i = 0; i < remarks.size() && i < numbers.size(); ++i) {
        auto *tile = new ManagerItem(ManagerItem::PublicScene, numbers.at(i).toInt(), remarks.at(i), QString(), false,
                                     RoundedPanel::panel(), kTileSize, kTileSize, m_box);
        connect(tile, &ManagerItem::signalsEdit, this, &PageSettingPublicScene::slotsEdit);
        m_tiles << tile;
        widgets << tile;
    }
    TileGrid::forScreen(kTileSize).place(grid, widgets);
}

void PageSettingPublicScene::slotsEdit(int type, int id)
{
    if (type != ManagerItem::PublicScene)
        return;
    PublicSceneDlg dialog;
    dialog.sceneNo = id;
    dialog.initDlgCtrl();
    if (Prompts::exec(&dialog) == QDialog::Accepted)
        updatelist();
}

PublicSceneDlg::PublicSceneDlg(QWidget *parent)
    : ProjectDialog(parent)
{
    setUpForm("PublicSceneDlg");
    RoundedPanel::makeFrameless(this);
    QtMaterialIconButton *close = RoundedPanel::closeButton(this);
    connect(close, &QAbstractButton::clicked, this, &QDialog::reject);

    auto *title = new QtMaterialLabel(tr("Public Scene"), this);
    title->setFontType(Material::H6);
    m_remark = new QtMaterialLineEdit(this);
    m_remark->setPlaceholderText(tr("Scene Name"));
    m_cancel = new QtMaterialFlatButton(tr("Cancel"), kButtonPreset, this);
    m_ok = new QtMaterialFlatButton(tr("Ok"), kButtonPreset, this);
    connect(m_cancel, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(m_ok, &QAbstractButton::clicked, this, &PublicSceneDlg::pushButtonOk_clicked);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_ok);

    QGridLayout *layout = SettingsPageParts::grid();
    layout->addWidget(close, 0, 0, Qt::AlignRight | Qt::AlignTop);
    layout->addWidget(title, 1, 0, Qt::AlignCenter);
    layout->addWidget(m_remark, 2, 0);
    layout->addLayout(buttons, 3, 0);
    layout->setRowStretch(4, 1);
    setLayout(layout);

    setFixedHeight(220);
    setWindowTitle(tr("Public Scene"));
}

void PublicSceneDlg::initDlgCtrl()
{
    QString remark;
    getTextFromDb({QStringLiteral("select scene_remark from tbl_project_scene where scene_no=? and scene_type=?"),
                   {sceneNo, kPublicScene}},
                  QStringLiteral("scene_remark"), remark, gl_backupSqlite3db);
    m_remark->setText(remark);
}

void PublicSceneDlg::pushButtonOk_clicked()
{
    const QString remark = m_remark->text();
    if (remark.isEmpty()) {
        emit signalsInformation(tr("Please input the complete content!"));
        return;
    }
    if (!gl_backupSqlite3db.execDML(
            QStringLiteral("update tbl_project_scene set scene_remark=? where scene_no=? and scene_type=?"),
            {remark, sceneNo, kPublicScene})) {
        emit signalsInformation(tr("Failed to rename the scene"));
        return;
    }
    accept();
}

void PublicSceneDlg::paintEvent(QPaintEvent *event)
{
    RoundedPanel::paint(this, RoundedPanel::panel());
    ProjectDialog::paintEvent(event);
}
