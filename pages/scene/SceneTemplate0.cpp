#include "SceneTemplate0.h"

#include "RemarkCommentDlg.h"
#include "SceneResumeDlg.h"
#include "SceneSetupDlg.h"
#include "records/SceneRecords.h"

#include "pages/channel/ModuleAreaReader.h"

#include "core/bus/DeviceInfo.h"
#include "core/Globals.h"
#include "core/NumericHelpers.h"
#include "core/tasks/Prompts.h"
#include "core/widgets/ThreadComboBox.h"
#include "core/widgets/ThreadLabel.h"
#include "core/widgets/ThreadTableWidget.h"
#include "database/QueryHelpers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kArea = QStringLiteral("area/number");
const QString kFrom = QStringLiteral("range/from");
const QString kTo = QStringLiteral("range/to");
const QString kScene = QStringLiteral("scene/current");
} // namespace

SceneTemplate0::SceneTemplate0(QWidget *parent)
    : SceneTemplate0("SceneTemplate0", QT_TR_NOOP("On/Off Status"), parent)
{
}

SceneTemplate0::SceneTemplate0(const char *className, const char *levelHeader, QWidget *parent)
    : AreaTabBase(className, parent)
{
    const QList<int> widths{150, 250};

    // Left column: device, range, scenes.
    QGroupBox *selectBox = deviceGroup(true);

    m_from = new QLineEdit(QStringLiteral("1"), this);
    m_from->setObjectName(QStringLiteral("lineEditFrom"));
    m_to = new QLineEdit(QStringLiteral("3"), this);
    m_to->setObjectName(QStringLiteral("lineEditTo"));
    m_confirm = pushButton(tr("Confirm"), "pushButtonConfirm");
    auto *rangeGrid = new QGridLayout;
    rangeGrid->addWidget(new QLabel(tr("Input Scene NO From:"), this), 0, 0);
    rangeGrid->addWidget(m_from, 0, 1);
    rangeGrid->addWidget(new QLabel(tr("To"), this), 0, 2);
    rangeGrid->addWidget(m_to, 0, 3);
    rangeGrid->addWidget(m_confirm, 0, 4);
    rangeGrid->setRowStretch(1, 1);

    m_sceneTable = table("tableWidgetScene", {tr("Scene NO."), tr("Comment"), tr("Running Time(mm:ss)")}, widths);
    auto *sceneBox = new QGroupBox(tr("Scene"), this);
    (new QVBoxLayout(sceneBox))->addWidget(m_sceneTable);

    auto *left = new QGridLayout;
    left->setSpacing(20);
    left->addWidget(selectBox, 0, 0);
    left->addLayout(rangeGrid, 1, 0);
    left->addWidget(sceneBox, 2, 0);
    left->setRowStretch(2, 1);

    // Middle column: area, current channel, channels.
    QGroupBox *areaBox = areaGroup(true);

    m_currentChannel = valueLabel("labelCurrentChannel", QString());
    auto *channelGrid = new QGridLayout;
    channelGrid->addWidget(new QLabel(tr("Current Channel:"), this), 0, 0);
    channelGrid->addWidget(m_currentChannel, 0, 1);
    channelGrid->setColumnStretch(2, 1);
    channelGrid->setRowStretch(1, 1);

    m_channelTable = table("tableWidgetChannel", {tr("Channel NO."), tr("Comment"), tr(levelHeader)}, widths);
    auto *channelBox = new QGroupBox(tr("Channels Of Current Scene"), this);
    (new QVBoxLayout(channelBox))->addWidget(m_channelTable);

    auto *middle = new QGridLayout;
    middle->setSpacing(20);
    middle->addWidget(areaBox, 0, 0);
    middle->addLayout(channelGrid, 1, 0);
    middle->addWidget(channelBox, 2, 0);
    middle->setRowStretch(2, 1);

    // Right column: resume, scene information, the dialogs.
    m_totalAreas = valueLabel("labelTotalAreas", QString());
    m_resume = pushButton(tr("Scene Resume"), "pushButtonSceneResume");
    auto *resumeBox = new QGroupBox(tr("Scene Resume"), this);
    auto *resumeGrid = new QGridLayout(resumeBox);
    resumeGrid->addWidget(new QLabel(tr("Total Areas:"), this), 0, 0);
    resumeGrid->addWidget(m_totalAreas, 0, 1);
    resumeGrid->addWidget(m_resume, 1, 0, 1, 2);
    resumeGrid->setRowStretch(2, 1);

    m_currentScene = valueLabel("labelCurrentScene", QStringLiteral("0"));
    m_startScene = valueLabel("labelStartScene", QStringLiteral("0"));
    m_endScene = valueLabel("labelEndScene", QStringLiteral("3"));
    auto *infoBox = new QGroupBox(tr("Scene Information"), this);
    auto *infoGrid = new QGridLayout(infoBox);
    infoGrid->addWidget(new QLabel(tr("Current Scene NO"), this), 0, 0);
    infoGrid->addWidget(m_currentScene, 0, 1);
    infoGrid->addWidget(new QLabel(tr("Start Scene NO"), this), 1, 0);
    infoGrid->addWidget(m_startScene, 1, 1);
    infoGrid->addWidget(new QLabel(tr("End Scene NO"), this), 2, 0);
    infoGrid->addWidget(m_endScene, 2, 1);
    infoGrid->setRowStretch(3, 1);

    m_comment = pushButton(tr("Comment"), "pushButtonComment");
    m_setup = pushButton(tr("Scene Setup..."), "pushButtonSceneSetup");
    auto *modifyBox = new QGroupBox(tr("Scene Modification"), this);
    auto *modifyLayout = new QVBoxLayout(modifyBox);
    modifyLayout->addWidget(m_comment);
    modifyLayout->addWidget(m_setup);

    auto *right = new QGridLayout;
    right->setSpacing(20);
    right->addWidget(resumeBox, 0, 0);
    right->addWidget(infoBox, 1, 0);
    right->addWidget(modifyBox, 2, 0);
    right->setRowStretch(3, 1);

    columns(left, middle, right);

    for (QLineEdit *field : {m_from, m_to}) {
        connect(field, &QLineEdit::textChanged, this, &SceneTemplate0::textChanged);
        connect(field, &QLineEdit::editingFinished, this, &SceneTemplate0::editingFinished);
    }
    connect(m_confirm, &QPushButton::clicked, this, &SceneTemplate0::pushButtonConfirm_clicked);
    connect(m_sceneTable, &QTableWidget::itemClicked, this, &SceneTemplate0::sceneTableWidgetItemClicked);
    connect(m_sceneTable, &QTableWidget::itemDoubleClicked, this,
            &SceneTemplate0::sceneTableWidgetItemDoubleClicked);
    connect(m_channelTable, &QTableWidget::itemClicked, this, &SceneTemplate0::channelTableWidgetItemClicked);
    connect(m_channelTable, &QTableWidget::itemDoubleClicked, this,
            &SceneTemplate0::channelTableWidgetItemDoubleClicked);
    connect(m_resume, &QPushButton::clicked, this, &SceneTemplate0::pushButtonSceneResume_clicked);
    connect(m_comment, &QPushButton::clicked, this, &SceneTemplate0::pushButtonComment_clicked);
    connect(m_setup, &QPushButton::clicked, this, &SceneTemplate0::pushButtonSceneSetup_clicked);
}

