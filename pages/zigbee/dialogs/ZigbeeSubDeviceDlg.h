#pragma once

#include "core/records/ZigbeeRecords.h"
#include "core/tasks/MyDialog.h"

#include <QList>

class QGroupBox;
class QLabel;

// The settings dialogs of the gateway's sub-devices, as far as the gateway
// tab uses them: the opener hands over the gateway's identity
// (setDeviceInfo), its firmware version, a copy of the sub-device's record,
// the numbers the other records already use and, for the power and light
// dialogs, whether the "Power On Status" group shows; it calls initDlgCtrl,
// runs the dialog modally and reads the record copy back afterwards.
//
// The sub-device settings themselves come with each dialog's own form;
// until then each dialog is this form, named after its class, which says so
// and hands the copy back unchanged.
class ZigbeeSubDeviceDlg : public MyDialog
{
    Q_OBJECT
public:
    ZigbeeSubDeviceDlg(const char *className, QWidget *parent);

    // (record number, class number) of every record of the numbered classes.
    QList<UsedNumber> usedNumbers;
    // Shows the "Power On Status" group (power and light dialogs).
    bool powerOnStatus = false;

    // Fills the form from the record copy.
    virtual void initDlgCtrl();

    QGroupBox *powerOnGroup() const { return m_powerOn; }

protected:
    // The copy's comment and record number, for the form's title line.
    void showRecord(const QString &comment, int recordNo);

private:
    QGroupBox *m_powerOn = nullptr;
    QLabel *m_heading = nullptr;
};

// A sub-device dialog working on a copy of one record type.
template<typename Record>
class ZigbeeRecordDlg : public ZigbeeSubDeviceDlg
{
public:
    using ZigbeeSubDeviceDlg::ZigbeeSubDeviceDlg;

    Record record{};

    void initDlgCtrl() override
    {
        ZigbeeSubDeviceDlg::initDlgCtrl();
        showRecord(zigbeeFieldText(record.comment), record.recordNo);
    }
};

#define VOQ_SUB_DEVICE_DLG(Name, Record)                                                                             \
    class Name : public ZigbeeRecordDlg<Record>                                                                      \
    {                                                                                                                \
    public:                                                                                                          \
        explicit Name(QWidget *parent = nullptr) : ZigbeeRecordDlg<Record>(#Name, parent) {}                         \
    };

VOQ_SUB_DEVICE_DLG(VOQPowerManagementDlg, tagVOQPowerManagement)
VOQ_SUB_DEVICE_DLG(VOQLightOnOffDlg, tagVOQLighting)
VOQ_SUB_DEVICE_DLG(VOQLightDimmerDlg, tagVOQLighting)
VOQ_SUB_DEVICE_DLG(VOQLightColorDimmerDlg, tagVOQLighting)
VOQ_SUB_DEVICE_DLG(VOQLightTemperatureDlg, tagVOQLighting)
VOQ_SUB_DEVICE_DLG(VOQCurtainDlg, tagVOQCurtain)
VOQ_SUB_DEVICE_DLG(VOQEnvironmentDlg, tagVOQEnvironment)
VOQ_SUB_DEVICE_DLG(VOQTemperatureAirConditionerDlg, tagVOQFanTemperature)
VOQ_SUB_DEVICE_DLG(VOQSceneSwitchDlg, tagVOQSceneSwitch)
VOQ_SUB_DEVICE_DLG(VOQSecurityDlg, tagVOQSecurity)
VOQ_SUB_DEVICE_DLG(VOQSecuritySensorDlg, tagVOQSecurity)
VOQ_SUB_DEVICE_DLG(VOQSecurityAlarmDlg, tagVOQSecurity)
VOQ_SUB_DEVICE_DLG(VOQSecurityLockDlg, tagVOQSecurity)

#undef VOQ_SUB_DEVICE_DLG
