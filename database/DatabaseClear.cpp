#include "DatabaseClear.h"

#include "CppSQLite3DB.h"
#include "DatabaseInit.h"
#include "Schema.h"

bool clearDatabase(CppSQLite3DB &db)
{
    resetNetworkGlobals();
    // One transaction, so an interruption leaves the old project or the
    // cleared one, never a mix. A statement that fails is logged and the
    // others still run, as each table is cleared on its own.
    bool allDone = true;
    const bool committed = db.transaction([&] {
        auto run = [&](const QString &sql, const QVariantList &values = {}) {
            if (!db.execDML(sql, values))
                allDone = false;
        };
        run(QStringLiteral("delete from tbl_online"));
        run(QStringLiteral("delete from tbl_network"));
        run(QStringLiteral("insert into tbl_network(net_style,server_ip,domain_name,ip_port_mac,password,host_ip) "
                           "values(?,?,?,?,?,?)"),
            networkRowFromGlobals());
        for (const QString &table : schema::appProjectClearOrder())
            run(QStringLiteral("delete from ") + table);
        return true;
    });
    return committed && allDone;
}