SceneTemplate0::~SceneTemplate0()
{
    // The worker fills the tables and the selector: end it while they exist.
    threadStop();
}

QString SceneTemplate0::currentSceneText() const { return m_currentScene->text(); }
QString SceneTemplate0::currentChannelText() const { return m_currentChannel->text(); }
QString SceneTemplate0::startSceneText() const { return m_startScene->text(); }
QString SceneTemplate0::endSceneText() const { return m_endScene->text(); }

QString SceneTemplate0::helpText() const
{
    const QString end = QStringLiteral("\r\n");
    return tr("Scene Resume") + end
        + tr("This setting matters mostly for dimmers, after a power failure.") + end
        + tr("The scene resume is the scene that the module runs as soon as its power comes back.") + end
        + tr("Open the Scene tab, press Scene Restore and pick one of the two options: the scene before power off, "
             "or a specific scene number.")
        + end
        + tr("Scene 0 switches every light of the area off when the power returns: advised in residential projects, "
             "not recommended in commercial ones.")
        + end + end + tr("Scene Setting") + end
        + tr("Once the areas are set, every area can get its own scenes.") + end
        + tr("Go to the Scene tab, choose the area under Select Area, type the scene numbers From...To and press "
             "Confirm.")
        + end
        + tr("Press Scene Setup to edit the scenes: change the output brightness and press the next scene in the list "
             "on the right, set the scene running fade time in minutes and seconds, then press Save and Exit.")
        + end + tr("Press Comments to give the scenes hint names, then press Save and Exit.") + end
        + tr("Remark: areas and scenes let one command control many channels at once.") + end
        + tr("Remark: every area has scene 0, which cannot be changed and sets all channels of the area to 0%.")
        + end;
}

