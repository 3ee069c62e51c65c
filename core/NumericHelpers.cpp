#include "core/NumericHelpers.h"

#include "database/QueryHelpers.h"


#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdlib>

// ---------------------------------------------------------------- colours

void RGBtoHSL(const tagCOLOR_RGB *rgb, tagCOLOR_HSL *hsl)
{
    const float r = rgb->red / 255.0f;
    const float g = rgb->green / 255.0f;
    const float b = rgb->blue / 255.0f;
    const float maxV = std::max(r, std::max(g, b));
    const float minV = std::min(r, std::min(g, b));
    const float l = (maxV + minV) * 0.5f;
    float h = 0.0f;
    float s = 0.0f;

    if (maxV == minV) {
        // A grey reads hue 240 degrees (160 on the pickers' scale).
        h = 240.0f;
        s = 0.0f;
    } else {
        const float d = maxV - minV;
        if (maxV == r && g >= b)
            h = (g - b) * 60.0f / d;
        else if (maxV == r)
            h = (g - b) * 60.0f / d + 360.0f;
        else if (maxV == g)
            h = (b - r) * 60.0f / d + 120.0f;
        else
            h = (r - g) * 60.0f / d + 240.0f;

        if (l == 0.0f)
            s = 0.0f;
        else if (l <= 0.5f)
            s = d / (maxV + minV);
        else
            s = d / (2.0f - (maxV + minV));
    }

    hsl->hue = std::min(std::max(h, 0.0f), 360.0f);
    hsl->saturation = std::min(std::max(s * 100.0f, 0.0f), 100.0f);
    hsl->lightness = l > 1.0f ? 100.0f : l * 100.0f;
}

namespace {

float hueChannel(float p, float q, float t)
{
    if (t < 0.0f)
        t += 1.0f;
    if (t > 1.0f)
        t -= 1.0f;
    if (6.0f * t < 1.0f)
        return p + (q - p) * 6.0f * t;
    if (2.0f * t < 1.0f)
        return q;
    if (3.0f * t < 2.0f)
        return p + (2.0f / 3.0f - t) * (q - p) * 6.0f;
    return p;
}

unsigned char toByte(float v)
{
    if (!(v > 0.0f)) // also catches NaN
        return 0;
    if (v > 255.0f)
        return 255;
    return static_cast<unsigned char>(v); // truncates toward zero
}

} // namespace

void HSLtoRGB(const tagCOLOR_HSL *hsl, tagCOLOR_RGB *rgb)
{
    const float l = hsl->lightness / 100.0f;
    float r, g, b;
    if (hsl->saturation == 0.0f) {
        r = g = b = l * 255.0f;
    } else {
        const float h = hsl->hue / 360.0f;
        const float s = hsl->saturation / 100.0f;
        const float q = l < 0.5f ? (1.0f + s) * l : s + l - s * l;
        const float p = 2.0f * l - q;
        r = hueChannel(p, q, h + 1.0f / 3.0f) * 255.0f;
        g = hueChannel(p, q, h) * 255.0f;
        b = hueChannel(p, q, h - 1.0f / 3.0f) * 255.0f;
    }
    rgb->red = toByte(r);
    rgb->green = toByte(g);
    rgb->blue = toByte(b);
}

void RGB2HSL(unsigned char red, unsigned char green, unsigned char blue,
             float *hue, float *saturation, float *lightness)
{
    const tagCOLOR_RGB rgb{red, green, blue};
    tagCOLOR_HSL hsl{};
    RGBtoHSL(&rgb, &hsl);
    *hue = hsl.hue * 240.0f / 360.0f;
    *saturation = hsl.saturation * 240.0f / 100.0f;
    *lightness = hsl.lightness * 240.0f / 100.0f;
}

void HSL2RGB(float hue, float saturation, float lightness,
             unsigned char *red, unsigned char *green, unsigned char *blue)
{
    const tagCOLOR_HSL hsl{hue * 360.0f / 240.0f, saturation * 100.0f / 240.0f,
                           lightness * 100.0f / 240.0f};
    tagCOLOR_RGB rgb{};
    HSLtoRGB(&hsl, &rgb);
    *red = rgb.red;
    *green = rgb.green;
    *blue = rgb.blue;
}

// ------------------------------------------------------- bytes and texts

namespace {

QString bytesToText(const unsigned char *bytes, unsigned int count, const QString &separator, bool hex)
{
    QString result;
    if (!bytes)
        return result;
    for (unsigned int i = 0; i < count; ++i) {
        if (hex)
            result += QStringLiteral("%1").arg(bytes[i], 2, 16, QLatin1Char('0'));
        else
            result += QString::number(bytes[i]);
        if (i + 1 < count)
            result += separator;
    }
    return result.toUpper();
}

int textToBytes(const QString &text, unsigned char *out, QChar separator, int capacity, bool hex)
{
    if (!out || capacity <= 0)
        return 0;
    int written = 0;
    const QStringList pieces = text.split(separator, Qt::SkipEmptyParts, Qt::CaseSensitive);
    for (const QString &piece : pieces) {
        if (written >= capacity)
            break;
        const QByteArray bytes = piece.toUtf8();
        // strtoull/strtoll read what sscanf's %x/%d would (leading blanks,
        // sign, 0x prefix for hex) without undefined behaviour on overflow;
        // a piece that does not start with a number gives 0.
        unsigned long long value = 0;
        if (hex)
            value = std::strtoull(bytes.constData(), nullptr, 16);
        else
            value = static_cast<unsigned long long>(std::strtoll(bytes.constData(), nullptr, 10));
        out[written++] = static_cast<unsigned char>(value & 0xFF);
    }
    return written;
}

} // namespace

