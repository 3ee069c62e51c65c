#pragma once

// Names shared by the Material widget layer: the type scale and the theme
// colour slots. The numeric values are part of the interface (pages store
// and pass them as numbers), so keep the order.

namespace Material {

// The Material type scale, all in Roboto.
enum FontType {
    H1 = 0,         // 96 pt light
    H2 = 1,         // 60 pt light
    H3 = 2,         // 48 pt normal
    H4 = 3,         // 34 pt normal
    H5 = 4,         // 24 pt normal
    H6 = 5,         // 20 pt medium
    Subtitle1 = 6,  // 16 pt normal
    Subtitle2 = 7,  // 14 pt medium
    Body1 = 8,      // 16 pt normal, the body text of every Material input
    Body2 = 9,      // 14 pt normal
    Button = 10,    // 14 pt medium
    Caption = 11,   // 12 pt normal
    Overline = 12,  // 10 pt normal
    FontTypeCount = 13
};

// Colour slots of the theme.
enum ThemeColor {
    PrimaryColor1 = 0,
    PrimaryColor2 = 1,
    PrimaryColor3 = 2,
    AccentColor1 = 3,
    AccentColor2 = 4,
    AccentColor3 = 5,
    TextColor = 6,
    AlternateTextColor = 7,
    BorderColor = 8,
    DisabledColor = 9,
    CanvasColor = 10,  // white in the default theme: text on the dark editor
    DisabledTextColor = 11,
    ThemeColorCount = 12
};

} // namespace Material
