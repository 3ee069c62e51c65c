#include "SetFunctionDialogs.h"

#include <QtGlobal>

namespace {

using E = SetFunctionEntry;

const char *const kSensors13 = QT_TRANSLATE_NOOP("SetFunctionBase", "13 In 1 Sensors");

// The first rows of the members with a motion sensor: position 0 holds
// flag A, position 1 the motion sensor.
QVector<E> motionHead()
{
    return {{QT_TRANSLATE_NOOP("SetFunctionBase", "Motion Sensor"), 255, 1}, {QT_TRANSLATE_NOOP("SetFunctionBase", "Flag A"), 254, 0}, {QT_TRANSLATE_NOOP("SetFunctionBase", "LUX Meter"), 253, 2}};
}

// The flags and the time rows of the temperature and analog inputs.
QVector<E> inputTail()
{
    return {{QT_TRANSLATE_NOOP("SetFunctionBase", "Flag A"), 251, 4}, {QT_TRANSLATE_NOOP("SetFunctionBase", "Flag B"), 250, 5}, {QT_TRANSLATE_NOOP("SetFunctionBase", "Time Point"), 249, 6},
            {QT_TRANSLATE_NOOP("SetFunctionBase", "Week"), 248, 7},   {QT_TRANSLATE_NOOP("SetFunctionBase", "Time"), 247, 8},   {QT_TRANSLATE_NOOP("SetFunctionBase", "Date"), 246, 9}};
}

const SetFunctionTable &table0()
{
    const QVector<SetFunctionGate> inputs = {{0x8032, 0}, {0x803C, 0}, {0x8041, 0},
                                             {0x804B, 0}, {0x804E, 0}, {0x804F, 0}};
    const QVector<SetFunctionGate> relays = {{0x8032, 0}, {0x803B, 0}, {0x8041, 0}, {0x804B, 0}, {0x804F, 0}};
    static const SetFunctionTable t{
        "SetFunctionTemplate0", kSensors13, 400,
        {{QT_TRANSLATE_NOOP("SetFunctionBase", "Digital Input 4"), 254, 0, E::Never},
         {QT_TRANSLATE_NOOP("SetFunctionBase", "Digital Input 3"), 253, 1, E::Only, {{0x803C, 0}, {0x804E, 0}, {0x804F, 0}}},
         {QT_TRANSLATE_NOOP("SetFunctionBase", "Digital Input 2"), 252, 2, E::Only, inputs},
         {QT_TRANSLATE_NOOP("SetFunctionBase", "Digital Input 1"), 251, 3, E::Only, inputs},
         {QT_TRANSLATE_NOOP("SetFunctionBase", "Relay Status 3"), 250, 4, E::Only, {{0x803B, 0}, {0x804F, 0}}},
         {QT_TRANSLATE_NOOP("SetFunctionBase", "Relay Status 2"), 249, 5, E::Only, relays},
         {QT_TRANSLATE_NOOP("SetFunctionBase", "Relay Status 1"), 248, 6, E::Only, relays},
         {QT_TRANSLATE_NOOP("SetFunctionBase", "Flag B"), 247, 7},
         {QT_TRANSLATE_NOOP("SetFunctionBase", "Flag A"), 246, 8},
         {QT_TRANSLATE_NOOP("SetFunctionBase", "Time"), 245, 9},
         {QT_TRANSLATE_NOOP("SetFunctionBase", "Week"), 244, 10}}};
    return t;
}

const SetFunctionTable &table1()
{
    static const SetFunctionTable t{
        "SetFunctionTemplate1", kSensors13, 400,
        motionHead() + QVector<E>{{QT_TRANSLATE_NOOP("SetFunctionBase", "Digital Input 2"), 252, 4, E::Only, {{0x8038, 0}}},
                                  {QT_TRANSLATE_NOOP("SetFunctionBase", "Digital Input 1"), 251, 3, E::Only, {{0x8038, 0}}},
                                  {QT_TRANSLATE_NOOP("SetFunctionBase", "Flag B"), 250, 5},
                                  {QT_TRANSLATE_NOOP("SetFunctionBase", "Temperature"), 248, 7},
                                  {QT_TRANSLATE_NOOP("SetFunctionBase", "Time"), 244, 11},
                                  {QT_TRANSLATE_NOOP("SetFunctionBase", "Week"), 243, 12}}};
    return t;
}

const SetFunctionTable &table2()
{
    static const SetFunctionTable t{
        "SetFunctionTemplate2", kSensors13, 400,
        motionHead() + QVector<E>{{QT_TRANSLATE_NOOP("SetFunctionBase", "Flag B"), 250, 5},
                                  {QT_TRANSLATE_NOOP("SetFunctionBase", "Relay 1"), 249, 6, E::Only, {{0x8042, 0}}},
                                  {QT_TRANSLATE_NOOP("SetFunctionBase", "Relay 2"), 247, 8, E::Only, {{0x8042, 0}}},
                                  {QT_TRANSLATE_NOOP("SetFunctionBase", "Time"), 246, 9},
                                  {QT_TRANSLATE_NOOP("SetFunctionBase", "Date"), 245, 10}}};
    return t;
}

const SetFunctionTable &table3()
{
    const QVector<SetFunctionGate> zigbee = {{0x8134, 0}};
    static const SetFunctionTable t{
        "SetFunctionTemplate3", kSensors13, 450,
        motionHead() + QVector<E>{{QT_TRANSLATE_NOOP("SetFunctionBase", "Digital Input 2"), 252, 3, E::Except, zigbee},
                                  {QT_TRANSLATE_NOOP("SetFunctionBase", "Digital Input 1"), 251, 4, E::Except, zigbee},
                                  {QT_TRANSLATE_NOOP("SetFunctionBase", "Flag B"), 250, 5},
                                  {QT_TRANSLATE_NOOP("SetFunctionBase", "CO"), 249, 6},
                                  {QT_TRANSLATE_NOOP("SetFunctionBase", "Temperature"), 248, 7},
                                  {QT_TRANSLATE_NOOP("SetFunctionBase", "Humidity"), 247, 8},
                                  {QT_TRANSLATE_NOOP("SetFunctionBase", "Time"), 246, 9},
                                  {QT_TRANSLATE_NOOP("SetFunctionBase", "Date"), 245, 10},
                                  {QT_TRANSLATE_NOOP("SetFunctionBase", "Noise"), 244, 11},
                                  {QT_TRANSLATE_NOOP("SetFunctionBase", "ECO2"), 243, 12},
                                  {QT_TRANSLATE_NOOP("SetFunctionBase", "TVOC"), 242, 13},
                                  {QT_TRANSLATE_NOOP("SetFunctionBase", "Digital Input 3"), 241, 14, E::Except, zigbee}}};
    return t;
}

const SetFunctionTable &table4()
{
    static const SetFunctionTable t{
        "SetFunctionTemplate4", kSensors13, 400,
        motionHead() + QVector<E>{{QT_TRANSLATE_NOOP("SetFunctionBase", "Digital Input 2"), 252, 3}, {QT_TRANSLATE_NOOP("SetFunctionBase", "Digital Input 1"), 251, 4}, {QT_TRANSLATE_NOOP("SetFunctionBase", "Flag B"), 250, 5}}};
    return t;
}

const SetFunctionTable &table5()
{
    static const SetFunctionTable t{
        "SetFunctionTemplate5", kSensors13, 400,
        QVector<E>{{QT_TRANSLATE_NOOP("SetFunctionBase", "Temperature1"), 255, 0},
                   {QT_TRANSLATE_NOOP("SetFunctionBase", "Temperature2"), 254, 1},
                   {QT_TRANSLATE_NOOP("SetFunctionBase", "Temperature3"), 253, 2},
                   {QT_TRANSLATE_NOOP("SetFunctionBase", "Temperature4"), 252, 3}}
            + inputTail()};
    return t;
}

const SetFunctionTable &table6()
{
    static const SetFunctionTable t{
        "SetFunctionTemplate6", kSensors13, 400,
        QVector<E>{{QT_TRANSLATE_NOOP("SetFunctionBase", "Voltage1"), 255, 0, E::Always, {}, QT_TRANSLATE_NOOP("SetFunctionBase", "Current1")},
                   {QT_TRANSLATE_NOOP("SetFunctionBase", "Voltage2"), 254, 1, E::Always, {}, QT_TRANSLATE_NOOP("SetFunctionBase", "Current2")},
                   {QT_TRANSLATE_NOOP("SetFunctionBase", "Voltage3"), 253, 2, E::Always, {}, QT_TRANSLATE_NOOP("SetFunctionBase", "Current3")},
                   {QT_TRANSLATE_NOOP("SetFunctionBase", "Voltage4"), 252, 3, E::Always, {}, QT_TRANSLATE_NOOP("SetFunctionBase", "Current4")}}
            + inputTail()};
    return t;
}

const SetFunctionTable &table7()
{
    const QVector<SetFunctionGate> inputs = {{0x80B0, 1.15f}, {0x812F, 1.16f}, {0x80BA, 1.17f}};
    static const SetFunctionTable t{
        "SetFunctionTemplate7", QT_TRANSLATE_NOOP("SetFunctionBase", "10 In 1 Sensors"), 450,
        motionHead() + QVector<E>{{QT_TRANSLATE_NOOP("SetFunctionBase", "Digital Input 2"), 252, 4, E::Only, inputs},
                                  {QT_TRANSLATE_NOOP("SetFunctionBase", "Digital Input 1"), 251, 3, E::Only, inputs},
                                  {QT_TRANSLATE_NOOP("SetFunctionBase", "Flag B"), 250, 5},
                                  {QT_TRANSLATE_NOOP("SetFunctionBase", "Direction"), 249, 6},
                                  {QT_TRANSLATE_NOOP("SetFunctionBase", "Temperature"), 248, 7},
                                  {QT_TRANSLATE_NOOP("SetFunctionBase", "Humidity"), 247, 8},
                                  {QT_TRANSLATE_NOOP("SetFunctionBase", "Time"), 246, 9},
                                  {QT_TRANSLATE_NOOP("SetFunctionBase", "Date"), 245, 10},
                                  {QT_TRANSLATE_NOOP("SetFunctionBase", "Noise"), 244, 11},
                                  {QT_TRANSLATE_NOOP("SetFunctionBase", "Occupancy"), 243, 12},
                                  {QT_TRANSLATE_NOOP("SetFunctionBase", "TVOC"), 242, 13},
                                  {QT_TRANSLATE_NOOP("SetFunctionBase", "Amplitude"), 241, 14}},
        {255, 254, 253, 250, 248, 246, 245, 243, 251, 252, 249, 247, 244, 242, 241}};
    return t;
}

const SetFunctionTable &table8()
{
    static const SetFunctionTable t{
        "SetFunctionTemplate8", kSensors13, 400,
        QVector<E>{{QT_TRANSLATE_NOOP("SetFunctionBase", "Temperature1"), 255, 0},
                   {QT_TRANSLATE_NOOP("SetFunctionBase", "Temperature2"), 254, 1},
                   {QT_TRANSLATE_NOOP("SetFunctionBase", "Temperature3"), 253, 2},
                   {QT_TRANSLATE_NOOP("SetFunctionBase", "Temperature4"), 252, 3}}
            + inputTail() + QVector<E>{{QT_TRANSLATE_NOOP("SetFunctionBase", "Temperature5"), 245, 10}, {QT_TRANSLATE_NOOP("SetFunctionBase", "Temperature6"), 244, 11}}};
    return t;
}

const SetFunctionTable &table9()
{
    static const SetFunctionTable t{"SetFunctionTemplate9", kSensors13, 400,
                                    {{QT_TRANSLATE_NOOP("SetFunctionBase", "Digital Input 4"), 254, 0},
                                     {QT_TRANSLATE_NOOP("SetFunctionBase", "Digital Input 3"), 253, 1},
                                     {QT_TRANSLATE_NOOP("SetFunctionBase", "Digital Input 2"), 252, 2},
                                     {QT_TRANSLATE_NOOP("SetFunctionBase", "Digital Input 1"), 251, 3},
                                     {QT_TRANSLATE_NOOP("SetFunctionBase", "Flag B"), 247, 7},
                                     {QT_TRANSLATE_NOOP("SetFunctionBase", "Flag A"), 246, 8},
                                     {QT_TRANSLATE_NOOP("SetFunctionBase", "Time"), 245, 9},
                                     {QT_TRANSLATE_NOOP("SetFunctionBase", "Week"), 244, 10},
                                     {QT_TRANSLATE_NOOP("SetFunctionBase", "Digital Input 5"), 243, 11},
                                     {QT_TRANSLATE_NOOP("SetFunctionBase", "Digital Input 6"), 242, 12}}};
    return t;
}

const SetFunctionTable &table10()
{
    static const SetFunctionTable t{
        "SetFunctionTemplate10", kSensors13, 450,
        motionHead() + QVector<E>{{QT_TRANSLATE_NOOP("SetFunctionBase", "Digital Input 2"), 252, 3},
                                  {QT_TRANSLATE_NOOP("SetFunctionBase", "Digital Input 1"), 251, 4},
                                  {QT_TRANSLATE_NOOP("SetFunctionBase", "Flag B"), 250, 5},
                                  {QT_TRANSLATE_NOOP("SetFunctionBase", "Temperature"), 248, 7},
                                  {QT_TRANSLATE_NOOP("SetFunctionBase", "Humidity"), 247, 8},
                                  {QT_TRANSLATE_NOOP("SetFunctionBase", "Time"), 246, 9},
                                  {QT_TRANSLATE_NOOP("SetFunctionBase", "Date"), 245, 10},
                                  {QT_TRANSLATE_NOOP("SetFunctionBase", "Gas 1"), 244, 11},
                                  {QT_TRANSLATE_NOOP("SetFunctionBase", "Gas 2"), 243, 12},
                                  {QT_TRANSLATE_NOOP("SetFunctionBase", "Digital Input 3"), 241, 14}}};
    return t;
}

template<typename Dialog>
std::unique_ptr<SetFunctionBase> make(QWidget *parent)
{
    return std::make_unique<Dialog>(parent);
}

struct Opener {
    const char *className;
    std::unique_ptr<SetFunctionBase> (*create)(QWidget *);
};

const Opener kOpeners[] = {
    {"SetFunctionTemplate0", &make<SetFunctionTemplate0>},   {"SetFunctionTemplate1", &make<SetFunctionTemplate1>},
    {"SetFunctionTemplate2", &make<SetFunctionTemplate2>},   {"SetFunctionTemplate3", &make<SetFunctionTemplate3>},
    {"SetFunctionTemplate4", &make<SetFunctionTemplate4>},   {"SetFunctionTemplate5", &make<SetFunctionTemplate5>},
    {"SetFunctionTemplate6", &make<SetFunctionTemplate6>},   {"SetFunctionTemplate7", &make<SetFunctionTemplate7>},
    {"SetFunctionTemplate8", &make<SetFunctionTemplate8>},   {"SetFunctionTemplate9", &make<SetFunctionTemplate9>},
    {"SetFunctionTemplate10", &make<SetFunctionTemplate10>},
};

} // namespace

