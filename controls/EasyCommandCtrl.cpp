#include "EasyCommandCtrl.h"

#include "controls/CellText.h"
#include "controls/EasyCommandTimeCtrl.h"
#include "controls/ScrollBar.h"
#include "core/Globals.h"
#include "core/NumericHelpers.h"
#include "core/tasks/Prompts.h"
#include "core/widgets/ThreadComboBox.h"
#include "database/CppSQLite3DB.h"
#include "database/QueryHelpers.h"
#include "database/vocabulary/OptionList.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <QSqlRecord>

#include <optional>
#include <vector>

namespace {

const int kIdRole = Qt::UserRole;
const int kKindRole = Qt::UserRole + 1;

// The editable types in the order the type list offers them.
const CommandKind kOfferedKinds[] = {CommandKind::SingleChannel, CommandKind::Panel, CommandKind::Universal,
                                     CommandKind::Scene, CommandKind::Curtain, CommandKind::Security,
                                     CommandKind::Audio, CommandKind::HsbRgb};

// Function lists of the universal-switch types with fixed functions; the ids
// run up by one from the first.
struct FunctionList {
    int type;
    int firstId;
    std::vector<const char *> texts;
};

const FunctionList kTvFunctions{0, 101,
    {QT_TRANSLATE_NOOP("EasyCommandCtrl", "Volume Reduce"), QT_TRANSLATE_NOOP("EasyCommandCtrl", "Channel Add"),
     QT_TRANSLATE_NOOP("EasyCommandCtrl", "Menu"), QT_TRANSLATE_NOOP("EasyCommandCtrl", "Channel Reduce"),
     QT_TRANSLATE_NOOP("EasyCommandCtrl", "Volume Add"), QT_TRANSLATE_NOOP("EasyCommandCtrl", "Power"),
     QT_TRANSLATE_NOOP("EasyCommandCtrl", "Mute"), "1", "2", "3", "4", "5", "6", "7", "8", "9", "--/-", "0",
     QT_TRANSLATE_NOOP("EasyCommandCtrl", "AV/TV"), QT_TRANSLATE_NOOP("EasyCommandCtrl", "Back"),
     QT_TRANSLATE_NOOP("EasyCommandCtrl", "Ok"), QT_TRANSLATE_NOOP("EasyCommandCtrl", "Up"),
     QT_TRANSLATE_NOOP("EasyCommandCtrl", "Left"), QT_TRANSLATE_NOOP("EasyCommandCtrl", "Right"),
     QT_TRANSLATE_NOOP("EasyCommandCtrl", "Down")}};
const FunctionList kBoxFunctions{1, 126,
    {QT_TRANSLATE_NOOP("EasyCommandCtrl", "Power"), "1", "2", "3", "4", "5", "6", "7", "8", "9", "I", "0",
     QT_TRANSLATE_NOOP("EasyCommandCtrl", "Back"), QT_TRANSLATE_NOOP("EasyCommandCtrl", "Up"),
     QT_TRANSLATE_NOOP("EasyCommandCtrl", "Left"), QT_TRANSLATE_NOOP("EasyCommandCtrl", "Ok"),
     QT_TRANSLATE_NOOP("EasyCommandCtrl", "Right"), QT_TRANSLATE_NOOP("EasyCommandCtrl", "Down"),
     QT_TRANSLATE_NOOP("EasyCommandCtrl", "Volume Add"), QT_TRANSLATE_NOOP("EasyCommandCtrl", "Volume Reduce"),
     QT_TRANSLATE_NOOP("EasyCommandCtrl", "Channel Add"), QT_TRANSLATE_NOOP("EasyCommandCtrl", "Channel Reduce"),
     QT_TRANSLATE_NOOP("EasyCommandCtrl", "Menu")}};
const FunctionList kDvdFunctions{3, 149,
    {QT_TRANSLATE_NOOP("EasyCommandCtrl", "Left"), QT_TRANSLATE_NOOP("EasyCommandCtrl", "Up"),
     QT_TRANSLATE_NOOP("EasyCommandCtrl", "Ok"), QT_TRANSLATE_NOOP("EasyCommandCtrl", "Down"),
     QT_TRANSLATE_NOOP("EasyCommandCtrl", "Right"), QT_TRANSLATE_NOOP("EasyCommandCtrl", "Power"),
     QT_TRANSLATE_NOOP("EasyCommandCtrl", "Mute"), QT_TRANSLATE_NOOP("EasyCommandCtrl", "Fast Back"),
     QT_TRANSLATE_NOOP("EasyCommandCtrl", "Play"), QT_TRANSLATE_NOOP("EasyCommandCtrl", "Fast Forward"),
     QT_TRANSLATE_NOOP("EasyCommandCtrl", "Last"), QT_TRANSLATE_NOOP("EasyCommandCtrl", "Stop"),
     QT_TRANSLATE_NOOP("EasyCommandCtrl", "Next"), QT_TRANSLATE_NOOP("EasyCommandCtrl", "PAL"),
     QT_TRANSLATE_NOOP("EasyCommandCtrl", "Pause"), QT_TRANSLATE_NOOP("EasyCommandCtrl", "Title"),
     QT_TRANSLATE_NOOP("EasyCommandCtrl", "Open/Close"), QT_TRANSLATE_NOOP("EasyCommandCtrl", "Menu"),
     QT_TRANSLATE_NOOP("EasyCommandCtrl", "Back")}};
const FunctionList kProjectorFunctions{4, 168,
    {QT_TRANSLATE_NOOP("EasyCommandCtrl", "On"), QT_TRANSLATE_NOOP("EasyCommandCtrl", "Off"),
     QT_TRANSLATE_NOOP("EasyCommandCtrl", "Computer"), QT_TRANSLATE_NOOP("EasyCommandCtrl", "Video"),
     QT_TRANSLATE_NOOP("EasyCommandCtrl", "Signal Source"), QT_TRANSLATE_NOOP("EasyCommandCtrl", "Focus Add"),
     QT_TRANSLATE_NOOP("EasyCommandCtrl", "Focus Reduce"), QT_TRANSLATE_NOOP("EasyCommandCtrl", "Picture Add"),
     QT_TRANSLATE_NOOP("EasyCommandCtrl", "Picture Reduce"), QT_TRANSLATE_NOOP("EasyCommandCtrl", "Menu"),
     QT_TRANSLATE_NOOP("EasyCommandCtrl", "Ok"), QT_TRANSLATE_NOOP("EasyCommandCtrl", "Up"),
     QT_TRANSLATE_NOOP("EasyCommandCtrl", "Left"), QT_TRANSLATE_NOOP("EasyCommandCtrl", "Right"),
     QT_TRANSLATE_NOOP("EasyCommandCtrl", "Down"), QT_TRANSLATE_NOOP("EasyCommandCtrl", "Back"),
     QT_TRANSLATE_NOOP("EasyCommandCtrl", "Volume Add"), QT_TRANSLATE_NOOP("EasyCommandCtrl", "Volume Reduce"),
     QT_TRANSLATE_NOOP("EasyCommandCtrl", "Mute"), QT_TRANSLATE_NOOP("EasyCommandCtrl", "Auto"),
     QT_TRANSLATE_NOOP("EasyCommandCtrl", "Pause"), QT_TRANSLATE_NOOP("EasyCommandCtrl", "MCD")}};
const FunctionList kHotelFunctions{5, 1,
    {QT_TRANSLATE_NOOP("EasyCommandCtrl", "Lunary"), QT_TRANSLATE_NOOP("EasyCommandCtrl", "Clean"),
     QT_TRANSLATE_NOOP("EasyCommandCtrl", "DND")}};

const FunctionList *functionListOf(int usType)
{
    switch (usType) {
    case 0: return &kTvFunctions;
    case 1:
    case 2: return &kBoxFunctions;
    case 3: return &kDvdFunctions;
    case 4: return &kProjectorFunctions;
    case 5: return &kHotelFunctions;
    default: return nullptr;
    }
}

// Universal-switch numbers by range: the type a stored number belongs to.
struct UsRange {
    int first, last;
    int type; // -1: the type comes from the project row
};
const UsRange kUsRanges[] = {{101, 125, 0}, {126, 148, -1}, {149, 167, 3}, {168, 189, 4}, {200, 240, -1}, {1, 3, 5}};

bool in(int v, std::initializer_list<int> set)
{
    for (int s : set) {
        if (s == v)
            return true;
    }
    return false;
}

using Row = std::optional<QSqlRecord>;

// The first row of a statement on the GUI connection.
Row firstRow(const SqlStatement &sql)
{
    SqlCursor c = gl_backupSqlite3db.execQuery(sql.text, sql.values);
    Row row;
    if (c.next())
        row = c.query()->record();
    c.finish();
    return row;
}

int col(const Row &row, const char *name)
{
    return row ? row->value(QString::fromLatin1(name)).toInt() : 0;
}

quint8 byteOf(int v)
{
    return quint8(v & 0xFF);
}

} // namespace

