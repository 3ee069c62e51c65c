#pragma once

#include <QObject>
#include <QString>

#include "core/base/OwnerOnly.h"

// Settings store (per-user INI, addressed by the organisation and application
// names) and the key store (a native settings file under the home folder).
// Every call opens the store, does its one read or write and closes it.
void getConfig(const QString &group, const QString &key, QString &value);
void setConfig(const QString &group, const QString &key, const QString &value);
void getRegKey(const QString &key, QString &value);
void setRegKey(const QString &key, const QString &value);

// Start-up running mark; never refuses start-up.
bool checkOnly();

// Settings defaults, application folders, resource copies and the tool's
// own bus address.
void initConfig();

bool copyFileToPath(const QString &source, QString target, bool overwrite);

// The application folder: the executable's folder, unless the environment
// names another one in VOQ_APP_DIR (used to run the tool and its tests in a
// folder of their own).
QString applicationFolder();

// Path of the key store file.
QString keyStorePath();
// Path of the settings file.
QString settingsFilePath();

// Built-in secrets kept as settings whose defaults are the shipped values.
// The value is read from the settings store; an absent or empty value means
// the default.
QString unlockPassword();

// The codes a new homepage security row receives ("Add To Homepage" of a
// security module): settings of group "project" whose defaults are the
// shipped codes, written at first start so a site can change them.
constexpr char kHomepageCodesGroup[] = "project";
constexpr char kHomepageUnlockCodeKey[] = "default_unlock_pwd";
constexpr char kHomepageSecurityCodeKey[] = "default_security_pwd";
constexpr int kShippedHomepageUnlockCode = 5807;
constexpr int kShippedHomepageSecurityCode = 3162;


class MachineInfo : public QObject
{
    Q_OBJECT
public:
    explicit MachineInfo(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
    static QString getOsName();
    static QString machineUniqueId();
};
