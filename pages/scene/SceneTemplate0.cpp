#include "SceneTemplate0.h"

#include "AreaSelector.h"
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

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kSubnet = QStringLiteral("device/subnet");
const QString kDevice = QStringLiteral("device/device");
const QString kType = QStringLiteral("device/type");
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
    : MyDialog(parent)
{
    setObjectName(QLatin1String(className));
    resize(400, 300);
    setWindowTitle(tr("Dialog"));

    const QPalette valuePalette = changeTextColor(palette().color(QPalette::Base), 0);
    auto valueLabel = [&](const char *name, const QString &text) {
        auto *label = new ThreadLabel(text, this);
        label->setObjectName(QLatin1String(name));
        label->QLabel::setPalette(valuePalette);
        return label;
    };
    auto button = [&](const QString &text, const char *name) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    auto table = [&](const char *name, const QStringList &headers) {
        auto *t = new ThreadTableWidget(this);
        t->setObjectName(QLatin1String(name));
        t->setColumnCount(3);
        t->setHorizontalHeaderLabels(headers);
        t->setColumnWidth(0, 150);
        t->setColumnWidth(1, 250);
        t->setDynamicSort(false);
        return t;
    };

    // Left column: device, range, scenes.
    m_picker = new ThreadComboBox(this);
    m_picker->setObjectName(QStringLiteral("comboBoxDevice"));
    m_picker->setEditable(false);
    m_picker->setMinimumWidth(200);
    m_help = new ThreadLabel(this);
    m_help->setObjectName(QStringLiteral("labelHelp"));
    m_help->setFixedSize(24, 24);
    m_help->setScaledContents(true);
    m_help->QLabel::setPixmap(QPixmap(QStringLiteral(":/myImages/png/help.png")));
    m_help->installEventFilter(this);
    auto *selectBox = new QGroupBox(tr("Select Devices"), this);
    auto *selectGrid = new QGridLayout(selectBox);
    selectGrid->addWidget(new QLabel(tr("Device:"), this), 0, 0);
    selectGrid->addWidget(m_picker, 0, 1);
    selectGrid->addWidget(m_help, 0, 2);
    selectGrid->setColumnStretch(3, 1);
    selectGrid->setRowStretch(1, 1);

    m_from = new QLineEdit(QStringLiteral("1"), this);
    m_from->setObjectName(QStringLiteral("lineEditFrom"));
    m_to = new QLineEdit(QStringLiteral("3"), this);
    m_to->setObjectName(QStringLiteral("lineEditTo"));
    m_confirm = button(tr("Confirm"), "pushButtonConfirm");
    auto *rangeGrid = new QGridLayout;
    rangeGrid->addWidget(new QLabel(tr("Input Scene NO From:"), this), 0, 0);
    rangeGrid->addWidget(m_from, 0, 1);
    rangeGrid->addWidget(new QLabel(tr("To"), this), 0, 2);
    rangeGrid->addWidget(m_to, 0, 3);
    rangeGrid->addWidget(m_confirm, 0, 4);
    rangeGrid->setRowStretch(1, 1);

    m_sceneTable = table("tableWidgetScene", {tr("Scene NO."), tr("Comment"), tr("Running Time(mm:ss)")});
    auto *sceneBox = new QGroupBox(tr("Scene"), this);
    (new QVBoxLayout(sceneBox))->addWidget(m_sceneTable);

    auto *left = new QGridLayout;
    left->setSpacing(20);
    left->addWidget(selectBox, 0, 0);
    left->addLayout(rangeGrid, 1, 0);
    left->addWidget(sceneBox, 2, 0);
    left->setRowStretch(2, 1);

    // Middle column: area, current channel, channels.
    m_area = new ThreadComboBox(this);
    m_area->setObjectName(QStringLiteral("comboBoxArea"));
    m_area->setEditable(false);
    m_area->setMinimumWidth(200);
    auto *areaBox = new QGroupBox(tr("Select Area"), this);
    auto *areaGrid = new QGridLayout(areaBox);
    areaGrid->addWidget(new QLabel(tr("Area:"), this), 0, 0);
    areaGrid->addWidget(m_area, 0, 1);
    areaGrid->setColumnStretch(2, 1);
    areaGrid->setRowStretch(1, 1);

    m_currentChannel = valueLabel("labelCurrentChannel", QString());
    auto *channelGrid = new QGridLayout;
    channelGrid->addWidget(new QLabel(tr("Current Channel:"), this), 0, 0);
    channelGrid->addWidget(m_currentChannel, 0, 1);
    channelGrid->setColumnStretch(2, 1);
    channelGrid->setRowStretch(1, 1);

    m_channelTable = table("tableWidgetChannel", {tr("Channel NO."), tr("Comment"), tr(levelHeader)});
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
    m_resume = button(tr("Scene Resume"), "pushButtonSceneResume");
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

    m_comment = button(tr("Comment"), "pushButtonComment");
    m_setup = button(tr("Scene Setup..."), "pushButtonSceneSetup");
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

    auto *columns = new QHBoxLayout(this);
    columns->setSpacing(20);
    columns->addLayout(left, 4);
    columns->addLayout(middle, 4);
    columns->addLayout(right, 1);

    connect(m_picker, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &SceneTemplate0::comboBoxChange);
    connect(m_area, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &SceneTemplate0::comboBoxChange);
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
    connect(this, &MyDialog::dlgChanged, this, &SceneTemplate0::setDlgChanged);
}

