// The firmware handlers that also read a report's kind and value: the IR
// emitter type of the sevo panels, the hardware variant of the jux panels
// and the serial modes of the IP gateways and bus converters.
#include "MainPlatform.h"

#include "core/bus/DeviceInfo.h"

namespace {

// Untranslated titles of the tabs these handlers look up.
const QString kIREmitter = QStringLiteral("IR Emitter");
const QString kAutoIREmitter = QStringLiteral("Auto IR Emitter");
const QString kTemperature = QStringLiteral("Temperature");
const QString kRs232ToBus = QStringLiteral("RS232 To VOQ-BUS");
const QString kBusToRs232 = QStringLiteral("VOQ-BUS To RS232");
const QString kRs485ToBus = QStringLiteral("RS485 To VOQ-BUS");
const QString kBusToRs485 = QStringLiteral("VOQ-BUS To RS485");
const QString kTime = QStringLiteral("Time");
const QString kDeviceStatus = QStringLiteral("Device Status");
const QString kWaterMeter = QStringLiteral("Water Meter");
const QString kEnergyMeter = QStringLiteral("Energy Meter");
const QString kSolar = QStringLiteral("Solar");

// Bits of the serial-mode value.
constexpr unsigned int kRs232Convert = 0x1;
constexpr unsigned int kRs485Convert = 0x2;
constexpr unsigned int kMeters = 0x4;
constexpr unsigned int kSolarSystem = 0x8;

// Insert positions of the jux panels' "Temperature" tab.
constexpr int kJuxTemperaturePosition = 7;

} // namespace

void MainPlatform::sevoTabWidgetChanged(float version, int prm1, unsigned int prm2)
{
    const HandlerRow *row = handlerRowFor(deviceType);
    if (!row || row->handler != FirmwareHandler::Sevo)
        return;

    // The touch screen and the bedside panel show the IR emitter tab that
    // the last report of kind 1 chose; the 9-key panel ignores kind and value.
    int swapAt = -1;
    if (deviceType == 9010)
        swapAt = 10;
    else if (deviceType == 9210)
        swapAt = 6;
    if (swapAt >= 0 && prm1 > 0) {
        if (prm2 != 0) {
            removeIfPresent(kIREmitter);
            insertIfAbsent(kAutoIREmitter, QStringLiteral("IREmitterTemplate1"), swapAt);
        } else {
            removeIfPresent(kAutoIREmitter);
            insertIfAbsent(kIREmitter, QStringLiteral("IREmitterTemplate0"), swapAt);
        }
    }
    applyStages(row->stages, version);
}

void MainPlatform::juxTabWidgetChanged(int prm1, unsigned int prm2)
{
    if (!servesType(FirmwareHandler::Jux))
        return;
    if (prm1 <= 0)
        return;
    // The value is the hardware-variant flag: only the variants marked
    // "H1", "H2" or "H3" carry the temperature sensor.
    if (prm2 != 0)
        insertIfAbsent(kTemperature, QStringLiteral("TemperatureTemplate0"), kJuxTemperaturePosition);
    else
        removeIfPresent(kTemperature);
}

int MainPlatform::completeConversionPairs() const
{
    int pairs = 0;
    if (tabIndex(kRs232ToBus) >= 0 && tabIndex(kBusToRs232) >= 0)
        ++pairs;
    if (tabIndex(kRs485ToBus) >= 0 && tabIndex(kBusToRs485) >= 0)
        ++pairs;
    return pairs;
}