// ------------------------------------------------------------ construction

EasyCommandCtrl::EasyCommandCtrl(QWidget *parent)
    : QWidget(parent)
{
    m_grid = new QGridLayout;

    m_commandNo = new ThreadComboBox(this);
    m_commandNo->setObjectName(QStringLiteral("commandNo"));
    m_commandNo->setEditable(false);
    m_grid->addWidget(addLabel(0, QT_TR_NOOP("Command NO:"), "commandNoLabel"), 0, 0);
    m_grid->addWidget(m_commandNo, 0, 1);
    m_commandType = new QComboBox(this);
    m_commandType->setObjectName(QStringLiteral("commandType"));
    m_commandType->setEditable(false);
    m_grid->addWidget(addLabel(1, QT_TR_NOOP("Command Type:"), "commandTypeLabel"), 1, 0);
    m_grid->addWidget(m_commandType, 1, 1);

    const CommandKind scene = CommandKind::Scene;
    m_sceneType = addList(scene, 2, QT_TR_NOOP("Scene Switch Type:"), "sceneType", &m_sceneTypeLabel);
    m_sceneArea = addList(scene, 3, QT_TR_NOOP("Area NO:"), "sceneArea", &m_sceneAreaLabel, false);
    m_sceneNo = addList(scene, 4, QT_TR_NOOP("Scene NO:"), "sceneNo", &m_sceneNoLabel);

    const CommandKind us = CommandKind::Universal;
    m_usType = addList(us, 2, QT_TR_NOOP("Universal Switch Type:"), "usType", &m_usTypeLabel);
    m_usRoom = addList(us, 3, QT_TR_NOOP("Room:"), "usRoom", &m_usRoomLabel);
    m_usFunction = addList(us, 4, QT_TR_NOOP("Function:"), "usFunction", &m_usFunctionLabel);
    m_usStatus = addList(us, 5, QT_TR_NOOP("Switch Status:"), "usStatus", &m_usStatusLabel);
    m_usSecond = addEdit(us, 6, QT_TR_NOOP("Second:"), "usSecond", &m_usSecondLabel);
    hideGroup(us);

    const CommandKind light = CommandKind::SingleChannel;
    m_lightRoom = addList(light, 2, QT_TR_NOOP("Room:"), "lightRoom", &m_lightRoomLabel);
    m_lightChannel = addList(light, 3, QT_TR_NOOP("Channel:"), "lightChannel", &m_lightChannelLabel);
    m_intensityLabel = addLabel(4, QT_TR_NOOP("Intensity(%):"), "intensityLabel");
    m_intensity = new ScrollBar(20);
    m_intensity->setParent(this);
    m_intensity->setObjectName(QStringLiteral("intensity"));
    addField(light, m_intensityLabel, m_intensity, true);
    m_grid->addWidget(m_intensity, 4, 1);
    m_runTimeLabel = addLabel(5, QT_TR_NOOP("Running Time:"), "runTimeLabel");
    m_runTime = new EasyCommandTimeCtrl(this);
    m_runTime->setObjectName(QStringLiteral("runTime"));
    addField(light, m_runTimeLabel, m_runTime, true);
    m_grid->addWidget(m_runTime, 5, 1);
    hideGroup(light);

    const CommandKind curtain = CommandKind::Curtain;
    m_curtainRoom = addList(curtain, 2, QT_TR_NOOP("Room:"), "curtainRoom", &m_curtainRoomLabel);
    m_curtain = addList(curtain, 3, QT_TR_NOOP("Curtain:"), "curtain", &m_curtainLabel);
    m_curtainStatus = addList(curtain, 4, QT_TR_NOOP("Switch Status:"), "curtainStatus", &m_curtainStatusLabel);
    hideGroup(curtain);

    const CommandKind panel = CommandKind::Panel;
    m_panelType = addList(panel, 2, QT_TR_NOOP("Panel Control Type:"), "panelType", &m_panelTypeLabel);
    m_panelRoom = addList(panel, 3, QT_TR_NOOP("Room:"), "panelRoom", &m_panelRoomLabel);
    m_acNo = addList(panel, 4, QT_TR_NOOP("AC NO:"), "acNo", &m_acNoLabel);
    m_panelFunction = addList(panel, 5, QT_TR_NOOP("Function:"), "panelFunction", &m_panelFunctionLabel, false);
    m_panelPrm4 = addList(panel, 6, QT_TR_NOOP("Prm4:"), "panelPrm4", &m_panelPrm4Label, false);
    m_panelValue = addEdit(panel, 6, nullptr, "panelValue", nullptr, false);
    hideGroup(panel);

    const CommandKind security = CommandKind::Security;
    m_securityName = addList(security, 2, QT_TR_NOOP("Name:"), "securityName", &m_securityNameLabel);
    m_securityArea = addEdit(security, 3, QT_TR_NOOP("Area NO:"), "securityArea", &m_securityAreaLabel);
    m_securityMode = addList(security, 4, QT_TR_NOOP("Mode:"), "securityMode", &m_securityModeLabel);
    hideGroup(security);

    const CommandKind audio = CommandKind::Audio;
    m_audioRoom = addList(audio, 2, QT_TR_NOOP("Room:"), "audioRoom", &m_audioRoomLabel);
    m_audioFunction = addList(audio, 3, QT_TR_NOOP("Function:"), "audioFunction", &m_audioFunctionLabel);
    m_audioType = addList(audio, 4, QT_TR_NOOP("Type:"), "audioType", &m_audioTypeLabel, false);
    m_audioTypeEdit = addEdit(audio, 4, nullptr, "audioTypeEdit", nullptr, false);
    m_audioPrm3 = addList(audio, 5, QT_TR_NOOP("Prm3:"), "audioPrm3", &m_audioPrm3Label, false);
    m_audioPrm3Edit = addEdit(audio, 5, nullptr, "audioPrm3Edit", nullptr, false);
    m_audioPrm4 = addList(audio, 6, QT_TR_NOOP("Prm4:"), "audioPrm4", &m_audioPrm4Label, false);
    hideGroup(audio);

    const CommandKind hsb = CommandKind::HsbRgb;
    m_hsbRoom = addList(hsb, 2, QT_TR_NOOP("Room:"), "hsbRoom", &m_hsbRoomLabel);
    m_hsbChannel = addList(hsb, 3, QT_TR_NOOP("Channel NO:"), "hsbChannel", &m_hsbChannelLabel);
    m_hslLabel = addLabel(4, QT_TR_NOOP("HSL:"), "hslLabel");
    m_swatch = new QLabel(this);
    m_swatch->setObjectName(QStringLiteral("swatch"));
    m_swatch->setFixedSize(36, 36);
    m_swatch->setAutoFillBackground(true);
    m_swatch->setPalette(blackBackgroundPalette);
    m_swatch->installEventFilter(this);
    addField(hsb, m_hslLabel, m_swatch, true);
    m_grid->addWidget(m_swatch, 4, 1);
    m_hsbTime = addEdit(hsb, 5, QT_TR_NOOP("Time:"), "hsbTime", &m_hsbTimeLabel);
    hideGroup(hsb);

    m_grid->setColumnStretch(2, 1);
    m_grid->setRowStretch(7, 1);

    m_config = new QPushButton(tr("Config"), this);
    m_config->setObjectName(QStringLiteral("config"));
    connect(m_config, &QPushButton::clicked, this, &EasyCommandCtrl::pushButtonConfig_clicked);

    auto *outer = new QGridLayout(this);
    outer->addLayout(m_grid, 0, 0);
    outer->addWidget(m_config, 0, 1, Qt::AlignRight | Qt::AlignTop);
    outer->setRowStretch(1, 1);

    for (QComboBox *picker : {m_commandType, m_sceneType, m_sceneArea, m_usType, m_usRoom, m_lightRoom,
                              m_curtainRoom, m_panelType, m_panelRoom, m_panelFunction, m_audioFunction,
                              m_audioType, m_audioPrm3, m_hsbRoom, m_hsbChannel})
        connect(picker, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &EasyCommandCtrl::comboBoxChange);
    connect(this, &EasyCommandCtrl::initEasyCommand, this, &EasyCommandCtrl::slotInitEasyCommand);
}

