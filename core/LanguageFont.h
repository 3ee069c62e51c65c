#pragma once

// Installs the translator of gl_language (":/myImages/language/<name>.qm").
void changeLanguage();
// Sets the application font from the font globals.
void changeFont();
