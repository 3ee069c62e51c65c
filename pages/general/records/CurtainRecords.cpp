#include "CurtainRecords.h"

namespace CurtainRecords {

QByteArray testData(TestAction action)
{
    quint8 code = 0;
    quint8 last = 0;
    switch (action) {
    case TestAction::Open:
        code = 1;
        last = 1;
        break;
    case TestAction::Stop:
        code = 0;
        last = 2;
        break;
    case TestAction::Close:
        code = 2;
        last = 3;
        break;
    }
    QByteArray data(5, '\0');
    data[0] = 1;
    data[1] = char(code);
    data[4] = char(last);
    return data;
}

int typeCode(int deviceType, int comboIndex)
{
    if (deviceType == RollerBlindType)
        return TypeRollerBlind;
    return comboIndex == 1 ? TypeFeedback : TypeSwitch;
}

int comboIndexOf(int storedCode)
{
    return storedCode == TypeFeedback ? 1 : 0;
}

bool typeRowVisible(int deviceType)
{
    return deviceType != RollerBlindType;
}

} // namespace CurtainRecords
