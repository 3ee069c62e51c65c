#include "database/Seeders.h"

#include "ReferenceSeeds.h"

#include <cstring>

// In the order a full reseed runs them.
const QVector<TableSeeder> &referenceTableSeeders()
{
    static const QVector<TableSeeder> seeders = {
        {"tbl_map_type", &initTableMapType},
        {"tbl_fnt_type", &initTableFntType},
        {"tbl_fnt_prm1", &initTableFntPrm1},
        {"tbl_comp2_item", &initTableComP2Item},
        {"tbl_comp3_item", &initTableComP3Item},
        {"tbl_server_ip", &initTableServerIp},
        {"tbl_domain", &initTableDomain},
        {"tbl_time_zone", &initTableTimeZone},
        {"tbl_type_data", &initTableTypeData},
        {"tbl_mode_data", &initTableModeData},
        {"tbl_temperature_range", &initTableTemperatureRange},
        {"tbl_airconditioner_control", &initTableAirconditionerControl},
        {"tbl_airconditioner_control_prm1_item", &initTableAirconditionerControlPrm1Item},
        {"tbl_channel", &initTableChannel},
        {"tbl_zigbee_gateway", &initTableZigbeeGateway},
        {"tbl_language", &initTableLanguage},
    };
    return seeders;
}

const TableSeeder *seederFor(const char *table)
{
    for (const TableSeeder &s : referenceTableSeeders())
        if (std::strcmp(s.table, table) == 0)
            return &s;
    return nullptr;
}
