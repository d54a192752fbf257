#pragma once
// The page's recording: spike trains drawn from the neuron's last PSTH as the desktop's
// recording window and the batch runner draw them (the same seed gives the same spikes),
// their raster's rows, the spike PSTH, the clicks they make and the files the desktop
// writes of them.
#include "web_neuron.h"

#include "core/spikes/recording.h"
#include "core/spikes/spike_train.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mirelto::web {

class WebRecording {
public:
    // Draws `trials` trials from the neuron's last run; the seed as decimal text (every
    // seed up to 2^63 - 1, which a page's numbers cannot all hold). Empty or the refusal,
    // and the last recording kept then.
    std::string record(const WebNeuron& neuron, int trials, const std::string& seed, double timeUnitMs,
                       double refractoryMs);

    int trialCount() const { return static_cast<int>(recording_.trials.size()); }
    // Spike times in ms of trial k (from 1); empty outside the trials.
    std::vector<double> trial(int k) const;
    double trialMs() const { return recording_.trialMs; }
    double signalOnMs() const { return recording_.signalOnMs; }
    std::string seedText() const { return std::to_string(settings_.seed); }

    // Bins of binWidth PSTH points: empty or the refusal.
    std::string histogram(int binWidth);
    const SpikeHistogram& lastHistogram() const { return histogram_; }

    // The trials back to back as 16-bit samples at SoundSampleRate (core/spikes/click_sound.h);
    // empty with `refusal` set when the sound cannot be made.
    std::vector<std::int16_t> clicks(double slowDown, double volume, std::string* refusal) const;
    // What Listen plays, as the desktop plays it: trial `trial` (the ones after the shown
    // trials, fresh spikes of the same seed) alone, slowed down, at full volume.
    std::vector<std::int16_t> listenClicks(std::uint64_t trial, double slowDown, std::string* refusal) const;
    // The clicks as the batch runner's --sound writes them: a 16-bit mono WAV file.
    std::vector<unsigned char> wav(double slowDown, double volume, std::string* refusal) const;
    // mirelto-batch --spikes: the parameters, the recording's settings, one row a spike.
    std::string spikesCsv(const std::string& stamp) const;

private:
    ModelParameters params_; // of the run the spikes were drawn from
    RecordingSettings settings_;
    Recording recording_;
    SpikeHistogram histogram_;
};

} // namespace mirelto::web