SetFunctionTemplate0::SetFunctionTemplate0(QWidget *parent) : SetFunctionBase(table0(), parent) {}
SetFunctionTemplate1::SetFunctionTemplate1(QWidget *parent) : SetFunctionBase(table1(), parent) {}
SetFunctionTemplate2::SetFunctionTemplate2(QWidget *parent) : SetFunctionBase(table2(), parent) {}
SetFunctionTemplate3::SetFunctionTemplate3(QWidget *parent) : SetFunctionBase(table3(), parent) {}
SetFunctionTemplate4::SetFunctionTemplate4(QWidget *parent) : SetFunctionBase(table4(), parent) {}
SetFunctionTemplate5::SetFunctionTemplate5(QWidget *parent) : SetFunctionBase(table5(), parent) {}
SetFunctionTemplate6::SetFunctionTemplate6(QWidget *parent) : SetFunctionBase(table6(), parent) {}
SetFunctionTemplate7::SetFunctionTemplate7(QWidget *parent) : SetFunctionBase(table7(), parent) {}
SetFunctionTemplate8::SetFunctionTemplate8(QWidget *parent) : SetFunctionBase(table8(), parent) {}
SetFunctionTemplate9::SetFunctionTemplate9(QWidget *parent) : SetFunctionBase(table9(), parent) {}
SetFunctionTemplate10::SetFunctionTemplate10(QWidget *parent) : SetFunctionBase(table10(), parent) {}

QString SetFunctionTemplate6::captionOf(const SetFunctionEntry &entry) const
{
    return currentInput && entry.altCaption ? SetFunctionBase::tr(entry.altCaption) : SetFunctionBase::captionOf(entry);
}

std::unique_ptr<SetFunctionBase> createSetFunctionDialog(const char *className, QWidget *parent)
{
    if (!className)
        return nullptr;
    for (const Opener &o : kOpeners)
        if (qstrcmp(o.className, className) == 0)
            return o.create(parent);
    return nullptr;
}
