#pragma once

#include <QIcon>
#include <QString>

// The theme's icon look-up: an icon of a named set ("navigation",
// "content", "file") by its name ("close", "save", ...). The icons are
// compiled-in masks (black on transparent) that the icon and flat buttons
// paint in their own colour.
namespace QtMaterialTheme {

// The resource path of an icon (it may not exist).
QString iconPath(const QString &set, const QString &name);
// The icon; a null icon when the set has no such icon.
QIcon icon(const QString &set, const QString &name);

} // namespace QtMaterialTheme
