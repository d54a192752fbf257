#pragma once
// The rig's audio monitor: plays one trial's clicks after another until stopped, each
// trial asked for when the previous one has been handed to the sound card, so that what
// is heard is always fresh spikes and playback starts at once.
#include <QIODevice>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QAudioSink;

namespace mirelto {

// An endless stream of 16-bit samples, made one trial at a time by `next`.
class ClickStream : public QIODevice {
    Q_OBJECT
public:
    using NextTrial = std::function<std::vector<std::int16_t>()>;
    explicit ClickStream(NextTrial next, QObject* parent = nullptr);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    // How many trials have been asked for so far.
    std::uint64_t trialsMade() const { return made_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    NextTrial next_;
    std::vector<std::int16_t> samples_;
    std::size_t position_ = 0;
    std::uint64_t made_ = 0;
};

class ClickPlayer : public QObject {
    Q_OBJECT
public:
    explicit ClickPlayer(QObject* parent = nullptr);
    ~ClickPlayer() override;

    // Why nothing can be played on this machine; empty when a sound output is there.
    static QString unavailableReason();

    // Starts playing the trials `next` makes (44.1 kHz, 16-bit mono); a running playback
    // is replaced. Returns false with the reason when the output cannot be opened.
    bool start(ClickStream::NextTrial next, QString* error = nullptr);
    void stop();
    bool isPlaying() const;
    // 0 to 1; kept for the next playback too.
    void setVolume(double volume);
    double volume() const { return volume_; }

signals:
    // The output stopped by itself (the device went away, for instance).
    void stoppedByItself(const QString& reason);

private:
    std::unique_ptr<QAudioSink> sink_;
    ClickStream* stream_ = nullptr;
    double volume_ = 0.8;
    bool stopping_ = false;
};

} // namespace mirelto
