#pragma once

// Device level <-> percentage. Minimum >= maximum gives -(minimum + 1).
// convertPercent truncates to a whole percentage; percentConvertValue is not
// rounded (round it with getFloatValue(value, 0)).
float convertPercent(float level, float minimum, float maximum);
float percentConvertValue(float percent, float minimum, float maximum);

// Rounds to the given decimals; rounds up only when the dropped fraction
// exceeds 0.4; negative values are cut toward zero.
float getFloatValue(float value, int decimals);
