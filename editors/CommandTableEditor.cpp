#include "editors/CommandTableEditor.h"

#include "controls/CellText.h"
#include "controls/CommandText.h"
#include "controls/CommandVocabularyDb.h"
#include "controls/EasyCommandCtrl.h"
#include "controls/MultiListCtrl.h"
#include "core/NumericHelpers.h"
#include "core/bus/BroadcastSocket.h"
#include "core/bus/BusTimeouts.h"
#include "database/QueryHelpers.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const quint8 kResultOk = 0xF8;
const quint8 kResultFailed = 0xF5;

QString cellText(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table ? table->item(row, column) : nullptr;
    return item ? item->text() : QString();
}

// Rows whose editors a change of a combo box's column rebuilds: first
// column rebuilt (8: none).
int firstRebuiltAfter(int column)
{
    switch (column) {
    case CommandTableEditor::ColumnType: return CommandTableEditor::ColumnPrm1;
    case CommandTableEditor::ColumnPrm1: return CommandTableEditor::ColumnPrm2;
    case CommandTableEditor::ColumnPrm2: return CommandTableEditor::ColumnPrm3;
    case CommandTableEditor::ColumnPrm3: return CommandTableEditor::ColumnPrm4;
    default: return CommandTableEditor::ColumnCount;
    }
}

} // namespace

CommandTableEditor::CommandTableEditor(NumberingPolicy &policy, QWidget *parent)
    : MyDialog(parent)
    , m_policy(policy)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CommandTableEditor"));

    auto *general = new QGroupBox(tr("General"), this);
    auto *generalGrid = new QGridLayout(general);
    const QPalette valuePalette = changeTextColor(palette().color(QPalette::Base), 0);
    const char *captions[] = {QT_TR_NOOP("Subnet ID:"), QT_TR_NOOP("Device ID:"), QT_TR_NOOP("Model:"),
                              QT_TR_NOOP("Comment:"), QT_TR_NOOP("Current Key:")};
    QLabel **values[] = {&m_subnet, &m_device, &m_model, &m_comment, &m_currentKey};
    for (int i = 0; i < 5; ++i) {
        auto *caption = new QLabel(tr(captions[i]), general);
        generalGrid->addWidget(caption, i, 0);
        m_fifthCaption = caption;
        *values[i] = new QLabel(general);
        (*values[i])->setTextFormat(Qt::PlainText);
        (*values[i])->setPalette(valuePalette);
        generalGrid->addWidget(*values[i], i, 1);
    }
    generalGrid->setColumnStretch(2, 1);
    generalGrid->setRowStretch(5, 1);

    auto *easyBox = new QGroupBox(tr("Easy Command"), this);
    auto *easyLayout = new QVBoxLayout(easyBox);
    m_easy = new EasyCommandCtrl(easyBox);
    easyLayout->addWidget(m_easy);

    auto *modify = new QGroupBox(tr("Modify Commands"), this);
    auto *modifyGrid = new QGridLayout(modify);
    auto *boxes = new QGridLayout;
    struct Box {
        QCheckBox **box;
        const char *text;
        int row, column;
    };
    const Box boxTable[] = {
        {&m_syncSubnet, QT_TR_NOOP("Synchronously Modify Subnet Id"), 0, 0},
        {&m_syncIntensity, QT_TR_NOOP("Synchronously Modify Intensity"), 0, 1},
        {&m_syncDevice, QT_TR_NOOP("Synchronously Modify Device Id"), 1, 0},
        {&m_syncPrm3, QT_TR_NOOP("Synchronously Modify Prm3"), 1, 1},
        {&m_syncType, QT_TR_NOOP("Synchronously Modify Type"), 2, 0},
    };
    for (const Box &b : boxTable) {
        *b.box = new QCheckBox(tr(b.text), modify);
        boxes->addWidget(*b.box, b.row, b.column);
    }
    boxes->setRowStretch(3, 1);
    modifyGrid->addLayout(boxes, 0, 0);

    m_table = new MultiListCtrl(15);
    m_table->setParent(modify);
    m_table->setColumnCount(ColumnCount);
    m_table->setHorizontalHeaderLabels({tr("NO."), tr("Type"), tr("SubID"), tr("DevID"), tr("Prm1"), tr("Prm2"),
                                        tr("Prm3"), tr("Prm4")});
    const int widths[] = {80, 200, 120, 120, 150, 150, 150};
    for (int c = 0; c < 7; ++c)
        m_table->setColumnWidth(c, widths[c]);
    m_table->setSortingEnabled(false);
    modifyGrid->addWidget(m_table, 1, 0);
    modifyGrid->setRowStretch(1, 1);

    m_save = new QPushButton(tr("Save"), this);
    m_exit = new QPushButton(tr("Exit"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_save);
    buttons->addWidget(m_exit);

    auto *grid = new QGridLayout(this);
    grid->addWidget(general, 0, 0);
    grid->addWidget(easyBox, 0, 1);
    grid->addWidget(modify, 1, 0, 1, 2);
    grid->addLayout(buttons, 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);

    connect(m_easy, &EasyCommandCtrl::signalsMessage, this, &CommandTableEditor::easyCommandMessage);
    connect(m_easy, &EasyCommandCtrl::valueChanged, this, &CommandTableEditor::easyCommandValueChanged);
    connect(m_table, &QTableWidget::itemClicked, this, &CommandTableEditor::commandTableWidgetItemClicked);
    connect(m_table, &MultiListCtrl::cellWidgetComboBoxCurrentIndexChanged, this,
            &CommandTableEditor::cellWidgetComboBoxCurrentIndexChanged);
    connect(m_table, &MultiListCtrl::cellWidgetTextChanged, this, &CommandTableEditor::cellWidgetTextChanged);
    connect(m_table, &MultiListCtrl::cellWidgetScrollBarValueChanged, this,
            &CommandTableEditor::cellWidgetScrollBarValueChanged);
    connect(m_table, &MultiListCtrl::cellWidgetTimeCtrlValueChanged, this,
            &CommandTableEditor::cellWidgetTimeCtrlValueChanged);
    connect(m_save, &QPushButton::clicked, this, &CommandTableEditor::pushButtonOk_clicked);
    connect(m_exit, &QPushButton::clicked, this, &QWidget::close);

    setMinimumSize(1280, 728);
    m_closeRule = std::make_unique<EditorCloseRule>(
        this,
        EditorCloseRule::Hooks{[this] { return modified; },
                               [this] {
                                   leaveRow();
                                   startSave();
                               }},
        tr("warning"), tr("The data has been changed,do you want to save it?"));
}

