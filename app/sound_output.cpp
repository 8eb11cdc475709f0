#include "app/sound_output.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QCoreApplication>
#include <QEvent>
#include <QMediaDevices>
#include <QTimer>
#include <cstring>

namespace corvallo::desktop {
namespace {

constexpr std::size_t kHeaderBytes = 44;
// How long a cue waits for a first frame that does not come before the output opens anyway.
constexpr int kNoPaintWaitMs = 250;

std::uint32_t le32(const std::uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }
std::uint16_t le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
bool tagIs(const std::uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

}  // namespace

std::optional<WavImage> readWav(std::span<const std::uint8_t> image)
{
    if (image.size() < kHeaderBytes) return std::nullopt;
    const std::uint8_t* h = image.data();
    if (!tagIs(h, "RIFF") || !tagIs(h + 8, "WAVE") || !tagIs(h + 12, "fmt ") || !tagIs(h + 36, "data"))
        return std::nullopt;
    const int encoding = le16(h + 20), channels = le16(h + 22), bits = le16(h + 34);
    const int rate = static_cast<int>(le32(h + 24));
    if (encoding != 1 || channels < 1 || channels > 2 || rate <= 0) return std::nullopt;

    QAudioFormat format;
    format.setSampleRate(rate);
    format.setChannelCount(channels);
    if (bits == 8)
        format.setSampleFormat(QAudioFormat::UInt8);
    else if (bits == 16)
        format.setSampleFormat(QAudioFormat::Int16);
    else
        return std::nullopt;

    // A data size that overruns the image is trusted only as far as the image goes.
    const std::size_t size = std::min<std::size_t>(le32(h + 40), image.size() - kHeaderBytes);
    return WavImage{format, image.subspan(kHeaderBytes, size)};
}

QtSoundOutput::QtSoundOutput()
{
    // The first paint of any window is the sign; an application that paints nothing opens the
    // output at its first cue after a short while all the same.
    if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
}

QtSoundOutput::~QtSoundOutput() { stop(); }

bool QtSoundOutput::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Paint && !painted_) {
        // After this paint has gone to the screen: the next pass of the event loop.
        painted_ = true;
        QTimer::singleShot(0, this, &QtSoundOutput::openOutput);
    }
    return false;
}

void QtSoundOutput::openOutput()
{
    if (open_) return;
    open_ = true;
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
    // Connects to the sound server once, here, rather than at the first cue.
    QMediaDevices::defaultAudioOutput();
    if (pending_) start();
}

void QtSoundOutput::play(int, std::span<const std::uint8_t> wavImage)
{
    stop();
    const std::optional<WavImage> wav = readWav(wavImage);
    if (!wav) return;
    format_ = wav->format;
    pcm_ = QByteArray(reinterpret_cast<const char*>(wav->pcm.data()), static_cast<qsizetype>(wav->pcm.size()));
    pending_ = true;
    if (open_) {
        start();
    } else if (!fallbackQueued_) {
        fallbackQueued_ = true;
        QTimer::singleShot(kNoPaintWaitMs, this, &QtSoundOutput::openOutput);
    }
}

void QtSoundOutput::start()
{
    pending_ = false;
    // A fresh sink for every cue: restarting one sink over and over falls silent after a few
    // starts on PulseAudio, which would lose most of the deal's 25 ticks.
    sink_.reset();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(format_)) return;
    sink_ = std::make_unique<QAudioSink>(device, format_);
    buffer_.setData(pcm_);
    buffer_.open(QIODevice::ReadOnly);
    sink_->start(&buffer_);
    // A device that refuses the stream is silence; the next cue tries afresh with a new sink.
    if (sink_->error() != QAudio::NoError) {
        sink_->stop();
        sink_.reset();
        buffer_.close();
    }
}

void QtSoundOutput::stop()
{
    pending_ = false;
    if (sink_ && sink_->state() != QAudio::StoppedState) sink_->stop();
    if (buffer_.isOpen()) buffer_.close();
}

}  // namespace corvallo::desktop