QLabel *EasyCommandCtrl::addLabel(int row, const char *text, const char *name)
{
    auto *label = new QLabel(tr(text), this);
    label->setObjectName(QString::fromLatin1(name));
    m_grid->addWidget(label, row, 0);
    return label;
}

QComboBox *EasyCommandCtrl::addList(CommandKind group, int row, const char *label, const char *name,
                                    QLabel **labelOut, bool shownWithType)
{
    auto *list = new QComboBox(this);
    list->setObjectName(QString::fromLatin1(name));
    list->setEditable(false);
    list->setMinimumWidth(200);
    QLabel *l = addLabel(row, label, (QByteArray(name) + "Label").constData());
    *labelOut = l;
    addField(group, l, list, shownWithType);
    m_grid->addWidget(list, row, 1);
    return list;
}

QLineEdit *EasyCommandCtrl::addEdit(CommandKind group, int row, const char *label, const char *name,
                                    QLabel **labelOut, bool shownWithType)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    connect(edit, &QLineEdit::textChanged, this, &EasyCommandCtrl::textChanged);
    connect(edit, &QLineEdit::editingFinished, this, &EasyCommandCtrl::editingFinished);
    QLabel *l = label ? addLabel(row, label, (QByteArray(name) + "Label").constData()) : nullptr;
    if (labelOut)
        *labelOut = l;
    addField(group, l, edit, shownWithType);
    m_grid->addWidget(edit, row, 1);
    return edit;
}

void EasyCommandCtrl::addField(CommandKind group, QLabel *label, QWidget *field, bool shownWithType)
{
    m_fields.append({group, label, field, shownWithType});
}

void EasyCommandCtrl::hideGroup(CommandKind group)
{
    for (const Field &f : qAsConst(m_fields)) {
        if (f.group != group)
            continue;
        if (f.label)
            f.label->hide();
        f.widget->hide();
    }
}

// ------------------------------------------------------------ host surface

void EasyCommandCtrl::initCommandNO(QStringList numbers)
{
    m_commandNo->clear();
    m_commandNo->addItems(numbers);
}

void EasyCommandCtrl::initType(int policy, int deviceType, QStringList typeNames, bool panelControl)
{
    m_policy = policy;
    m_deviceType = deviceType;
    // Hosts name types by the vocabulary's texts; a host that passes the
    // translated names is understood as well.
    {
        QSignalBlocker block(m_commandType);
        m_commandType->clear();
        for (CommandKind kind : kOfferedKinds) {
            const QString name = QString::fromLatin1(kindName(kind));
            const QString shown = tr(kindName(kind));
            if (!typeNames.contains(name) && !typeNames.contains(shown))
                continue;
            if (kind == CommandKind::Panel && !panelControl)
                continue;
            m_commandType->addItem(shown, name);
        }
        m_commandType->setCurrentIndex(m_commandType->count() > 0 ? 0 : -1);
    }
    if (m_commandType->count() > 0)
        dispatch(m_commandType, 0);
    else
        typeChanged(-1);
}

bool EasyCommandCtrl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_swatch && event->type() == QEvent::MouseButtonPress) {
        const QColor initial = m_swatch->palette().color(QPalette::Window);
        const QColor chosen = Prompts::getColor(initial, this, QString());
        if (chosen.isValid())
            setSwatchColour(chosen);
    }
    return QWidget::eventFilter(watched, event);
}

void EasyCommandCtrl::setSwatchColour(const QColor &colour)
{
    QPalette palette = m_swatch->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(colour, Qt::SolidPattern));
    m_swatch->setPalette(palette);
}

// Only an upper bound while typing (a negative number reads as 0); letters
// stay as typed and read as 0.
void EasyCommandCtrl::textChanged(const QString &text)
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    if (!edit)
        return;
    const int value = CellText::toInt(text);
    if (value < 0) {
        edit->setText(QStringLiteral("0"));
        return;
    }
    int maximum = 255;
    if (edit == m_usSecond) {
        maximum = 60;
    } else if (edit == m_audioPrm3Edit) {
        if (!hasCurrent(m_audioFunction))
            return;
        maximum = currentId(m_audioFunction) == 6 ? 999 : 255;
    }
    if (value > maximum)
        edit->setText(QString::number(maximum));
}

void EasyCommandCtrl::editingFinished()
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    if (!edit || !edit->text().isEmpty())
        return;
    if (edit == m_securityArea) {
        edit->setText(QStringLiteral("1"));
    } else if (edit == m_audioPrm3Edit) {
        if (!hasCurrent(m_audioFunction))
            return;
        const int f = currentId(m_audioFunction);
        if (f == 1 || f == 4)
            edit->setText(QStringLiteral("0"));
        else if (f == 6 || (f == 3 && hasCurrent(m_audioType) && in(currentId(m_audioType), {3, 6})))
            edit->setText(QStringLiteral("1"));
    } else {
        edit->setText(QStringLiteral("0"));
    }
}

// ------------------------------------------------------------ lists

void EasyCommandCtrl::clearList(QComboBox *list)
{
    QSignalBlocker block(list);
    list->clear();
}

// Replaces the entries and makes the first current. A picker then runs its
// own branch for that entry, as if the user had chosen it.
void EasyCommandCtrl::fill(QComboBox *list, const Entries &entries)
{
    {
        QSignalBlocker block(list);
        list->clear();
        list->addItems(entries.texts);
        for (int i = 0; i < entries.ids.size() && i < list->count(); ++i)
            list->setItemData(i, entries.ids.at(i), kIdRole);
        for (int i = 0; i < entries.kinds.size() && i < list->count(); ++i)
            list->setItemData(i, entries.kinds.at(i), kKindRole);
        list->setCurrentIndex(list->count() > 0 ? 0 : -1);
    }
    if (list->count() > 0)
        dispatch(list, 0);
}