CommandTableEditor::~CommandTableEditor()
{
    // The save reads this dialog's members: end it before they go.
    if (threadRunning())
        threadStop();
}

void CommandTableEditor::initDlgCtrl()
{
    setWindowTitle(m_policy.caption());
    m_subnet->setText(QString::number(subnetId));
    m_device->setText(QString::number(deviceId));
    m_fifthCaption->setText(currentKeyCaption());
    m_currentKey->setText(currentKeyText());
    m_model->setText(model);
    QString remark;
    getTextFromDb(SqlStatement(QStringLiteral("select remark from tbl_online where subnet_id=? and dev_id=?"),
                               {subnetId, deviceId}),
                  QStringLiteral("remark"), remark);
    m_comment->setText(remark);
    if (!commandTable)
        return;

    m_table->setRowCount(0);
    const int rows = commandTable->rowCount();
    const int columns = qMin<int>(commandTable->columnCount(), ColumnCount);
    QStringList numbers;
    for (int r = 0; r < rows; ++r) {
        m_table->insertRow(r);
        for (int c = 0; c < ColumnCount; ++c)
            m_table->setItem(r, c, new QTableWidgetItem(c < columns ? cellText(commandTable, r, c) : QString()));
        numbers << cellText(commandTable, r, ColumnNo);
    }
    m_easy->initCommandNO(numbers);
    m_easy->initType(m_policy.numbering(), deviceType, m_policy.typeList(), m_policy.panelControlAllowed());
    if (rows > 0)
        showInEasyCommand(0);
}

QStringList CommandTableEditor::columnTexts(int row) const
{
    QStringList texts;
    for (int c = 0; c < ColumnCount; ++c)
        texts << cellText(m_table, row, c);
    return texts;
}

CommandRowTexts CommandTableEditor::rowTexts(int row) const
{
    return CommandRowTexts::fromList(columnTexts(row));
}

