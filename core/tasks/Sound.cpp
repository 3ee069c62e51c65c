#include "core/tasks/Sound.h"

#include <QAudioDeviceInfo>
#include <QSound>

namespace {

SoundOutput *g_output = nullptr;

class SystemSoundOutput : public SoundOutput
{
public:
    void play(const QString &resource) override
    {
        if (!Sound::systemHasOutput())
            return;
        QSound::play(resource);
    }
};

} // namespace

void Sound::play(const QString &resource)
{
    if (g_output) {
        g_output->play(resource);
        return;
    }
    static SystemSoundOutput system;
    system.play(resource);
}

void Sound::setOutput(SoundOutput *output)
{
    g_output = output;
}

bool Sound::systemHasOutput()
{
    return !QAudioDeviceInfo::availableDevices(QAudio::AudioOutput).isEmpty();
}
