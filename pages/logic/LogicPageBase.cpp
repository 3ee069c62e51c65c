#include "LogicPageBase.h"

#include "FlagRowKeeper.h"
#include "setfunction/SetFunctionDialogs.h"

#include "controls/CommandText.h"
#include "core/Globals.h"
#include "core/NumericHelpers.h"
#include "core/bus/DeviceInfo.h"
#include "core/tasks/Prompts.h"
#include "core/widgets/ThreadComboBox.h"
#include "core/widgets/ThreadLabel.h"
#include "core/widgets/ThreadTableWidget.h"
#include "database/CppSQLite3DB.h"
#include "editors/EditFunctionDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

using Outcome = LogicProtocol::Outcome;

namespace {
const QString kStatusRecord = QStringLiteral("logic/status");
constexpr int kCommandsPerLogic = 8;
constexpr quint16 kCommandWrite = 0xDC2D;
constexpr int kCommandRecord = 9;

const char *const kWeekdays[] = {
    QT_TRANSLATE_NOOP("LogicPageBase", "Sunday"),   QT_TRANSLATE_NOOP("LogicPageBase", "Monday"),
    QT_TRANSLATE_NOOP("LogicPageBase", "Tuesday"),  QT_TRANSLATE_NOOP("LogicPageBase", "Wednesday"),
    QT_TRANSLATE_NOOP("LogicPageBase", "Thursday"), QT_TRANSLATE_NOOP("LogicPageBase", "Friday"),
    QT_TRANSLATE_NOOP("LogicPageBase", "Saturday"),
};
const char *const kRelayLines[] = {
    QT_TRANSLATE_NOOP("LogicPageBase", "Relay 1 %1"),
    QT_TRANSLATE_NOOP("LogicPageBase", "Relay 2 %1"),
    QT_TRANSLATE_NOOP("LogicPageBase", "Relay 3 %1"),
};

const LogicKindText kKindTexts[] = {
    {"relay1", QT_TRANSLATE_NOOP("LogicPageBase", "Relay 1"),
     QT_TRANSLATE_NOOP("LogicPageBase", "The relay 1 has been changed!")},
    {"relay2", QT_TRANSLATE_NOOP("LogicPageBase", "Relay 2"),
     QT_TRANSLATE_NOOP("LogicPageBase", "The relay 2 has been changed!")},
    {"relay3", QT_TRANSLATE_NOOP("LogicPageBase", "Relay 3"),
     QT_TRANSLATE_NOOP("LogicPageBase", "The relay 3 has been changed!")},
    {"flagA", QT_TRANSLATE_NOOP("LogicPageBase", "Flag A"),
     QT_TRANSLATE_NOOP("LogicPageBase", "The flag A has been changed!")},
    {"flagB", QT_TRANSLATE_NOOP("LogicPageBase", "Flag B"),
     QT_TRANSLATE_NOOP("LogicPageBase", "The flag B has been changed!")},
    {"time", QT_TRANSLATE_NOOP("LogicPageBase", "Time"),
     QT_TRANSLATE_NOOP("LogicPageBase", "The time has been changed!")},
    {"week", QT_TRANSLATE_NOOP("LogicPageBase", "Week"),
     QT_TRANSLATE_NOOP("LogicPageBase", "The week has been changed!")},
};

QString onOff(bool on)
{
    // Shown as the device says them, not translated.
    return on ? QStringLiteral("On") : QStringLiteral("Off");
}
} // namespace

QVector<LogicKindText> logicKindTexts(const QStringList &ids)
{
    QVector<LogicKindText> out;
    for (const QString &id : ids)
        for (const LogicKindText &k : kKindTexts)
            if (id == QLatin1String(k.id))
                out << k;
    return out;
}

LogicPageBase::LogicPageBase(const char *className, const LogicPageConfig &config, QWidget *parent)
    : MyDialog(parent)
    , m_className(className)
    , m_config(config)
    , m_statuses(config.logicCount, '\0')
{
    setObjectName(QString::fromLatin1(className));
    resize(400, 300);
    setWindowTitle(tr("Dialog"));
    buildForm();
    connectSlots();
    clearEditor();
}

LogicPageBase::~LogicPageBase()
{
    // The worker reads the page's members: end it while they exist.
    threadStop();
}

std::unique_ptr<LogicProtocol> LogicPageBase::makeProtocol(int subnet, int device) const
{
    return std::make_unique<MuxLogicProtocol>(subnet, device, *m_config.layout, m_config.logicCount,
                                              m_config.commandKeyOffset);
}

// ------------------------------------------------------------------ form

