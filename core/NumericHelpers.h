#pragma once

// Small stateless helpers shared by the pages: colour conversions between RGB
// and HSL (also on the 0..240 scale of the colour pickers), bytes to and from
// text, the filtered copy of device texts, levels and percentages, the
// temperature limits of thermostat pages, readable status colours, the MAC
// text of an IP gateway, Celsius and Fahrenheit, and two device-type tests.

#include <QByteArray>
#include <QChar>
#include <QColor>
#include <QPalette>
#include <QString>

#include "core/records/LevelScale.h"
#include "core/records/RemarkField.h"

struct tagCOLOR_RGB
{
    unsigned char red;
    unsigned char green;
    unsigned char blue;
};

// Hue in degrees (0..360), saturation and lightness in percent (0..100).
struct tagCOLOR_HSL
{
    float hue;
    float saturation;
    float lightness;
};

void RGBtoHSL(const tagCOLOR_RGB *rgb, tagCOLOR_HSL *hsl);
void HSLtoRGB(const tagCOLOR_HSL *hsl, tagCOLOR_RGB *rgb);
// The same on the 0..240 scale (240 stands for 360 degrees or 100 percent).
// The values are not rounded; callers round them.
void RGB2HSL(unsigned char red, unsigned char green, unsigned char blue,
             float *hue, float *saturation, float *lightness);
void HSL2RGB(float hue, float saturation, float lightness,
             unsigned char *red, unsigned char *green, unsigned char *blue);

// "0A FF" / "10 255": each byte as two upper-case hex digits or as a decimal
// number, the separator between bytes.
QString byteToHex(const unsigned char *bytes, unsigned int count, const QString &separator);
QString byteToDecimal(const unsigned char *bytes, unsigned int count, const QString &separator);

// Split text at the separator; each non-empty piece read as a hex (decimal)
// number gives the next output byte (its low 8 bits; a piece that does not
// start with a number gives 0). Writes at most capacity bytes and returns the
// number of bytes written.
int hexToByte(const QString &text, unsigned char *out, QChar separator, int capacity);
int decimalToByte(const QString &text, unsigned char *out, QChar separator, int capacity);


// letterFilter, utf8Field and utf8FieldText (device text fields): core/records/RemarkField.h

// convertPercent, percentConvertValue, getFloatValue (levels): core/records/LevelScale.h

// Set-point limits of thermostat pages. For the older firmware of some device
// types the limits come from tbl_temperature_range (0..0 when there is no
// row); otherwise 0..60 (Celsius, temperatureType 0) or 32..140.
void getRange(int deviceType, float version, int temperatureType, int rangeIndex, int &minimum, int &maximum);

// A palette with one text role set, readable on the given background:
// kind 2 window text black/white, kind 1 text blue/yellow, otherwise window
// text blue/yellow (light/dark background).
QPalette changeTextColor(const QColor &background, int kind);
// True when red, green and blue are each at most 100.
bool isNightMode(const QColor &colour);

// True when the text has exactly eight non-empty groups separated by "-".
bool isValidIpMacAddress(const QString &text);

int get_Fahrenheit_Temperature(int celsius);
int get_Celsius_Temperature(int fahrenheit);

// True for the ASCII digits 0 to 9.
bool checkNumber(unsigned char c);

// Wireless devices of the KEP family.
bool isZigbeeKep(unsigned short deviceType);
// Devices whose output page shows a wiring diagram.
bool isWiringDiagram(unsigned short deviceType);