void MainPlatform::ipportTabWidgetChanged(float version, int prm1, unsigned int prm2)
{
    if (!servesType(FirmwareHandler::Ipport))
        return;

    const QString rs232ToBus = QStringLiteral("IPPortRS232ToSBUSDlg");
    const QString busToRs232 = QStringLiteral("IPPortSBUSToRS232Dlg");
    const QString rs485ToBus = QStringLiteral("IPPortRS485ToSBUSDlg");
    const QString busToRs485 = QStringLiteral("IPPortSBUSToRS485Dlg");

    if (deviceType == 1201) {
        // The RS232 port mode alone: 0 ASCII control and feedback,
        // 1 data transmission, 2 music control.
        if (prm1 <= 0)
            return;
        if (prm2 & 0x1) {
            removeIfPresent(kRs232ToBus);
            removeIfPresent(kBusToRs232);
            removeIfPresent(kRs485ToBus);
            removeIfPresent(kBusToRs485);
        } else if (prm2 & 0x2) {
            removeIfPresent(kRs232ToBus);
            removeIfPresent(kRs485ToBus);
            removeIfPresent(kBusToRs485);
            insertIfAbsent(kBusToRs232, busToRs232, 1);
        } else {
            insertIfAbsent(kRs232ToBus, rs232ToBus, 1);
            insertIfAbsent(kBusToRs232, busToRs232, 2);
            insertIfAbsent(kRs485ToBus, rs485ToBus, 3);
            insertIfAbsent(kBusToRs485, busToRs485, 4);
        }
        return;
    }

    int front = 0;      // tabs in front of the conversion tabs
    int modeKind = 0;   // the kind that carries the serial modes
    if (deviceType == 32856) {
        front = 2;
        modeKind = 1;
    } else if (deviceType == 32912 || deviceType == 32952) {
        front = 1;
        modeKind = 2;
    } else {
        return; // 33078 keeps its tabs
    }
    const bool modes = prm1 >= modeKind;

    // Serial modes: the conversion pairs in use.
    if (modes) {
        if (prm2 & kRs232Convert) {
            insertIfAbsent(kRs232ToBus, rs232ToBus, front);
            insertIfAbsent(kBusToRs232, busToRs232, front + 1);
        } else {
            removeIfPresent(kRs232ToBus);
            removeIfPresent(kBusToRs232);
        }
        if (prm2 & kRs485Convert) {
            const bool rs232Pair = tabIndex(kRs232ToBus) >= 0 && tabIndex(kBusToRs232) >= 0;
            const int p = rs232Pair ? front + 2 : front;
            insertIfAbsent(kRs485ToBus, rs485ToBus, p);
            insertIfAbsent(kBusToRs485, busToRs485, p + 1);
        } else {
            removeIfPresent(kRs485ToBus);
            removeIfPresent(kBusToRs485);
        }
    }
    // First position after the conversion tabs.
    const int b = front + 2 * completeConversionPairs();

    if (deviceType == 32952) {
        // No firmware condition: "Time" stays, "C-BUS" stays last.
        if (modes) {
            if (prm2 & kMeters) {
                insertIfAbsent(kWaterMeter, QStringLiteral("WaterMeterTemplate0"), b + 1);
                insertIfAbsent(kEnergyMeter, QStringLiteral("EnergyMeterTemplate1"), b + 2);
            } else {
                removeIfPresent(kWaterMeter);
                removeIfPresent(kEnergyMeter);
            }
        }
        return;
    }

    if (deviceType == 32912) {
        if (!meets(version, 1.02f)) {
            cutTo(b);
            return;
        }
        insertIfAbsent(kTime, QStringLiteral("TimeTemplate0"), b);
        if (modes) {
            if (prm2 & kMeters) {
                insertIfAbsent(kWaterMeter, QStringLiteral("WaterMeterTemplate0"), b + 1);
                insertIfAbsent(kEnergyMeter, QStringLiteral("EnergyMeterTemplate1"), b + 2);
            } else {
                removeIfPresent(kWaterMeter);
                removeIfPresent(kEnergyMeter);
            }
        }
        return;
    }

    // 32856, the IP-to-serial gateway.
    if (!meets(version, 1.25f)) {
        cutTo(b);
        return;
    }
    insertIfAbsent(kTime, QStringLiteral("TimeTemplate1"), b);
    if (!meets(version, 1.56f)) {
        cutTo(b + 1);
        return;
    }
    insertIfAbsent(kDeviceStatus, QStringLiteral("DeviceStatusTemplate0"), b + 1);
    if (!meets(version, 1.75f)) {
        cutTo(b + 2);
        return;
    }
    int n = b + 2;
    if (!modes) {
        // A firmware-only report leaves the meter and solar tabs as they are.
        if (tabIndex(kWaterMeter) >= 0)
            ++n;
        if (tabIndex(kEnergyMeter) >= 0)
            ++n;
        if (!meets(version, 2.12f))
            cutTo(n);
        return;
    }
    if (prm2 & kMeters) {
        insertIfAbsent(kWaterMeter, QStringLiteral("WaterMeterTemplate0"), b + 2);
        insertIfAbsent(kEnergyMeter, QStringLiteral("EnergyMeterTemplate1"), b + 3);
        n = b + 4;
    } else {
        removeIfPresent(kEnergyMeter);
        removeIfPresent(kWaterMeter);
        n = b + 2;
    }
    if (!meets(version, 2.12f)) {
        cutTo(n);
        return;
    }
    if (prm2 & kSolarSystem)
        insertIfAbsent(kSolar, QStringLiteral("SolarTemplate0"), n);
    else
        removeIfPresent(kSolar);
}
