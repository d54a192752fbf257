/*
 * Draws spike trains from a neuron's last run and turns them into a histogram, click sounds, a WAV
 * file and CSV text. record() keeps the settings and the run's parameters beside the trials, so
 * the other methods need no neuron and go on describing the run the spikes came from, even after
 * the neuron is computed again. It has to succeed once before they have spikes to work on.
 * Failures come back as sentences, returned or written through a refusal pointer.
 */
#include "web_recording.h"

#include "web_lab.h"
#include "web_messages.h"

#include "core/params/model_error.h"
#include "core/params/shortest_real.h"
#include "core/spikes/click_sound.h"

#include <exception>

namespace mirelto::web {

namespace {

const char* const Eol = "\r\n";

// Low byte first on any machine, as WAV wants it: 0x1234 is stored as 34 12.
void put16(std::vector<unsigned char>& b, std::uint16_t v)
{
    b.push_back(static_cast<unsigned char>(v & 0xff));
    b.push_back(static_cast<unsigned char>(v >> 8));
}

void put32(std::vector<unsigned char>& b, std::uint32_t v)
{
    put16(b, static_cast<std::uint16_t>(v & 0xffff));
    put16(b, static_cast<std::uint16_t>(v >> 16));
}

// The terminating zero is not written, since a chunk's name takes exactly four bytes.
void putText(std::vector<unsigned char>& b, const char* text)
{
    for (; *text; ++text)
        b.push_back(static_cast<unsigned char>(*text));
}

} // namespace

std::string WebRecording::record(const WebNeuron& neuron, int trials, const std::string& seed, double timeUnitMs,
                                 double refractoryMs)
{
    RecordingSettings s;
    if (!parseSeed(seed, &s.seed))
        return errorMessage(ModelError(ErrorCode::SeedRange));
    s.trials = trials;
    s.spikes.timeUnitMs = timeUnitMs;
    s.spikes.refractoryMs = refractoryMs;
    try {
        if (trials < SpikeLimits::MinTrials || trials > SpikeLimits::MaxTrials)
            throw ModelError(ErrorCode::TrialsRange,
                             {std::int64_t{SpikeLimits::MinTrials}, std::int64_t{SpikeLimits::MaxTrials}});
        // Drawn into a local, so an exception leaves the last recording in place.
        Recording r = recordComputed(neuron.model(), s);
        recording_ = std::move(r);
    } catch (const std::exception& e) {
        return errorText(e);
    }
    // Set only after the drawing succeeded, so settings and parameters always belong to the spikes
    // held.
    settings_ = s;
    params_ = neuron.model().P;
    // The old bins counted the previous spikes; histogram() has to be called again.
    histogram_ = {};
    return {};
}

std::vector<double> WebRecording::trial(int k) const
{
    // Tested before the subtraction, as k = 0 would turn into a huge unsigned index.
    if (k < 1 || k > trialCount())
        return {};
    return recording_.trials[std::size_t(k - 1)];
}

std::string WebRecording::histogram(int binWidth)
{
    try {
        if (binWidth < SpikeLimits::MinBinWidth || binWidth > SpikeLimits::MaxBinWidth)
            throw ModelError(ErrorCode::BinWidthRange,
                             {std::int64_t{SpikeLimits::MinBinWidth}, std::int64_t{SpikeLimits::MaxBinWidth}});
        // Assigned only when nothing threw, so a refused bin width keeps the last histogram.
        histogram_ = spikeHistogram(recording_.trials, recording_.rate.size(), recording_.timeScale, settings_.spikes,
                                    binWidth);
    } catch (const std::exception& e) {
        return errorText(e);
    }
    return {};
}

// The pointer must not be null, and it is written only on failure, so the caller passes in an
// empty string.
std::vector<std::int16_t> WebRecording::clicks(double slowDown, double volume, std::string* refusal) const
{
    try {
        return clickTrack(recording_.trials, recording_.trialMs, slowDown, volume);
    } catch (const std::exception& e) {
        *refusal = errorText(e);
        return {};
    }
}

std::vector<std::int16_t> WebRecording::listenClicks(std::uint64_t trial, double slowDown, std::string* refusal) const
{
    try {
        // Drawn afresh from the stored rate, settings and seed, without adding to the recording.
        const std::vector<std::vector<double>> one = {
            drawTrial(recording_.rate, recording_.timeScale, settings_.spikes, settings_.seed, trial)};
        return clickTrack(one, recording_.trialMs, slowDown);
    } catch (const std::exception& e) {
        *refusal = errorText(e);
        return {};
    }
}

std::vector<unsigned char> WebRecording::wav(double slowDown, double volume, std::string* refusal) const
{
    const std::vector<std::int16_t> samples = clicks(slowDown, volume, refusal);
    // Text already in refusal on entry would also end the call here.
    if (!refusal->empty())
        return {};
    // Two bytes a sample: 22050 samples make 44100 bytes, a RIFF size of 44136 and a file of
    // 44144.
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<unsigned char> b;
    b.reserve(44 + std::size_t(dataBytes));
    putText(b, "RIFF");
    // Counts what follows this field: 4 bytes of "WAVE", 24 of format chunk and 8 of data heading,
    // then the samples.
    put32(b, 36 + dataBytes);
    putText(b, "WAVEfmt ");
    put32(b, 16);
    put16(b, 1); // PCM
    put16(b, 1); // mono
    put32(b, SoundSampleRate);
    put32(b, SoundSampleRate * 2); // bytes per second
    put16(b, 2);                   // bytes per frame
    put16(b, 16);                  // bits per sample
    putText(b, "data");
    put32(b, dataBytes);
    for (const std::int16_t s : samples)
        put16(b, static_cast<std::uint16_t>(s));
    return b;
}

std::string WebRecording::spikesCsv(const std::string& stamp) const
{
    std::string out = resultsHeader(stamp, params_);
    out += std::string("# Seed=") + std::to_string(settings_.seed) + Eol;
    out += std::string("# Trials=") + std::to_string(settings_.trials) + Eol;
    out += "# TimeUnitMs=" + shortestRealText(settings_.spikes.timeUnitMs) + Eol;
    out += "# RefractoryMs=" + shortestRealText(settings_.spikes.refractoryMs) + Eol;
    out += std::string("trial,time_ms") + Eol;
    // Trials are numbered from 1, as in trial(). One without spikes gives no row, so only the
    // Trials line above tells how many were drawn.
    for (std::size_t k = 0; k < recording_.trials.size(); ++k)
        for (const double t : recording_.trials[k])
            out += std::to_string(k + 1) + ',' + shortestRealText(t) + Eol;
    return out;
}

} // namespace mirelto::web
