#include "ConditionKinds.h"

#include "core/NumericHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>

namespace {

const char *const kModes[] = {
    QT_TRANSLATE_NOOP("TimeKind", "Time"),   QT_TRANSLATE_NOOP("TimeKind", "Sunrise"),
    QT_TRANSLATE_NOOP("TimeKind", "Sunset"), QT_TRANSLATE_NOOP("TimeKind", "Fajr"),
    QT_TRANSLATE_NOOP("TimeKind", "Pray-Sunrise"), QT_TRANSLATE_NOOP("TimeKind", "Dhuhr"),
    QT_TRANSLATE_NOOP("TimeKind", "Asr"),    QT_TRANSLATE_NOOP("TimeKind", "Maghrib"),
    QT_TRANSLATE_NOOP("TimeKind", "Isha"),
};
const char *const kPositions[] = {
    QT_TRANSLATE_NOOP("TimeKind", "At Point"),
    QT_TRANSLATE_NOOP("TimeKind", "Before"),
    QT_TRANSLATE_NOOP("TimeKind", "After"),
};
const char *const kDays[] = {
    QT_TRANSLATE_NOOP("WeekKind", "Monday"),   QT_TRANSLATE_NOOP("WeekKind", "Tuesday"),
    QT_TRANSLATE_NOOP("WeekKind", "Wednesday"), QT_TRANSLATE_NOOP("WeekKind", "Thursday"),
    QT_TRANSLATE_NOOP("WeekKind", "Friday"),   QT_TRANSLATE_NOOP("WeekKind", "Saturday"),
    QT_TRANSLATE_NOOP("WeekKind", "Sunday"),
};
// Mask bit of each shown day (Monday first).
const int kDayBits[] = {1, 2, 3, 4, 5, 6, 0};

QComboBox *onOffChoice(QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->addItem(ConditionKind::tr("Off"), 0);
    box->addItem(ConditionKind::tr("On"), 1);
    return box;
}

// The code of a choice (index + 1), 0 without a selection.
int codeOf(const QComboBox *box)
{
    return box->currentIndex() + 1;
}

// A code read from the device: 0 or beyond the choices selects the first.
int indexOfCode(int code, int count)
{
    return code <= 0 || code > count ? 0 : code - 1;
}

QPalette hintPalette(const QWidget *w)
{
    return changeTextColor(w->palette().color(QPalette::Base), 0);
}

} // namespace

// ------------------------------------------------------------------ base

ConditionKind::ConditionKind(const QString &id, const QString &caption, const QString &notice, QWidget *parent)
    : QObject(parent)
    , m_id(id)
    , m_notice(notice)
    , m_widget(new QWidget(parent))
    , m_grid(new QGridLayout(m_widget))
    , m_check(new QCheckBox(caption, m_widget))
{
    m_widget->setObjectName(QStringLiteral("kind_") + id);
    m_check->setObjectName(QStringLiteral("checkBox_") + id);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->addWidget(m_check, 0, 0);
    connect(m_check, &QCheckBox::toggled, this, [this](bool checked) {
        applyDependents(checked);
        emit toggled(checked);
    });
}

void ConditionKind::clear()
{
    m_check->setChecked(false);
}

void ConditionKind::setAllEnabled(bool enabled)
{
    m_check->setEnabled(enabled);
}

void ConditionKind::applyEnabled(bool enabled)
{
    m_check->setEnabled(enabled);
    applyDependents(enabled && m_check->isChecked());
}

bool ConditionKind::differs(const LogicEditorValues &a, const LogicEditorValues &b) const
{
    return a.condition.isEnabled(m_id) != b.condition.isEnabled(m_id)
        || a.condition.values.value(m_id) != b.condition.values.value(m_id);
}

// ----------------------------------------------------------------- state

StateKind::StateKind(const QString &id, const QString &caption, const QString &notice, QWidget *parent)
    : ConditionKind(id, caption, notice, parent)
    , m_state(onOffChoice(m_widget))
{
    m_state->setObjectName(QStringLiteral("comboBoxState_") + id);
    m_grid->addWidget(m_state, 0, 1);
    m_grid->setColumnStretch(2, 1);
}

void StateKind::clear()
{
    ConditionKind::clear();
    m_state->setCurrentIndex(-1);
}

void StateKind::setAllEnabled(bool enabled)
{
    ConditionKind::setAllEnabled(enabled);
    m_state->setEnabled(enabled);
}

void StateKind::applyDependents(bool enabled)
{
    m_state->setEnabled(enabled);
}