bool EasyCommandCtrl::selectById(QComboBox *list, int id, int kind)
{
    for (int i = 0; i < list->count(); ++i) {
        if (idAt(list, i) == id && (kind < 0 || kindAt(list, i) == kind)) {
            list->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

void EasyCommandCtrl::deselect(std::initializer_list<QComboBox *> lists)
{
    for (QComboBox *list : lists)
        list->setCurrentIndex(-1);
}

int EasyCommandCtrl::idAt(const QComboBox *list, int index)
{
    return index < 0 ? 0 : list->itemData(index, kIdRole).toInt();
}

int EasyCommandCtrl::kindAt(const QComboBox *list, int index)
{
    return index < 0 ? 0 : list->itemData(index, kKindRole).toInt();
}

int EasyCommandCtrl::currentId(const QComboBox *list)
{
    return idAt(list, list->currentIndex());
}

bool EasyCommandCtrl::hasCurrent(const QComboBox *list)
{
    return list->currentIndex() >= 0;
}

EasyCommandCtrl::Entries EasyCommandCtrl::query(const SqlStatement &sql, const char *textColumn, const char *idColumn)
{
    Entries out;
    SqlCursor c = gl_backupSqlite3db.execQuery(sql.text, sql.values);
    while (c.next()) {
        out.texts << c.value(QString::fromLatin1(textColumn)).toString();
        out.ids << c.value(QString::fromLatin1(idColumn)).toInt();
    }
    c.finish();
    return out;
}

// Rooms by id, named from tbl_project_room; a room without a row gets an
// empty name.
EasyCommandCtrl::Entries EasyCommandCtrl::rooms(const SqlStatement &roomIds)
{
    Entries out;
    SqlCursor c = gl_backupSqlite3db.execQuery(roomIds.text, roomIds.values);
    while (c.next())
        out.ids << c.value(0).toInt();
    c.finish();
    for (int id : qAsConst(out.ids))
        out.texts << findTextInDb({"select room_name from tbl_project_room where room_id=?", {id}}, "room_name",
                                  gl_backupSqlite3db).value_or(QString());
    return out;
}

// A vocabulary list (tbl_comp2_item, tbl_comp3_item, tbl_fnt_prm1) in its order.
EasyCommandCtrl::Entries EasyCommandCtrl::vocabulary(const char *table, int policy)
{
    const QString sql = QStringLiteral("select item,value from %1 where policy=? order by [index] asc")
                            .arg(QLatin1String(table));
    return query({sql, {policy}}, "item", "value");
}

EasyCommandCtrl::Entries EasyCommandCtrl::fixed(const std::vector<const char *> &texts, int firstId)
{
    Entries out;
    int id = firstId;
    for (const char *t : texts) {
        out.texts << tr(t);
        out.ids << id++;
    }
    return out;
}

EasyCommandCtrl::Entries EasyCommandCtrl::offOn()
{
    return fixed({QT_TR_NOOP("Off"), QT_TR_NOOP("On")}, 0);
}

CommandKind EasyCommandCtrl::currentKind() const
{
    if (m_commandType->currentIndex() < 0)
        return CommandKind::None;
    return kindByName(m_commandType->currentData(kIdRole).toString());
}

bool EasyCommandCtrl::panelIsAc() const
{
    return m_panelType->currentText() == tr("AirConditioner");
}

// ------------------------------------------------------------ branches

void EasyCommandCtrl::comboBoxChange(int index)
{
    if (auto *list = qobject_cast<QComboBox *>(sender()))
        dispatch(list, index);
}

void EasyCommandCtrl::dispatch(QComboBox *list, int index)
{
    if (index < 0)
        return;
    using Branch = void (EasyCommandCtrl::*)(int);
    const std::pair<QComboBox *, Branch> branches[] = {
        {m_commandType, &EasyCommandCtrl::typeChanged},
        {m_sceneType, &EasyCommandCtrl::sceneTypeChanged},
        {m_sceneArea, &EasyCommandCtrl::sceneAreaChanged},
        {m_usType, &EasyCommandCtrl::usTypeChanged},
        {m_usRoom, &EasyCommandCtrl::usRoomChanged},
        {m_lightRoom, &EasyCommandCtrl::lightRoomChanged},
        {m_curtainRoom, &EasyCommandCtrl::curtainRoomChanged},
        {m_panelType, &EasyCommandCtrl::panelTypeChanged},
        {m_panelRoom, &EasyCommandCtrl::panelRoomChanged},
        {m_panelFunction, &EasyCommandCtrl::panelFunctionChanged},
        {m_audioFunction, &EasyCommandCtrl::audioFunctionChanged},
        {m_audioType, &EasyCommandCtrl::audioTypeChanged},
        {m_audioPrm3, &EasyCommandCtrl::audioPrm3Changed},
        {m_hsbRoom, &EasyCommandCtrl::hsbRoomChanged},
        {m_hsbChannel, &EasyCommandCtrl::hsbChannelChanged},
    };
    for (const auto &b : branches) {
        if (b.first == list) {
            (this->*b.second)(index);
            return;
        }
    }
}

void EasyCommandCtrl::typeChanged(int index)
{
    const CommandKind kind = index < 0 ? CommandKind::None : currentKind();
    for (const Field &f : qAsConst(m_fields)) {
        const bool visible = f.shownWithType && f.group == kind;
        if (f.label)
            f.label->setVisible(visible);
        f.widget->setVisible(visible);
    }
    m_audioPrm3Label->setText(tr("Prm3:"));

    switch (kind) {
    case CommandKind::Scene:
        fill(m_sceneType, fixed({QT_TR_NOOP("Public Scene"), QT_TR_NOOP("DALI"), QT_TR_NOOP("DMX")}, 0));
        break;
    case CommandKind::Universal:
        fill(m_usType, fixed({QT_TR_NOOP("TV"), QT_TR_NOOP("TVBOX"), QT_TR_NOOP("IPTV"), QT_TR_NOOP("DVD"),
                              QT_TR_NOOP("PJT"), QT_TR_NOOP("Hotel Services"), QT_TR_NOOP("Flags"),
                              QT_TR_NOOP("Message")},
                             0));
        fill(m_usStatus, vocabulary("tbl_comp2_item", 1));
        m_usSecond->setText(QStringLiteral("0"));
        break;
    case CommandKind::SingleChannel: {
        clearList(m_lightChannel);
        Entries merged = rooms({"select distinct room_id from tbl_project_light where (light_type=? or light_type=? "
                                "or light_type=?) order by room_id asc", {0, 1, 8}});
        const Entries curtains = rooms({"select distinct room_id from tbl_project_curtain where (curtain_type=? or "
                                        "curtain_type=?) order by room_id asc", {2, 1}});
        for (int i = 0; i < curtains.ids.size(); ++i) {
            if (!merged.ids.contains(curtains.ids.at(i))) {
                merged.ids << curtains.ids.at(i);
                merged.texts << curtains.texts.at(i);
            }
        }
        fill(m_lightRoom, merged);
        m_intensity->setValue(100);
        m_runTime->setValue(0, 0);
        break;
    }
    case CommandKind::Curtain:
        clearList(m_curtain);
        fill(m_curtainRoom, rooms({"select distinct room_id from tbl_project_curtain where curtain_type=? "
                                   "order by room_id asc", {0}}));
        fill(m_curtainStatus, vocabulary("tbl_comp2_item", 2));
        break;
    case CommandKind::Panel:
        fill(m_panelType, Entries{{tr("AirConditioner"), tr("Floor Heat")}, {}, {}});
        break;
    case CommandKind::Security:
        fill(m_securityName, query("select security_id,remark from tbl_project_security_easy_command "
                                   "order by security_id asc", "remark", "security_id"));
        m_securityArea->setText(QStringLiteral("1"));
        fill(m_securityMode, vocabulary("tbl_comp2_item", 7));
        break;
    case CommandKind::Audio:
        fill(m_audioRoom, rooms("select distinct room_id from tbl_project_audio order by room_id asc"));
        fill(m_audioFunction, vocabulary("tbl_fnt_prm1", 3));
        break;
    case CommandKind::HsbRgb:
        clearList(m_hsbChannel);
        fill(m_hsbRoom, rooms({"select distinct room_id from tbl_project_light where light_type=? "
                               "order by room_id asc", {6}}));
        m_swatch->setPalette(blackBackgroundPalette);
        m_hsbTime->setText(QStringLiteral("0"));
        break;
    default:
        break;
    }
}

void EasyCommandCtrl::sceneTypeChanged(int index)
{
    clearList(m_sceneArea);
    clearList(m_sceneNo);
    const int type = idAt(m_sceneType, index);
    const bool areas = type == 1 || type == 2;
    m_sceneAreaLabel->setVisible(areas);
    m_sceneArea->setVisible(areas);
    if (type == 0)
        fill(m_sceneNo, query({"select scene_id,scene_remark from tbl_project_scene where scene_type=? "
                               "order by scene_no asc", {0}}, "scene_remark", "scene_id"));
    else if (areas)
        fill(m_sceneArea, query({"select area_id,area_remark from tbl_project_area where scene_type=?", {type}},
                                "area_remark", "area_id"));
}

void EasyCommandCtrl::sceneAreaChanged(int index)
{
    if (!hasCurrent(m_sceneType))
        return;
    const int type = currentId(m_sceneType);
    clearList(m_sceneNo);
    if (type != 1 && type != 2)
        return;
    const int area = idAt(m_sceneArea, index);
    if (area < 1)
        return;
    fillScenesOfArea(area, type);
}

void EasyCommandCtrl::fillScenesOfArea(int areaId, int sceneType)
{
    const Row area = firstRow({"select * from tbl_project_area where area_id=?", {areaId}});
    const int sub = col(area, "subnet_id"), dev = col(area, "device_id");
    Entries scenes;
    if (sceneType == 1) // a DALI controller's scenes belong to all its groups
        scenes = query({"select scene_id,scene_remark from tbl_project_scene where subnet_id=? and device_id=? "
                        "and scene_type=? order by scene_no asc", {sub, dev, 1}}, "scene_remark", "scene_id");
    else
        scenes = query({"select scene_id,scene_remark from tbl_project_scene where subnet_id=? and device_id=? "
                        "and area_no=? and scene_type=? order by scene_no asc", {sub, dev, col(area, "area_no"), 2}},
                       "scene_remark", "scene_id");
    fill(m_sceneNo, scenes);
}

void EasyCommandCtrl::usTypeChanged(int index)
{
    clearList(m_usFunction);
    const int type = idAt(m_usType, index);
    // Filling the rooms runs the room branch, which fills the functions.
    fill(m_usRoom, rooms({"select distinct room_id from tbl_project_universal_switch where type=? "
                          "order by room_id asc", {type}}));
}

void EasyCommandCtrl::usRoomChanged(int index)
{
    clearList(m_usFunction);
    const int room = idAt(m_usRoom, index);
    if (room < 0)
        return;
    const int type = currentId(m_usType);
    if (const FunctionList *functions = functionListOf(type))
        fill(m_usFunction, fixed(functions->texts, functions->firstId));
    else if (type == 6 || type == 7)
        fill(m_usFunction, query({"select universal_switch_id,remark from tbl_project_universal_switch "
                                  "where type=? and room_id=?", {type, room}}, "remark", "universal_switch_id"));
}

void EasyCommandCtrl::lightRoomChanged(int index)
{
    clearList(m_lightChannel);
    const int room = idAt(m_lightRoom, index);
    if (room < 0)
        return;
    auto remarks = [](const QList<int> &ids) {
        QStringList out;
        for (int id : ids)
            out << findTextInDb({"select light_remark from tbl_project_light where light_id=?", {id}}, "light_remark",
                                gl_backupSqlite3db).value_or(QString());
        return out;
    };
    const Entries plain = query({"select distinct light_id from tbl_project_light where (light_type=? or "
                                 "light_type=?) and room_id=?", {0, 1, room}}, "light_id", "light_id");
    const Entries dt8 = query({"select distinct light_id from tbl_project_light where light_type=? and room_id=?",
                               {8, room}}, "light_id", "light_id");
    const Entries blinds = query({"select curtain_id,curtain_remark from tbl_project_curtain where (curtain_type=? "
                                  "or curtain_type=?) and room_id=?", {2, 1, room}}, "curtain_remark", "curtain_id");
    const QStringList plainTexts = remarks(plain.ids);
    const QStringList dt8Texts = remarks(dt8.ids);

    Entries all;
    auto append = [&all](const QStringList &texts, const QList<int> &ids, int kind) {
        all.texts << texts;
        all.ids << ids;
        for (int i = 0; i < ids.size(); ++i)
            all.kinds << kind;
    };
    append(plainTexts, plain.ids, 0);
    append(blinds.texts, blinds.ids, 1);
    QStringList percent, kelvin;
    for (const QString &r : dt8Texts) {
        percent << QStringLiteral("%1 (%)").arg(r);
        kelvin << QStringLiteral("%1 (K)").arg(r);
    }
    append(percent, dt8.ids, 2);
    append(kelvin, dt8.ids, 3);
    fill(m_lightChannel, all);
}

void EasyCommandCtrl::curtainRoomChanged(int index)
{
    clearList(m_curtain);
    const int room = idAt(m_curtainRoom, index);
    if (room < 0)
        return;
    fill(m_curtain, query({"select curtain_id,curtain_remark from tbl_project_curtain where curtain_type=? and "
                           "room_id=?", {0, room}}, "curtain_remark", "curtain_id"));
}

void EasyCommandCtrl::panelTypeChanged(int)
{
    const bool ac = panelIsAc();
    clearList(m_panelRoom);
    m_acNoLabel->setText(ac ? tr("AC NO:") : tr("FH NO:"));
    clearList(m_acNo);
    m_panelFunctionLabel->hide();
    clearList(m_panelFunction);
    m_panelFunction->hide();
    m_panelPrm4Label->hide();
    clearList(m_panelPrm4);
    m_panelPrm4->hide();
    m_panelValue->setText(QStringLiteral("0"));
    m_panelValue->hide();
    // Filling the rooms runs the room branch, which lists the first room's units.
    fill(m_panelRoom, rooms(ac ? "select distinct room_id from tbl_project_air_conditioner where "
                                 "air_conditioner_no<=1 order by room_id asc"
                               : "select distinct room_id from tbl_project_air_conditioner where "
                                 "air_conditioner_no>1 order by room_id asc"));
    m_panelFunctionLabel->show();
    m_panelFunction->show();
    fill(m_panelFunction, vocabulary("tbl_comp2_item", ac ? 13 : 15));
    // The first function of both kinds is the power: its parameter is off/on.
    m_panelPrm4Label->setText(tr("Switch Status:"));
    m_panelPrm4Label->show();
    m_panelPrm4->show();
    fill(m_panelPrm4, offOn());
    m_panelValue->hide();
}

void EasyCommandCtrl::panelRoomChanged(int index)
{
    m_acNoLabel->setText(panelIsAc() ? tr("AC NO:") : tr("FH NO:"));
    clearList(m_acNo);
    const int room = idAt(m_panelRoom, index);
    if (room < 0)
        return;
    fillPanelUnits(room);
}

void EasyCommandCtrl::fillPanelUnits(int roomId)
{
    fill(m_acNo, query({panelIsAc() ? "select air_conditioner_no,remark from tbl_project_air_conditioner where "
                                      "air_conditioner_no<=1 and room_id=?"
                                    : "select air_conditioner_no,remark from tbl_project_air_conditioner where "
                                      "air_conditioner_no>1 and room_id=?",
                        {roomId}},
                       "remark", "air_conditioner_no"));
}

void EasyCommandCtrl::panelFunctionChanged(int index)
{
    const int f = idAt(m_panelFunction, index);
    if (f < 1)
        return;
    const bool ac = panelIsAc();
    m_panelPrm4Label->setText(tr("Prm4:"));
    m_panelPrm4->setVisible(ac ? (f >= 3 && f <= 6) : (f == 3 || f == 4));
    m_panelValue->setVisible(f == 9 || f == 10);
    m_panelValue->setText(QStringLiteral("0"));
    if (f == 3) {
        m_panelPrm4Label->setText(tr("Switch Status:"));
        fill(m_panelPrm4, offOn());
    } else if (f == 4) {
        m_panelPrm4Label->setText(tr("Temperature:"));
        fill(m_panelPrm4, vocabulary("tbl_comp2_item", 3));
    } else if (f == 5 && ac) {
        m_panelPrm4Label->setText(tr("FAN Speed:"));
        fill(m_panelPrm4, vocabulary("tbl_comp2_item", 4));
    } else if (f == 6 && ac) {
        m_panelPrm4Label->setText(tr("Mode:"));
        fill(m_panelPrm4, vocabulary("tbl_comp2_item", 5));
    }
}

void EasyCommandCtrl::audioFunctionChanged(int index)
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_audioTypeLabel, m_audioType, m_audioTypeEdit, m_audioPrm3Label,
                                                       m_audioPrm3, m_audioPrm3Edit, m_audioPrm4Label, m_audioPrm4})
        w->hide();
    m_audioPrm3Label->setText(tr("Prm3:"));
    const int f = idAt(m_audioFunction, index);
    if (f < 1)
        return;
    m_audioTypeLabel->setText(tr("Type:"));
    if (f <= 5) {
        // Filling the types runs the type branch, which sets the "Prm3:" cell for the first type.
        static const int kTypePolicies[] = {8, 9, 10, 11, 12};
        fill(m_audioType, vocabulary("tbl_comp2_item", kTypePolicies[f - 1]));
        m_audioTypeLabel->show();
        m_audioType->show();
    } else if (f == 6) {
        m_audioTypeLabel->setText(tr("N/A:"));
        m_audioTypeLabel->show();
        m_audioTypeEdit->show();
        m_audioTypeEdit->setText(QStringLiteral("0"));
        m_audioPrm3Label->setText(tr("Track:"));
        m_audioPrm3Label->show();
        m_audioPrm3Edit->show();
        m_audioPrm3Edit->setText(QStringLiteral("1"));
    }
}

