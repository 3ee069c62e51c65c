#pragma once

#include <QString>

// Path of the tool database below the application folder.
QString toolDatabasePath();

// Points both tool-database connections at voq.db3; creates, migrates and
// seeds the tool database and loads the network globals.
void initDatabase();
