#include "AreaSelector.h"

#include "pages/channel/ModuleAreaReader.h"

#include "core/bus/DeviceInfo.h"
#include "core/tasks/MyDialog.h"
#include "core/widgets/ThreadComboBox.h"

bool AreaSelector::fill(const ModuleAreaReader &reader, const QStringList &config, ThreadComboBox *selector,
                        int &listed, QString &failure,
                        const std::function<void(int area, const QString &remark)> &added)
{
    listed = 0;
    selector->clear();
    const int areas = config.isEmpty() ? 0 : config.first().toInt();
    int items = 0;
    for (int area = 1; area <= areas && area <= 255; ++area) {
        QString remark;
        if (!reader.readAreaRemark(area, remark)) {
            failure = tr("Get %1th Area Comment (Time Out)!").arg(area);
            return false;
        }
        selector->addItem(itemText(area, remark));
        ++items;
        if (added)
            added(area, remark);
    }
    if (items > 0)
        selector->setCurrentIndex(0);
    listed = items;
    return true;
}

bool AreaSelector::readModule(MyDialog *page, int subnet, int device, int type, const Messages &messages,
                              ThreadComboBox *selector, QStringList &config, int &listed, QString &failure,
                              const std::function<void(int area, const QString &remark)> &added)
{
    QString firmware;
    float version = 0;
    if (!getFirmwareVersion(subnet, device, unsigned(type), firmware, version)) {
        failure = messages.noFirmware;
        return false;
    }
    QMetaObject::invokeMethod(page, [page, version] { page->firmwareVersion = version; }, Qt::QueuedConnection);
    emit page->tabWidgetChanged(firmware, version, 0, 0);
    emit page->dlgChanged();
    const ModuleAreaReader reader(subnet, device);
    if (!reader.readSystemConfiguration(config)) {
        failure = messages.noConfiguration;
        return false;
    }
    return fill(reader, config, selector, listed, failure, added);
}

QString AreaSelector::itemText(int area, const QString &remark)
{
    return QStringLiteral("%1-%2").arg(area).arg(remark);
}

bool AreaSelector::isSubArea(const QStringList &config)
{
    for (int i = 1; i < config.size(); ++i)
        if (config.at(i).toInt() != 0)
            return true;
    return false;
}