SceneTemplate0::~SceneTemplate0()
{
    // The worker fills the tables and the selector: end it while they exist.
    threadStop();
}

QString SceneTemplate0::totalAreasText() const { return m_totalAreas->text(); }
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
    m_sysConfig.clear();
    m_totalAreas->setText(QStringLiteral("0"));
    m_currentScene->setText(QStringLiteral("0"));
    m_currentChannel->setText(QString());
    m_area->clear();
    m_sceneTable->setRowCount(0);
    m_channelTable->setRowCount(0);
}

void SceneTemplate0::startRead(int task, bool tablesUsable)
{
    m_keepTablesEnabled = tablesUsable;
    TaskInput input;
    input.set(kSubnet, subnetId).set(kDevice, deviceId).set(kType, deviceType);
    input.set(kArea, m_area->currentIndex() + 1).text(kFrom, m_from).text(kTo, m_to);
    input.set(kScene, m_currentScene->text().toInt());
    addReadInput(input);
    startTask(task, input);
}

void SceneTemplate0::updateDevlist()
{
    resetCmbContent(m_picker);
}

void SceneTemplate0::disableDlgCtrl(bool disable, bool tables)
{
    MyDialog::disableDlgCtrl(disable, tables);
}

void SceneTemplate0::disableDlgCtrl(bool disable)
{
    disableDlgCtrl(disable, !(disable && m_keepTablesEnabled));
}

void SceneTemplate0::comboBoxChange(int index)
{
    if (index < 0)
        return;
    if (sender() == m_picker) {
        if (comboResetting)
            return;
        comboBoxSelChange(m_picker);
        refresh();
    } else if (sender() == m_area && !threadRunning()) {
        m_sceneTable->setRowCount(0);
        m_channelTable->setRowCount(0);
        startRead(TaskReadScenes, false);
    }
}

void SceneTemplate0::setDlgChanged()
{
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

void SceneTemplate0::showNotRead()
{
    emit signalsMessage(tr("Data have not been read yet,it can not be modified,Please read again!"), InfoAudioError);
}

void SceneTemplate0::handOver(MyDialog &dialog) const
{
    dialog.setDeviceInfo(subnetId, deviceId, deviceType, info, model, desc);
    dialog.firmwareVersion = firmwareVersion;
}

void SceneTemplate0::pushButtonSceneResume_clicked()
{
    if (m_area->count() == 0) {
        showNotRead();
        return;
    }
    SceneResumeDlg dialog(this);
    handOver(dialog);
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
    handOver(dialog);
    dialog.ownerTable = m_sceneTable;
    dialog.currentArea = m_area->currentText();
    dialog.areaNo = m_area->currentIndex() + 1;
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
    handOver(dialog);
    dialog.ownerSceneTable = m_sceneTable;
    dialog.ownerChannelTable = m_channelTable;
    dialog.currentArea = m_area->currentText();
    dialog.areaNo = m_area->currentIndex() + 1;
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

bool SceneTemplate0::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_help && event->type() == QEvent::MouseButtonPress)
        Prompts::information(this, info, helpText(), QMessageBox::Ok);
    return MyDialog::eventFilter(watched, event);
}

// --------------------------------------------------------------- worker

void SceneTemplate0::say(const QString &text)
{
    emit signalsMessage(text, InfoAudioError);
}

int SceneTemplate0::taskSubnet() const { return taskInput().number(kSubnet); }
int SceneTemplate0::taskDevice() const { return taskInput().number(kDevice); }
int SceneTemplate0::taskDeviceType() const { return taskInput().number(kType); }

bool SceneTemplate0::readScene(int area, int scene, QByteArray &reply) const
{
    const auto data = ModuleRequest::send(taskInput().number(kSubnet), taskInput().number(kDevice),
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
    const int subnet = in.number(kSubnet);
    const int device = in.number(kDevice);
    int area = in.number(kArea);
    switch (taskCode) {
    case TaskReadAll: {
        QStringList config;
        int listed = 0;
        QString failure;
        const auto listedArea = [this](int number, const QString &remark) { areaListed(number, remark); };
        const bool read = AreaSelector::readModule(
            this, subnet, device, in.number(kType),
            {tr("Get Firmware Version (Time Out)!"), tr("Get System Configuration (Time Out)!")}, m_area, config,
            listed, failure, listedArea);
        m_sysConfig = config;
        if (!read) {
            say(failure);
            return;
        }
        m_totalAreas->setText(QString::number(listed));
        area = listed > 0 ? 1 : 0;
        Q_FALLTHROUGH();
    }
    case TaskReadScenes: {
        if (!AreaSelector::isSubArea(m_sysConfig)) {
            say(tr("There is no channels existing in the current area."));
            return;
        }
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
        const auto remarkReply = ModuleRequest::send(in.number(kSubnet), in.number(kDevice),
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
    const ModuleAreaReader reader(taskInput().number(kSubnet), taskInput().number(kDevice));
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
