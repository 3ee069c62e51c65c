#pragma once

// The command editor that every command-table editor embeds: the user picks
// a command's target from the app project (a scene, a light or blind, a
// curtain, a universal switch, an air conditioner or floor heater, a
// security device, an audio player, a colour light) instead of typing
// addresses and numbers.
//
// A host fills the number list (initCommandNO) and the type list (initType:
// numbering, device type, the type names its device executes, panel-control
// flag), loads a row by emitting initEasyCommand with a zero-filled record,
// and receives the edited record through valueChanged when "Config" is
// pressed; a refusal arrives as signalsMessage instead. The control reads the
// tool database on the GUI connection and writes nothing.
//
// Types are recognised by their canonical (untranslated) name, kept in the
// type list's item data; the list shows them translated (context
// "EasyCommandCtrl"). Every picker entry carries its id in Qt::UserRole and,
// in the two channel lists, a kind in Qt::UserRole + 1. Filling a picker
// runs its own branch once for its first entry; selecting an entry runs the
// branch of that list before the call returns, which loading relies on.

#include "controls/CommandKinds.h"
#include "core/records/SharedRecords.h"

#include <QList>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <vector>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class ScrollBar;
class ThreadComboBox;
class EasyCommandTimeCtrl;
struct SqlStatement;

class EasyCommandCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit EasyCommandCtrl(QWidget *parent = nullptr);

    // Replaces the number list; the first number becomes current.
    void initCommandNO(QStringList numbers);
    // Stores the numbering (1 key, 2 compact, 3 sensor) and the host's device
    // type, and offers, in a fixed order, those of the eight editable types
    // that the host names ("Panel Control" only with the flag).
    void initType(int policy, int deviceType, QStringList typeNames, bool panelControl);

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void valueChanged(EasyCommand _EasyCommand);
    void initEasyCommand(EasyCommand _EasyCommand);
    void signalsMessage(QString msg);

private slots:
    void comboBoxChange(int index);
    void editingFinished();
    void textChanged(const QString &text);
    void slotInitEasyCommand(EasyCommand _EasyCommand);
    void pushButtonConfig_clicked();

