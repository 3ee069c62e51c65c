#pragma once

#include <QString>

// Where the tool's short sounds go. The system output plays a compiled-in
// sound when the machine has an audio output device and stays silent
// otherwise; tests install an output of their own to see which sound was
// asked for.
class SoundOutput
{
public:
    virtual ~SoundOutput() = default;
    // resource: a resource path such as ":/myFiles/audio/success.wav".
    virtual void play(const QString &resource) = 0;
};

namespace Sound {

// Plays the sound on the current output, without waiting for it.
// GUI thread only.
void play(const QString &resource);

// Replaces the output (not owned); nullptr puts the system output back.
void setOutput(SoundOutput *output);

// True when the system has at least one audio output device.
bool systemHasOutput();

} // namespace Sound
