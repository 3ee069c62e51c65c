#include "GeneralPageTexts.h"

#include <QCoreApplication>
#include <QRegularExpression>

// Every caption, item name and message the General-page framework and its
// groups show, marked once in the shared context so that lupdate finds
// them. A page class may still translate a text differently in its own
// context; GeneralPageBase::text looks there first.
namespace {

// The list is for lupdate; the texts are looked up where they are used.
[[maybe_unused]] const char *const kTexts[] = {
    // Form of every page.
    QT_TRANSLATE_NOOP("GeneralPage", "Dialog"),
    QT_TRANSLATE_NOOP("GeneralPage", "Select Devices"),
    QT_TRANSLATE_NOOP("GeneralPage", "Device:"),
    QT_TRANSLATE_NOOP("GeneralPage", "Firmware Version:"),
    QT_TRANSLATE_NOOP("GeneralPage", "Address"),
    QT_TRANSLATE_NOOP("GeneralPage", "Model:"),
    QT_TRANSLATE_NOOP("GeneralPage", "Subnet ID:"),
    QT_TRANSLATE_NOOP("GeneralPage", "Device ID:"),
    QT_TRANSLATE_NOOP("GeneralPage", "Device Comment"),
    QT_TRANSLATE_NOOP("GeneralPage", "Comment:"),
    QT_TRANSLATE_NOOP("GeneralPage", "Save"),
    QT_TRANSLATE_NOOP("GeneralPage", "MAC Address"),
    QT_TRANSLATE_NOOP("GeneralPage", "MAC:"),
    QT_TRANSLATE_NOOP("GeneralPage", "Modify Address"),
    // Item names of the step messages.
    QT_TRANSLATE_NOOP("GeneralPage", "Firmware Version"),
    QT_TRANSLATE_NOOP("GeneralPage", "Comment"),
    QT_TRANSLATE_NOOP("GeneralPage", "MAC"),
    QT_TRANSLATE_NOOP("GeneralPage", "Bell Relay Parameters"),
    QT_TRANSLATE_NOOP("GeneralPage", "Device Test"),
    QT_TRANSLATE_NOOP("GeneralPage", "Device Time"),
    QT_TRANSLATE_NOOP("GeneralPage", "Daylight Saving Date"),
    QT_TRANSLATE_NOOP("GeneralPage", "Broadcasting Time"),
    QT_TRANSLATE_NOOP("GeneralPage", "Dimming Setting"),
    QT_TRANSLATE_NOOP("GeneralPage", "Key Configuration"),
    QT_TRANSLATE_NOOP("GeneralPage", "Manual Programming"),
    QT_TRANSLATE_NOOP("GeneralPage", "Wind Speed Unit"),
    QT_TRANSLATE_NOOP("GeneralPage", "Working Status"),
    // Step messages (patterns; %1 is the item name).
    QT_TRANSLATE_NOOP("GeneralPage", "Get %1 (Time Out)!"),
    QT_TRANSLATE_NOOP("GeneralPage", "Failed To Get %1!"),
    QT_TRANSLATE_NOOP("GeneralPage", "Save %1 (Time Out)!"),
    QT_TRANSLATE_NOOP("GeneralPage", "Failed To Save %1!"),
    QT_TRANSLATE_NOOP("GeneralPage", "Success!"),
    // Messages of their own.
    QT_TRANSLATE_NOOP("GeneralPage", "Please input subnet id and device id!"),
    QT_TRANSLATE_NOOP("GeneralPage", "Data have not been read yet,it can not be modified,Please read again!"),
    QT_TRANSLATE_NOOP("GeneralPage", "The comment was saved, but the app project could not be updated!"),
    QT_TRANSLATE_NOOP("GeneralPage", "The comment can not be empty!"),
    QT_TRANSLATE_NOOP("GeneralPage", "Please input area NO!"),
    QT_TRANSLATE_NOOP("GeneralPage", "Failed To Save Bell Relay Parameters !"),
    // Groups.
    QT_TRANSLATE_NOOP("GeneralPage", "Add To Homepage"),
    QT_TRANSLATE_NOOP("GeneralPage", "Channel NO:"),
    QT_TRANSLATE_NOOP("GeneralPage", "Working Time(s):"),
    QT_TRANSLATE_NOOP("GeneralPage", "Curtain Type:"),
    QT_TRANSLATE_NOOP("GeneralPage", "Curtain Switches And Older Curtain Motors"),
    QT_TRANSLATE_NOOP("GeneralPage", "Motors With Position Feedback"),
    QT_TRANSLATE_NOOP("GeneralPage", "N/A"),
    QT_TRANSLATE_NOOP("GeneralPage", "Room:"),
    QT_TRANSLATE_NOOP("GeneralPage", "Open"),
    QT_TRANSLATE_NOOP("GeneralPage", "Stop"),
    QT_TRANSLATE_NOOP("GeneralPage", "Close"),
    QT_TRANSLATE_NOOP("GeneralPage", "Date Time Of Logic Module"),
    QT_TRANSLATE_NOOP("GeneralPage", "Get PC Time"),
    QT_TRANSLATE_NOOP("GeneralPage", "Refresh"),
    QT_TRANSLATE_NOOP("GeneralPage", "Date:"),
    QT_TRANSLATE_NOOP("GeneralPage", "Time:"),
    QT_TRANSLATE_NOOP("GeneralPage", "(hh:mm:ss)"),
    QT_TRANSLATE_NOOP("GeneralPage", "Enable"),
    QT_TRANSLATE_NOOP("GeneralPage", "Start Date:"),
    QT_TRANSLATE_NOOP("GeneralPage", "End Date::"),
    QT_TRANSLATE_NOOP("GeneralPage", "Channel NO."),
    QT_TRANSLATE_NOOP("GeneralPage", "Mode"),
    QT_TRANSLATE_NOOP("GeneralPage", "Area NO"),
    QT_TRANSLATE_NOOP("GeneralPage", "Scene NO"),
    QT_TRANSLATE_NOOP("GeneralPage", "Key NO.1:"),
    QT_TRANSLATE_NOOP("GeneralPage", "Key NO.2:"),
    QT_TRANSLATE_NOOP("GeneralPage", "km/h"),
    QT_TRANSLATE_NOOP("GeneralPage", "mph"),
    QT_TRANSLATE_NOOP("GeneralPage", "Read"),
    QT_TRANSLATE_NOOP("GeneralPage", "Frequence:%1(HZ)"),
    QT_TRANSLATE_NOOP("GeneralPage", "Temperature:%1(°C)"),
    QT_TRANSLATE_NOOP("GeneralPage", "The Temperature Of The Equipment Is Too High, It Needs To Stop Working, And It Can Be "
                                     "Restarted After Cooling Down"),
    QT_TRANSLATE_NOOP("GeneralPage", "The Current Of CH 1 Too Large"),
    QT_TRANSLATE_NOOP("GeneralPage", "The Current Of CH 2 Too Large"),
    QT_TRANSLATE_NOOP("GeneralPage", "The Current Of CH 3 Too Large"),
    QT_TRANSLATE_NOOP("GeneralPage", "The Current Of CH 4 Too Large"),
    QT_TRANSLATE_NOOP("GeneralPage", "CH 1 Normal"),
    QT_TRANSLATE_NOOP("GeneralPage", "CH 2 Normal"),
    QT_TRANSLATE_NOOP("GeneralPage", "CH 3 Normal"),
    QT_TRANSLATE_NOOP("GeneralPage", "CH 4 Normal"),
};

struct Pattern {
    QRegularExpression match;
    const char *source;
};

// The step-message patterns (GeneralMessages.h) read back from a finished
// message, so that the pattern and the item translate separately.
const Pattern kPatterns[] = {
    {QRegularExpression(QStringLiteral("^Get (.+) \\(Time Out\\)!$")), "Get %1 (Time Out)!"},
    {QRegularExpression(QStringLiteral("^Failed To Get (.+)!$")), "Failed To Get %1!"},
    {QRegularExpression(QStringLiteral("^Save (.+) \\(Time Out\\)!$")), "Save %1 (Time Out)!"},
    {QRegularExpression(QStringLiteral("^Failed To Save (.+)!$")), "Failed To Save %1!"},
};

} // namespace

namespace GeneralPageTexts {

QString translate(const char *pageClass, const char *source)
{
    const QString plain = QString::fromUtf8(source);
    QString out = QCoreApplication::translate(pageClass, source);
    if (out != plain)
        return out;
    out = QCoreApplication::translate(kContext, source);
    if (out != plain)
        return out;
    for (const Pattern &p : kPatterns) {
        const QRegularExpressionMatch m = p.match.match(plain);
        if (!m.hasMatch())
            continue;
        const QByteArray item = m.captured(1).toUtf8();
        return QCoreApplication::translate(kContext, p.source).arg(QCoreApplication::translate(kContext, item.constData()));
    }
    return plain;
}

} // namespace GeneralPageTexts
