// The regional cloud servers that IP-connected devices may use, and their
// domain names. This list is the deployment's configuration: a build for
// another deployment replaces these rows (four of each, in the order the
// drop-down lists show them). Display names and addresses are unique.
#include "ReferenceSeeds.h"
#include "SeedWriter.h"

namespace {

const struct { const char *alias; const char *ip; const char *domain; } kServers[] = {
    {"Europe Server", "192.0.2.10", "eu.cloud.voqhome.com"},
    {"Asia Server", "198.51.100.20", "asia.cloud.voqhome.com"},
    {"Middle East Server", "203.0.113.30", "me.cloud.voqhome.com"},
    {"America Server", "192.0.2.40", "us.cloud.voqhome.com"},
};

} // namespace

void initTableServerIp(CppSQLite3DB &db)
{
    SeedRows seed{QStringLiteral("tbl_server_ip"), QStringLiteral("alias,ip"), {}};
    for (const auto &s : kServers)
        seed.rows.append({QString::fromLatin1(s.alias), QString::fromLatin1(s.ip)});
    writeSeedRows(db, seed);
}

void initTableDomain(CppSQLite3DB &db)
{
    SeedRows seed{QStringLiteral("tbl_domain"), QStringLiteral("domain"), {}};
    for (const auto &s : kServers)
        seed.rows.append({QString::fromLatin1(s.domain)});
    writeSeedRows(db, seed);
}