void EasyCommandCtrl::audioTypeChanged(int index)
{
    m_audioPrm3Label->setText(tr("Prm3:"));
    for (QWidget *w : std::initializer_list<QWidget *>{m_audioPrm3Label, m_audioPrm3, m_audioPrm3Edit,
                                                       m_audioPrm4Label, m_audioPrm4})
        w->hide();
    if (!hasCurrent(m_audioFunction))
        return;
    const int f = currentId(m_audioFunction);
    if (f < 1)
        return;
    audioTaskRule(f, idAt(m_audioType, index));
}

// The "Prm3:" cell of an audio function and type.
void EasyCommandCtrl::audioTaskRule(int f, int t)
{
    auto showEdit = [this](const char *label, const char *text) {
        m_audioPrm3Label->setText(tr(label));
        m_audioPrm3Label->show();
        m_audioPrm3Edit->show();
        m_audioPrm3Edit->setText(QString::fromLatin1(text));
    };
    if (f == 1 || f == 4) {
        showEdit(QT_TR_NOOP("Zone NO:"), "0");
    } else if (f == 3) {
        if (t == 3 || t == 6)
            showEdit(QT_TR_NOOP("Track:"), "1");
    } else if (f == 5) {
        m_audioPrm3Label->setText(tr("Task:"));
        if (t == 1 || t == 2 || t == 3) {
            // Filling the tasks runs the task branch (volume and mute levels).
            fill(m_audioPrm3, vocabulary("tbl_comp3_item", t == 1 ? 3 : 2));
            m_audioPrm3Label->show();
            m_audioPrm3->show();
        }
    } else if (f == 6) {
        showEdit(QT_TR_NOOP("Track:"), "1");
    }
}

