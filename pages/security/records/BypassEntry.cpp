#include "BypassEntry.h"

#include <QtGlobal>

namespace BypassEntry {

const char *const StatusWords[2] = {QT_TRANSLATE_NOOP("BypassCommandDlg", "Disable"),
                                    QT_TRANSLATE_NOOP("BypassCommandDlg", "Enable")};

QByteArray encode(const QString &area, const QString &number, int status, const QString &subnet,
                  const QString &device, const QString &parameter)
{
    QByteArray record;
    for (const QString *text : {&area, &number})
        record.append(char(quint8(text->trimmed().toInt())));
    record.append(char(status == Enabled ? 1 : 0));
    for (const QString *text : {&subnet, &device, &parameter})
        record.append(char(quint8(text->trimmed().toInt())));
    return record;
}

} // namespace BypassEntry
