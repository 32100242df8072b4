#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Sound output, behind a seam so that tests can give the machine a device
// (or none) and see what was played.
class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    virtual int device_count() = 0;
    // Plays a WAV file to its end; a file that cannot be played is silent.
    virtual void play_to_end(const QString& path) = 0;
};

SoundBackend& sound();
void set_sound_backend(SoundBackend* backend);  // nullptr: the real devices

int sound_device_count();
void play_wav_to_end(const QString& path);

// For tests: a device count of their choosing and a list of what was played.
class RecordingSound : public SoundBackend {
public:
    explicit RecordingSound(int devices);
    ~RecordingSound() override;
    int device_count() override { return devices_; }
    void play_to_end(const QString& path) override { played.push_back(path); }
    QStringList played;

private:
    int devices_;
    SoundBackend* previous_;
};

}  // namespace platform
