#include "ChannelLoadTypeDlg.h"

#include "core/Globals.h"
#include "core/widgets/ThreadTableWidget.h"
#include "database/QueryHelpers.h"
#include "database/vocabulary/LoadTypeNames.h"

ChannelLoadTypeDlg::ChannelLoadTypeDlg(QWidget *parent)
    : ChannelSettingDlg("ChannelLoadTypeDlg", parent,
                        {tr("Load Type"), tr("Synchronously Modify Load Type"), tr("Modify Load Type In Current Area"),
                         tr("LoadType")},
                        {0xF014, -1, QT_TRANSLATE_NOOP("ChannelSettingDlg", "Save Load Type (Time Out)!"),
                         QT_TRANSLATE_NOOP("ChannelSettingDlg", "Failed To Save Load Type!")})
{
}

int ChannelLoadTypeDlg::getLoadType(const QString &name)
{
    return getValueFromDb(SqlStatement("select value from tbl_mode_data where type=3 and item=?",
                                       {LoadTypeNames::stored(name)}),
                          QStringLiteral("value"), gl_sqlite3db);
}

QString ChannelLoadTypeDlg::initialValue(int row, int) const
{
    QTableWidgetItem *item = pageChannelTable ? pageChannelTable->item(row, 2) : nullptr;
    return item ? item->text() : QString();
}

void ChannelLoadTypeDlg::openEditor(int row)
{
    QStringList names;
    getTextsFromDb(SqlStatement("select item from tbl_mode_data where type=3 order by [index] asc"),
                   QStringLiteral("item"), names, gl_backupSqlite3db);
    for (QString &name : names)
        name = LoadTypeNames::shown(name);
    table()->setCellWidgetData(ValueColumn, false, 0, 255, QString(), 0, QString(), 0, 0, 0, 0, 0, 0, false);
    table()->createCellWidget(row, ValueColumn, MultiListCtrl::WidgetComboBox);
    table()->addItems(ValueColumn, names);
    table()->autoSetCurrentIndex(row, ValueColumn);
}
