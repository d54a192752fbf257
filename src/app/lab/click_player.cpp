/*
 * Turns trials of click samples into endless sound on the default output. ClickPlayer gives a
 * ClickStream to the audio sink, which pulls bytes from it; the stream asks for another trial when
 * the last one is used up. Each start begins with a stop, so there is at most one sink and one
 * stream at a time.
 */
#include "app/lab/click_player.h"

#include "core/spikes/click_sound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <algorithm>
#include <cstring>
#include <limits>

namespace mirelto {

namespace {

QAudioFormat clickFormat()
{
    QAudioFormat f;
    f.setSampleRate(SoundSampleRate);
    f.setChannelCount(1);
    f.setSampleFormat(QAudioFormat::Int16);
    return f;
}

// About 40 ms of sound queued ahead: short enough that "Listen" is heard at once and
// "Stop" silences it at once, long enough not to stutter.
constexpr qsizetype BufferBytes = SoundSampleRate * 2 / 25;

} // namespace

ClickStream::ClickStream(NextTrial next, QObject* parent) : QIODevice(parent), next_(std::move(next)) {}

qint64 ClickStream::bytesAvailable() const
{
    // Endless: there is always another trial.
    return std::numeric_limits<qint32>::max() + QIODevice::bytesAvailable();
}

qint64 ClickStream::readData(char* data, qint64 maxSize)
{
    qint64 written = 0;
    // Clears the lowest bit, so a request for 7 bytes is served with 6 and no sample is split
    // between two reads.
    const qint64 wanted = maxSize & ~qint64(1); // whole samples
    while (written < wanted) {
        if (position_ >= samples_.size()) {
            samples_ = next_ ? next_() : std::vector<std::int16_t>();
            position_ = 0;
            ++made_;
            if (samples_.empty()) { // a trial of no length: fill with silence rather than spin
                std::memset(data + written, 0, static_cast<std::size_t>(wanted - written));
                return wanted;
            }
        }
        // Copies what is left of the trial or what still fits, whichever is less. With 100 samples
        // left and 300 bytes wanted, 100 are copied and the next trial supplies the other 50.
        const auto count = std::min<std::size_t>(samples_.size() - position_, static_cast<std::size_t>((wanted - written) / 2));
        std::memcpy(data + written, samples_.data() + position_, count * 2);
        position_ += count;
        written += static_cast<qint64>(count * 2);
    }
    return written;
}

ClickPlayer::ClickPlayer(QObject* parent) : QObject(parent) {}

ClickPlayer::~ClickPlayer() { stop(); }

QString ClickPlayer::unavailableReason()
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return ClickPlayer::tr("No sound output was found on this computer.");
    if (!device.isFormatSupported(clickFormat()))
        return ClickPlayer::tr("The sound output cannot play 16-bit mono sound at 44.1 kHz.");
    return {};
}

bool ClickPlayer::start(ClickStream::NextTrial next, QString* error)
{
    stop();
    const QString why = unavailableReason();
    if (!why.isEmpty()) {
        if (error)
            *error = why;
        return false;
    }
    sink_ = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), clickFormat());
    sink_->setBufferSize(BufferBytes);
    sink_->setVolume(volume_);
    stream_ = new ClickStream(std::move(next), this);
    // Unbuffered: QIODevice would otherwise read ahead 16 KiB, a fifth of a second of sound
    // made before it is needed.
    stream_->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    connect(sink_.get(), &QAudioSink::stateChanged, this, [this](QAudio::State state) {
        // Reports a stop caused by an error, but not one made by stop(), which raises stopping_
        // first.
        if (state == QAudio::StoppedState && !stopping_ && sink_ && sink_->error() != QAudio::NoError) {
            const QString reason = ClickPlayer::tr("The sound output stopped (error %1).").arg(int(sink_->error()));
            // Queued because stop() destroys the sink, and the sink is still in the middle of
            // sending this signal.
            QMetaObject::invokeMethod(this, [this, reason] {
                stop();
                emit stoppedByItself(reason);
            }, Qt::QueuedConnection);
        }
    });
    sink_->start(stream_);
    // start() returns nothing, so a failure to open shows only in the sink's error.
    if (sink_->error() != QAudio::NoError) {
        if (error)
            *error = ClickPlayer::tr("The sound output could not be opened.");
        stop();
        return false;
    }
    return true;
}

void ClickPlayer::stop()
{
    stopping_ = true;
    if (sink_) {
        // The sink goes before the stream, since it reads from the stream as long as it runs.
        sink_->stop();
        sink_.reset();
    }
    if (stream_) {
        stream_->deleteLater();
        stream_ = nullptr;
    }
    stopping_ = false;
}

// Counts only a sink that is being fed; an idle or suspended one gives false.
bool ClickPlayer::isPlaying() const { return sink_ && sink_->state() == QAudio::ActiveState; }

void ClickPlayer::setVolume(double volume)
{
    // Kept even without a sink; start() hands it to the next one.
    volume_ = std::clamp(volume, 0.0, 1.0);
    if (sink_)
        sink_->setVolume(volume_);
}

} // namespace mirelto
