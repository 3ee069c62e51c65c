#include "SequenceSource.h"

#include "records/SceneRecords.h"

#include "core/Globals.h"
#include "database/QueryHelpers.h"

int ModuleSequenceSource::maxSceneNo(int deviceType) const
{
    const int channels = getValueFromDb(
        SqlStatement("select number from tbl_type_data where type=? and sub_type=0", {deviceType}),
        QStringLiteral("number"), gl_backupSqlite3db);
    return SceneRecords::maxSceneNo(channels);
}

bool ModuleSequenceSource::sequenceNumbers(int, int, int, QList<int> &numbers, QString &) const
{
    numbers = {1, 2};
    return true;
}
