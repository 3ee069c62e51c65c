#include "core/records/RemarkField.h"

QByteArray utf8Field(const QString &text, int n)
{
    if (n <= 0)
        return QByteArray();
    QByteArray bytes = text.toUtf8();
    if (bytes.size() > n) {
        int cut = n;
        // Step back over continuation bytes (10xxxxxx) so the cut falls on
        // the first byte of a character, which is then left out whole.
        while (cut > 0 && (static_cast<unsigned char>(bytes.at(cut)) & 0xC0) == 0x80)
            --cut;
        bytes.truncate(cut);
    }
    bytes.append(QByteArray(n - bytes.size(), '\0'));
    return bytes;
}

QString utf8FieldText(const unsigned char *field, int n)
{
    if (!field || n <= 0)
        return QString();
    int end = n;
    while (end > 0 && field[end - 1] == 0xFF)
        --end;
    int len = 0;
    while (len < end && field[len] != 0)
        ++len;
    return QString::fromUtf8(reinterpret_cast<const char *>(field), len);
}

int letterFilter(unsigned char *dest, const unsigned char *src, int length, bool stopAtNonPrintable)
{
    if (!dest || !src || length <= 0)
        return 0;
    int end = length;
    while (end > 0 && src[end - 1] == 0xFF)
        --end;
    int copied = 0;
    for (; copied < end; ++copied) {
        const unsigned char c = src[copied];
        if (stopAtNonPrintable && (c < 32 || c > 126))
            break;
        dest[copied] = c;
    }
    return copied;
}

QString remarkAsKept(const QString &remark)
{
    const QByteArray field = utf8Field(remark, kRemarkBytes);
    return utf8FieldText(reinterpret_cast<const unsigned char *>(field.constData()), field.size());
}
