#pragma once

// Firmware gates of the second-generation gateways' features: a gate is
// closed only on device type 0x80AF with a firmware version below its
// threshold (single-precision comparison; a version equal to the threshold
// passes), and open on every other type.

constexpr int kZigbeeGatewayType1 = 0x80AF;   // 32943
constexpr int kZigbeeGatewayType2 = 0x80B5;   // 32949

namespace ZigbeeGate {
constexpr float SceneSwitch = 1.02f;
constexpr float KEP = 1.02f;
constexpr float ListenOpenJoinWindow = 1.04f;
constexpr float PowerOnRestore = 1.05f;
constexpr float Environment = 1.06f;
constexpr float ListenOpenJoinWindowAsynchronously = 1.06f;
constexpr float CheckKEPDeviceAddressConflict = 1.06f;
constexpr float RemoveDeviceByRecordNO = 1.06f;
} // namespace ZigbeeGate

inline bool zigbeeGateOpen(int deviceType, float firmwareVersion, float threshold)
{
    return deviceType != kZigbeeGatewayType1 || !(firmwareVersion < threshold);
}
