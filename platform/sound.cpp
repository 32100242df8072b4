#include "sound.h"

#include <QAudioDevice>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace platform {

namespace {

class QtSound : public SoundBackend {
public:
    int device_count() override { return static_cast<int>(QMediaDevices::audioOutputs().size()); }

    void play_to_end(const QString& path) override {
        if (!QFileInfo(path).isFile()) return;
        QSoundEffect effect;
        QEventLoop loop;
        bool started = false;
        auto start = [&] {
            if (effect.status() == QSoundEffect::Ready && !started) {
                started = true;
                effect.play();
            }
            if (effect.status() == QSoundEffect::Error) loop.quit();
        };
        QObject::connect(&effect, &QSoundEffect::statusChanged, &loop, start);
        QObject::connect(&effect, &QSoundEffect::playingChanged, &loop, [&] {
            if (!effect.isPlaying()) loop.quit();
        });
        // A sound that never starts or never ends must not hold the program.
        QTimer::singleShot(15000, &loop, &QEventLoop::quit);
        effect.setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
        start();
        if (effect.status() == QSoundEffect::Error) return;
        // The user waits for the sound as he would for a blocking call, but
        // the windows keep painting.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
};

QtSound g_qt_sound;
SoundBackend* g_sound = nullptr;

}  // namespace

SoundBackend& sound() { return g_sound ? *g_sound : g_qt_sound; }
void set_sound_backend(SoundBackend* backend) { g_sound = backend; }

int sound_device_count() { return sound().device_count(); }
void play_wav_to_end(const QString& path) { sound().play_to_end(path); }

RecordingSound::RecordingSound(int devices) : devices_(devices), previous_(g_sound) { set_sound_backend(this); }
RecordingSound::~RecordingSound() { set_sound_backend(previous_); }

}  // namespace platform