void CommandTableEditor::showInEasyCommand(int row)
{
    const CommandRowTexts texts = rowTexts(row);
    const QByteArray record = m_policy.encodeRow(vocabularyDb(), texts);
    emit m_easy->initEasyCommand(m_policy.easyCommandOf(record, texts.no()));
}

void CommandTableEditor::commandTableWidgetItemClicked(QTableWidgetItem *item)
{
    if (item)
        enterRow(item->row());
}

void CommandTableEditor::enterRow(int row)
{
    if (row == currentRow || row < 0 || row >= m_table->rowCount())
        return;
    showInEasyCommand(row);
    leaveRow();
    currentRow = row;
    m_table->editRow = row;
    m_entryTexts = columnTexts(row);
    m_touched.clear();
    initFront4Column();
    initParameterColumns(ColumnPrm1);
}

void CommandTableEditor::leaveRow()
{
    if (currentRow < 0)
        return;
    const int row = currentRow;
    m_table->destroyFullRow(row);
    for (int c = ColumnType; c < ColumnCount && c < m_entryTexts.size(); ++c)
        if (!m_touched.contains(c) && cellText(m_table, row, c) != m_entryTexts.at(c))
            m_table->setItemText(row, c, m_entryTexts.at(c));
    currentRow = -1;
    m_table->editRow = -1;
    m_entryTexts.clear();
    m_touched.clear();
}

void CommandTableEditor::touch(int fromColumn, int toColumn)
{
    for (int c = fromColumn; c <= toColumn; ++c)
        m_touched.insert(c);
}

void CommandTableEditor::initFront4Column()
{
    const int row = currentRow;
    if (row < 0)
        return;
    m_table->setCellWidgetData(ColumnType, false, 0, 255, QString(), 0, QStringLiteral(":"), 0, 59, 0, 59, 0, 9,
                               false);
    m_table->createCellWidget(row, ColumnType, MultiListCtrl::WidgetComboBox);
    m_table->addItems(ColumnType, m_policy.typeList());
    m_table->autoSetCurrentIndex(row, ColumnType);
    const QString type = m_table->getCurrentText(ColumnType);
    m_table->setCellWidgetData(ColumnSubId, false, 0, 254, m_policy.subIdSuffix(type), 0, QStringLiteral(":"), 0, 59,
                               0, 59, 0, 9, false);
    m_table->createCellWidget(row, ColumnSubId, MultiListCtrl::WidgetLineEdit);
    m_table->setCellWidgetData(ColumnDevId, false, 0, 254, m_policy.devIdSuffix(type), 0, QStringLiteral(":"), 0, 59,
                               0, 59, 0, 9, false);
    m_table->createCellWidget(row, ColumnDevId, MultiListCtrl::WidgetLineEdit);
}

void CommandTableEditor::refreshAddressSuffixes()
{
    const QString type = m_table->getCurrentText(ColumnType);
    m_table->cellWidgetData[ColumnSubId].suffix = m_policy.subIdSuffix(type);
    m_table->cellWidgetData[ColumnDevId].suffix = m_policy.devIdSuffix(type);
}

EditContext CommandTableEditor::editContext() const
{
    EditContext context;
    context.row = currentRow;
    context.texts = rowTexts(currentRow);
    for (int c = 0; c < ColumnCount; ++c)
        if (m_table->cellWidgetData[c].widget && m_table->cellWidgetData[c].type == MultiListCtrl::WidgetComboBox)
        {
            context.current[c] = m_table->getCurrentText(c);
            context.currentIndex[c] = m_table->getCurrentIndex(c);
        }
    // A cell under an editor is empty while the editor is shown: the row as
    // it was entered stands in for it.
    for (int c = 0; c < ColumnCount && c < m_entryTexts.size(); ++c)
        if (m_table->cellWidgetData[c].widget && context.current[c].isNull())
            context.texts.cells[c] = m_entryTexts.at(c);
    return context;
}

void CommandTableEditor::applySetup(int column, const CellSetup &setup)
{
    const int row = currentRow;
    if (setup.fixed) {
        m_table->setItemText(row, column, setup.fixedText);
        return;
    }
    if (setup.kind == MultiListCtrl::WidgetNone)
        return;
    m_table->setCellWidgetData(column, setup.warning, setup.minimum, setup.maximum, setup.suffix, 0,
                               QStringLiteral(":"), 0, setup.minutesMax, 0, 59, 0, 9, false);
    m_table->createCellWidget(row, column, setup.kind);
    if (setup.kind == MultiListCtrl::WidgetComboBox) {
        m_table->addItems(column, setup.items);
        m_table->autoSetCurrentIndex(row, column);
    }
}

