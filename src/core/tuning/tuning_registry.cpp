/*
 * Keeps the process-wide list of tuning kinds and finds them by batch name. The list is built with
 * its built-in kinds on first use; registerTuningVariable appends to it once a kind has passed the
 * checks on its names, texts and uniqueness. Lookups scan the list in order and hand out pointers
 * or references to objects the list owns, and no kind is taken out again while the program runs.
 */
#include "core/tuning/tuning_registry.h"

#include "core/params/model_error.h"
#include "core/tuning/builtin_kinds.h"

#include <cstring>

namespace mirelto {

namespace {

// `kinds` matches `owned` index for index, as plain pointers that callers can walk without
// touching ownership. The objects sit on the heap, so growing either vector leaves references
// already handed out valid.
struct Registry {
    std::vector<std::unique_ptr<const TuningVariable>> owned;
    std::vector<const TuningVariable*> kinds;

    void add(std::unique_ptr<const TuningVariable> kind)
    {
        kinds.push_back(kind.get());
        owned.push_back(std::move(kind));
    }
};

Registry& registry()
{
    // Initialised once, on the first call. The make functions run inside that initialisation, so
    // none may call back into the registry. The size kind must stay first, as
    // defaultTuningVariable() returns the front.
    static Registry r = [] {
        Registry made;
        made.add(tuning::makeSizeKind());
        made.add(tuning::makeSpatialFrequencyKind());
        made.add(tuning::makePositionKind());
        made.add(tuning::makeOrientationKind());
        made.add(tuning::makeTemporalFrequencyKind());
        made.add(tuning::makeSpatialPhaseKind());
        made.add(tuning::makeContrastKind());
        made.add(tuning::makeAnnulusKind());
        return made;
    }();
    return r;
}

// Names that the command line (KIND:FROM:TO...), the CSV's comment lines and its header
// can carry as they are: lower-case letters and digits, words joined by `joiner`.
bool plainName(const char* name, char joiner)
{
    if (!name || !*name)
        return false;
    for (const char* c = name; *c; ++c)
        if (!((*c >= 'a' && *c <= 'z') || (*c >= '0' && *c <= '9') || *c == joiner))
            return false;
    return true;
}

} // namespace

const TuningVariable& defaultTuningVariable() { return *registry().kinds.front(); }

const std::vector<const TuningVariable*>& tuningVariables() { return registry().kinds; }

const TuningVariable& registerTuningVariable(std::unique_ptr<const TuningVariable> kind)
{
    if (!kind)
        throw ModelError(ErrorCode::RegisteredKindMissing);
    // This check comes before those that put the batch name in their error: building a std::string
    // from a null name is undefined.
    if (!plainName(kind->batchName(), '-') || !plainName(kind->csvColumn(), '_'))
        throw ModelError(ErrorCode::KindNamesNotPlain);
    // Every window, the help and the refusals show these; a missing one could not be shown.
    if (!kind->axisTitle() || !kind->caption() || !kind->varyLabel() || !kind->unit() || !kind->helpText())
        throw ModelError(ErrorCode::KindTextMissing, {std::string(kind->batchName())});
    for (const TuningSummaryKey& k : kind->summaryKeys())
        if (!plainName(k.key, '_') || !k.title)
            throw ModelError(ErrorCode::KindSummaryKeyNotPlain, {std::string(kind->batchName())});
    if (findTuningVariable(kind->batchName()))
        throw ModelError(ErrorCode::KindNameTaken, {std::string(kind->batchName())});
    // Taken before the move, which leaves `kind` null.
    const TuningVariable& added = *kind;
    registry().add(std::move(kind));
    return added;
}

const TuningVariable* findTuningVariable(std::string_view batchName)
{
    for (const TuningVariable* v : registry().kinds)
        if (batchName == v->batchName())
            return v;
    return nullptr;
}

const TuningVariable& tuningVariable(std::string_view batchName)
{
    if (const TuningVariable* v = findTuningVariable(batchName))
        return *v;
    throw ModelError(ErrorCode::KindUnknown, {std::string(batchName)});
}

} // namespace mirelto