// ------------------------------------------------------------- GUI side

void SceneTemplate0::refresh()
{
    if (threadRunning())
        return;
    resetDlgCtrl();
    const int channels = getValueFromDb(
        SqlStatement("select number from tbl_type_data where type=? and sub_type=0", {deviceType}),
        QStringLiteral("number"), gl_backupSqlite3db);
    m_maxSceneNo = prepareRead(channels);
    startRead(TaskReadAll, false);
}

int SceneTemplate0::prepareRead(int channels)
{
    return SceneRecords::maxSceneNo(channels);
}

void SceneTemplate0::addReadInput(TaskInput &) const
{
}

QString SceneTemplate0::channelStateText(int level) const
{
    return level != 0 ? tr("On") : tr("Off");
}

void SceneTemplate0::areaListed(int, const QString &)
{
}

void SceneTemplate0::scenesListed(int, const QList<QPair<int, QString>> &)
{
}

void SceneTemplate0::resetDlgCtrl()
{
    resetAreas();
    m_currentScene->setText(QStringLiteral("0"));
    m_currentChannel->setText(QString());
    m_sceneTable->setRowCount(0);
    m_channelTable->setRowCount(0);
}

void SceneTemplate0::startRead(int task, bool tablesUsable)
{
    keepTablesEnabled(tablesUsable);
    TaskInput input = deviceInput();
    input.set(kArea, areaNumber()).text(kFrom, m_from).text(kTo, m_to);
    input.set(kScene, m_currentScene->text().toInt());
    addReadInput(input);
    startTask(task, input);
}

void SceneTemplate0::areaChanged()
{
    m_sceneTable->setRowCount(0);
    m_channelTable->setRowCount(0);
    startRead(TaskReadScenes, false);
}

void SceneTemplate0::textChanged(const QString &text)
{
    auto *field = qobject_cast<QLineEdit *>(sender());
    if (field && !m_settingLowest && text.toInt() > m_maxSceneNo)
        field->setText(QString::number(m_maxSceneNo));
}

void SceneTemplate0::editingFinished()
{
    auto *field = qobject_cast<QLineEdit *>(sender());
    if (field && field->text().toInt() < 1) {
        // The lowest number stands even where the limit is 0.
        m_settingLowest = true;
        field->setText(QStringLiteral("1"));
        m_settingLowest = false;
    }
}

void SceneTemplate0::pushButtonConfirm_clicked()
{
    if (threadRunning())
        return;
    m_sceneTable->setRowCount(0);
    m_channelTable->setRowCount(0);
    startRead(TaskReadScenes, false);
}

