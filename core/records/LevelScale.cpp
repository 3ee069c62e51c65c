#include "core/records/LevelScale.h"

#include <cmath>

float convertPercent(float level, float minimum, float maximum)
{
    if (minimum >= maximum)
        return -(minimum + 1.0f);
    const float percent = (level - minimum) * 100.0f / (maximum - minimum);
    return std::trunc(percent);
}

float percentConvertValue(float percent, float minimum, float maximum)
{
    if (minimum >= maximum)
        return -(minimum + 1.0f);
    return minimum + percent * (maximum - minimum) / 100.0f;
}

float getFloatValue(float value, int decimals)
{
    const float scale = decimals <= 0 ? 1.0f : static_cast<float>(std::pow(10.0, decimals));
    const float y = value * scale;
    const float t = std::trunc(y);
    const float fraction = y - t;
    if (static_cast<double>(fraction) > 0.4)
        return (t + 1.0f) / scale;
    return t / scale;
}
