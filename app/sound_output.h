// The game's one sound channel on Qt Multimedia's default audio output.
#pragma once

#include <QAudioFormat>
#include <QBuffer>
#include <QByteArray>
#include <QObject>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "shell/platform.h"

class QAudioSink;

namespace corvallo::desktop {

// The format and PCM data of a cue's WAV image: the canonical 44-byte header of uncompressed
// PCM, 8-bit unsigned or 16-bit signed. Nothing for anything else.
struct WavImage {
    QAudioFormat format;
    std::span<const std::uint8_t> pcm;
};
std::optional<WavImage> readWav(std::span<const std::uint8_t> image);

// The audio output is opened only once the first frame of the game is on the screen: opening
// it costs a connection to the sound server and its set-up, which the title screen's first
// frame need not wait for. A cue asked for before then (the title's) starts as soon as it is
// open, a few milliseconds later; a later cue or a stop replaces it as they would a playing one.
class QtSoundOutput : public QObject, public corvallo::SoundOutput {
public:
    QtSoundOutput();
    ~QtSoundOutput() override;

    void play(int cue, std::span<const std::uint8_t> wavImage) override;
    void stop() override;

    // Whether the audio output is open (the first frame has been shown).
    bool open() const { return open_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openOutput();
    void start();

    bool open_ = false;
    bool painted_ = false;         // the first paint has been seen
    bool fallbackQueued_ = false;
    bool pending_ = false;  // a cue waits for the output to open
    std::unique_ptr<QAudioSink> sink_;
    QAudioFormat format_;
    QByteArray pcm_;  // our own copy: the game's buffer may be replaced while this plays
    QBuffer buffer_;
};

}  // namespace corvallo::desktop
