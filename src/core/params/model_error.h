#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace mirelto {

// Every distinct way a computation can refuse to go on. The core names the failure and
// hands over what a sentence needs; the sentence itself is written by the layer that
// shows it, in the user's language (io/text/messages.h).
#define MIRELTO_ERROR_CODES(X)\
    X(CoordinateNotFinite)\
    X(TextNotANumber)                   /* text */\
    X(TextNotAnInteger)                 /* text */\
    X(ValueNotValid)                    /* text */\
    X(ArraysDamaged)\
    X(FieldInputDistanceNotFinite)\
    X(FieldInputSpeedNotFinite)\
    X(FieldInputPeriodNotFinite)\
    X(FieldInputDecayNotFinite)\
    X(FieldOverflow)\
    X(SpeedOrPeriodZero)\
    X(SpeedPeriodProductTooSmall)\
    X(GratingBarsTooNarrow)\
    X(SpotNotFinite)\
    X(StimulusMissing)\
    X(StimulusSizeNotFinite)\
    X(StimulusOffsetsNotFinite)\
    X(FieldPictureMissing)\
    X(GratingNeedsSize)\
    X(GratingSizeTooLarge)\
    X(RotationNotFinite)\
    X(DelayMapNotFinite)\
    X(PsthOverflow)\
    X(TimeScaleNotPositive)\
    X(MaximalDelayNotFinite)\
    X(PsthSpanTooLong)\
    X(SpontaneousNotFinite)\
    X(PsthTooManyPoints)                /* most points */\
    X(FirstFieldPointOutside)\
    X(DelayOrderOutside)\
    X(WindowOutsidePsth)                /* begin, end, point count */\
    X(WindowEmpty)                      /* begin */\
    X(WindowReversed)                   /* end, begin */\
    X(PsthLengthDamaged)\
    X(WindowAverageOverflow)\
    X(MeasurementWindowRange)           /* from, to (ms, real) */\
    X(MeasurementWindowNoPoint)         /* from, to, the PSTH's end (ms, real) */\
    X(CellWindowNoPoint)                /* the window's name */\
    X(PsthNotFinite)\
    X(ExperimentSeriesNotFinite)\
    X(FieldRadiusNotFiniteForChart)\
    X(ExperimentNeedsKind)\
    X(MapSpotRadiusRange)               /* lowest, highest (real) */\
    X(MapSpacingRange)                  /* lowest, highest */\
    X(MapFieldRadiusNotFinite)\
    X(MapSpacingTooFine)                /* spacing, most points, half-side, lowest, highest */\
    X(TrialsRange)                      /* lowest, highest */\
    X(TrialsRangeOrExact)               /* highest */\
    X(SpikeTimeScaleNotPositive)\
    X(TimeUnitRange)\
    X(RefractoryRange)\
    X(SeedRange)\
    X(TooManySpikes)\
    X(BinWidthRange)                    /* lowest, highest */\
    X(SpikeWindowPastPsth)\
    X(SpikeWindowNoTime)\
    X(SoundTrialNotPositive)\
    X(SlowDownRange)\
    X(VolumeRange)\
    X(SoundTooLong)\
    X(PixelsPerDegreeRange)             /* lowest, highest (real) */\
    X(AngleRange)                       /* lowest, highest (real) */\
    X(TuningPointsRange)                /* lowest, highest */\
    X(TuningKindMissing)\
    X(SweepNotFinite)                   /* label, lowest, highest, unit */\
    X(SpatialFrequencyTooHigh)          /* value, pixels per degree, lowest, highest */\
    X(SweepBarsTooNarrow)               /* label, lowest, highest, unit */\
    X(SweepOutsideRange)                /* label, value, lowest, highest, unit */\
    X(SweepFromNotBelowTo)              /* label, from, to */\
    X(SweepLogNeedsPositive)            /* label */\
    X(RegisteredKindMissing)\
    X(KindNamesNotPlain)\
    X(KindTextMissing)                  /* batch name */\
    X(KindSummaryKeyNotPlain)           /* batch name */\
    X(KindNameTaken)                    /* batch name */\
    X(KindUnknown)                      /* batch name */\
    X(KeptNoPoints)\
    X(KeptTooManyPoints)                /* most points */\
    X(KeptValueNotPlottable)\
    X(KeptNotAscending)\
    X(KeptRadiiNotConsecutive)\
    X(KeptXNotPositive)                 /* the x values in the plural */\
    X(KeptStandardErrorsMismatch)\
    X(KeptStandardErrorNotPlottable)\
    X(KeptRadiiBeyondExperiment)        /* largest radius */\
    X(KeptRunNotPlottable)\
    X(ParameterOutsideRange)            /* key (=value when shown), lowest, highest, scale */\
    X(ParameterOutsidePsth)             /* key, value, highest */\
    X(ParameterNotWhole)                /* key */\
    X(ParameterFileRefused)             /* path, reason */\
    X(TimeValueNotFinite)               /* value's name */\
    X(TimeValueOutsideRange)            /* value's name, value, lowest, highest (real) */\
    X(TimeTooManyPoints)                /* duration, step (real), most points */\
    X(TimeStepUndersamples)             /* step, frequency, largest step (real) */\
    X(TimeNoWholeCycle)                 /* shortest duration (ms) */\
    X(TimeNotPeriodic)\
    X(TimeResponseOverflow)\
    X(TimeFormUnknown)                  /* form */\
    X(TimePartNotKeyValue)              /* part */\
    X(TimeChoiceUnknown)                /* key, value, choices */\
    X(TimeKeyUnknown)                   /* form, key */\
    X(TimeTextNotANumber)               /* key, text */\
    X(TuningStimulusNotVaried)          /* vary label, form */\
    X(TuningNeedsRepeatingStimulus)     /* vary label */\
    X(TuningNeedsStillStimulus)         /* vary label */\
    X(FitTooFewPoints)                  /* parameters, points (whole) */\
    X(FitTooFewFiringPoints)            /* parameters, silent points, points left (whole) */\
    X(FitDataNotFinite)\
    X(FitStandardErrorInvalid)          /* x of the point */\
    X(FitFlatCurve)\
    X(FitPixelsPerDegree)               /* value */\
    X(FitNotConverged)\
    X(FitKindNotFitted)                 /* kind's batch name */\
    X(FitStimulusInTime)                /* kind's batch name, form */\
    X(NoiseValueOutsideRange)           /* value's name, value, lowest, highest (real) */\
    X(NoiseValueNotWhole)               /* value's name, text, lowest, highest (whole) */\
    X(NoiseTooManyValues)               /* frames, blocks, most values (whole) */\
    X(NoiseNoFieldPoint)\
    X(NoiseNoSpikes)\
    X(NoiseStopped)