void StateKind::load(const LogicEditorValues &values)
{
    m_check->setChecked(values.condition.isEnabled(m_id));
    m_state->setCurrentIndex(values.condition.value(m_id, 0) ? 1 : 0);
}

void StateKind::store(LogicEditorValues &values) const
{
    values.condition.enabled.insert(m_id, m_check->isChecked());
    values.condition.values.insert(m_id, {m_state->currentIndex() > 0 ? 1 : 0});
}

// ------------------------------------------------------------------ flag

FlagKind::FlagKind(const QString &id, const QString &caption, const QString &notice, QWidget *parent)
    : ConditionKind(id, caption, notice, parent)
    , m_state(onOffChoice(m_widget))
    , m_number(new QLineEdit(m_widget))
    , m_comment(new QLineEdit(m_widget))
    , m_save(new QPushButton(tr("Save Comment"), m_widget))
    , m_room(new QComboBox(m_widget))
{
    m_state->setObjectName(QStringLiteral("comboBoxState_") + id);
    m_number->setObjectName(QStringLiteral("lineEditNumber_") + id);
    m_comment->setObjectName(QStringLiteral("lineEditComment_") + id);
    m_save->setObjectName(QStringLiteral("pushButtonSaveComment_") + id);
    m_room->setObjectName(QStringLiteral("comboBoxRoom_") + id);
    m_number->setValidator(new QIntValidator(0, 999, m_number));
    m_comment->setMaxLength(20);
    auto *hint = new QLabel(tr("(200~240)"), m_widget);
    hint->setPalette(hintPalette(m_widget));
    // One field a row, captions in the first column: narrow enough for the
    // editor column in every language.
    auto *number = new QHBoxLayout;
    number->addWidget(m_number, 1);
    number->addWidget(hint);
    m_grid->addWidget(new QLabel(tr("Status:"), m_widget), 1, 0);
    m_grid->addWidget(m_state, 1, 1);
    m_grid->addWidget(new QLabel(tr("Flag NO:"), m_widget), 2, 0);
    m_grid->addLayout(number, 2, 1);
    m_grid->addWidget(new QLabel(tr("Comment:"), m_widget), 3, 0);
    m_grid->addWidget(m_comment, 3, 1);
    m_grid->addWidget(m_save, 4, 1, Qt::AlignLeft);
    m_grid->addWidget(new QLabel(tr("Room:"), m_widget), 5, 0);
    m_grid->addWidget(m_room, 5, 1);
    m_room->addItem(tr("N/A"), -1);

    connect(m_number, &QLineEdit::textChanged, this, [this](const QString &text) {
        bool ok = false;
        if (text.toInt(&ok) > 240 && ok)
            m_number->setText(QStringLiteral("240"));
    });
    connect(m_number, &QLineEdit::editingFinished, this, [this] {
        if (m_number->text().toInt() <= 199)
            m_number->setText(QStringLiteral("200"));
        emit numberFinished();
    });
    connect(m_save, &QPushButton::clicked, this, &FlagKind::saveCommentClicked);
}

void FlagKind::fillRooms(const QList<QPair<int, QString>> &rooms)
{
    m_room->clear();
    m_room->addItem(tr("N/A"), -1);
    for (const auto &room : rooms)
        m_room->addItem(room.second, room.first);
    m_room->setCurrentIndex(-1);
}

void FlagKind::clear()
{
    ConditionKind::clear();
    m_state->setCurrentIndex(-1);
    m_number->clear();
    m_comment->clear();
    m_room->setCurrentIndex(-1);
}

void FlagKind::setAllEnabled(bool enabled)
{
    ConditionKind::setAllEnabled(enabled);
    applyDependents(enabled);
}

void FlagKind::applyDependents(bool enabled)
{
    // "Save Comment" is not touched.
    m_state->setEnabled(enabled);
    m_number->setEnabled(enabled);
    m_comment->setEnabled(enabled);
    m_room->setEnabled(enabled);
}

void FlagKind::load(const LogicEditorValues &values)
{
    m_check->setChecked(values.condition.isEnabled(m_id));
    m_state->setCurrentIndex(values.condition.value(m_id, 1) ? 1 : 0);
    m_number->setText(QString::number(shownNumber(values.condition.value(m_id, 0))));
    m_comment->setText(values.comments.value(m_id));
}

void FlagKind::store(LogicEditorValues &values) const
{
    values.condition.enabled.insert(m_id, m_check->isChecked());
    values.condition.values.insert(m_id, {number(), m_state->currentIndex() > 0 ? 1 : 0});
    values.comments.insert(m_id, m_comment->text());
}

