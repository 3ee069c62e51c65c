#pragma once

#include <QCoreApplication>
#include <QString>

// The help boxes of the Channel tabs.
class ChannelHelpTexts
{
    Q_DECLARE_TR_FUNCTIONS(ChannelHelpTexts)
public:
    static QString relayPage();
    static QString dimmerPage();
};