enum class ErrorCode {
#define MIRELTO_ERROR_ENUM(name) name,
    MIRELTO_ERROR_CODES(MIRELTO_ERROR_ENUM)
#undef MIRELTO_ERROR_ENUM
};

inline constexpr int ErrorCodeCount = 0
#define MIRELTO_ERROR_COUNT(name) +1
    MIRELTO_ERROR_CODES(MIRELTO_ERROR_COUNT)
#undef MIRELTO_ERROR_COUNT
    ;

// The code's own name ("TrialsRange"): stable, for logs and for what().
const char* errorCodeName(ErrorCode code);

// An argument of a failure: a whole number, a real number (written by the layer above in
// the program's number form) or a text (a key, a typed value, an English source text the
// layer above translates).
using ErrorArgument = std::variant<std::int64_t, double, std::string>;

// Raised by any computation that cannot go on (a zero divisor, an overflow, a value
// that is not a number). The window catches it at the outermost handler, shows the
// message and carries on; the computation that threw leaves its outputs as they were
// unless its own header says otherwise.
class ModelError : public std::runtime_error {
public:
    explicit ModelError(ErrorCode code, std::vector<ErrorArgument> arguments = {})
        : std::runtime_error(errorCodeName(code)), code_(code), arguments_(std::move(arguments))
    {
    }
    ErrorCode code() const noexcept { return code_; }
    const std::vector<ErrorArgument>& arguments() const noexcept { return arguments_; }

private:
    ErrorCode code_;
    std::vector<ErrorArgument> arguments_;
};

} // namespace mirelto