void CommandTableEditor::initParameterColumns(int fromColumn)
{
    if (currentRow < 0)
        return;
    refreshAddressSuffixes();
    for (int c = qMax<int>(fromColumn, ColumnPrm1); c < ColumnCount; ++c)
        applySetup(c, m_policy.parameterSetup(c, editContext()));
}

void CommandTableEditor::writeToOtherRows(int column, const QString &text, const QString &typeText)
{
    for (int r = 0; r < m_table->rowCount(); ++r) {
        if (r == currentRow)
            continue;
        if (!typeText.isNull() && cellText(m_table, r, ColumnType) != typeText)
            continue;
        m_table->setItemText(r, column, text);
    }
}

void CommandTableEditor::cellWidgetComboBoxCurrentIndexChanged(int column, int index)
{
    const int first = firstRebuiltAfter(column);
    if (currentRow >= 0 && first < ColumnCount) {
        for (int c = first; c < ColumnCount; ++c)
            m_table->destroyColumn(currentRow, c);
        initParameterColumns(first);
    }
    if (currentRow >= 0) {
        touch(column, column);
        if (first < ColumnCount)
            touch(first, ColumnCount - 1);
        if (column == ColumnType)
            touch(ColumnSubId, ColumnDevId); // their suffixes follow the type
    }
    if (column == ColumnType && m_syncType->isChecked()
        && m_table->cellWidgetData[ColumnType].type == MultiListCtrl::WidgetComboBox
        && m_table->cellWidgetData[ColumnType].widget) {
        auto *combo = static_cast<QComboBox *>(m_table->cellWidgetData[ColumnType].widget);
        writeToOtherRows(ColumnType, combo->itemText(index));
    }
    modified = true;
}

void CommandTableEditor::cellWidgetTextChanged(int column, QString text)
{
    if ((column == ColumnSubId && m_syncSubnet->isChecked()) || (column == ColumnDevId && m_syncDevice->isChecked()))
        writeToOtherRows(column, text);
    if (column >= 0 && column < ColumnCount)
        touch(column, column);
    modified = true;
}

void CommandTableEditor::cellWidgetScrollBarValueChanged(int column, int value)
{
    if (m_syncIntensity->isChecked())
        writeToOtherRows(column, QString::number(value) + QCoreApplication::translate("EditFunctionDlg", "(Intensity %)"), m_table->getCurrentText(ColumnType));
    if (column >= 0 && column < ColumnCount)
        touch(column, column);
    modified = true;
}

void CommandTableEditor::cellWidgetTimeCtrlValueChanged(int column, QString text)
{
    if (column == ColumnPrm3 && m_syncPrm3->isChecked())
        writeToOtherRows(column, text + QCoreApplication::translate("EditFunctionDlg", "(Running Time(mm:ss))"), m_table->getCurrentText(ColumnType));
    if (column >= 0 && column < ColumnCount)
        touch(column, column);
    modified = true;
}

void CommandTableEditor::easyCommandMessage(QString text)
{
    emit signalsMessage(text, InfoAudioError);
}

void CommandTableEditor::easyCommandValueChanged(EasyCommand command)
{
    leaveRow();
    const QString no = command.commandNoText();
    int row = -1;
    for (int r = 0; r < m_table->rowCount() && row < 0; ++r)
        if (cellText(m_table, r, ColumnNo) == no)
            row = r;
    if (row < 0)
        return;
    QString texts[7] = {QStringLiteral("Invalid Switch"), QString::number(command.subId),
                        QString::number(command.devId), QStringLiteral("N/A"), QStringLiteral("N/A"),
                        QStringLiteral("N/A"), QStringLiteral("N/A")};
    getCommandText(m_policy.numbering(), deviceType, command, texts[0], texts[1], texts[2], texts[3], texts[4],
                   texts[5], texts[6]);
    for (int c = 0; c < 7; ++c)
        m_table->setItem(row, ColumnType + c, new QTableWidgetItem(texts[c]));
    modified = true;
    emit signalsMessage(tr("Success!"), InfoAudioSuccess);
}

