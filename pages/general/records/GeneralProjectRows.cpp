#include "GeneralProjectRows.h"

#include "CurtainRecords.h"

#include "core/Config.h"
#include "database/AppProjectIds.h"
#include "database/CppSQLite3DB.h"
#include "database/QueryHelpers.h"

namespace GeneralProjectRows {

QList<Room> rooms(CppSQLite3DB &db)
{
    const SqlStatement sql("select *from tbl_project_room where room_id >0 order by room_id asc");
    QStringList names;
    QStringList ids;
    getTextsFromDb(sql, QStringLiteral("room_name"), names, db);
    getValuesFromDb(sql, QStringLiteral("room_id"), ids, db);
    QList<Room> out;
    for (int i = 0; i < qMin(names.size(), ids.size()); ++i)
        out.append({names.at(i), ids.at(i).toInt()});
    return out;
}

StoredCurtain storedCurtain(int subnet, int device, CppSQLite3DB &db)
{
    const SqlStatement sql("select room_id,curtain_type from tbl_project_curtain "
                           "where subnet_id=? and device_id=? and switch_no=? order by rowid",
                           {subnet, device, 1});
    StoredCurtain stored;
    if (isRecordExist(sql, db)) {
        stored.room = getValueFromDb(sql, QStringLiteral("room_id"), db);
        stored.type = getValueFromDb(sql, QStringLiteral("curtain_type"), db);
    }
    return stored;
}

bool saveCurtain(const CurtainSave &save, CppSQLite3DB &db)
{
    return db.transaction([&] {
        if (!db.execDML(QStringLiteral("delete from tbl_project_curtain where subnet_id=? and device_id=? and switch_no=?"),
                        {save.subnet, save.device, 1}))
            return false;
        if (save.room < 0)
            return true;
        const int type = CurtainRecords::typeCode(save.deviceType, save.typeIndex);
        const int id = getCurtainId(db);
        return db.execDML(QStringLiteral("insert into tbl_project_curtain(curtain_id,curtain_type,curtain_remark,subnet_id,"
                                         "device_id,switch_no,switch_no_2,switch_no_3,icon_name,reverse_control,percentage,"
                                         "original_type,version,tuya_id,connect_stop,room_id) "
                                         "values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                          {id, type, save.comment, save.subnet, save.device, 1, 0, 0, QStringLiteral("curtain_01"), 0, 0, 0,
                           QString(""), QString(""), 0, save.room});
    });
}

namespace {
int codeSetting(const char *key, int fallback)
{
    QString text;
    getConfig(QString::fromLatin1(SettingsGroup), QString::fromLatin1(key), text);
    text = text.trimmed();
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok || text.size() > 4 || value < 0 || text.startsWith(QLatin1Char('+')))
        return fallback;
    return value;
}
} // namespace

SecurityCodes defaultSecurityCodes()
{
    const SecurityCodes shipped;
    SecurityCodes codes;
    codes.unlock = codeSetting(UnlockKey, shipped.unlock);
    codes.security = codeSetting(SecurityKey, shipped.security);
    return codes;
}

bool hasSecurityRow(int subnet, int device, CppSQLite3DB &db)
{
    return isRecordExist({"select id from tbl_project_security where subnet_id=? and device_id=?", {subnet, device}}, db);
}

bool saveSecurity(const SecuritySave &save, CppSQLite3DB &db)
{
    return db.transaction([&] {
        if (!db.execDML(QStringLiteral("delete from tbl_project_security where subnet_id=? and device_id=?"),
                        {save.subnet, save.device}))
            return false;
        if (save.addToHomepage) {
            if (!db.execDML(QStringLiteral("delete from tbl_project_security where room_id=?"), {0}))
                return false;
            if (!db.execDML(QStringLiteral("insert into tbl_project_security(room_id,subnet_id,device_id,area_no,unlock_pwd,"
                                           "security_pwd) values(?,?,?,?,?,?)"),
                            {0, save.subnet, save.device, 1, save.codes.unlock, save.codes.security}))
                return false;
        }
        if (!db.execDML(QStringLiteral("delete from tbl_project_security_easy_command where subnet_id=? and device_id=?"),
                        {save.subnet, save.device}))
            return false;
        if (save.comment.isEmpty())
            return true;
        const int id = getSecurityId(db);
        return db.execDML(QStringLiteral("insert into tbl_project_security_easy_command(security_id,remark,subnet_id,device_id) "
                                         "values(?,?,?,?)"),
                          {id, save.comment, save.subnet, save.device});
    });
}

} // namespace GeneralProjectRows
