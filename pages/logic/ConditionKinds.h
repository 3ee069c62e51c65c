#pragma once

// The condition kinds of the logic editor: each kind is one widget row with
// its check box and the controls of its target values, and knows how to
// clear itself, follow the enable rule, show a condition and take its
// values back into one. The editor holds them in display order.

#include "records/LogicRecord.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QWidget;

// What the editor shows of one logic: the condition and the flag comments.
struct LogicEditorValues {
    LogicRecord::Condition condition;
    QHash<QString, QString> comments; // flag kind id -> comment
};

class ConditionKind : public QObject
{
    Q_OBJECT
public:
    ConditionKind(const QString &id, const QString &caption, const QString &notice, QWidget *parent);

    QString id() const { return m_id; }
    QString notice() const { return m_notice; }
    QCheckBox *check() const { return m_check; }
    QWidget *widget() const { return m_widget; }

    // Unchecked, no selection, empty fields, zero times.
    virtual void clear();
    // Every control enabled or not (after a logic is chosen).
    virtual void setAllEnabled(bool enabled);
    // The check box follows `enabled`; the other controls need it checked too.
    virtual void applyEnabled(bool enabled);
    // Shows a condition read from the device.
    virtual void load(const LogicEditorValues &values) = 0;
    // Puts the shown values into `values`.
    virtual void store(LogicEditorValues &values) const = 0;
    // Whether two editor states differ in this kind.
    virtual bool differs(const LogicEditorValues &a, const LogicEditorValues &b) const;

signals:
    void toggled(bool checked);

protected:
    // The controls that depend on the check box, enabled by the rule.
    virtual void applyDependents(bool enabled) = 0;

    QString m_id;
    QString m_notice;
    QWidget *m_widget;
    QGridLayout *m_grid;
    QCheckBox *m_check;
};

// An on/off target (relays, inputs).
class StateKind : public ConditionKind
{
    Q_OBJECT
public:
    StateKind(const QString &id, const QString &caption, const QString &notice, QWidget *parent);
    void clear() override;
    void setAllEnabled(bool enabled) override;
    void load(const LogicEditorValues &values) override;
    void store(LogicEditorValues &values) const override;
    QComboBox *state() const { return m_state; }

protected:
    void applyDependents(bool enabled) override;

private:
    QComboBox *m_state;
};

// A universal switch of the device (200-240) with its target, comment and room.
class FlagKind : public ConditionKind
{
    Q_OBJECT
public:
    FlagKind(const QString &id, const QString &caption, const QString &notice, QWidget *parent);
    void clear() override;
    void setAllEnabled(bool enabled) override;
    void load(const LogicEditorValues &values) override;
    void store(LogicEditorValues &values) const override;
    bool differs(const LogicEditorValues &a, const LogicEditorValues &b) const override;

    // Flag numbers as shown: 200...240.
    static int shownNumber(int number) { return qBound(200, number, 240); }
    int number() const;
    QString comment() const;
    void setComment(const QString &comment);
    // Room id of the room choice, -1 for "N/A" or none.
    int room() const;
    // Selects a room id; an id no entry carries changes nothing.
    void setRoom(int roomId);
    void fillRooms(const QList<QPair<int, QString>> &rooms);

    QComboBox *state() const { return m_state; }
    QLineEdit *numberEdit() const { return m_number; }
    QLineEdit *commentEdit() const { return m_comment; }
    QPushButton *saveComment() const { return m_save; }
    QComboBox *roomChoice() const { return m_room; }

signals:
    // Editing of the number finished (it now shows 200...240).
    void numberFinished();
    void saveCommentClicked();

protected:
    void applyDependents(bool enabled) override;

private:
    QComboBox *m_state;
    QLineEdit *m_number;
    QLineEdit *m_comment;
    QPushButton *m_save;
    QComboBox *m_room;
};

// Start and end of a time window, or one time point: mode (time of day or a
// sun/prayer event), position against the event, hours and minutes. Minutes
// read beyond what the fields show (24 hours or more) are written back as
// read unless the hours or minutes are edited.
class TimeKind : public ConditionKind
{
    Q_OBJECT
public:
    TimeKind(const QString &id, const QString &caption, const QString &notice, int points, QWidget *parent);
    void clear() override;
    void setAllEnabled(bool enabled) override;
    void load(const LogicEditorValues &values) override;
    void store(LogicEditorValues &values) const override;

    struct Point {
        QComboBox *mode = nullptr;
        QComboBox *position = nullptr;
        QLabel *label = nullptr;
        QSpinBox *hours = nullptr;
        QLabel *colon = nullptr;
        QSpinBox *minutes = nullptr;
    };
    const Point &start() const { return m_points[0]; }
    const Point &end() const { return m_points[1]; }
    int pointCount() const { return m_count; }

    // Worker running: a mode change keeps the position (it comes from the
    // same record).
    void setLoading(bool loading) { m_loading = loading; }

protected:
    void applyDependents(bool enabled) override;

private:
    void modeChanged(int point, int index);
    void positionChanged(int point, int index);
    void showTime(int point, bool shown);

    // The minutes last shown from the device, and what the fields showed of them.
    struct Read {
        int minutes = -1;
        int hours = 0;
        int shownMinutes = 0;
    };

    Point m_points[2];
    Read m_read[2];
    int m_count;
    bool m_loading = false;
};

// Weekdays, shown Monday to Sunday (mask bit 0 Sunday ... bit 6 Saturday).
class WeekKind : public ConditionKind
{
    Q_OBJECT
public:
    WeekKind(const QString &id, const QString &caption, const QString &notice, QWidget *parent);
    void clear() override;
    void setAllEnabled(bool enabled) override;
    void load(const LogicEditorValues &values) override;
    void store(LogicEditorValues &values) const override;
    QCheckBox *day(int shown) const { return m_days[shown]; } // 0 Monday ... 6 Sunday

protected:
    void applyDependents(bool enabled) override;

private:
    QCheckBox *m_days[7];
};