void EasyCommandCtrl::audioPrm3Changed(int index)
{
    m_audioPrm4Label->hide();
    m_audioPrm4->hide();
    if (!hasCurrent(m_audioFunction) || currentId(m_audioFunction) != 5)
        return;
    if (!hasCurrent(m_audioType) || currentId(m_audioType) != 1)
        return;
    volumeTaskRule(idAt(m_audioPrm3, index));
}

void EasyCommandCtrl::volumeTaskRule(int task)
{
    if (in(task, {3, 13, 23, 33})) {
        m_audioPrm4Label->setText(tr("Volume:"));
        fill(m_audioPrm4, vocabulary("tbl_comp3_item", 4));
    } else if (in(task, {4, 14, 24, 34})) {
        m_audioPrm4Label->setText(tr("Switch Status:"));
        fill(m_audioPrm4, vocabulary("tbl_comp3_item", 5));
    } else {
        return;
    }
    m_audioPrm4Label->show();
    m_audioPrm4->show();
}

void EasyCommandCtrl::hsbRoomChanged(int index)
{
    clearList(m_hsbChannel);
    const int room = idAt(m_hsbRoom, index);
    if (room < 0)
        return;
    QList<int> ids;
    SqlCursor c = gl_backupSqlite3db.execQuery(
        QStringLiteral("select distinct light_id from tbl_project_light where light_type=? and room_id=?"), {6, room});
    while (c.next())
        ids << c.value(0).toInt();
    c.finish();

    Entries colour, brightness;
    for (int id : qAsConst(ids)) {
        const Row light = firstRow({"select light_remark,us_id from tbl_project_light where light_id=?", {id}});
        const QString remark = light ? light->value(QStringLiteral("light_remark")).toString() : QString();
        if (col(light, "us_id") < 1) {
            colour.texts << remark;
        } else {
            colour.texts << QStringLiteral("%1 (RGB)").arg(remark);
            brightness.texts << QStringLiteral("%1 (Brightness)").arg(remark);
            brightness.ids << id;
            brightness.kinds << 1;
        }
        colour.ids << id;
        colour.kinds << 0;
    }
    colour.texts << brightness.texts;
    colour.ids << brightness.ids;
    colour.kinds << brightness.kinds;
    fill(m_hsbChannel, colour);
}

void EasyCommandCtrl::hsbChannelChanged(int index)
{
    const int kind = kindAt(m_hsbChannel, index);
    m_hslLabel->setVisible(kind == 0);
    m_swatch->setVisible(kind == 0);
    m_intensityLabel->setVisible(kind == 1);
    m_intensity->setVisible(kind == 1);
}

// ------------------------------------------------------------ loading