void LogicPageBase::buildForm()
{
    // Left: device, logic list, status and comment.
    auto *selectBox = new QGroupBox(tr("Select Devices"), this);
    auto *selectRow = new QHBoxLayout(selectBox);
    m_picker = new ThreadComboBox(this);
    m_picker->setObjectName(QStringLiteral("comboBoxDevice"));
    m_picker->setEditable(false);
    m_picker->setMinimumWidth(160);
    selectRow->addWidget(new QLabel(tr("Device:"), this));
    selectRow->addWidget(m_picker, 1);

    auto *logicBox = new QGroupBox(tr("Logic"), this);
    auto *logicGrid = new QGridLayout(logicBox);
    m_from = new QLineEdit(QStringLiteral("1"), this);
    m_from->setObjectName(QStringLiteral("lineEditFrom"));
    m_to = new QLineEdit(QStringLiteral("5"), this);
    m_to->setObjectName(QStringLiteral("lineEditTo"));
    for (QLineEdit *edit : {m_from, m_to})
        edit->setValidator(new QIntValidator(0, 999, edit));
    auto *confirm = new QPushButton(tr("Confirm"), this);
    confirm->setObjectName(QStringLiteral("pushButtonConfirm"));
    // The caption above the range fields: the column stays narrow.
    logicGrid->addWidget(new QLabel(tr("Input Logic NO From:"), this), 0, 0, 1, 3);
    auto *rangeRow = new QHBoxLayout;
    rangeRow->addWidget(m_from);
    rangeRow->addWidget(new QLabel(tr("To"), this));
    rangeRow->addWidget(m_to);
    rangeRow->addWidget(confirm);
    logicGrid->addLayout(rangeRow, 1, 0, 1, 3);
    m_logicTable = new ThreadTableWidget(this);
    m_logicTable->setObjectName(QStringLiteral("tableWidgetLogic"));
    m_logicTable->setColumnCount(3);
    m_logicTable->setHorizontalHeaderLabels({tr("Logic NO."), tr("Comment"), tr("Status")});
    m_logicTable->setColumnWidth(0, 80);
    m_logicTable->setColumnWidth(1, 140);
    m_logicTable->setDynamicSort(false);
    m_logicTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_logicTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_logicTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_logicTable->horizontalHeader()->setStretchLastSection(true);
    // Room for the three columns without scrolling.
    m_logicTable->setMinimumWidth(80 + 140 + 60);
    logicGrid->addWidget(m_logicTable, 2, 0, 1, 3);
    m_status = new QComboBox(this);
    m_status->setObjectName(QStringLiteral("comboBoxStatus"));
    m_status->addItem(tr("Invalid"), 0);
    m_status->addItem(tr("Valid"), 1);
    m_status->setCurrentIndex(-1);
    auto *saveStatus = new QPushButton(tr("Save"), this);
    saveStatus->setObjectName(QStringLiteral("pushButtonLogicStatus"));
    logicGrid->addWidget(new QLabel(tr("Logic Status:"), this), 3, 0);
    logicGrid->addWidget(m_status, 3, 1);
    logicGrid->addWidget(saveStatus, 3, 2);
    m_synchronous = new QCheckBox(tr("Modify Logic Status Synchronously"), this);
    m_synchronous->setObjectName(QStringLiteral("checkBoxSynchronous"));
    logicGrid->addWidget(m_synchronous, 4, 0, 1, 3);
    m_comment = new QLineEdit(this);
    m_comment->setObjectName(QStringLiteral("lineEditComment"));
    m_comment->setMaxLength(20);
    auto *saveComment = new QPushButton(tr("Save"), this);
    saveComment->setObjectName(QStringLiteral("pushButtonComment"));
    logicGrid->addWidget(new QLabel(tr("Comment"), this), 5, 0);
    logicGrid->addWidget(m_comment, 5, 1);
    logicGrid->addWidget(saveComment, 5, 2);
    logicGrid->setRowStretch(2, 1);

    auto *left = new QVBoxLayout;
    left->setSpacing(20);
    left->addWidget(selectBox);
    left->addWidget(logicBox, 1);

    // Right: live status and commands.
    const QPalette valuePalette = changeTextColor(palette().color(QPalette::Base), 0);
    auto *statusBox = new QGroupBox(tr("Condition Status"), this);
    auto *statusGrid = new QGridLayout(statusBox);
    const int lineCount = liveLines(LogicRecord::LiveStatus()).size();
    for (int i = 0; i < lineCount; ++i) {
        auto *label = new ThreadLabel(this);
        label->setObjectName(QStringLiteral("labelStatus%1").arg(i));
        label->setTextFormat(Qt::PlainText);
        // Long lines (the clock with its weekday) wrap rather than widen the page.
        label->setWordWrap(true);
        label->QLabel::setPalette(valuePalette);
        m_statusLabels << label;
        statusGrid->addWidget(label, i, 0);
    }
    auto *refreshStatus = new QPushButton(tr("Refresh"), this);
    refreshStatus->setObjectName(QStringLiteral("pushButtonRefreshSensorStatus"));
    statusGrid->addWidget(refreshStatus, 0, 1);
    statusGrid->setColumnStretch(0, 1);

    auto *commandBox = new QGroupBox(tr("Commands"), this);
    auto *commandLayout = new QVBoxLayout(commandBox);
    m_commandTable = new ThreadTableWidget(this);
    m_commandTable->setObjectName(QStringLiteral("tableWidgetCommand"));
    m_commandTable->setColumnCount(8);
    m_commandTable->setHorizontalHeaderLabels(
        {tr("NO."), tr("Type"), tr("SubID"), tr("DevID"), tr("Prm1"), tr("Prm2"), tr("Prm3"), tr("Prm4")});
    const int widths[] = {80, 200, 120, 120, 150, 150, 150};
    for (int c = 0; c < 7; ++c)
        m_commandTable->setColumnWidth(c, widths[c]);
    m_commandTable->setDynamicSort(false);
    m_commandTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_commandTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    commandLayout->addWidget(m_commandTable, 1);
    auto *commandButtons = new QHBoxLayout;
    auto *refreshCommand = new QPushButton(tr("Refresh Command"), this);
    refreshCommand->setObjectName(QStringLiteral("pushButtonRefreshCommand"));
    auto *modifyCommand = new QPushButton(tr("Modify Command"), this);
    modifyCommand->setObjectName(QStringLiteral("pushButtonCommand"));
    commandButtons->addWidget(refreshCommand);
    commandButtons->addWidget(modifyCommand);
    commandLayout->addLayout(commandButtons);

    auto *right = new QVBoxLayout;
    right->setSpacing(20);
    right->addWidget(statusBox);
    right->addWidget(commandBox, 1);

    auto *columns = new QHBoxLayout(this);
    columns->setSpacing(10);
    columns->addLayout(left, 1);
    columns->addWidget(buildEditor(), 1);
    columns->addLayout(right, 1);
}