void CommandTableEditor::pushButtonOk_clicked()
{
    leaveRow();
    startSave();
}

bool CommandTableEditor::startSave()
{
    if (threadRunning())
        return false;
    TaskInput input;
    input.cells(QStringLiteral("rows"), m_table);
    if (commandTable)
        input.cells(QStringLiteral("opener"), commandTable);
    input.set(QStringLiteral("modified"), modified);
    return startTask(TaskSave, input, true);
}

bool CommandTableEditor::writeRecord(const QByteArray &record, const WriteFraming &framing, bool withPrefix,
                                     quint8 *result)
{
    QByteArray data = record.left(framing.recordLength);
    if (data.size() < framing.recordLength)
        data.append(QByteArray(framing.recordLength - data.size(), '\0'));
    if (withPrefix)
        data.prepend(char(quint8(framing.prefixValue)));
    QByteArray bytes = data.isEmpty() ? QByteArray(1, '\0') : data;
    if (!gl_socket.getCmdResult(quint8(11 + data.size()), framing.opcode, quint8(subnetId), quint8(deviceId),
                                reinterpret_cast<unsigned char *>(bytes.data()), unsigned(data.size()),
                                withPrefix ? 3u : 0u, BusTimeout::StandardTries, BusTimeout::Standard,
                                unsigned(-1)))
        return false;
    if (result)
        *result = gl_socket.reply().byte(0).value_or(0);
    return true;
}

void CommandTableEditor::threadWork()
{
    if (taskCode != TaskSave)
        return;
    const TaskInput &input = taskInput();
    if (!input.flag(QStringLiteral("modified")))
        return;
    const QList<QStringList> rows = input.table(QStringLiteral("rows"));
    const QList<QStringList> opener = input.table(QStringLiteral("opener"));
    const WriteFraming framing = m_policy.framing();
    CppSQLite3DB &db = vocabularyDb();
    for (int r = 0; r < rows.size(); ++r) {
        if (stopRequested())
            return;
        const QStringList &mine = rows.at(r);
        const QStringList theirs = opener.value(r);
        bool changed = false;
        for (int c = ColumnType; c < mine.size() && !changed; ++c)
            changed = mine.at(c) != theirs.value(c);
        if (!changed)
            continue;
        const CommandRowTexts texts = CommandRowTexts::fromList(mine);
        const int number = CellText::toInt(texts.no());
        quint8 result = 0;
        if (!writeRecord(m_policy.encodeRow(db, texts), framing, framing.usePrefix, &result)) {
            if (!stopRequested())
                emit signalsMessage(tr("Save %1th Command (Time Out)!").arg(number), InfoAudioError);
            return;
        }
        // The prefix form echoes three bytes and carries no result byte of its own.
        if (!framing.usePrefix && (result == kResultFailed || (framing.checkResult && result != kResultOk))) {
            emit signalsMessage(tr("Failed To Save %1th Command!").arg(number), InfoAudioError);
            return;
        }
        QMetaObject::invokeMethod(this, [this, r, mine] { copyRowBack(r, mine); }, Qt::QueuedConnection);
    }
    QMetaObject::invokeMethod(this, [this] { modified = false; }, Qt::QueuedConnection);
    emit signalsMessage(tr("Success!"), InfoAudioSuccess);
}

void CommandTableEditor::copyRowBack(int row, const QStringList &texts)
{
    if (!commandTable || row >= commandTable->rowCount())
        return;
    for (int c = ColumnType; c < texts.size() && c < commandTable->columnCount(); ++c)
        commandTable->setItemText(row, c, texts.at(c));
}

bool CommandTableEditor::sendCommand()
{
    WriteFraming framing = m_policy.framing();
    CppSQLite3DB &db = vocabularyDb();
    for (int r = 0; r < m_table->rowCount(); ++r)
        if (!writeRecord(m_policy.encodeRow(db, rowTexts(r)), framing, false, nullptr))
            return false;
    return true;
}

void CommandTableEditor::closeEvent(QCloseEvent *event)
{
    if (!m_closeRule->run([this, event] { QDialog::closeEvent(event); }))
        event->ignore();
}

void CommandTableEditor::reject()
{
    m_closeRule->run([this] { QDialog::reject(); });
}
