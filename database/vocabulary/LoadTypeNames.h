#pragma once

#include <QString>

// The load types of output channels (tbl_mode_data, type 3) as the user
// reads them. The stored texts are keys (a device's code is found by its
// text), so they stay as seeded; names are translated only where they are
// shown, and a shown name is turned back into its stored text before a
// lookup.
namespace LoadTypeNames {

// The name shown for a stored load-type text; a text the table does not
// know is shown as it is.
QString shown(const QString &stored);
// The stored text of a shown name (a stored text is its own); a name the
// table does not know is returned as it is.
QString stored(const QString &shown);

} // namespace LoadTypeNames