QGroupBox *LogicPageBase::buildEditor()
{
    auto *box = new QGroupBox(tr("Edit Condition"), this);
    box->setObjectName(QStringLiteral("groupBoxEditCondition"));
    auto *column = new QVBoxLayout(box);
    const QMargins margins = column->contentsMargins();
    column->setContentsMargins(6, margins.top(), 6, margins.bottom());
    for (const LogicKindText &text : m_config.kinds) {
        const LogicRecord::KindField *field = m_config.layout->kind(QLatin1String(text.id));
        if (!field)
            continue;
        const QString id = QLatin1String(text.id);
        const QString caption = tr(text.caption);
        const QString notice = tr(text.notice);
        ConditionKind *kind = nullptr;
        switch (field->codec) {
        case LogicRecord::KindCodec::State:
            kind = new StateKind(id, caption, notice, box);
            break;
        case LogicRecord::KindCodec::Flag:
            kind = new FlagKind(id, caption, notice, box);
            break;
        case LogicRecord::KindCodec::TimePoint:
        case LogicRecord::KindCodec::TimeWindow:
            kind = new TimeKind(id, caption, notice, field->codec == LogicRecord::KindCodec::TimeWindow ? 2 : 1, box);
            break;
        case LogicRecord::KindCodec::Week:
            kind = new WeekKind(id, caption, notice, box);
            break;
        }
        auto *frame = new QGroupBox(box);
        auto *frameLayout = new QVBoxLayout(frame);
        frameLayout->setContentsMargins(6, 6, 6, 6);
        frameLayout->addWidget(kind->widget());
        column->addWidget(frame);
        m_kinds << kind;
    }

    auto *relation = new QGroupBox(tr("Relation"), box);
    auto *relationGrid = new QGridLayout(relation);
    m_and = new QRadioButton(tr("AND"), relation);
    m_and->setObjectName(QStringLiteral("radioButtonAnd"));
    m_or = new QRadioButton(tr("OR"), relation);
    m_or->setObjectName(QStringLiteral("radioButtonOr"));
    auto *group = new QButtonGroup(relation);
    group->addButton(m_and);
    group->addButton(m_or);
    m_and->setChecked(true);
    relationGrid->addWidget(m_and, 0, 0);
    relationGrid->addWidget(m_or, 0, 1);
    relationGrid->addWidget(new QLabel(tr("Delay Time(hh:mm:ss):"), relation), 1, 0, 1, 3);
    auto *delayRow = new QHBoxLayout;
    const int maxima[3] = {17, 59, 59};
    for (int i = 0; i < 3; ++i) {
        m_delay[i] = new QSpinBox(relation);
        m_delay[i]->setRange(0, maxima[i]);
        m_delay[i]->setObjectName(QStringLiteral("spinBoxDelay%1").arg(i));
        if (i > 0)
            delayRow->addWidget(new QLabel(QStringLiteral(":"), relation));
        delayRow->addWidget(m_delay[i]);
    }
    delayRow->addStretch(1);
    relationGrid->addLayout(delayRow, 2, 0, 1, 3);
    column->addWidget(relation);
    // A record without relation and delay: the fields stay, unseen and unsent.
    relation->setVisible(m_config.layout->hasRelation());

    // "Set Function" on a row of its own: three buttons side by side are
    // wider than the column in some languages.
    if (m_config.setFunctionClass) {
        auto *setFunction = new QPushButton(tr("Set Function"), box);
        setFunction->setObjectName(QStringLiteral("pushButtonSetFunction"));
        column->addWidget(setFunction, 0, Qt::AlignLeft);
    }
    auto *buttons = new QHBoxLayout;
    auto *refreshLogic = new QPushButton(tr("Refresh Logic"), box);
    refreshLogic->setObjectName(QStringLiteral("pushButtonRefreshLogic"));
    auto *saveLogic = new QPushButton(tr("Save Logic"), box);
    saveLogic->setObjectName(QStringLiteral("pushButtonLogic"));
    buttons->addWidget(refreshLogic);
    buttons->addWidget(saveLogic);
    column->addLayout(buttons);
    column->addStretch(1);
    return box;
}

void LogicPageBase::connectSlots()
{
    connect(m_picker, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &LogicPageBase::comboBoxChange);
    for (QLineEdit *edit : {m_from, m_to}) {
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { rangeTextChanged(edit); });
        connect(edit, &QLineEdit::editingFinished, this, &LogicPageBase::rangeEditingFinished);
    }
    connect(button("pushButtonConfirm"), &QPushButton::clicked, this, &LogicPageBase::pushButtonConfirm_clicked);
    connect(m_logicTable, &QTableWidget::itemClicked, this, &LogicPageBase::logicTableWidgetItemClicked);
    connect(button("pushButtonLogicStatus"), &QPushButton::clicked, this,
            &LogicPageBase::pushButtonLogicStatus_clicked);
    connect(button("pushButtonComment"), &QPushButton::clicked, this, &LogicPageBase::pushButtonComment_clicked);
    connect(button("pushButtonRefreshLogic"), &QPushButton::clicked, this,
            &LogicPageBase::pushButtonRefreshLogic_clicked);
    connect(button("pushButtonLogic"), &QPushButton::clicked, this, &LogicPageBase::pushButtonLogic_clicked);
    connect(button("pushButtonRefreshSensorStatus"), &QPushButton::clicked, this,
            &LogicPageBase::pushButtonRefreshSensorStatus_clicked);
    connect(button("pushButtonRefreshCommand"), &QPushButton::clicked, this,
            &LogicPageBase::pushButtonRefreshCommand_clicked);
    connect(button("pushButtonCommand"), &QPushButton::clicked, this, &LogicPageBase::pushButtonCommand_clicked);
    connect(m_commandTable, &QTableWidget::itemDoubleClicked, this,
            &LogicPageBase::commandTableWidgetItemDoubleClicked);
    if (QPushButton *setFunction = button("pushButtonSetFunction"))
        connect(setFunction, &QPushButton::clicked, this, &LogicPageBase::pushButtonSetFunction_clicked);
    for (FlagKind *f : flags()) {
        connect(f, &FlagKind::numberFinished, this, [this, f] { flagNumberFinished(f); });
        connect(f, &FlagKind::saveCommentClicked, this, [this, f] { flagCommentClicked(f); });
    }

    // The flags' room choices: "N/A", then the project's rooms.
    QList<QPair<int, QString>> rooms;
    {
        SqlCursor q = gl_sqlite3db.execQuery(
            QStringLiteral("select room_id, room_name from tbl_project_room where room_id>0 order by room_id"));
        while (q.next())
            rooms << qMakePair(q.value(0).toInt(), q.value(1).toString());
    }
    for (FlagKind *f : flags())
        f->fillRooms(rooms);
}

