#pragma once

#include <QString>

// One visited page of the editor: its untranslated id, the name shown, and
// the two navigation arguments it was asked for with.
struct PageEntry {
    QString id;
    QString name;
    QString prm1;
    QString prm2;
};
