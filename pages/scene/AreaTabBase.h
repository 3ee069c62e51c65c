#pragma once

#include "core/tasks/MyDialog.h"

#include <QStringList>

#include <functional>

class QGroupBox;
class QHBoxLayout;
class QLayout;
class QPushButton;
class TaskInput;
class ThreadComboBox;
class ThreadLabel;
class ThreadTableWidget;

// The frame of the tabs that work area by area (Scene, Sequence): the
// device picker with its help icon, the area selector, the area count, the
// first read up to the area list (firmware, system configuration, areas),
// the tables left usable while a read of the lower table runs, and the
// device handed to the tab's dialogs. A tab builds its tables and buttons
// around the groups made here and says what an area change does.
class AreaTabBase : public MyDialog
{
    Q_OBJECT
public:
    void updateDevlist() override;
    void disableDlgCtrl(bool disable, bool tables) override;
    void disableDlgCtrl(bool disable) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The text the help icon shows.
    virtual QString helpText() const = 0;
    int maxSceneNo() const { return m_maxSceneNo; }
    const QStringList &sysConfig() const { return m_sysConfig; }

    // Widgets the tests drive.
    ThreadComboBox *areaSelector() const { return m_area; }
    ThreadComboBox *devicePicker() const { return m_picker; }
    ThreadLabel *helpIcon() const { return m_help; }
    QString totalAreasText() const;

public slots:
    void comboBoxChange(int index);
    void setDlgChanged();

protected:
    AreaTabBase(const char *className, QWidget *parent);

    // GUI: another area was picked while no task runs.
    virtual void areaChanged() = 0;

    // Building, once each in the tab's constructor. The "Select Devices"
    // group (it makes the picker and the help icon) and the "Select Area"
    // group (the area selector); stretchBelow: an empty stretching row under
    // the controls.
    QGroupBox *deviceGroup(bool stretchBelow);
    QGroupBox *areaGroup(bool stretchBelow);
    ThreadLabel *valueLabel(const char *name, const QString &text);
    QPushButton *pushButton(const QString &text, const char *name);
    ThreadTableWidget *table(const char *name, const QStringList &headers, const QList<int> &widths);
    // The three columns of the tab, the last one narrow.
    QHBoxLayout *columns(QLayout *left, QLayout *middle, QLayout *right);

    // GUI: empties the area selector, the area count and the configuration.
    void resetAreas();
    // GUI: the tab's device in a task's input.
    TaskInput deviceInput() const;
    // GUI: while the next task runs its tables stay usable (or not).
    void keepTablesEnabled(bool keep) { m_keepTablesEnabled = keep; }
    QString areaText() const;
    int areaNumber() const;
    // GUI: the tab's device and firmware in a dialog it opens.
    void handOverDevice(MyDialog &dialog) const;
    void showNotRead();

    // Worker.
    void say(const QString &text);
    int taskSubnet() const;
    int taskDevice() const;
    int taskDeviceType() const;
    // The first read up to the area list; `area` becomes the first area (0
    // without areas). False, said, when a step got no reply. `added` learns
    // each area listed.
    bool readAreaList(int &area, const std::function<void(int area, const QString &remark)> &added = {});
    // False, said, when no channel lies in any area.
    bool areasHaveChannels();

    ThreadComboBox *m_picker = nullptr;
    ThreadLabel *m_help = nullptr;
    ThreadComboBox *m_area = nullptr;
    // Made by the tab, in its own group.
    ThreadLabel *m_totalAreas = nullptr;

    QStringList m_sysConfig;
    int m_maxSceneNo = 0;

private:
    bool m_keepTablesEnabled = false;
};