QPushButton *LogicPageBase::button(const QString &name) const
{
    return findChild<QPushButton *>(name);
}

ConditionKind *LogicPageBase::kind(const QString &id) const
{
    for (ConditionKind *k : m_kinds)
        if (k->id() == id)
            return k;
    return nullptr;
}

FlagKind *LogicPageBase::flag(const QString &id) const
{
    return qobject_cast<FlagKind *>(kind(id));
}

TimeKind *LogicPageBase::timeKind() const
{
    for (ConditionKind *k : m_kinds)
        if (auto *t = qobject_cast<TimeKind *>(k))
            return t;
    return nullptr;
}

QVector<FlagKind *> LogicPageBase::flags() const
{
    QVector<FlagKind *> out;
    for (ConditionKind *k : m_kinds)
        if (auto *f = qobject_cast<FlagKind *>(k))
            out << f;
    return out;
}

// -------------------------------------------------------------- editor

void LogicPageBase::clearEditor()
{
    for (ConditionKind *k : m_kinds)
        k->clear();
    m_and->setChecked(true);
    for (QSpinBox *d : m_delay)
        d->setValue(0);
    m_delayRead = DelayRead();
}

void LogicPageBase::enableCtrl(bool enabled)
{
    for (ConditionKind *k : m_kinds)
        k->applyEnabled(enabled);
    m_and->setEnabled(enabled);
    m_or->setEnabled(enabled);
    for (QSpinBox *d : m_delay)
        d->setEnabled(enabled);
}

LogicEditorValues LogicPageBase::editorValues() const
{
    LogicEditorValues values;
    for (ConditionKind *k : m_kinds)
        k->store(values);
    values.condition.orRelation = m_or->isChecked();
    bool asRead = m_delayRead.seconds >= 0;
    for (int i = 0; i < 3; ++i)
        asRead = asRead && m_delay[i]->value() == m_delayRead.shown[i];
    values.condition.delaySeconds = asRead ? m_delayRead.seconds
                                           : m_delay[0]->value() * 3600 + m_delay[1]->value() * 60 + m_delay[2]->value();
    return values;
}

bool LogicPageBase::datachanged()
{
    const LogicEditorValues now = editorValues();
    for (ConditionKind *k : m_kinds) {
        if (k->differs(now, m_lastRead)) {
            say(k->notice(), InfoAudioNone);
            return true;
        }
    }
    if (m_config.layout->hasRelation()
        && (now.condition.orRelation != m_lastRead.condition.orRelation
            || now.condition.delaySeconds != m_lastRead.condition.delaySeconds)) {
        say(tr("The relation has been changed!"), InfoAudioNone);
        return true;
    }
    return false;
}

QString LogicPageBase::logicOfRow(const ThreadTableWidget *table, int row)
{
    const QTableWidgetItem *item = table->item(row, 0);
    return item ? item->text() : QString();
}

LogicPageBase::LogicSave LogicPageBase::saveOf(int row) const
{
    LogicSave save;
    save.row = row;
    save.logic = logicOfRow(m_logicTable, row).toInt();
    save.values = editorValues();
    const QTableWidgetItem *status = m_logicTable->item(row, 2);
    save.values.condition.valid = !(status && status->text() == tr("Invalid"));
    for (FlagKind *f : flags())
        save.rooms.insert(f->id(), f->room());
    return save;
}

void LogicPageBase::setCommand(int row)
{
    m_staged = saveOf(row);
}