void SceneTemplate0::sceneTableWidgetItemClicked(QTableWidgetItem *item)
{
    const int row = item ? item->row() : -1;
    if (row < 0 || row == m_curSceneRow)
        return;
    m_curChannelRow = -1;
    m_curSceneRow = row;
    QTableWidgetItem *number = m_sceneTable->item(row, 0);
    m_currentScene->setText(number ? number->text() : QString());
    if (!threadRunning())
        startRead(TaskReadChannels, true);
}

void SceneTemplate0::sceneTableWidgetItemDoubleClicked(QTableWidgetItem *item)
{
    if (item && item->row() >= 0)
        pushButtonComment_clicked();
}

void SceneTemplate0::channelTableWidgetItemClicked(QTableWidgetItem *item)
{
    const int row = item ? item->row() : -1;
    if (row < 0 || row == m_curChannelRow)
        return;
    m_curChannelRow = row;
    auto cell = [&](int c) { return m_channelTable->item(row, c) ? m_channelTable->item(row, c)->text() : QString(); };
    m_currentChannel->setText(QStringLiteral("%1-%2").arg(cell(0), cell(1)));
}

void SceneTemplate0::channelTableWidgetItemDoubleClicked(QTableWidgetItem *item)
{
    if (item && item->row() >= 0)
        pushButtonSceneSetup_clicked();
}

void SceneTemplate0::pushButtonSceneResume_clicked()
{
    if (m_area->count() == 0) {
        showNotRead();
        return;
    }
    SceneResumeDlg dialog(this);
    handOverDevice(dialog);
    dialog.totalArea = m_totalAreas->text();
    dialog.largestSceneNo = m_maxSceneNo;
    dialog.initDlgCtrl();
    Prompts::exec(&dialog);
}

void SceneTemplate0::pushButtonComment_clicked()
{
    const int rows = m_sceneTable->rowCount();
    if (rows == 0 || m_curSceneRow < 0 || m_curSceneRow >= rows) {
        showNotRead();
        return;
    }
    SceneCommentDlg dialog(this);
    handOverDevice(dialog);
    dialog.ownerTable = m_sceneTable;
    dialog.currentArea = areaText();
    dialog.areaNo = areaNumber();
    dialog.initDlgCtrl();
    Prompts::exec(&dialog);
}

void SceneTemplate0::pushButtonSceneSetup_clicked()
{
    const int scenes = m_sceneTable->rowCount();
    const int channels = m_channelTable->rowCount();
    if (scenes == 0 || m_curSceneRow < 0 || m_curSceneRow >= scenes || channels == 0 || m_curChannelRow < 0
        || m_curChannelRow >= channels) {
        showNotRead();
        return;
    }
    runSetupDialog();
}

void SceneTemplate0::prepareSetup(SceneSetupDlg &dialog) const
{
    handOverDevice(dialog);
    dialog.ownerSceneTable = m_sceneTable;
    dialog.ownerChannelTable = m_channelTable;
    dialog.currentArea = areaText();
    dialog.areaNo = areaNumber();
    dialog.sceneRow = m_curSceneRow;
    dialog.channelRow = m_curChannelRow;
}

void SceneTemplate0::runSetupDialog()
{
    SceneSetupDlg dialog(this);
    prepareSetup(dialog);
    dialog.initDlgCtrl();
    Prompts::exec(&dialog);
}

// --------------------------------------------------------------- worker

bool SceneTemplate0::readScene(int area, int scene, QByteArray &reply) const
{
    const auto data = ModuleRequest::send(taskSubnet(), taskDevice(),
                                          SceneRecords::SceneRead,
                                          SceneRecords::areaAndNumber(area, scene), 2);
    if (!data)
        return false;
    reply = *data;
    return true;
}

