#pragma once

// Worker code shared by the scene and sequence tabs: the area selector of a
// module ("1-Hall", "2-" for each area of the system configuration, the
// remark read with 0xF00A) and the test whether any channel lies in an area.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

class ModuleAreaReader;
class MyDialog;
class ThreadComboBox;

class AreaSelector
{
    Q_DECLARE_TR_FUNCTIONS(AreaSelector)
public:
    // Empties the selector and lists every area of the configuration (area
    // 1 first), then selects the first. `listed` is the number of items.
    // False with the message in `failure` when a remark read got no reply;
    // the items listed before it stay and `listed` stays 0. `added`, when
    // given, learns each area and its remark right after its item.
    static bool fill(const ModuleAreaReader &reader, const QStringList &config, ThreadComboBox *selector, int &listed,
                     QString &failure, const std::function<void(int area, const QString &remark)> &added = {});
    // The first read of a scene or sequence tab, up to the area list: the
    // firmware (set on the page and reported with its tabWidgetChanged),
    // the system configuration (`config`, also kept after a failed area
    // read) and fill (with `added`). The first step without a reply ends it
    // with its message in `failure`: the page's own two texts, or fill's.
    struct Messages {
        QString noFirmware;
        QString noConfiguration;
    };
    static bool readModule(MyDialog *page, int subnet, int device, int type, const Messages &messages,
                           ThreadComboBox *selector, QStringList &config, int &listed, QString &failure,
                           const std::function<void(int area, const QString &remark)> &added = {});
    // "%d-%s" of an area and its remark.
    static QString itemText(int area, const QString &remark);
    // At least one channel belongs to an area.
    static bool isSubArea(const QStringList &config);
};