void LogicPageBase::savePrompt()
{
    if (!datachanged())
        return;
    if (Prompts::warning(this, tr("warning"), tr("The data has been changed,do you want to save it?"),
                         QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes)
        setCommand(m_selectedRow);
}

void LogicPageBase::updateLogicStatus()
{
    if (m_selectedRow < 0 || m_selectedRow >= m_logicTable->QTableWidget::rowCount())
        return;
    const QTableWidgetItem *comment = m_logicTable->QTableWidget::item(m_selectedRow, 1);
    const QTableWidgetItem *status = m_logicTable->QTableWidget::item(m_selectedRow, 2);
    m_comment->setText(comment ? comment->text() : QString());
    m_status->setCurrentIndex(status ? m_status->findText(status->text(), Qt::MatchExactly | Qt::MatchCaseSensitive)
                                     : -1);
    for (ThreadLabel *label : m_statusLabels)
        label->QLabel::clear();
    clearEditor();
    const bool valid = m_status->currentIndex() == 1;
    for (ConditionKind *k : m_kinds)
        k->setAllEnabled(valid);
    m_and->setEnabled(valid);
    m_or->setEnabled(valid);
    for (QSpinBox *d : m_delay)
        d->setEnabled(valid);
}

// ------------------------------------------------------------ GUI slots

void LogicPageBase::say(const QString &msg, InfoAudioType type)
{
    emit signalsMessage(msg, type);
}

void LogicPageBase::commit(std::function<void()> fn)
{
    QMetaObject::invokeMethod(this, std::move(fn), Qt::QueuedConnection);
}

bool LogicPageBase::needsRead()
{
    const int rows = m_logicTable->QTableWidget::rowCount();
    if (m_commandTable->QTableWidget::rowCount() > 0 && rows > 0 && m_selectedRow >= 0 && m_selectedRow < rows)
        return true;
    say(tr("Data have not been read yet,it can not be modified,Please read again!"));
    return false;
}

LogicPageBase::Job LogicPageBase::baseJob() const
{
    Job job;
    job.subnet = subnetId;
    job.device = deviceId;
    job.deviceType = deviceType;
    job.from = qMax(1, m_from->text().toInt());
    job.selectedRow = m_selectedRow;
    job.previousRow = m_selectedRow;
    job.statuses = m_statuses;
    job.staged = m_staged;
    for (int r = 0; r < m_logicTable->QTableWidget::rowCount(); ++r)
        job.listedLogics << logicOfRow(m_logicTable, r).toInt();
    if (m_selectedRow >= 0 && m_selectedRow < m_logicTable->QTableWidget::rowCount())
        job.save = saveOf(m_selectedRow);
    return job;
}

bool LogicPageBase::start(Task task)
{
    if (threadRunning())
        return false;
    m_liveTo = m_to->text().toInt();
    return startTask(task);
}

void LogicPageBase::refresh()
{
    if (threadRunning())
        return;
    resetDlgCtrl();
    m_job = baseJob();
    start(TaskReadAll);
}

void LogicPageBase::resetDlgCtrl()
{
    readGuard.reset();
    m_logicTable->setRowCount(0);
    m_commandTable->setRowCount(0);
    m_statuses = QByteArray(m_config.logicCount, '\0');
    m_staged.reset();
    m_synchronous->setChecked(false);
    m_comment->clear();
    clearEditor();
    for (ThreadLabel *label : m_statusLabels)
        label->setText(QString());
}

void LogicPageBase::updateDevlist()
{
    resetCmbContent(m_picker);
}

void LogicPageBase::comboBoxChange(int index)
{
    if (index < 0 || comboResetting)
        return;
    comboBoxSelChange(m_picker);
    refresh();
}

void LogicPageBase::rangeTextChanged(QLineEdit *edit)
{
    if (edit->text().toInt() > m_config.logicCount)
        edit->setText(QString::number(m_config.logicCount));
    if (edit == m_to)
        m_liveTo = m_to->text().toInt();
}

void LogicPageBase::rangeEditingFinished()
{
    for (QLineEdit *edit : {m_from, m_to})
        if (edit->text().toInt() < 1)
            edit->setText(QStringLiteral("1"));
    if (m_to->text().toInt() < m_from->text().toInt())
        m_from->setText(m_to->text());
}

void LogicPageBase::pushButtonConfirm_clicked()
{
    if (!needsRead() || threadRunning())
        return;
    m_staged.reset();
    savePrompt();
    m_job = baseJob();
    start(TaskList);
}

void LogicPageBase::logicTableWidgetItemClicked(QTableWidgetItem *item)
{
    if (!item)
        return;
    const int row = item->row();
    if (row == m_selectedRow)
        return;
    if (threadRunning()) {
        // The shown logic stays the selected one until its task has ended.
        if (m_selectedRow >= 0)
            m_logicTable->QTableWidget::selectRow(m_selectedRow);
        return;
    }
    m_staged.reset();
    savePrompt();
    m_job = baseJob();
    m_job.previousRow = m_selectedRow;
    m_selectedRow = row;
    m_job.selectedRow = row;
    m_job.save = saveOf(row);
    start(TaskSelect);
}

QString LogicPageBase::missingFlagComment(const LogicSave &save, bool valid) const
{
    if (!valid)
        return QString();
    const char *const messages[] = {QT_TR_NOOP("The comment of flagA can not be empty!"),
                                    QT_TR_NOOP("The comment of flagB can not be empty!")};
    int i = 0;
    for (const LogicRecord::KindField &field : m_config.layout->kinds) {
        if (field.codec != LogicRecord::KindCodec::Flag)
            continue;
        const QString id = QLatin1String(field.id);
        if (save.values.condition.isEnabled(id) && save.rooms.value(id, -1) > 0
            && save.values.comments.value(id).isEmpty())
            return tr(messages[qMin(i, 1)]);
        ++i;
    }
    return QString();
}

void LogicPageBase::pushButtonLogicStatus_clicked()
{
    if (!needsRead())
        return;
    if (m_status->currentIndex() < 0) {
        say(tr("Please select logic status!"));
        return;
    }
    if (!requireRead(kStatusRecord))
        return;
    const bool valid = m_status->currentIndex() == 1;
    const QString missing = missingFlagComment(saveOf(m_selectedRow), valid);
    if (!missing.isEmpty()) {
        say(missing);
        return;
    }
    if (threadRunning())
        return;
    m_job = baseJob();
    m_job.chosenStatus = valid ? 1 : 0;
    m_job.synchronous = m_synchronous->isChecked();
    m_job.text = m_status->currentText();
    start(TaskSaveStatus);
}

void LogicPageBase::pushButtonComment_clicked()
{
    if (!needsRead() || threadRunning())
        return;
    m_job = baseJob();
    m_job.text = m_comment->text();
    start(TaskSaveComment);
}

void LogicPageBase::flagCommentClicked(FlagKind *kind)
{
    if (!needsRead() || threadRunning())
        return;
    m_job = baseJob();
    m_job.flagId = kind->id();
    m_job.flagNumber = kind->number();
    m_job.text = kind->comment();
    start(TaskSaveFlagComment);
}

void LogicPageBase::flagNumberFinished(FlagKind *kind)
{
    if (threadRunning())
        return;
    m_job = baseJob();
    m_job.flagId = kind->id();
    m_job.flagNumber = kind->number();
    start(TaskReadFlagComment);
}

void LogicPageBase::pushButtonRefreshLogic_clicked()
{
    if (!needsRead() || threadRunning())
        return;
    m_staged.reset();
    savePrompt();
    m_job = baseJob();
    start(TaskRefreshLogic);
}

void LogicPageBase::pushButtonLogic_clicked()
{
    if (!needsRead() || threadRunning())
        return;
    m_job = baseJob();
    start(TaskSaveLogic);
}

void LogicPageBase::pushButtonRefreshSensorStatus_clicked()
{
    if (!needsRead() || threadRunning())
        return;
    m_job = baseJob();
    start(TaskLiveStatus);
}

void LogicPageBase::pushButtonRefreshCommand_clicked()
{
    const int rows = m_logicTable->QTableWidget::rowCount();
    if (rows == 0 || m_selectedRow < 0 || m_selectedRow >= rows) {
        say(tr("Data have not been read yet,it can not be modified,Please read again!"));
        return;
    }
    if (threadRunning())
        return;
    m_job = baseJob();
    start(TaskRefreshCommands);
}

void LogicPageBase::pushButtonCommand_clicked()
{
    if (!needsRead() || threadRunning())
        return;
    EditFunctionDlg dialog(this);
    dialog.setDeviceInfo(subnetId, deviceId, deviceType, info, model, desc);
    dialog.firmwareVersion = firmwareVersion;
    dialog.commandTable = m_commandTable;
    dialog.writeOpcode = kCommandWrite;
    dialog.recordLength = kCommandRecord;
    dialog.currentKey = logicOfRow(m_logicTable, m_selectedRow).toInt() + m_config.commandKeyOffset;
    dialog.allowUPB = m_config.allowUPB;
    dialog.initDlgCtrl();
    Prompts::exec(&dialog);
}

void LogicPageBase::commandTableWidgetItemDoubleClicked(QTableWidgetItem *)
{
    pushButtonCommand_clicked();
}

void LogicPageBase::pushButtonSetFunction_clicked()
{
    std::unique_ptr<SetFunctionBase> dialog = createSetFunctionDialog(m_config.setFunctionClass, this);
    if (!dialog)
        return;
    dialog->setDeviceInfo(subnetId, deviceId, deviceType, info, model, desc);
    dialog->firmwareVersion = firmwareVersion;
    dialog->initDlgCtrl();
    Prompts::exec(dialog.get());
}

// ---------------------------------------------------------------- worker

void LogicPageBase::threadWork()
{
    const Job &job = m_job;
    std::unique_ptr<LogicProtocol> p = makeProtocol(job.subnet, job.device);
    const int logic = job.selectedRow >= 0 && job.selectedRow < job.listedLogics.size()
                          ? job.listedLogics.at(job.selectedRow) : 0;
    switch (taskCode.load()) {
    case TaskReadAll: {
        QString firmware;
        float version = 0;
        if (!getFirmwareVersion(job.subnet, job.device, unsigned(job.deviceType), firmware, version)) {
            say(tr("Get Firmware Version (Time Out)!"));
            break;
        }
        commit([this, version] { firmwareVersion = version; });
        emit tabWidgetChanged(firmware, version, 0, 0);
        emit dlgChanged();
        int selected = 0;
        bool valid = false;
        if (listLogics(*p, selected, valid))
            readChain(*p, selected, valid);
        break;
    }
    case TaskList: {
        if (!writeStaged(*p))
            break;
        int selected = 0;
        bool valid = false;
        if (listLogics(*p, selected, valid))
            readChain(*p, selected, valid);
        break;
    }
    case TaskSelect: {
        if (!writeStaged(*p)) {
            // The staged condition belongs to the logic shown before.
            const int back = job.staged ? job.staged->row : job.previousRow;
            commit([this, back] {
                m_selectedRow = back;
                if (back >= 0)
                    m_logicTable->QTableWidget::selectRow(back);
            });
            break;
        }
        commit([this] { updateLogicStatus(); });
        readChain(*p, logic, job.save.values.condition.valid);
        break;
    }
    case TaskRefreshLogic:
        if (writeStaged(*p))
            readCondition(*p, logic, job.save.values.condition.valid);
        break;
    case TaskSaveLogic:
        if (writeLogic(*p, job.save, true))
            say(tr("Success!"), InfoAudioSuccess);
        break;
    case TaskLiveStatus:
        readLiveStatus(*p, logic);
        break;
    case TaskRefreshCommands:
        readCommands(*p, logic);
        break;
    case TaskSaveStatus: {
        QByteArray statuses = job.statuses;
        const QVector<int> logics = job.synchronous ? job.listedLogics : QVector<int>{logic};
        for (int n : logics)
            if (n >= 1 && n <= statuses.size())
                statuses[n - 1] = char(job.chosenStatus);
        const Outcome outcome = p->writeStatuses(statuses);
        if (outcome != Outcome::Ok) {
            say(outcome == Outcome::TimeOut ? tr("Save Logic Status (Time Out)!") : tr("Failed To Save Logic Status!"));
            break;
        }
        const bool valid = job.chosenStatus == 1;
        const QString text = job.text;
        const bool synchronous = job.synchronous;
        const int row = job.selectedRow;
        commit([this, statuses, valid, text, synchronous, row] {
            m_statuses = statuses;
            enableCtrl(valid);
            for (int r = 0; r < m_logicTable->QTableWidget::rowCount(); ++r)
                if (synchronous || r == row)
                    m_logicTable->setItemText(r, 2, text);
        });
        if (keepRows(valid, job.save))
            say(tr("Success!"), InfoAudioSuccess);
        break;
    }
    case TaskSaveComment: {
        const Outcome outcome = p->writeComment(logic, job.text);
        if (outcome != Outcome::Ok) {
            say(outcome == Outcome::TimeOut ? tr("Save Logic Comment (Time Out)!") : tr("Failed To Save Logic Comment!"));
            break;
        }
        const int row = job.selectedRow;
        const QString text = job.text;
        commit([this, row, text] { m_logicTable->setItemText(row, 1, text); });
        say(tr("Success!"), InfoAudioSuccess);
        break;
    }
    case TaskSaveFlagComment: {
        const Outcome outcome = p->writeFlagComment(job.flagNumber, job.text);
        if (outcome != Outcome::Ok) {
            say(outcome == Outcome::TimeOut ? tr("Save Flag NO.%1 Comment (Time Out)!").arg(job.flagNumber)
                                            : tr("Failed To Save Flag NO.%1 Comment!").arg(job.flagNumber));
            break;
        }
        const QString id = job.flagId;
        const QString text = job.text;
        commit([this, id, text] { m_lastRead.comments.insert(id, text); });
        say(tr("Success!"), InfoAudioSuccess);
        break;
    }
    case TaskReadFlagComment: {
        QString comment;
        const Outcome outcome = p->readFlagComment(job.flagNumber, comment);
        if (outcome != Outcome::Ok) {
            say(outcome == Outcome::TimeOut ? tr("Get Flag Comment (Time Out)!") : tr("Failed To Get Flag Comment!"));
            break;
        }
        const QString id = job.flagId;
        commit([this, id, comment] {
            if (FlagKind *f = flag(id))
                f->setComment(comment);
        });
        break;
    }
    default:
        break;
    }
}

void LogicPageBase::readChain(LogicProtocol &p, int logic, bool valid)
{
    if (readCondition(p, logic, valid) && readLiveStatus(p, logic))
        readCommands(p, logic);
}

bool LogicPageBase::listLogics(LogicProtocol &p, int &selectedLogic, bool &valid)
{
    commit([this] { m_logicTable->setRowCount(0); });
    QByteArray statuses;
    const Outcome outcome = p.readStatuses(statuses);
    commit([this, statuses] { m_statuses = statuses; });
    if (outcome != Outcome::Ok) {
        readGuard.markUnread(kStatusRecord);
        say(outcome == Outcome::TimeOut ? tr("Get Logic Status (Time Out)!") : tr("Failed To Get Logic Status!"));
        return false;
    }
    readGuard.markRead(kStatusRecord);
    const Job &job = m_job;
    QVector<int> listed;
    QVector<bool> validity;
    for (int n = job.from; n <= qMin(int(m_liveTo), p.logicCount()); ++n) {
        QString comment;
        const Outcome read = p.readComment(n, comment);
        if (read != Outcome::Ok) {
            say(read == Outcome::TimeOut ? tr("Get %1th Logic Comment (Time Out)!").arg(n)
                                         : tr("Failed To Get %1th Logic Comment!").arg(n));
            return false;
        }
        const bool isValid = statuses.at(n - 1) != 0;
        const QStringList row = {QString::number(n), comment, isValid ? tr("Valid") : tr("Invalid")};
        commit([this, row] { m_logicTable->appendRow(row); });
        listed << n;
        validity << isValid;
    }
    if (listed.isEmpty())
        return false;
    const int row = job.selectedRow >= 0 && job.selectedRow < listed.size() ? job.selectedRow : 0;
    selectedLogic = listed.at(row);
    valid = validity.at(row);
    m_job.listedLogics = listed;
    m_job.selectedRow = row;
    commit([this, row] {
        m_selectedRow = row;
        m_logicTable->QTableWidget::selectRow(row);
        updateLogicStatus();
    });
    return true;
}

bool LogicPageBase::readCondition(LogicProtocol &p, int logic, bool valid)
{
    if (logic <= 0)
        return false;
    LogicRecord::Condition condition;
    const Outcome outcome = p.readCondition(logic, condition);
    if (outcome != Outcome::Ok) {
        say(outcome == Outcome::TimeOut ? tr("Get Edit Condition (Time Out)!") : tr("Failed To Get Edit Condition!"));
        return false;
    }
    condition.valid = valid;
    commit([this, condition, valid] {
        LogicEditorValues values;
        values.condition = condition;
        clearEditor();
        for (ConditionKind *k : m_kinds)
            k->load(values);
        m_or->setChecked(condition.orRelation);
        m_and->setChecked(!condition.orRelation);
        const int d = condition.delaySeconds;
        m_delay[0]->setValue(d / 3600);
        m_delay[1]->setValue(d % 3600 / 60);
        m_delay[2]->setValue(d % 60);
        m_delayRead.seconds = d;
        for (int i = 0; i < 3; ++i)
            m_delayRead.shown[i] = m_delay[i]->value();
        m_lastRead = editorValues();
        enableCtrl(valid);
    });

    // The flags' comments, then their rooms.
    QHash<QString, int> rooms;
    bool anyChecked = false;
    for (const LogicRecord::KindField &field : m_config.layout->kinds) {
        if (field.codec != LogicRecord::KindCodec::Flag)
            continue;
        const QString id = QLatin1String(field.id);
        const int number = FlagKind::shownNumber(condition.value(id, 0));
        QString comment;
        const Outcome read = p.readFlagComment(number, comment);
        if (read != Outcome::Ok) {
            say(read == Outcome::TimeOut ? tr("Get Flag Comment (Time Out)!") : tr("Failed To Get Flag Comment!"));
            return false;
        }
        commit([this, id, comment] {
            if (FlagKind *f = flag(id)) {
                f->setComment(comment);
                m_lastRead.comments.insert(id, comment);
            }
        });
        const bool checked = condition.isEnabled(id);
        anyChecked = anyChecked || checked;
        rooms.insert(id, checked ? flagRowRoom(gl_sqlite3db, m_job.subnet, m_job.device, number) : -1);
    }
    const bool none = !valid || !anyChecked;
    commit([this, rooms, none] {
        for (FlagKind *f : flags()) {
            if (none || rooms.value(f->id(), -1) < 0)
                f->setRoom(-1);
            else
                f->setRoom(rooms.value(f->id()));
        }
    });
    return true;
}

bool LogicPageBase::readLiveStatus(LogicProtocol &p, int logic)
{
    if (logic <= 0)
        return false;
    LogicRecord::LiveStatus s;
    const Outcome outcome = p.readLiveStatus(logic, s);
    if (outcome != Outcome::Ok) {
        say(outcome == Outcome::TimeOut ? tr("Get Condition Status (Time Out)!")
                                        : tr("Failed To Get Condition Status!"));
        return false;
    }
    const QStringList lines = liveLines(s);
    for (int i = 0; i < m_statusLabels.size() && i < lines.size(); ++i)
        m_statusLabels.at(i)->setText(lines.at(i));
    return true;
}

QStringList LogicPageBase::liveLines(const LogicRecord::LiveStatus &s) const
{
    const LogicRecord::LiveLayout &at = m_config.layout->live;
    QStringList lines;
    if (at.runningOffset >= 0)
        lines << tr("Running time is %1 seconds").arg(s.runningSeconds);
    for (int r = 0; r < at.relayCount && r < 3; ++r)
        lines << tr(kRelayLines[r]).arg(onOff(r < s.relays.size() && s.relays.at(r)));
    if (at.flagAOffset >= 0)
        lines << tr("Flag A NO.%1 is %2").arg(s.flagANumber).arg(onOff(s.flagAOn));
    if (at.flagBOffset >= 0)
        lines << tr("Flag B NO.%1 is %2").arg(s.flagBNumber).arg(onOff(s.flagBOn));
    const QString when = QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", s.year, s.month, s.day, s.hour, s.minute,
                                           s.second);
    const QString day = tr(kWeekdays[s.weekday >= 1 && s.weekday <= 6 ? s.weekday : 0]);
    if (m_config.clockOnTwoLines)
        lines << QStringLiteral("Current Time:") + when << day;   // the clock line is shown untranslated
    else
        lines << tr("Current time:%1,%2").arg(when, day);
    return lines;
}