bool FlagKind::differs(const LogicEditorValues &a, const LogicEditorValues &b) const
{
    return ConditionKind::differs(a, b) || a.comments.value(m_id) != b.comments.value(m_id);
}

int FlagKind::number() const
{
    return m_number->text().toInt();
}

QString FlagKind::comment() const
{
    return m_comment->text();
}

void FlagKind::setComment(const QString &comment)
{
    m_comment->setText(comment);
}

int FlagKind::room() const
{
    return m_room->currentIndex() < 0 ? -1 : m_room->currentData().toInt();
}

void FlagKind::setRoom(int roomId)
{
    const int index = m_room->findData(roomId);
    if (index >= 0)
        m_room->setCurrentIndex(index);
}

// ------------------------------------------------------------------ time

TimeKind::TimeKind(const QString &id, const QString &caption, const QString &notice, int points, QWidget *parent)
    : ConditionKind(id, caption, notice, parent)
    , m_count(qBound(1, points, 2))
{
    const QString captions[2] = {m_count == 1 ? tr("Select Mode:") : tr("Start Select Mode:"), tr("End Select Mode:")};
    const char *names[2] = {"Start", "End"};
    for (int p = 0; p < m_count; ++p) {
        Point &pt = m_points[p];
        pt.mode = new QComboBox(m_widget);
        for (const char *mode : kModes)
            pt.mode->addItem(tr(mode));
        pt.position = new QComboBox(m_widget);
        for (const char *position : kPositions)
            pt.position->addItem(tr(position));
        pt.label = new QLabel(m_widget);
        pt.label->setTextFormat(Qt::PlainText);
        pt.label->setPalette(hintPalette(m_widget));
        pt.hours = new QSpinBox(m_widget);
        pt.hours->setRange(0, 23);
        pt.colon = new QLabel(QStringLiteral(":"), m_widget);
        pt.minutes = new QSpinBox(m_widget);
        pt.minutes->setRange(0, 59);
        pt.mode->setObjectName(QStringLiteral("comboBoxMode") + QLatin1String(names[p]));
        pt.position->setObjectName(QStringLiteral("comboBoxPosition") + QLatin1String(names[p]));
        pt.label->setObjectName(QStringLiteral("labelTime") + QLatin1String(names[p]));
        pt.hours->setObjectName(QStringLiteral("spinBoxHours") + QLatin1String(names[p]));
        pt.minutes->setObjectName(QStringLiteral("spinBoxMinutes") + QLatin1String(names[p]));
        // Two rows a point, so the editor column stays narrow: the caption
        // and the mode, then the position and the time (its text wraps).
        pt.label->setWordWrap(true);
        auto *time = new QHBoxLayout;
        time->addWidget(pt.label, 1);
        time->addWidget(pt.hours);
        time->addWidget(pt.colon);
        time->addWidget(pt.minutes);
        auto *point = new QGridLayout;
        point->addWidget(new QLabel(captions[p], m_widget), 0, 0);
        point->addWidget(pt.mode, 0, 1);
        point->addWidget(pt.position, 1, 0);
        point->addLayout(time, 1, 1);
        point->setColumnStretch(2, 1);
        m_grid->addLayout(point, 1 + p, 0, 1, 3);
        connect(pt.mode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this, p](int index) { modeChanged(p, index); });
        connect(pt.position, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this, p](int index) { positionChanged(p, index); });
    }
}

void TimeKind::showTime(int point, bool shown)
{
    const Point &pt = m_points[point];
    pt.label->setVisible(shown);
    pt.hours->setVisible(shown);
    pt.colon->setVisible(shown);
    pt.minutes->setVisible(shown);
}

void TimeKind::modeChanged(int point, int index)
{
    if (index < 0)
        return;
    const Point &pt = m_points[point];
    if (!m_loading) {
        pt.position->setCurrentIndex(0);
        pt.position->setEnabled(index > 0);
    }
    pt.label->setText(pt.mode->itemText(0));
    showTime(point, index == 0);
}

void TimeKind::positionChanged(int point, int index)
{
    const Point &pt = m_points[point];
    if (index < 0 || pt.mode->currentIndex() <= 0)
        return;
    if (index > 0)
        pt.label->setText(pt.mode->currentText() + QLatin1Char(' ') + pt.position->currentText());
    showTime(point, index != 0);
}

