#pragma once
// What the main window keeps about its own pages beside the model: which page is shown,
// which of its pictures are out of date, and whether a PSTH run is under way.
#include <cstdint>

namespace mirelto {

struct WindowState {
    std::int32_t ActivePageNumber = 1; // 1 field, 2 stimulus, 3 PSTH, 4 experiment
    bool ReceptiveFieldOutdated = true;
    bool StimulusOutdated = true;
    bool PSTHOutdated = true;
    bool PSTHDisplayEnabled = true; // false while the experiment's steps compute PSTHs
    bool PSTHInProgress = false;    // field and stimulus runs then leave the PSTH results
    // The series is an experiment step's, whose radius and offsets the editors no longer
    // show, while the picture and table are of the run before: neither is the shown
    // parameters' PSTH until a run draws again.
    bool PSTHOfExperimentStep = false;
};

} // namespace mirelto
