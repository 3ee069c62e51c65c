#pragma once

#include <QString>

// Restricts a file the user's secrets live in to its owner.
void makeOwnerOnly(const QString &path);
