#include "SequenceSource.h"

#include "records/SceneRecords.h"
#include "records/SequenceNumbers.h"
#include "records/SequenceRecords.h"

#include "pages/channel/ModuleAreaReader.h"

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

int DmxSequenceSource::maxSceneNo(int) const
{
    return SequenceRecords::kDmxMaxSceneNo;
}

bool DmxSequenceSource::sequenceNumbers(int subnet, int device, int area, QList<int> &numbers,
                                        QString &failure) const
{
    const auto reply = ModuleRequest::send(subnet, device, SequenceNumbers::NumbersRead,
                                           QByteArray(1, char(quint8(area))), 1);
    const auto read = reply ? SequenceNumbers::areaNumbersFromReply(*reply) : std::nullopt;
    if (!read) {
        failure = tr("Get the number of sequence (Time Out)!");
        return false;
    }
    numbers = read->usedNumbers();
    return true;
}
