#pragma once

// The start-up sequence of the tool, in order. main() calls these around the
// main window; the tests call them to run the same path in a folder of
// their own.

// Application attributes that must be set before the application object.
void setStartupAttributes();

// Everything between the application object and the main window:
// names, screen, palettes, settings, folders, database, app-project folder,
// language, font and the metatypes of queued signals.
void startUp();

// Orderly end: stops the worker thread and closes the bus link, the serial
// link and both database connections while the application object lives.
void shutDown();

// The names under which start-up registers the queued-signal value types.
extern const char *const kRegisteredMetaTypeNames[11];