QString byteToHex(const unsigned char *bytes, unsigned int count, const QString &separator)
{
    return bytesToText(bytes, count, separator, true);
}

QString byteToDecimal(const unsigned char *bytes, unsigned int count, const QString &separator)
{
    return bytesToText(bytes, count, separator, false);
}

int hexToByte(const QString &text, unsigned char *out, QChar separator, int capacity)
{
    return textToBytes(text, out, separator, capacity, true);
}

int decimalToByte(const QString &text, unsigned char *out, QChar separator, int capacity)
{
    return textToBytes(text, out, separator, capacity, false);
}


// ---------------------------------------------------- levels and rounding




// ------------------------------------------------------ temperature range

namespace {

struct RangeGate
{
    int deviceType;
    float versionBelow; // the table's limits apply below this version
};

// Device types whose older firmware takes its set-point limits from the
// tool database.
const RangeGate kRangeGates[] = {
    {6010, 1.11f},  // air-conditioner panel
    {7070, 2.05f},  // air-conditioner thermostat, 10 buttons
    {9210, 1.23f},  // bedside touch panel
    {9010, 2.3f},   // 4.3-inch touch screen
    {119, 4.02f},   // HVAC module
    {32845, 1.17f}, // wireless thermostat, 3 relays
    {32837, 1.12f}, // wireless thermostat, 4 relays
    {32836, 1.11f}, // wireless thermostat, 5 relays
    {32807, 1.01f}, // wireless thermostats, 3, 4, 5 relays
    {32808, 1.01f},
    {32809, 1.01f},
    {440, 4.03f}, // valve controller
    {426, 4.03f}, // lighting controller
    {32813, 1.12f}, // room control unit 20 in 20 out
    {32811, 1.07f},
};

} // namespace

void getRange(int deviceType, float version, int temperatureType, int rangeIndex, int &minimum, int &maximum)
{
    for (const RangeGate &gate : kRangeGates) {
        if (gate.deviceType != deviceType || !(version < gate.versionBelow))
            continue;
        const SqlStatement sql(
            QStringLiteral("select min,max from tbl_temperature_range where temperature_type=? and [index]=?"),
            {temperatureType, rangeIndex});
        // A missing row reads as 0 for both.
        minimum = getValueFromDb(sql, QStringLiteral("min"));
        maximum = getValueFromDb(sql, QStringLiteral("max"));
        return;
    }
    if (temperatureType == 0) {
        minimum = 0;
        maximum = 60;
    } else {
        minimum = 32;
        maximum = 140;
    }
}

// ----------------------------------------------------- colours of texts

bool isNightMode(const QColor &colour)
{
    return colour.red() <= 100 && colour.green() <= 100 && colour.blue() <= 100;
}

QPalette changeTextColor(const QColor &background, int kind)
{
    const bool dark = isNightMode(background);
    QPalette palette;
    switch (kind) {
    case 2:
        palette.setColor(QPalette::WindowText, dark ? Qt::white : Qt::black);
        break;
    case 1:
        palette.setColor(QPalette::Text, dark ? Qt::yellow : Qt::blue);
        break;
    default:
        palette.setColor(QPalette::WindowText, dark ? Qt::yellow : Qt::blue);
        break;
    }
    return palette;
}

// ---------------------------------------------------------------- others

bool isValidIpMacAddress(const QString &text)
{
    if (text.isEmpty())
        return false;
    return text.split(QLatin1Char('-'), Qt::SkipEmptyParts).size() == 8;
}

int get_Fahrenheit_Temperature(int celsius)
{
    return static_cast<int>(std::round(celsius * 1.8 + 32.0));
}

int get_Celsius_Temperature(int fahrenheit)
{
    return static_cast<int>(std::round((fahrenheit - 32) * 5.0 / 9.0));
}

bool checkNumber(unsigned char c)
{
    return c >= '0' && c <= '9';
}

bool isZigbeeKep(unsigned short deviceType)
{
    static const unsigned short kTypes[] = {0x8032, 0x8033, 0x812A, 0x812B, 0x812C, 0x812D,
                                            0x812F, 0x8134, 0x8136, 0x8137, 0x8139, 0x8144};
    return std::find(std::begin(kTypes), std::end(kTypes), deviceType) != std::end(kTypes);
}

bool isWiringDiagram(unsigned short deviceType)
{
    static const unsigned short kTypes[] = {0x8041, 0x8043, 0x8044, 0x8045, 0x804B,
                                            0x804C, 0x804D, 0x804F, 0x8053, 0x8085,
                                            0x8086, 0x8087, 0x808B, 0x808C, 0x808D};
    return std::find(std::begin(kTypes), std::end(kTypes), deviceType) != std::end(kTypes);
}