private:
    // ---- construction
    QLabel *addLabel(int row, const char *text, const char *name);
    QComboBox *addList(CommandKind group, int row, const char *label, const char *name, QLabel **labelOut,
                       bool shownWithType = true);
    QLineEdit *addEdit(CommandKind group, int row, const char *label, const char *name, QLabel **labelOut,
                       bool shownWithType = true);
    void addField(CommandKind group, QLabel *label, QWidget *field, bool shownWithType);
    void hideGroup(CommandKind group);

    // ---- lists
    struct Entries {
        QStringList texts;
        QList<int> ids;
        QList<int> kinds;
    };
    void fill(QComboBox *list, const Entries &entries);
    void clearList(QComboBox *list);
    bool selectById(QComboBox *list, int id, int kind = -1);
    void deselect(std::initializer_list<QComboBox *> lists);
    static int idAt(const QComboBox *list, int index);
    static int kindAt(const QComboBox *list, int index);
    static int currentId(const QComboBox *list);
    static bool hasCurrent(const QComboBox *list);
    Entries query(const SqlStatement &sql, const char *textColumn, const char *idColumn);
    Entries rooms(const SqlStatement &roomIds);
    Entries vocabulary(const char *table, int policy);
    Entries fixed(const std::vector<const char *> &texts, int firstId);
    Entries offOn();
    CommandKind currentKind() const;
    bool panelIsAc() const;

    // ---- branches of comboBoxChange
    void dispatch(QComboBox *list, int index);
    void typeChanged(int index);
    void sceneTypeChanged(int index);
    void sceneAreaChanged(int index);
    void fillScenesOfArea(int areaId, int sceneType);
    void usTypeChanged(int index);
    void usRoomChanged(int index);
    void lightRoomChanged(int index);
    void curtainRoomChanged(int index);
    void panelTypeChanged(int index);
    void panelRoomChanged(int index);
    void fillPanelUnits(int roomId);
    void panelFunctionChanged(int index);
    void audioFunctionChanged(int index);
    void audioTypeChanged(int index);
    void audioTaskRule(int function, int type);
    void audioPrm3Changed(int index);
    void volumeTaskRule(int task);
    void hsbRoomChanged(int index);
    void hsbChannelChanged(int index);
    void setSwatchColour(const QColor &colour);

    // ---- loading and building, per group
    void loadGroup(CommandKind kind, const EasyCommand &c);
    bool buildGroup(CommandKind kind, EasyCommand &c);
    bool refuse(const QString &message);

    struct Field {
        CommandKind group;
        QLabel *label;
        QWidget *widget;
        bool shownWithType; // shown exactly for its type; otherwise hidden on every type change
    };
    QVector<Field> m_fields;
    QGridLayout *m_grid = nullptr;

    ThreadComboBox *m_commandNo = nullptr;
    QComboBox *m_commandType = nullptr;

    QLabel *m_sceneTypeLabel = nullptr, *m_sceneAreaLabel = nullptr, *m_sceneNoLabel = nullptr;
    QComboBox *m_sceneType = nullptr, *m_sceneArea = nullptr, *m_sceneNo = nullptr;

    QLabel *m_usTypeLabel = nullptr, *m_usRoomLabel = nullptr, *m_usFunctionLabel = nullptr,
           *m_usStatusLabel = nullptr, *m_usSecondLabel = nullptr;
    QComboBox *m_usType = nullptr, *m_usRoom = nullptr, *m_usFunction = nullptr, *m_usStatus = nullptr;
    QLineEdit *m_usSecond = nullptr;

    QLabel *m_lightRoomLabel = nullptr, *m_lightChannelLabel = nullptr, *m_intensityLabel = nullptr,
           *m_runTimeLabel = nullptr;
    QComboBox *m_lightRoom = nullptr, *m_lightChannel = nullptr;
    ScrollBar *m_intensity = nullptr;
    EasyCommandTimeCtrl *m_runTime = nullptr;

    QLabel *m_curtainRoomLabel = nullptr, *m_curtainLabel = nullptr, *m_curtainStatusLabel = nullptr;
    QComboBox *m_curtainRoom = nullptr, *m_curtain = nullptr, *m_curtainStatus = nullptr;

    QLabel *m_panelTypeLabel = nullptr, *m_panelRoomLabel = nullptr, *m_acNoLabel = nullptr,
           *m_panelFunctionLabel = nullptr, *m_panelPrm4Label = nullptr;
    QComboBox *m_panelType = nullptr, *m_panelRoom = nullptr, *m_acNo = nullptr, *m_panelFunction = nullptr,
              *m_panelPrm4 = nullptr;
    QLineEdit *m_panelValue = nullptr;

    QLabel *m_securityNameLabel = nullptr, *m_securityAreaLabel = nullptr, *m_securityModeLabel = nullptr;
    QComboBox *m_securityName = nullptr, *m_securityMode = nullptr;
    QLineEdit *m_securityArea = nullptr;

    QLabel *m_audioRoomLabel = nullptr, *m_audioFunctionLabel = nullptr, *m_audioTypeLabel = nullptr,
           *m_audioPrm3Label = nullptr, *m_audioPrm4Label = nullptr;
    QComboBox *m_audioRoom = nullptr, *m_audioFunction = nullptr, *m_audioType = nullptr, *m_audioPrm3 = nullptr,
              *m_audioPrm4 = nullptr;
    QLineEdit *m_audioTypeEdit = nullptr, *m_audioPrm3Edit = nullptr;

    QLabel *m_hsbRoomLabel = nullptr, *m_hsbChannelLabel = nullptr, *m_hslLabel = nullptr, *m_hsbTimeLabel = nullptr;
    QComboBox *m_hsbRoom = nullptr, *m_hsbChannel = nullptr;
    QLabel *m_swatch = nullptr;
    QLineEdit *m_hsbTime = nullptr;

    QPushButton *m_config = nullptr;

    int m_policy = 0;
    int m_deviceType = 0;
};
