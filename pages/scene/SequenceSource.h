#pragma once

// Where a Sequence tab finds the sequences of an area and how far the
// scenes of a step reach: the policy that tells the relay/dimmer tab from
// the DMX one. Relay and dimmer modules and room control units keep two
// sequences per area and scenes up to twice their channels (24 at most);
// the DMX controller keeps a run of sequence numbers per area, each in use
// or free (0xF067), and 99 scenes.

#include <QCoreApplication>
#include <QList>
#include <QString>

class SequenceSource
{
public:
    virtual ~SequenceSource() = default;

    // GUI thread: the largest scene number a step may name.
    virtual int maxSceneNo(int deviceType) const = 0;
    // Worker: the sequence numbers of an area in use, ascending; false with
    // the message in `failure` when they could not be read.
    virtual bool sequenceNumbers(int subnet, int device, int area, QList<int> &numbers, QString &failure) const = 0;
};

// Relay and dimmer modules, room control units.
class ModuleSequenceSource : public SequenceSource
{
public:
    int maxSceneNo(int deviceType) const override;
    bool sequenceNumbers(int subnet, int device, int area, QList<int> &numbers, QString &failure) const override;
};

// The DMX controller: the area's sequence numbers in use (0xF067), scenes 1
// to 99 whatever the device type.
class DmxSequenceSource : public SequenceSource
{
    Q_DECLARE_TR_FUNCTIONS(DmxSequenceSource)
public:
    int maxSceneNo(int deviceType) const override;
    bool sequenceNumbers(int subnet, int device, int area, QList<int> &numbers, QString &failure) const override;
};
