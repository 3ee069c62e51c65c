#include "CellText.h"

namespace CellText {

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Digits of text (after white space and sign) as a saturated magnitude.
// Returns false when the text is not exactly [ws][sign]digits[ws].
bool parseDecimal(const QString &text, bool allowMinus, bool *negative, unsigned long long *magnitude)
{
    const QByteArray bytes = text.toUtf8();
    int i = 0;
    const int n = bytes.size();
    while (i < n && isSpace(bytes.at(i)))
        ++i;
    *negative = false;
    if (i < n && (bytes.at(i) == '+' || bytes.at(i) == '-')) {
        if (bytes.at(i) == '-') {
            if (!allowMinus)
                return false;
            *negative = true;
        }
        ++i;
    }
    const int firstDigit = i;
    unsigned long long value = 0;
    const unsigned long long cap = 0xFFFFFFFFFFull; // far above every 32-bit bound
    while (i < n && bytes.at(i) >= '0' && bytes.at(i) <= '9') {
        value = value * 10 + static_cast<unsigned>(bytes.at(i) - '0');
        if (value > cap)
            value = cap;
        ++i;
    }
    if (i == firstDigit)
        return false;
    while (i < n && isSpace(bytes.at(i)))
        ++i;
    if (i != n)
        return false;
    *magnitude = value;
    return true;
}

} // namespace

QString cutToUtf8Bytes(const QString &text, int maxBytes)
{
    if (maxBytes <= 0)
        return QString();
    QString result = text;
    while (result.toUtf8().size() > maxBytes) {
        int drop = 1;
        if (result.size() >= 2 && result.at(result.size() - 1).isLowSurrogate()
            && result.at(result.size() - 2).isHighSurrogate())
            drop = 2;
        result.chop(drop);
    }
    return result;
}

QString leftChars(const QString &text, int maxChars)
{
    if (maxChars <= 0)
        return QString();
    int units = 0;
    int chars = 0;
    while (units < text.size() && chars < maxChars) {
        if (text.at(units).isHighSurrogate() && units + 1 < text.size()
            && text.at(units + 1).isLowSurrogate())
            units += 2;
        else
            units += 1;
        ++chars;
    }
    return text.left(units);
}

int charCount(const QString &text)
{
    return text.toUcs4().size();
}

int toInt(const QString &text)
{
    bool negative = false;
    unsigned long long magnitude = 0;
    if (!parseDecimal(text, true, &negative, &magnitude))
        return 0;
    if (negative)
        return magnitude > static_cast<unsigned long long>(INT_MAX) + 1 ? INT_MIN
                                                                        : static_cast<int>(-static_cast<long long>(magnitude));
    return magnitude > static_cast<unsigned long long>(INT_MAX) ? INT_MAX : static_cast<int>(magnitude);
}

quint32 toUInt(const QString &text)
{
    bool negative = false;
    unsigned long long magnitude = 0;
    if (!parseDecimal(text, false, &negative, &magnitude))
        return 0;
    return magnitude > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<quint32>(magnitude);
}

unsigned leadingHex(const QString &text, int maxDigits)
{
    unsigned value = 0;
    for (int i = 0; i < text.size() && i < maxDigits; ++i) {
        const ushort u = text.at(i).unicode();
        const int d = u < 128 ? hexDigit(static_cast<char>(u)) : -1;
        if (d < 0)
            break;
        value = value * 16 + static_cast<unsigned>(d);
    }
    return value;
}

QString hex2(unsigned value)
{
    return QString::number(value, 16).rightJustified(2, QLatin1Char('0')).toUpper();
}

QByteArray formatLiteral(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    bytes.replace("%", "%%");
    return bytes;
}

int scan(const QByteArray &input, const QByteArray &format, QVector<long long> *values)
{
    // Count the conversions first so that every slot exists and starts at 0.
    int conversions = 0;
    for (int f = 0; f < format.size(); ++f) {
        if (format.at(f) != '%')
            continue;
        ++f;
        while (f < format.size() && format.at(f) >= '0' && format.at(f) <= '9')
            ++f;
        if (f < format.size() && format.at(f) != '%')
            ++conversions;
    }
    values->fill(0, conversions);

    const long long cap = 0xFFFFFFFFFFll;
    int in = 0;
    int read = 0;
    for (int f = 0; f < format.size(); ++f) {
        const char fc = format.at(f);
        if (isSpace(fc)) {
            while (in < input.size() && isSpace(input.at(in)))
                ++in;
            continue;
        }
        if (fc != '%') {
            if (in >= input.size() || input.at(in) != fc)
                return read;
            ++in;
            continue;
        }
        ++f;
        int width = 0;
        while (f < format.size() && format.at(f) >= '0' && format.at(f) <= '9') {
            width = width * 10 + (format.at(f) - '0');
            ++f;
        }
        if (f >= format.size())
            return read;
        const char conv = format.at(f);
        if (conv == '%') {
            if (in >= input.size() || input.at(in) != '%')
                return read;
            ++in;
            continue;
        }
        const int base = conv == 'x' || conv == 'X' ? 16 : 10;
        while (in < input.size() && isSpace(input.at(in)))
            ++in;
        int limit = width > 0 ? in + width : input.size();
        if (limit > input.size())
            limit = input.size();
        bool negative = false;
        if (in < limit && (input.at(in) == '+' || input.at(in) == '-')) {
            negative = input.at(in) == '-';
            ++in;
        }
        if (base == 16 && in + 2 < limit && input.at(in) == '0'
            && (input.at(in + 1) == 'x' || input.at(in + 1) == 'X') && hexDigit(input.at(in + 2)) >= 0)
            in += 2;
        long long value = 0;
        const int start = in;
        while (in < limit) {
            const int d = hexDigit(input.at(in));
            if (d < 0 || d >= base)
                break;
            value = value * base + d;
            if (value > cap)
                value = cap;
            ++in;
        }
        if (in == start)
            return read;
        if (negative)
            value = -value;
        if (conv == 'd') {
            if (value > INT_MAX)
                value = INT_MAX;
            if (value < INT_MIN)
                value = INT_MIN;
        }
        (*values)[read] = value;
        ++read;
    }
    return read;
}

QString valueBeforeSuffix(const QString &text)
{
    if (text.contains(QLatin1Char('(')) && text.contains(QLatin1Char(')')))
        return text.left(text.indexOf(QLatin1Char('(')));
    return text;
}

} // namespace CellText
