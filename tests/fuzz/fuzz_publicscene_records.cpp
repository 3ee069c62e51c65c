// Public-scene replies of relay modules and room control units: the channel
// kinds and the slot data of each kind, then the writes made from them.
#include "FuzzInput.h"
#include "pages/scene/records/PublicSceneRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    const uint8_t pick = in.byte();
    const uint8_t slot = in.byte();
    const QByteArray rest = in.rest();
    QVector<PublicScene::Channel> channels;
    QVector<PublicScene::Record> records;
    if (pick & 1) {
        PublicScene::decodeKinds(rest, channels);
    } else {
        // Kinds 16 to 21: the four with slot data and one on each side.
        const int kind = 16 + (pick >> 1) % 6;
        PublicScene::decodeSlots(rest, kind, records);
        for (const PublicScene::Record &record : records)
            channels.append(PublicScene::Channel{record.channel, quint8(kind)});
    }
    for (const PublicScene::Record &record : records) {
        PublicScene::valueText(record, slot);
        PublicScene::bit(record.action, slot);
    }
    PublicScene::readRequests(channels);
    PublicScene::writeRequests(channels, records);
    return 0;
}