void EasyCommandCtrl::slotInitEasyCommand(EasyCommand _EasyCommand)
{
    const EasyCommand &c = _EasyCommand;
    m_commandNo->setCurrentIndex(-1);
    m_commandType->setCurrentIndex(-1);
    for (const Field &f : qAsConst(m_fields)) {
        if (f.label)
            f.label->hide();
        f.widget->hide();
    }
    if (m_commandNo->count() == 0)
        return;
    const int number = m_commandNo->findText(c.commandNoText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (number < 0)
        return;
    m_commandNo->setCurrentIndex(number);

    const CommandNumbering numbering = m_policy == 2   ? CommandNumbering::Compact
                                       : m_policy == 3 ? CommandNumbering::Sensor
                                                       : CommandNumbering::Key;
    const int value = m_policy == 2 ? sensorOrderExchange(m_deviceType, c.type) : c.type;
    const std::optional<OptionEntry> row = OptionList::commandTypes(numbering).byCode(gl_backupSqlite3db, value);
    if (!row)
        return;
    const int type = m_commandType->findData(row->item, kIdRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (type < 0)
        return;
    m_commandType->setCurrentIndex(type);
    loadGroup(currentKind(), c);
}

void EasyCommandCtrl::loadGroup(CommandKind kind, const EasyCommand &c)
{
    const int sub = c.subId, dev = c.devId, p1 = c.prm1, p2 = c.prm2, p3 = c.prm3, p4 = c.prm4;
    const int word = p3 * 256 + p4;
    switch (kind) {
    case CommandKind::Scene: {
        const Row scene = firstRow({"select * from tbl_project_scene where subnet_id=? and device_id=? and scene_no=?",
                                    {sub, dev, p2}});
        if (!scene)
            return deselect({m_sceneType, m_sceneArea, m_sceneNo});
        const int sceneType = col(scene, "scene_type");
        if (!selectById(m_sceneType, sceneType))
            return;
        if (sceneType == 1 || sceneType == 2) {
            const Row area = firstRow({"select * from tbl_project_area where subnet_id=? and device_id=? and "
                                       "area_no=? and scene_type=?", {sub, dev, p1, sceneType}});
            if (!area)
                return deselect({m_sceneArea, m_sceneNo});
            if (!selectById(m_sceneArea, col(area, "area_id")))
                return;
        }
        if (sceneType >= 0 && sceneType <= 2)
            selectById(m_sceneNo, col(scene, "scene_id"));
        return;
    }
    case CommandKind::Universal: {
        int usType = -1, room = -1, function = p1;
        for (const UsRange &r : kUsRanges) {
            if (p1 < r.first || p1 > r.last)
                continue;
            Row row;
            if (r.first == 200)
                row = firstRow({"select * from tbl_project_universal_switch where subnet_id=? and device_id=? and "
                                "universal_switch_no=?", {sub, dev, p1}});
            else if (r.type < 0)
                row = firstRow({"select * from tbl_project_universal_switch where subnet_id=? and device_id=? and "
                                "(type=? or type=?)", {sub, dev, 1, 2}});
            else
                row = firstRow({"select * from tbl_project_universal_switch where subnet_id=? and device_id=? and "
                                "type=?", {sub, dev, r.type}});
            usType = r.type >= 0 ? r.type : (row ? col(row, "type") : -1);
            room = row ? col(row, "room_id") : -1;
            if (r.first == 200)
                function = row ? col(row, "universal_switch_id") : -1;
            break;
        }
        if (!selectById(m_usType, usType))
            return deselect({m_usType, m_usRoom, m_usFunction, m_usStatus});
        if (!selectById(m_usRoom, room))
            return deselect({m_usRoom, m_usFunction, m_usStatus});
        if (!selectById(m_usFunction, function))
            return deselect({m_usFunction, m_usStatus});
        if (!selectById(m_usStatus, p2))
            return deselect({m_usStatus});
        m_usSecond->setText(QString::number(p3));
        return;
    }
    case CommandKind::SingleChannel: {
        int id = -1, room = -1, channelKind = -1;
        if (const Row light = firstRow({"select * from tbl_project_light where (light_type=? or light_type=?) and "
                                        "subnet_id=? and device_id=? and channel=?", {0, 1, sub, dev, p1}})) {
            id = col(light, "light_id"), room = col(light, "room_id"), channelKind = 0;
        } else if (const Row dt8 = firstRow({"select * from tbl_project_light where light_type=? and subnet_id=? and "
                                             "device_id=? and channel=?", {8, sub, dev, p1 <= 100 ? p1 : p1 - 100}})) {
            id = col(dt8, "light_id"), room = col(dt8, "room_id"), channelKind = p1 <= 100 ? 2 : 3;
        } else if (const Row blind = firstRow({"select * from tbl_project_curtain where (curtain_type=? or "
                                               "curtain_type=?) and subnet_id=? and device_id=? and switch_no=?",
                                               {2, 1, sub, dev, p1}})) {
            id = col(blind, "curtain_id"), room = col(blind, "room_id"), channelKind = 1;
        } else {
            deselect({m_lightRoom, m_lightChannel});
        }
        if (!selectById(m_lightRoom, room))
            return deselect({m_lightRoom, m_lightChannel});
        if (!selectById(m_lightChannel, id, channelKind))
            return deselect({m_lightChannel});
        m_intensity->setValue(p2);
        m_runTime->setValue(word / 60, word % 60);
        return;
    }
    case CommandKind::Curtain: {
        const Row curtain = firstRow({"select * from tbl_project_curtain where curtain_type=? and subnet_id=? and "
                                      "device_id=? and switch_no=?", {0, sub, dev, p1}});
        if (!curtain || !selectById(m_curtainRoom, col(curtain, "room_id")))
            return deselect({m_curtainRoom, m_curtain, m_curtainStatus});
        if (!selectById(m_curtain, col(curtain, "curtain_id")))
            return deselect({m_curtain, m_curtainStatus});
        if (!selectById(m_curtainStatus, p2))
            deselect({m_curtainStatus});
        return;
    }
    case CommandKind::Panel: {
        if (p1 != 45 && p1 != 46)
            return deselect({m_panelType, m_panelRoom, m_acNo, m_panelFunction});
        m_panelType->setCurrentIndex(p1 == 45 ? 0 : 1);
        const Row unit = firstRow({p1 == 45 ? "select * from tbl_project_air_conditioner where subnet_id=? and "
                                              "device_id=? and channel=? and air_conditioner_no<=1"
                                            : "select * from tbl_project_air_conditioner where subnet_id=? and "
                                              "device_id=? and channel=? and air_conditioner_no>1",
                                   {sub, dev, p2}});
        if (!unit || !selectById(m_panelRoom, col(unit, "room_id")))
            return deselect({m_panelRoom, m_acNo, m_panelFunction});
        if (!selectById(m_acNo, col(unit, "air_conditioner_no")))
            return deselect({m_acNo, m_panelFunction});
        if (!selectById(m_panelFunction, p3))
            return deselect({m_panelFunction});
        if (p3 >= 3 && p3 <= 6) {
            if (!selectById(m_panelPrm4, p4))
                deselect({m_panelPrm4});
        } else if (p3 == 9 || p3 == 10) {
            m_panelValue->setText(QString::number(p4));
        }
        return;
    }
    case CommandKind::Security: {
        const Row device = firstRow({"select * from tbl_project_security_easy_command where subnet_id=? and "
                                     "device_id=?", {sub, dev}});
        if (!device || !selectById(m_securityName, col(device, "security_id")))
            return deselect({m_securityName, m_securityMode});
        m_securityArea->setText(QString::number(p1));
        if (!selectById(m_securityMode, p2))
            deselect({m_securityMode});
        return;
    }
    case CommandKind::Audio: {
        const Row player = firstRow({"select * from tbl_project_audio where subnet_id=? and device_id=?", {sub, dev}});
        if (!player || !selectById(m_audioRoom, col(player, "room_id")))
            return deselect({m_audioRoom, m_audioFunction});
        if (!selectById(m_audioFunction, p1))
            return deselect({m_audioFunction});
        if (p1 >= 1 && p1 <= 5 && !selectById(m_audioType, p2))
            return deselect({m_audioType});
        if (p1 == 1 || p1 == 4) {
            m_audioPrm3Edit->setText(QString::number(p3));
        } else if (p1 == 3 && (p2 == 3 || p2 == 6)) {
            m_audioPrm3Edit->setText(QString::number(m_policy < 2 ? p3 : word / 60));
        } else if (p1 == 5 && (p2 == 2 || p2 == 3)) {
            if (!selectById(m_audioPrm3, p3))
                deselect({m_audioPrm3});
        } else if (p1 == 5 && p2 == 1) {
            if (!selectById(m_audioPrm3, p3))
                return deselect({m_audioPrm3});
            if (in(p3, {3, 4, 13, 14, 23, 24, 33, 34}) && !selectById(m_audioPrm4, p4))
                deselect({m_audioPrm4});
        } else if (p1 == 6) {
            m_audioTypeEdit->setText(QString::number(p2));
            m_audioPrm3Edit->setText(QString::number(word));
        }
        return;
    }
    case CommandKind::HsbRgb: {
        int id = -1, room = -1, channelKind = -1;
        if (const Row colour = firstRow({"select * from tbl_project_light where light_type=? and subnet_id=? and "
                                         "device_id=? and channel=?", {6, sub, dev, p1}})) {
            id = col(colour, "light_id"), room = col(colour, "room_id"), channelKind = 0;
        } else if (const Row level = firstRow({"select * from tbl_project_light where light_type=? and subnet_id=? "
                                               "and device_id=? and us_id=?", {6, sub, dev, p1}})) {
            id = col(level, "light_id"), room = col(level, "room_id"), channelKind = 1;
        }
        if (!selectById(m_hsbRoom, room))
            return deselect({m_hsbRoom, m_hsbChannel});
        if (!selectById(m_hsbChannel, id, channelKind))
            return deselect({m_hsbChannel});
        if (channelKind == 1) {
            m_intensity->setValue(p2);
        } else {
            unsigned char r = 0, g = 0, b = 0;
            HSL2RGB(float(p3), 240.0f, float(p2 * 120.0 / 100.0), &r, &g, &b);
            QPalette palette;
            palette.setBrush(QPalette::All, QPalette::Window, QBrush(QColor(r, g, b, 255), Qt::SolidPattern));
            m_swatch->setPalette(palette);
        }
        m_hsbTime->setText(QString::number(p4));
        return;
    }
    default:
        return;
    }
}

// ------------------------------------------------------------ building

bool EasyCommandCtrl::refuse(const QString &message)
{
    emit signalsMessage(message);
    return false;
}

void EasyCommandCtrl::pushButtonConfig_clicked()
{
    if (!hasCurrent(m_commandNo)) {
        refuse(tr("please add command no!"));
        return;
    }
    if (!hasCurrent(m_commandType)) {
        refuse(tr("please add command type!"));
        return;
    }
    EasyCommand c;
    c.setCommandNo(m_commandNo->currentText());
    const CommandNumbering numbering = m_policy == 2   ? CommandNumbering::Compact
                                       : m_policy == 3 ? CommandNumbering::Sensor
                                                       : CommandNumbering::Key;
    const QString name = m_commandType->currentData(kIdRole).toString();
    const std::optional<OptionEntry> type = OptionList::commandTypes(numbering).byText(gl_backupSqlite3db, name);
    int value = type ? type->value : 0;
    if (m_policy == 2)
        value = sensorOrderExchange(m_deviceType, value);
    c.type = byteOf(value);
    if (buildGroup(currentKind(), c))
        emit valueChanged(c);
}

bool EasyCommandCtrl::buildGroup(CommandKind kind, EasyCommand &c)
{
    auto number = [](const QLineEdit *edit) { return CellText::toInt(edit->text()); };
    switch (kind) {
    case CommandKind::Scene: {
        if (!hasCurrent(m_sceneType))
            return true;
        const int t = currentId(m_sceneType);
        if (t != 0 && t != 1 && t != 2)
            return true;
        if (t != 0 && !hasCurrent(m_sceneArea))
            return refuse(tr("please add area no!"));
        if (!hasCurrent(m_sceneNo))
            return refuse(tr("please add scene no!"));
        const Row scene = firstRow({"select * from tbl_project_scene where scene_id=?", {currentId(m_sceneNo)}});
        if (!scene)
            return refuse(tr("please add scene no!"));
        if (t == 1) {
            const Row area = firstRow({"select * from tbl_project_area where area_id=?", {currentId(m_sceneArea)}});
            if (!area)
                return refuse(tr("please add area no!"));
            c.subId = byteOf(col(area, "subnet_id"));
            c.devId = byteOf(col(area, "device_id"));
            c.prm1 = byteOf(col(area, "area_no"));
        } else {
            c.subId = byteOf(col(scene, "subnet_id"));
            c.devId = byteOf(col(scene, "device_id"));
            c.prm1 = byteOf(col(scene, "area_no"));
        }
        c.prm2 = byteOf(col(scene, "scene_no"));
        return true;
    }
    case CommandKind::Universal: {
        if (!hasCurrent(m_usType))
            return true;
        const int type = currentId(m_usType);
        // Not translated: the type's own name fills it in.
        const QString missing = QStringLiteral("please add %1 to room!").arg(m_usType->currentText());
        if (!hasCurrent(m_usRoom) || !hasCurrent(m_usFunction))
            return refuse(missing);
        const Row row = type <= 5 ? firstRow({"select * from tbl_project_universal_switch where type=? and room_id=?",
                                              {type, currentId(m_usRoom)}})
                                  : firstRow({"select * from tbl_project_universal_switch where universal_switch_id=?",
                                              {currentId(m_usFunction)}});
        if (!row)
            return refuse(missing);
        c.subId = byteOf(col(row, "subnet_id"));
        c.devId = byteOf(col(row, "device_id"));
        c.prm1 = byteOf(type <= 5 ? currentId(m_usFunction) : col(row, "universal_switch_no"));
        c.prm2 = byteOf(currentId(m_usStatus));
        c.prm3 = byteOf(number(m_usSecond));
        return true;
    }
    case CommandKind::SingleChannel: {
        const QString missing = tr("please add light or curtain to room!");
        if (!hasCurrent(m_lightRoom) || !hasCurrent(m_lightChannel))
            return refuse(missing);
        const int id = currentId(m_lightChannel);
        const int channelKind = kindAt(m_lightChannel, m_lightChannel->currentIndex());
        if (channelKind == 1) {
            const Row curtain = firstRow({"select * from tbl_project_curtain where curtain_id=?", {id}});
            if (!curtain)
                return refuse(missing);
            c.subId = byteOf(col(curtain, "subnet_id"));
            c.devId = byteOf(col(curtain, "device_id"));
            c.prm1 = byteOf(col(curtain, "switch_no"));
        } else {
            const Row light = firstRow({"select * from tbl_project_light where light_id=?", {id}});
            if (!light)
                return refuse(missing);
            c.subId = byteOf(col(light, "subnet_id"));
            c.devId = byteOf(col(light, "device_id"));
            c.prm1 = byteOf(col(light, "channel") + (channelKind == 3 ? 100 : 0));
        }
        c.prm2 = byteOf(m_intensity->value());
        int minutes = 0, seconds = 0;
        m_runTime->getValue(minutes, seconds);
        const int t = qBound(0, minutes * 60 + seconds, EasyCommandTimeCtrl::kMaxSeconds);
        c.prm3 = byteOf(t >> 8);
        c.prm4 = byteOf(t);
        return true;
    }
    case CommandKind::Curtain: {
        const QString missing = tr("please add curtain to room!");
        if (!hasCurrent(m_curtainRoom) || !hasCurrent(m_curtain))
            return refuse(missing);
        const Row curtain = firstRow({"select * from tbl_project_curtain where curtain_id=?", {currentId(m_curtain)}});
        if (!curtain)
            return refuse(missing);
        c.subId = byteOf(col(curtain, "subnet_id"));
        c.devId = byteOf(col(curtain, "device_id"));
        c.prm1 = byteOf(col(curtain, "switch_no"));
        c.prm2 = byteOf(currentId(m_curtainStatus));
        return true;
    }
    case CommandKind::Panel: {
        const bool ac = panelIsAc();
        // Not translated: "ac" and "fh" fill it in.
        const QString missing = QStringLiteral("please add %1 to room!").arg(QLatin1String(ac ? "ac" : "fh"));
        if (!hasCurrent(m_panelRoom) || !hasCurrent(m_acNo))
            return refuse(missing);
        if (!hasCurrent(m_panelFunction))
            return refuse(tr("please add function!"));
        const Row unit = firstRow({"select * from tbl_project_air_conditioner where air_conditioner_no=? and room_id=?",
                                   {currentId(m_acNo), currentId(m_panelRoom)}});
        if (!unit)
            return refuse(missing);
        c.subId = byteOf(col(unit, "subnet_id"));
        c.devId = byteOf(col(unit, "device_id"));
        c.prm1 = ac ? 45 : 46;
        c.prm2 = byteOf(col(unit, "channel"));
        const int f = currentId(m_panelFunction);
        c.prm3 = byteOf(f);
        if (ac ? (f >= 3 && f <= 6) : (f == 3 || f == 4))
            c.prm4 = byteOf(currentId(m_panelPrm4));
        else if (f == 9 || f == 10)
            c.prm4 = byteOf(number(m_panelValue));
        return true;
    }
    case CommandKind::Security: {
        const QString missing = tr("please add security device!");
        if (!hasCurrent(m_securityName))
            return refuse(missing);
        const Row device = firstRow({"select * from tbl_project_security_easy_command where security_id=?",
                                     {currentId(m_securityName)}});
        if (!device)
            return refuse(missing);
        c.subId = byteOf(col(device, "subnet_id"));
        c.devId = byteOf(col(device, "device_id"));
        c.prm1 = byteOf(number(m_securityArea));
        c.prm2 = byteOf(currentId(m_securityMode));
        return true;
    }
    case CommandKind::Audio: {
        const QString missing = tr("please add audio player to room!");
        if (!hasCurrent(m_audioRoom))
            return refuse(missing);
        if (!hasCurrent(m_audioFunction))
            return refuse(tr("please add function!"));
        const Row player = firstRow({"select * from tbl_project_audio where room_id=?", {currentId(m_audioRoom)}});
        if (!player)
            return refuse(missing);
        c.subId = byteOf(col(player, "subnet_id"));
        c.devId = byteOf(col(player, "device_id"));
        const int f = currentId(m_audioFunction);
        c.prm1 = byteOf(f);
        const int t = currentId(m_audioType);
        if (f == 1 || f == 4) {
            c.prm2 = byteOf(t);
            c.prm3 = byteOf(number(m_audioPrm3Edit));
        } else if (f == 2) {
            c.prm2 = byteOf(t);
        } else if (f == 3) {
            c.prm2 = byteOf(t);
            if (t == 3 || t == 6) {
                const int n = number(m_audioPrm3Edit);
                if (m_policy < 2) {
                    c.prm3 = byteOf(n);
                } else {
                    const int stored = (60 * n) & 0xFFFF;
                    c.prm3 = byteOf(stored >> 8);
                    c.prm4 = byteOf(stored);
                }
            }
        } else if (f == 5) {
            c.prm2 = byteOf(t);
            if (t >= 1 && t <= 3)
                c.prm3 = byteOf(currentId(m_audioPrm3));
            if (t == 1 && in(currentId(m_audioPrm3), {3, 4, 13, 14, 23, 24, 33, 34}))
                c.prm4 = byteOf(currentId(m_audioPrm4));
        } else if (f == 6) {
            const int n = number(m_audioPrm3Edit);
            c.prm2 = byteOf(number(m_audioTypeEdit));
            c.prm3 = byteOf(n / 256);
            c.prm4 = byteOf(n % 256);
        }
        return true;
    }
    case CommandKind::HsbRgb: {
        const QString missing = tr("please add hsl light to room!");
        if (!hasCurrent(m_hsbRoom) || !hasCurrent(m_hsbChannel))
            return refuse(missing);
        const Row light = firstRow({"select * from tbl_project_light where light_id=?", {currentId(m_hsbChannel)}});
        if (!light)
            return refuse(missing);
        c.subId = byteOf(col(light, "subnet_id"));
        c.devId = byteOf(col(light, "device_id"));
        if (kindAt(m_hsbChannel, m_hsbChannel->currentIndex()) == 1) {
            c.prm1 = byteOf(col(light, "us_id"));
            c.prm2 = byteOf(m_intensity->value());
        } else {
            c.prm1 = byteOf(col(light, "channel"));
            const QColor colour = m_swatch->palette().color(QPalette::Window);
            float h = 0, s = 0, l = 0;
            RGB2HSL(quint8(colour.red()), quint8(colour.green()), quint8(colour.blue()), &h, &s, &l);
            c.prm2 = byteOf(qMin(100, int(l * 100 / 120)));
            c.prm3 = byteOf(int(h));
        }
        c.prm4 = byteOf(number(m_hsbTime));
        return true;
    }
    default:
        return true;
    }
}