bool LogicPageBase::readCommands(LogicProtocol &p, int logic)
{
    if (logic <= 0)
        return false;
    m_commandTable->setRowCount(0);
    for (int number = 1; number <= kCommandsPerLogic; ++number) {
        QByteArray record;
        if (p.readCommand(logic, number, record) != Outcome::Ok) {
            // The numbered form is shown untranslated.
            say(m_config.numberedCommandTimeOut ? QStringLiteral("Get %1th Command (Time Out)!").arg(number)
                                                : tr("Refresh Command (Time Out)!"));
            return false;
        }
        initCommandList(m_commandTable, reinterpret_cast<const unsigned char *>(record.constData()), 0);
    }
    return true;
}

bool LogicPageBase::writeStaged(LogicProtocol &p)
{
    if (!m_job.staged)
        return true;
    if (!writeLogic(p, *m_job.staged, false))
        return false;
    commit([this] { m_staged.reset(); });
    return true;
}

bool LogicPageBase::writeLogic(LogicProtocol &p, const LogicSave &save, bool recordAsRead)
{
    const LogicRecord::Condition &c = save.values.condition;
    const QString missing = missingFlagComment(save, c.valid);
    if (!missing.isEmpty()) {
        say(missing);
        return false;
    }
    const Outcome outcome = p.writeCondition(save.logic, c);
    if (outcome != Outcome::Ok) {
        say(outcome == Outcome::TimeOut ? tr("Save Logic (Time Out)!") : tr("Failed To Save Logic!"));
        return false;
    }
    for (const LogicRecord::KindField &field : m_config.layout->kinds) {
        if (field.codec != LogicRecord::KindCodec::Flag)
            continue;
        const QString id = QLatin1String(field.id);
        const int number = c.value(id, 0);
        const Outcome written = p.writeFlagComment(number, save.values.comments.value(id));
        if (written != Outcome::Ok) {
            say(written == Outcome::TimeOut ? tr("Save Flag NO.%1 Comment (Time Out)!").arg(number)
                                            : tr("Failed To Save Flag NO.%1 Comment!").arg(number));
            return false;
        }
    }
    if (!keepRows(c.valid, save))
        return false;
    if (recordAsRead) {
        const LogicEditorValues values = save.values;
        commit([this, values] { m_lastRead = values; });
    }
    return true;
}

