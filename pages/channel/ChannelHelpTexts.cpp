#include "ChannelHelpTexts.h"

namespace {
struct Paragraph {
    const char *text;
    const char *end;
};

const char kIntro[] = QT_TRANSLATE_NOOP(
    "ChannelHelpTexts",
    "You can edit channel comments more quickly. If you have the list of your connected channels on your relay before "
    "testing it, you can edit each channel's information, such as remarks, load type, switch on delay (in seconds), "
    "and protection ON delay (in minutes).");
const char kOpen[] = QT_TRANSLATE_NOOP(
    "ChannelHelpTexts",
    "Double-click on any relay module listed in your connected devices, and the relay setting window will open.Click "
    "on the channel, and you can start editing the information as mentioned above.");
const char kComments[] = QT_TRANSLATE_NOOP(
    "ChannelHelpTexts", "Channel Comments:This is a faster way to add comments to the channels of your module.");
const char kLoadType[] = QT_TRANSLATE_NOOP(
    "ChannelHelpTexts", "Load Type:Use this option to edit every channels's load type as reference comments.");
const char kHighest[] = QT_TRANSLATE_NOOP(
    "ChannelHelpTexts",
    "Highest Limit:This setting is used to set the maximum brightness level for the channel.Beyond this level,the "
    "dimmer can not increase voltage output.");

const Paragraph kRelay[] = {
    {kIntro, "\r\n\n"},
    {kOpen, "\r\n\n"},
    {kComments, "\r\n\n"},
    {kLoadType, "\r\n\n"},
    {QT_TRANSLATE_NOOP("ChannelHelpTexts",
                       "Lowest Limit:In this setting,you can set the lowest limit for the dimmer.Beyond this level,the "
                       "light will turn off.The Lowest Limit Option is useful when you connect a florescent/ LED Light "
                       "that will start flickering if dimmed below a specific brightness level.In this case,you can set "
                       "the lowest limit below this level so that the lights will turn off totally to prevent "
                       "flickering.Also,it is useful for ceiling fans that will start making noise if given a low "
                       "dimming value."),
     "\r\n\n"},
    {kHighest, "\r\n\n"},
    {QT_TRANSLATE_NOOP("ChannelHelpTexts",
                       "Switching On Delay:Some industries and motor connections need to delay the switch-on time from "
                       "(0 to 25 seconds) for each channel."),
     "\r\n\n"},
    {QT_TRANSLATE_NOOP("ChannelHelpTexts",
                       "Protection Delay:This function will protect switching on the channel again after turning it off "
                       "for a specific amount of time (0~60 minutes)."),
     "\r\n"},
};

const Paragraph kDimmer[] = {
    {kIntro, "\r\n\n"},
    {kOpen, "\r\n\n"},
    {kComments, "\r\n\n"},
    {kLoadType, "\r\n\n"},
    {QT_TRANSLATE_NOOP("ChannelHelpTexts",
                       "Lowest Limit:In this setting,you can set the lowest limit for the dimmer.Beyond this level,the "
                       "light will turn off.The Lowest Limit Option is useful when you connect a florescent/ LED Light "
                       "that will start flickering if dimmed below a specific brightness level.In this case,you can set "
                       "the lower limit below this level so that the lights will turn off totally to prevent "
                       "flickering.Also,it is useful for ceiling fans that will start making noise if given a low "
                       "dimming value."),
     "\r\n\n"},
    {kHighest, "\r\n\n"},
    {QT_TRANSLATE_NOOP("ChannelHelpTexts",
                       "Be careful not to overload the channel.For example,if your channel load is 2.7 amp,you can not "
                       "connect it to a dimmer with a2 amp channel."),
     "\r\n"},
    {QT_TRANSLATE_NOOP("ChannelHelpTexts",
                       "Be careful that the load of the Din-Rail dimmer module does not to exceed the total maximum box "
                       "load.See the Instruction Manual of each module."),
     "\r"},
};

template<size_t N>
QString join(const Paragraph (&paragraphs)[N])
{
    QString text;
    for (const Paragraph &p : paragraphs)
        text += ChannelHelpTexts::tr(p.text) + QLatin1String(p.end);
    return text;
}
} // namespace

QString ChannelHelpTexts::relayPage()
{
    return join(kRelay);
}

QString ChannelHelpTexts::dimmerPage()
{
    return join(kDimmer);
}
