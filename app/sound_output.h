// The game's one sound channel on Qt Multimedia's default audio output.
#pragma once

#include <QAudioFormat>
#include <QBuffer>
#include <QByteArray>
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

class QtSoundOutput : public corvallo::SoundOutput {
public:
    QtSoundOutput();
    ~QtSoundOutput() override;

    void play(int cue, std::span<const std::uint8_t> wavImage) override;
    void stop() override;

private:
    std::unique_ptr<QAudioSink> sink_;
    QByteArray pcm_;  // our own copy: the game's buffer may be replaced while this plays
    QBuffer buffer_;
};

}  // namespace corvallo::desktop