void SceneTemplate0::threadWork()
{
    const TaskInput &in = taskInput();
    int area = in.number(kArea);
    switch (taskCode) {
    case TaskReadAll:
        if (!readAreaList(area, [this](int number, const QString &remark) { areaListed(number, remark); }))
            return;
        Q_FALLTHROUGH();
    case TaskReadScenes: {
        if (!areasHaveChannels())
            return;
        int scene = 0;
        if (refreshSceneList(area, scene))
            refreshChannelList(area, scene);
        break;
    }
    case TaskReadChannels:
        refreshChannelList(area, in.number(kScene));
        break;
    default:
        break;
    }
}

bool SceneTemplate0::refreshSceneList(int area, int &currentScene)
{
    const TaskInput &in = taskInput();
    m_sceneTable->setRowCount(0);
    const QString fromText = in.string(kFrom);
    const QString toText = in.string(kTo);
    m_startScene->setText(fromText);
    m_endScene->setText(toText);
    if (area < 1) {
        say(tr("Please select area firstly."));
        return false;
    }
    const int from = fromText.toInt();
    const int to = toText.toInt();
    if (to < from) {
        say(tr("Please input correct scene no."));
        return false;
    }
    QStringList numbers;
    QList<QPair<int, QString>> listed;
    for (int scene = from; scene <= to && !stopRequested(); ++scene) {
        const auto remarkReply = ModuleRequest::send(taskSubnet(), taskDevice(),
                                                     SceneRecords::SceneRemarkRead,
                                                     SceneRecords::areaAndNumber(area, scene), 2);
        QByteArray sceneReply;
        if (!remarkReply || !readScene(area, scene, sceneReply)) {
            say(tr("Get %1th Scene (Time Out)!").arg(scene));
            scenesListed(area, listed);
            return false;
        }
        const QString remark = SceneRecords::remarkFromReply(*remarkReply, 2);
        const QString time = SceneRecords::runningTimeText(SceneRecords::sceneFromReply(sceneReply).seconds);
        m_sceneTable->appendRow({QString::number(scene), remark, time});
        numbers << QString::number(scene);
        listed.append({scene, remark});
    }
    scenesListed(area, listed);
    if (!numbers.isEmpty()) {
        int row = m_curSceneRow;
        if (row < 0 || row >= numbers.size())
            m_curSceneRow = row = 0;
        m_sceneTable->selectRow(row);
        m_currentScene->setText(numbers.at(row));
        currentScene = numbers.at(row).toInt();
    }
    return true;
}

bool SceneTemplate0::refreshChannelList(int area, int scene)
{
    if (m_sceneTable->rowCount() == 0 || m_curSceneRow < 0)
        return false;
    m_channelTable->setRowCount(0);
    QByteArray reply;
    if (!readScene(area, scene, reply)) {
        say(tr("Get %1th Scene Channel Status (Time Out)!").arg(scene));
        return false;
    }
    const QList<int> levels = SceneRecords::sceneFromReply(reply).levels;
    const ModuleAreaReader reader(taskSubnet(), taskDevice());
    QList<QStringList> rows;
    for (int channel = 1; channel < m_sysConfig.size() && !stopRequested(); ++channel) {
        if (m_sysConfig.at(channel).toInt() != area)
            continue;
        QString remark;
        if (!reader.readChannelRemark(channel, remark)) {
            say(tr("Get %1th Channel Comment (Time Out)!").arg(channel));
            return false;
        }
        QStringList row{QString::number(channel), remark};
        if (channel <= levels.size())
            row << channelStateText(levels.at(channel - 1));
        m_channelTable->appendRow(row);
        rows << row;
    }
    if (!rows.isEmpty()) {
        int row = m_curChannelRow;
        if (row < 0 || row >= rows.size())
            m_curChannelRow = row = 0;
        m_channelTable->selectRow(row);
        m_currentChannel->setText(QStringLiteral("%1-%2").arg(rows.at(row).at(0), rows.at(row).at(1)));
    }
    return true;
}
