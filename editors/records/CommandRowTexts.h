#pragma once

#include <QString>
#include <QStringList>

// The eight cell texts of one command-table row: NO., Type, SubID, DevID,
// Prm1 to Prm4, as the table shows them (suffixes included). A missing
// cell is an empty text.
struct CommandRowTexts {
    QString cells[8];

    static CommandRowTexts fromList(const QStringList &texts)
    {
        CommandRowTexts row;
        for (int i = 0; i < 8 && i < texts.size(); ++i)
            row.cells[i] = texts.at(i);
        return row;
    }
    const QString &no() const { return cells[0]; }
    const QString &type() const { return cells[1]; }
    const QString &prm(int n) const { return cells[3 + n]; } // n = 1..4
};
