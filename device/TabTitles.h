#pragma once

#include <vector>

// Every tab title of the tab set and firmware handler tables, untranslated.
const std::vector<const char *> &tabTitleTexts();
