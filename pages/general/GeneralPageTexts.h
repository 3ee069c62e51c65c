#pragma once

#include <QString>

// Translation of the texts the General pages share: captions, item names
// and messages are translated once, in the context "GeneralPage"
// (GeneralPageTexts.cpp marks every one of them for lupdate).
namespace GeneralPageTexts {

constexpr char kContext[] = "GeneralPage";

// The page class's own translation of source when it has one; otherwise
// the shared one; a step message ("Get %1 (Time Out)!" ...) with an item
// name is translated as its pattern and its item.
QString translate(const char *pageClass, const char *source);

} // namespace GeneralPageTexts