bool LogicPageBase::keepRows(bool valid, const LogicSave &save)
{
    QVector<FlagRowInput> inputs;
    QStringList ids;
    for (const LogicRecord::KindField &field : m_config.layout->kinds) {
        if (field.codec != LogicRecord::KindCodec::Flag)
            continue;
        const QString id = QLatin1String(field.id);
        FlagRowInput in;
        in.number = save.values.condition.value(id, 0);
        in.checked = save.values.condition.isEnabled(id);
        in.room = save.rooms.value(id, -1);
        in.comment = save.values.comments.value(id);
        inputs << in;
        ids << id;
    }
    if (inputs.isEmpty())
        return true;
    while (inputs.size() < 2)
        inputs << inputs.first();
    const FlagRowResult result = keepFlagRows(gl_sqlite3db, m_job.subnet, m_job.device, valid, inputs.at(0),
                                              inputs.at(1));
    if (!result.ok) {
        say(tr("Failed To Save The Flags Of The App Project!"));
        return false;
    }
    const QList<int> rooms = {result.roomA, result.roomB};
    commit([this, ids, rooms] {
        for (int i = 0; i < ids.size() && i < rooms.size(); ++i)
            if (FlagKind *f = flag(ids.at(i)))
                f->setRoom(rooms.at(i));
    });
    return true;
}