void TimeKind::clear()
{
    ConditionKind::clear();
    for (Read &r : m_read)
        r = Read();
    for (int p = 0; p < m_count; ++p) {
        Point &pt = m_points[p];
        pt.mode->setCurrentIndex(-1);
        pt.position->setCurrentIndex(-1);
        pt.label->clear();
        pt.hours->setValue(0);
        pt.minutes->setValue(0);
    }
}

void TimeKind::setAllEnabled(bool enabled)
{
    ConditionKind::setAllEnabled(enabled);
    for (int p = 0; p < m_count; ++p) {
        Point &pt = m_points[p];
        pt.mode->setEnabled(enabled);
        pt.position->setEnabled(enabled);
        pt.hours->setEnabled(enabled);
        pt.minutes->setEnabled(enabled);
    }
}

void TimeKind::applyDependents(bool enabled)
{
    for (int p = 0; p < m_count; ++p) {
        Point &pt = m_points[p];
        pt.mode->setEnabled(enabled);
        pt.position->setEnabled(enabled && pt.mode->currentIndex() > 0);
        pt.hours->setEnabled(enabled);
        pt.minutes->setEnabled(enabled);
    }
}

void TimeKind::load(const LogicEditorValues &values)
{
    m_loading = true;
    m_check->setChecked(values.condition.isEnabled(m_id));
    for (int p = 0; p < m_count; ++p) {
        Point &pt = m_points[p];
        const int minutes = values.condition.value(m_id, p * 3 + 2);
        pt.mode->setCurrentIndex(indexOfCode(values.condition.value(m_id, p * 3), pt.mode->count()));
        pt.position->setCurrentIndex(indexOfCode(values.condition.value(m_id, p * 3 + 1), pt.position->count()));
        pt.hours->setValue(minutes / 60);
        pt.minutes->setValue(minutes % 60);
        m_read[p] = {minutes, pt.hours->value(), pt.minutes->value()};
    }
    m_loading = false;
}

void TimeKind::store(LogicEditorValues &values) const
{
    values.condition.enabled.insert(m_id, m_check->isChecked());
    QVector<int> v;
    for (int p = 0; p < m_count; ++p) {
        const Point &pt = m_points[p];
        const Read &r = m_read[p];
        const bool asRead = r.minutes >= 0 && pt.hours->value() == r.hours && pt.minutes->value() == r.shownMinutes;
        v << codeOf(pt.mode) << codeOf(pt.position)
          << (asRead ? r.minutes : LogicRecord::minutesOf(pt.hours->value(), pt.minutes->value()));
    }
    values.condition.values.insert(m_id, v);
}

// ------------------------------------------------------------------ week

WeekKind::WeekKind(const QString &id, const QString &caption, const QString &notice, QWidget *parent)
    : ConditionKind(id, caption, notice, parent)
{
    // Seven day names are wider than the editor column in some languages:
    // Monday to Thursday on one row, Friday to Sunday below.
    for (int r = 0; r < 2; ++r) {
        auto *row = new QHBoxLayout;
        for (int d = r * 4; d < qMin(7, r * 4 + 4); ++d) {
            m_days[d] = new QCheckBox(tr(kDays[d]), m_widget);
            m_days[d]->setObjectName(QStringLiteral("checkBoxDay%1").arg(d));
            row->addWidget(m_days[d]);
        }
        row->addStretch(1);
        m_grid->addLayout(row, 1 + r, 0, 1, 3);
    }
}

void WeekKind::clear()
{
    ConditionKind::clear();
    for (QCheckBox *day : m_days)
        day->setChecked(false);
}

void WeekKind::setAllEnabled(bool enabled)
{
    ConditionKind::setAllEnabled(enabled);
    applyDependents(enabled);
}

void WeekKind::applyDependents(bool enabled)
{
    for (QCheckBox *day : m_days)
        day->setEnabled(enabled);
}

void WeekKind::load(const LogicEditorValues &values)
{
    m_check->setChecked(values.condition.isEnabled(m_id));
    const int mask = values.condition.value(m_id, 0);
    for (int d = 0; d < 7; ++d)
        m_days[d]->setChecked((mask >> kDayBits[d]) & 1);
}

void WeekKind::store(LogicEditorValues &values) const
{
    values.condition.enabled.insert(m_id, m_check->isChecked());
    int mask = 0;
    for (int d = 0; d < 7; ++d)
        if (m_days[d]->isChecked())
            mask |= 1 << kDayBits[d];
    values.condition.values.insert(m_id, {mask});
}
