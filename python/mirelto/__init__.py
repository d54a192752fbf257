"""Mirelto's model of one visual neuron, for notebooks and clusters.

The receptive field, the stimulus, the PSTH and the variable-radius experiment as numpy
arrays, computed by the same C++ library as the program and ``mirelto-batch``: every
array equals, bit for bit, what the window shows and the batch runner writes.

    >>> import mirelto
    >>> n = mirelto.Neuron(ExponentialDecay=0.08)
    >>> e = n.experiment()
    >>> e.radius[:3], e.average[:3]                    # doctest: +SKIP

Parameters go by the names ``mirelto-batch --help`` lists (``Parameter1`` is the
signal's speed, ``Parameter2`` its period). Wrong values raise ``ValueError`` or
``TypeError`` naming the parameter. The model computes with the interpreter lock
released, so neurons of different threads compute at the same time, and ``sweep`` runs
a sweep here or as tasks on a Dask cluster.
"""

from __future__ import annotations

import concurrent.futures
import dataclasses
import inspect
import itertools
import math
import numbers
import os
import typing
from collections import abc
from dataclasses import dataclass
from typing import Any, Literal, Optional, TypedDict, TypeVar, Union, cast, overload

import numpy as np
import numpy.typing as npt

from . import _core
from . import stimuli

#: A long call's progress callback: progress(done, total), its result ignored.
_Progress = Optional[abc.Callable[[int, int], object]]

__all__ = [
    "defaults",
    "load",
    "parameter_names",
    "Neuron",
    "Field",
    "Stimulus",
    "PSTH",
    "Response",
    "ReverseCorrelation",
    "Nonlinearity",
    "stimuli",
    "Experiment",
    "Tuning",
    "FieldMap",
    "sweep",
    "SWEEP_RESULTS",
    "TUNING_KINDS",
    "TuningKind",
    "SweepResult",
    "SizeSummary",
    "SpatialFrequencySummary",
    "PositionSummary",
    "OrientationSummary",
    "TemporalFrequencySummary",
    "SpatialPhaseSummary",
    "ContrastSummary",
    "AnnulusSummary",
    "TuningSummary",
    "AnyTuning",
    "Window",
    "Measure",
]

# The names are unions of one-name Literals rather than one Literal of several: the same
# type to mypy, and a Union at run time too, as the stub checker expects of a union.

#: The kinds of tuning curve, by the names ``mirelto-batch --tuning`` takes. The names are
#: the registry's (``TUNING_KINDS``); a kind registered there is named here too, for the
#: type checker, and the tests hold the two together.
TuningKind = Union[Literal["size"], Literal["spatial-frequency"], Literal["position"], Literal["orientation"],
                   Literal["temporal-frequency"], Literal["spatial-phase"], Literal["contrast"], Literal["annulus"]]

# The tuning kinds by the names ``Neuron.tuning``, ``mirelto-batch --tuning`` and the
# tuning CSV use, in the tuning window's order.
TUNING_KINDS: tuple[TuningKind, ...] = tuple(cast("list[TuningKind]", _core.tuning_kinds()))


def _quoted_kinds() -> str:
    quoted = [f'"{k}"' for k in TUNING_KINDS]
    return ", ".join(quoted[:-1]) + " or " + quoted[-1] if len(quoted) > 1 else "".join(quoted)


#: What a tuning curve or a map averages: ``"steady"`` (from the field's maximal delay, when
#: every point's signal has arrived, to the switch-off), ``"on"`` (the whole signal-ON
#: period), ``"psth"`` (the PSTH page's PSTHBegin to PSTHEnd) or ``(from_ms, to_ms)``.
Window = Union[Literal["steady"], Literal["on"], Literal["psth"], tuple[float, float]]

#: What a tuning curve or a map measures without spikes: ``"rate"``, the signed linear
#: response, or ``"firing-rate"``, max(rate, 0), what the spikes fire at.
Measure = Union[Literal["rate"], Literal["firing-rate"]]


def _window(window: Window) -> tuple[str, float, float]:
    if isinstance(window, str):
        name: str = window
        if name == "custom":
            raise ValueError('window "custom" is written as (from_ms, to_ms)')
        return name, 0.0, 0.0
    if isinstance(window, (tuple, list)) and len(window) == 2:
        ends = []
        for end in window:
            if isinstance(end, bool) or not isinstance(end, (int, float, np.integer, np.floating)):
                raise TypeError(f"window's ends must be numbers, not {type(end).__name__}")
            ends.append(float(end))
        return "custom", ends[0], ends[1]
    raise TypeError(f'window must be "steady", "on", "psth" or (from_ms, to_ms), not {window!r}')


def _measure(measure: Measure) -> str:
    if not isinstance(measure, str):
        raise TypeError(f"measure must be a str, not {type(measure).__name__}")
    return measure


#: What ``sweep`` can compute.
SweepResult = Union[Literal["field"], Literal["stimulus"], Literal["psth"], Literal["experiment"], Literal["tuning"],
                    Literal["map"]]


class SizeSummary(TypedDict):
    """The size-tuning summary of the experiment and of a "size" tuning curve (None where undefined)."""

    optimal_radius: Optional[float]
    peak_average_spike_frequency: Optional[float]
    final_average_spike_frequency: Optional[float]
    trough_radius: Optional[float]
    trough_average_spike_frequency: Optional[float]
    suppression_index: Optional[float]


class SpatialFrequencySummary(TypedDict):
    """The summary of a "spatial-frequency" tuning curve (None where undefined)."""

    preferred_spatial_frequency_cpd: Optional[float]
    peak_response: Optional[float]
    l50_cpd: Optional[float]
    h50_cpd: Optional[float]
    bandwidth_octaves: Optional[float]
    low_frequency_attenuation: Optional[float]


class PositionSummary(TypedDict):
    """The summary of a "position" tuning curve (None where undefined)."""

    peak_position_px: Optional[float]
    centre_width_px: Optional[float]
    surround_minimum_response: Optional[float]
    surround_minimum_position_px: Optional[float]


class OrientationSummary(TypedDict):
    """The summary of an "orientation" tuning curve (None where undefined)."""

    preferred_orientation_deg: Optional[float]
    orientation_selectivity_index: Optional[float]


class TemporalFrequencySummary(TypedDict):
    """The summary of a "temporal-frequency" tuning curve, on F1 (None where undefined)."""

    preferred_temporal_frequency_hz: Optional[float]
    peak_f1: Optional[float]
    high_cutoff_hz: Optional[float]


class SpatialPhaseSummary(TypedDict):
    """The summary of a "spatial-phase" tuning curve, on F1 (None where undefined):
    null_f1_ratio is 0 for a cell that sums linearly."""

    null_phase_deg: Optional[float]
    null_f1_ratio: Optional[float]


class ContrastSummary(TypedDict):
    """The summary of a "contrast" tuning curve: R at both ends and (R high + R low) /
    (|R high| + |R low|), 0 for a curve that is odd about 0 (None where undefined)."""

    darkest_response: Optional[float]
    brightest_response: Optional[float]
    asymmetry_index: Optional[float]


class AnnulusSummary(TypedDict):
    """The summary of an "annulus" tuning curve: R of the widest annulus and the strongest R
    with its inner radius, the surround's once the centre is left out (None where undefined)."""

    widest_response: Optional[float]
    strongest_response: Optional[float]
    strongest_inner_radius_px: Optional[float]


TuningSummary = Union[SizeSummary, SpatialFrequencySummary, PositionSummary, OrientationSummary,
                      TemporalFrequencySummary, SpatialPhaseSummary, ContrastSummary, AnnulusSummary]
_S = TypeVar("_S", SizeSummary, SpatialFrequencySummary, PositionSummary, OrientationSummary,
             TemporalFrequencySummary, SpatialPhaseSummary, ContrastSummary, AnnulusSummary)

#: A parameter's value: the whole-numbered ones are ints.
Value = Union[float, int]
Parameters = dict[str, Value]


def parameter_names() -> list[str]:
    """The names of the parameters, in the order ``mirelto-batch --help`` lists them."""
    return _core.parameter_names()


def defaults() -> Parameters:
    """A new dict of every parameter at its default value."""
    return _core.defaults()


def load(path: str | os.PathLike[str]) -> Parameters:
    """The parameters of a neuron parameter file or a settings file, as a new dict.

    The file is read and corrected as ``mirelto-batch`` reads it. Raises ``OSError``
    naming the file when it is missing or cannot be read (a folder, a FIFO, a device),
    ``ValueError`` naming the file when it is no parameter file (empty, a picture, a
    program: none of the file's sections) and naming the file and the key when it holds a
    value outside the key's range.
    """
    return _core.load(os.fsdecode(os.fspath(path)))


def _shape(a: npt.NDArray[Any]) -> str:
    return f"<{a.dtype} {' x '.join(map(str, a.shape))}>"


class _Result:
    """Results print their numbers and the shapes of their arrays, not the arrays."""

    def __repr__(self) -> str:
        parts = []
        for name, declared in getattr(self, "__dataclass_fields__").items():
            if not declared.repr:
                continue
            value = getattr(self, name)
            parts.append(f"{name}={_shape(value) if isinstance(value, np.ndarray) else repr(value)}")
        return f"{type(self).__name__}({', '.join(parts)})"


@dataclass(repr=False, eq=False)
class Field(_Result):
    """The receptive field.

    picture: 500 x 500 x 3 uint8, RGB, row = y (green ON, red OFF, black outside, blue ring).
    delay: 500 x 500 float64, row = y: the time a point's signal needs to reach the soma.
    response: 500 x 500 float64, row = y: the signed weight of each point.
    radius: the radius of the field in pixels.
    maximal_delay: the delay from the field's edge to the soma.
    """

    picture: npt.NDArray[np.uint8]
    delay: npt.NDArray[np.float64]
    response: npt.NDArray[np.float64]
    radius: float
    maximal_delay: float


@dataclass(repr=False, eq=False)
class Stimulus(_Result):
    """The stimulus laid over the field.

    picture: 500 x 500 x 3 uint8, RGB, row = y (lit points brightened).
    lit: 500 x 500 bool, row = y: the points the stimulus lights.
    """

    picture: npt.NDArray[np.uint8]
    lit: npt.NDArray[np.bool_]


@dataclass(repr=False, eq=False)
class PSTH(_Result):
    """The peri-stimulus time histogram.

    time: 1024 float64, point j at j x TimeScale.
    rate: 1024 float64, the spike frequency of each point.
    signal_on_duration: when the stimulus is switched off.
    turn_off_point: the last PSTH point of the signal-ON period.
    covered: whether the stimulus lights a point of the field (else the rate is flat).
    """

    time: npt.NDArray[np.float64]
    rate: npt.NDArray[np.float64]
    signal_on_duration: float
    turn_off_point: int
    covered: bool


@dataclass(repr=False, eq=False)
class Response(_Result):
    """The response over time to a stimulus of ``mirelto.stimuli``.

    time_ms: float64, sample j at j x the step.
    rate: float64, the spike frequency at each sample (not clipped at 0).
    transient_end_ms: the onset plus the field's maximal delay; every point is under way after it.
    stimulus_end_ms: the onset plus the stimulus's duration.
    frequency_hz: the stimulus's temporal frequency; 0 when it does not repeat.
    """

    time_ms: npt.NDArray[np.float64]
    rate: npt.NDArray[np.float64]
    transient_end_ms: float
    stimulus_end_ms: float
    frequency_hz: float
    _harmonics: Optional[dict[str, float]] = dataclasses.field(default=None)
    _harmonics_error: Optional[str] = dataclasses.field(default=None)

    def harmonics(self) -> dict[str, float]:
        """F0 (the mean), F1 and F2 (amplitude, and phase in degrees) and F1/F0 over the whole
        cycles of the steady state; ``ValueError`` for a stimulus that does not repeat or a
        response too short to hold a whole cycle after its transient."""
        if self._harmonics is None:
            raise ValueError(self._harmonics_error or "The response has no harmonics.")
        return dict(self._harmonics)


class Nonlinearity(TypedDict):
    """The static nonlinearity: the frames binned by the STA's linear prediction."""

    prediction: npt.NDArray[np.float64]  # each bin's mean prediction
    spike_rate: npt.NDArray[np.float64]  # spikes per second in its frames, per trial
    model_rate: npt.NDArray[np.float64]  # the mean rectified rate the spikes were drawn from
    frames: npt.NDArray[np.float64]      # how many frames fell in it


@dataclass(repr=False, eq=False)
class ReverseCorrelation(_Result):
    """White noise, the spikes it evokes and their spike-triggered average.

    lags_ms: float64, lag l x the frame duration, l = 0 .. lags.
    sta: float64 ``[lag, row, column]``: the mean over all spikes of each block's contrast
        ``lag`` frames before the frame the spike falls in (frames before the first: 0).
    kernel: float64, the same shape: the model's true kernel, the mean over the samples of a
        frame of the summed weights of the block's points that see the frame ``lag`` before
        (their delays decide which); summed over all lags it is ``block_sum``.
    block_sum: float64 ``[row, column]``: the field's weights summed over each block.
    x, y: float64, the blocks' centre offsets in pixels (x right, y up; rows from the top).
    correlation: Pearson's r of ``sta`` and ``kernel`` over every lag and block;
        spatial_correlation: of ``sta`` summed over lags with ``block_sum`` (None when either
        does not vary).
    growth_minutes, growth_correlation: the spatial correlation as the recording grew.
    spikes: a float64 array of spike times (ms) per trial.
    nonlinearity: the rate against the STA's linear prediction (see ``Nonlinearity``).
    frames: the frames shown; step_ms: the rate's sampling step.
    """

    lags_ms: npt.NDArray[np.float64]
    sta: npt.NDArray[np.float64]
    kernel: npt.NDArray[np.float64]
    block_sum: npt.NDArray[np.float64]
    x: npt.NDArray[np.float64]
    y: npt.NDArray[np.float64]
    correlation: Optional[float]
    spatial_correlation: Optional[float]
    growth_minutes: npt.NDArray[np.float64]
    growth_correlation: npt.NDArray[np.float64]
    spikes: list[npt.NDArray[np.float64]]
    nonlinearity: Nonlinearity
    frames: int
    step_ms: float


@dataclass(repr=False, eq=False)
class Experiment(_Result):
    """The variable-radius experiment: a centred stimulus grown one pixel a step.

    radius: float64, the stimulus radii measured.
    average: float64, the average spike frequency over the averaging window at each.
    summary: the size-tuning summary by the keys of the experiment CSV
        (optimal_radius, peak_average_spike_frequency, final_average_spike_frequency,
        trough_radius, trough_average_spike_frequency, suppression_index); None where
        it is undefined.
    field_radius: the radius of the receptive field.
    """

    radius: npt.NDArray[np.float64]
    average: npt.NDArray[np.float64]
    summary: SizeSummary = dataclasses.field(default_factory=lambda: cast(SizeSummary, {}))
    field_radius: float = 0.0


@dataclass(repr=False, eq=False)
class Tuning(_Result, typing.Generic[_S]):
    """A tuning curve: one stimulus and one PSTH per point, measured over the averaging window.

    kind: KINDS.
    x: float64, the varied value (radius in pixels, cycles per degree, pixels along the
        line, degrees).
    response: float64, the average spike frequency at each point (the mean over the trials
        with spikes).
    standard_error: float64 with spikes (NaN where one trial gives none), else None.
    summary: the kind's summary by the keys of the tuning CSV; responses in it are
        R = response - SpontaneousActivity (size keeps the experiment's six values),
        taken on the response of the centre's sign; None where undefined.
    window: "steady", "on", "psth" or "custom"; window_ms its ends in ms (None for a
        mystery cell's steady and signal-ON windows, which would tell its maximal delay).
    measure: "rate", "firing-rate" or "spikes".
    centre: "ON" or "OFF", the sign of R for a centred spot of radius 3 pixels over the
        same window (None when that R is 0).
    field_response, pattern_response: for spatial frequency and orientation, R with the
        whole field lit and each point's R - field_response / 2, which the summary takes.
    x_px, y_px: for position, the whole-pixel offsets the spot was put at.
    stimulus: the stimulus in time the curve varied (``mirelto.stimuli`` text), or None.
    f0, f2: float64 for a curve measured by harmonics (a stimulus in time that repeats),
        whose ``response`` is then F1 and whose summary takes F1 as it is, whatever the
        centre's sign; else None.
    """

    kind: TuningKind
    x: npt.NDArray[np.float64]
    response: npt.NDArray[np.float64]
    standard_error: Optional[npt.NDArray[np.float64]] = None
    summary: _S = dataclasses.field(default_factory=lambda: cast(_S, {}))
    window: str = "steady"
    window_ms: Optional[tuple[float, float]] = None
    measure: str = "rate"
    centre: Optional[str] = None
    field_response: Optional[float] = None
    pattern_response: Optional[npt.NDArray[np.float64]] = None
    x_px: Optional[npt.NDArray[np.float64]] = None
    y_px: Optional[npt.NDArray[np.float64]] = None
    stimulus: Optional[str] = None
    f0: Optional[npt.NDArray[np.float64]] = None
    f2: Optional[npt.NDArray[np.float64]] = None
    _fit: Optional[dict[str, Any]] = dataclasses.field(default=None, repr=False)
    _fit_error: Optional[str] = dataclasses.field(default=None, repr=False)

    def fit(self) -> dict[str, Any]:
        """The difference-of-Gaussians fit of the curve (size, spatial frequency, position),
        as ``mirelto-batch --fit`` writes it, by the same keys without their ``fit_``:
        ``model``; for each of kc, rc_px, rc_deg, ks, rs_px, rs_deg (and x0_px, x0_deg for
        a position) the value, its standard error ``<key>_se`` and its 95 % interval
        ``<key>_ci95`` as (low, high) on Student's t with ``dof`` = points - parameters
        degrees of freedom; ``r2``, ``weighted`` (by 1 / SE^2 with spikes),
        ``silent_points`` (points at which no trial fired, left out of the fit), the
        correlations ``corr_<a>_<b>`` and ``identifiable`` (False when the interval of a
        gain or a radius is wider than the value: the curve cannot pin it down). The fit
        is taken on R of the centre's sign (the pattern's response for spatial frequency).
        ``ValueError`` with the reason when the curve has no fit (too few points, flat,
        NaN standard errors, no convergence, the orientation and the kinds measured in
        time, a curve on a stimulus in time)."""
        if self._fit is None:
            raise ValueError(self._fit_error or "The curve has no fit.")
        return dict(self._fit)


#: A tuning curve of any kind; its ``kind`` tells which summary it has.
AnyTuning = Union[Tuning[SizeSummary], Tuning[SpatialFrequencySummary], Tuning[PositionSummary],
                  Tuning[OrientationSummary], Tuning[TemporalFrequencySummary], Tuning[SpatialPhaseSummary],
                  Tuning[ContrastSummary], Tuning[AnnulusSummary]]


# The kinds are the registry's, named once.
Tuning.__doc__ = (Tuning.__doc__ or "").replace("KINDS", _quoted_kinds())


@dataclass(repr=False, eq=False)
class FieldMap(_Result):
    """A map of the receptive field from flashed spots on a square grid around it.

    x, y: float64, the spot's offsets from the field's centre in pixels (y upward), row by
        row from the top row.
    response: float64, R = response - SpontaneousActivity at each point.
    standard_error: float64 with spikes, else None.
    field_response: float64, the field's own response weight at each point's centre pixel.
    correlation: Pearson's correlation of response and field_response (None when either
        does not vary).
    columns, rows: the grid's size.
    window, window_ms, measure: as for Tuning.
    """

    x: npt.NDArray[np.float64]
    y: npt.NDArray[np.float64]
    response: npt.NDArray[np.float64]
    standard_error: Optional[npt.NDArray[np.float64]]
    field_response: npt.NDArray[np.float64]
    correlation: Optional[float]
    columns: int
    rows: int
    window: str = "steady"
    window_ms: Optional[tuple[float, float]] = None
    measure: str = "rate"
    _fit: Optional[dict[str, Any]] = dataclasses.field(default=None, repr=False)
    _fit_error: Optional[str] = dataclasses.field(default=None, repr=False)

    def fit(self) -> dict[str, Any]:
        """The difference-of-Gaussians fit of the map in two dimensions, as for
        ``Tuning.fit`` with the centre's position x0_px, x0_deg, y0_px, y0_deg beside the
        gains and radii (degrees at ``Neuron.map``'s ``pixels_per_degree``); the centre's
        sign is that of the map's own centred spot. ``ValueError`` with the reason when
        the map has no fit."""
        if self._fit is None:
            raise ValueError(self._fit_error or "The map has no fit.")
        return dict(self._fit)


class Neuron:
    """One neuron: its parameters, and the computations on them.

    ``Neuron(params=None, **overrides)``: the defaults, then ``params`` (a dict such as
    ``defaults()`` or ``load()`` give), then the keyword overrides. Every value is checked
    as ``mirelto-batch --set`` checks it: ``ValueError`` naming the key and its range for
    an unknown key, a value out of range, NaN or infinity; ``TypeError`` naming the key for
    a text, a list or anything else that is no number. The averaging window (``PSTHBegin``,
    ``PSTHEnd``) of ``params`` is moved into the PSTH as the window's sliders move it;
    given as an override it must lie within the PSTH, or the computation raises
    ``ValueError``. So does any failure only the computation finds (``Parameter1=0``),
    with the model's message.

    A neuron computes on one thread at a time; use one neuron per thread to compute in
    parallel. Neurons pickle (by their parameters).
    """

    def __init__(self, params: Optional[abc.Mapping[str, Any]] = None, **overrides: Any) -> None:
        self._model = _core.Model(params, overrides)

    @property
    def params(self) -> Parameters:
        """A new dict of the neuron's parameters."""
        return self._model.parameters

    def __repr__(self) -> str:
        changed = {k: v for k, v in self.params.items() if v != _DEFAULTS[k]}
        return f"Neuron({', '.join(f'{k}={v!r}' for k, v in changed.items())})"

    def __reduce__(self) -> tuple[abc.Callable[[Parameters, Parameters], Neuron], tuple[Parameters, Parameters]]:
        params = self.params
        typed: Parameters = {}
        for key, flag in (("PSTHBegin", self._model.begin_typed), ("PSTHEnd", self._model.end_typed)):
            if flag:
                typed[key] = params.pop(key)
        return (_rebuild, (params, typed))

    def field(self) -> Field:
        """The receptive field: picture, delay and response maps, radius, maximal delay."""
        return Field(**self._model.field(_painter()))

    def stimulus(self) -> Stimulus:
        """The stimulus over the field: picture and the map of lit points."""
        return Stimulus(**self._model.stimulus(_painter()))

    def psth(self) -> PSTH:
        """The PSTH: time and rate (1024 points each), signal-ON duration, turn-off point."""
        return PSTH(**self._model.psth())

    def response(self, stimulus: "stimuli.TimeStimulus", duration_ms: Optional[float] = None,
                 step_ms: Optional[float] = None, pixels_per_degree: float = 100, time_unit_ms: float = 1) -> Response:
        """The response over time to ``stimulus`` (``mirelto.stimuli``), the same numbers as
        ``mirelto-batch run --stimulus FORM --response FILE``. ``duration_ms`` up to 60000
        (None: until the response is back at rest); ``step_ms`` None: the PSTH's time scale.
        ``ValueError`` naming the value and its range for anything out of range."""
        if not isinstance(stimulus, stimuli.TimeStimulus):
            raise TypeError(f"stimulus must come from mirelto.stimuli, not {type(stimulus).__name__}")
        numbers = {"duration_ms": duration_ms, "step_ms": step_ms, "pixels_per_degree": pixels_per_degree,
                   "time_unit_ms": time_unit_ms}
        for key, value in numbers.items():
            if value is not None and (isinstance(value, bool) or not isinstance(value, (int, float))):
                raise TypeError(f"{key} must be a number, not {type(value).__name__}")
        d = self._model.response(stimulus.spec, None if duration_ms is None else float(duration_ms),
                                 None if step_ms is None else float(step_ms), float(pixels_per_degree),
                                 float(time_unit_ms))
        return Response(time_ms=d["time_ms"], rate=d["rate"], transient_end_ms=d["transient_end_ms"],
                        stimulus_end_ms=d["stimulus_end_ms"], frequency_hz=d["frequency_hz"],
                        _harmonics=d.get("harmonics"), _harmonics_error=d.get("harmonics_error"))

    def reverse_correlation(self, noise: "stimuli.WhiteNoise", duration_ms: float, lags: int = 2, trials: int = 1,
                            seed: int = 1, time_unit_ms: float = 1, refractory_ms: float = 0) -> ReverseCorrelation:
        """White noise (``mirelto.stimuli.noise``) shown for ``duration_ms`` (one frame to an
        hour), spikes drawn from the response (``trials`` of the same noise with ``seed``) and
        their STA at lags 0 .. ``lags`` frames beside the true kernel; the same numbers as
        ``mirelto-batch run --stimulus NOISE --sta FILE``. Ctrl-C stops it.
        ``ValueError`` naming the value and its range for anything out of range, or for a
        recording in which no spike fell."""
        if not isinstance(noise, stimuli.WhiteNoise):
            raise TypeError(f"noise must come from mirelto.stimuli.noise, not {type(noise).__name__}")
        numbers = {"duration_ms": duration_ms, "time_unit_ms": time_unit_ms, "refractory_ms": refractory_ms}
        for key, value in numbers.items():
            if isinstance(value, bool) or not isinstance(value, (int, float)):
                raise TypeError(f"{key} must be a number, not {type(value).__name__}")
        d = self._model.reverse_correlation(noise.spec, float(duration_ms), lags, trials, seed, float(time_unit_ms),
                                            float(refractory_ms))
        return ReverseCorrelation(**d)

    def experiment(self) -> Experiment:
        """The variable-radius experiment: radius, average and the size-tuning summary."""
        return Experiment(**self._model.experiment())

    def spikes(self, trials: int, seed: int, time_unit_ms: float = 1, refractory_ms: float = 0, *,
               stimulus: Optional["stimuli.TimeStimulus"] = None, duration_ms: Optional[float] = None,
               step_ms: Optional[float] = None, pixels_per_degree: float = 100) -> list[npt.NDArray[np.float64]]:
        """Spike trains drawn from the PSTH: a list of ``trials`` float64 arrays of spike
        times in milliseconds from the stimulus onset, one per trial.

        The same ``seed`` draws the same spikes on every machine, and trial k is the same
        whatever the number of trials. ``time_unit_ms`` is the length of one model time
        unit; ``refractory_ms`` removes every spike closer than that to the last one kept.
        Raises ``ValueError`` for trials outside 1..1000, a seed outside 0..2**63-1, a time
        unit outside 0.1..1000 ms or a refractory period outside 0..5 ms.

        With ``stimulus`` (``mirelto.stimuli``) the spikes are drawn from its response as
        ``response`` computes it with ``duration_ms``, ``step_ms`` and ``pixels_per_degree``
        (``mirelto-batch run --stimulus FORM --spikes FILE``).
        """
        if stimulus is None:
            if duration_ms is not None or step_ms is not None:
                raise ValueError("duration_ms and step_ms are for a stimulus in time (stimulus=...)")
            return self._model.spikes(trials, seed, _real("time_unit_ms", time_unit_ms),
                                      _real("refractory_ms", refractory_ms))
        if not isinstance(stimulus, stimuli.TimeStimulus):
            raise TypeError(f"stimulus must come from mirelto.stimuli, not {type(stimulus).__name__}")
        for key, value in {"duration_ms": duration_ms, "step_ms": step_ms,
                           "pixels_per_degree": pixels_per_degree}.items():
            if value is not None and (isinstance(value, bool) or not isinstance(value, (int, float))):
                raise TypeError(f"{key} must be a number, not {type(value).__name__}")
        return self._model.response_spikes(stimulus.spec, None if duration_ms is None else float(duration_ms),
                                           None if step_ms is None else float(step_ms), float(pixels_per_degree),
                                           trials, seed, _real("time_unit_ms", time_unit_ms),
                                           _real("refractory_ms", refractory_ms))

    @overload
    def tuning(self, kind: Literal["size"], start: float, stop: float, points: int, log: bool = False, *, trials: int = 0,
               seed: int = 1, pixels_per_degree: float = 100, position_angle: float = 0,
               time_unit_ms: float = 1, refractory_ms: float = 0,
               stimulus: Optional["stimuli.TimeStimulus"] = None, window: Window = "steady",
               measure: Measure = "rate", progress: _Progress = None) -> Tuning[SizeSummary]: ...

    @overload
    def tuning(self, kind: Literal["spatial-frequency"], start: float, stop: float, points: int, log: bool = False, *, trials: int = 0,
               seed: int = 1, pixels_per_degree: float = 100, position_angle: float = 0,
               time_unit_ms: float = 1, refractory_ms: float = 0,
               stimulus: Optional["stimuli.TimeStimulus"] = None, window: Window = "steady",
               measure: Measure = "rate", progress: _Progress = None) -> Tuning[SpatialFrequencySummary]: ...

    @overload
    def tuning(self, kind: Literal["position"], start: float, stop: float, points: int, log: bool = False, *, trials: int = 0,
               seed: int = 1, pixels_per_degree: float = 100, position_angle: float = 0,
               time_unit_ms: float = 1, refractory_ms: float = 0,
               stimulus: Optional["stimuli.TimeStimulus"] = None, window: Window = "steady",
               measure: Measure = "rate", progress: _Progress = None) -> Tuning[PositionSummary]: ...

    @overload
    def tuning(self, kind: Literal["orientation"], start: float, stop: float, points: int, log: bool = False, *, trials: int = 0,
               seed: int = 1, pixels_per_degree: float = 100, position_angle: float = 0,
               time_unit_ms: float = 1, refractory_ms: float = 0,
               stimulus: Optional["stimuli.TimeStimulus"] = None, window: Window = "steady",
               measure: Measure = "rate", progress: _Progress = None) -> Tuning[OrientationSummary]: ...

    @overload
    def tuning(self, kind: Literal["temporal-frequency"], start: float, stop: float, points: int, log: bool = False, *, trials: int = 0,
               seed: int = 1, pixels_per_degree: float = 100, position_angle: float = 0,
               time_unit_ms: float = 1, refractory_ms: float = 0,
               stimulus: Optional["stimuli.TimeStimulus"] = None, window: Window = "steady",
               measure: Measure = "rate", progress: _Progress = None) -> Tuning[TemporalFrequencySummary]: ...

    @overload
    def tuning(self, kind: Literal["spatial-phase"], start: float, stop: float, points: int, log: bool = False, *, trials: int = 0,
               seed: int = 1, pixels_per_degree: float = 100, position_angle: float = 0,
               time_unit_ms: float = 1, refractory_ms: float = 0,
               stimulus: Optional["stimuli.TimeStimulus"] = None, window: Window = "steady",
               measure: Measure = "rate", progress: _Progress = None) -> Tuning[SpatialPhaseSummary]: ...

    @overload
    def tuning(self, kind: Literal["contrast"], start: float, stop: float, points: int, log: bool = False, *, trials: int = 0,
               seed: int = 1, pixels_per_degree: float = 100, position_angle: float = 0,
               time_unit_ms: float = 1, refractory_ms: float = 0,
               stimulus: Optional["stimuli.TimeStimulus"] = None, window: Window = "steady",
               measure: Measure = "rate", progress: _Progress = None) -> Tuning[ContrastSummary]: ...

    @overload
    def tuning(self, kind: Literal["annulus"], start: float, stop: float, points: int, log: bool = False, *, trials: int = 0,
               seed: int = 1, pixels_per_degree: float = 100, position_angle: float = 0,
               time_unit_ms: float = 1, refractory_ms: float = 0,
               stimulus: Optional["stimuli.TimeStimulus"] = None, window: Window = "steady",
               measure: Measure = "rate", progress: _Progress = None) -> Tuning[AnnulusSummary]: ...

    @overload
    def tuning(self, kind: TuningKind, start: float, stop: float, points: int, log: bool = False, *, trials: int = 0,
               seed: int = 1, pixels_per_degree: float = 100, position_angle: float = 0,
               time_unit_ms: float = 1, refractory_ms: float = 0,
               stimulus: Optional["stimuli.TimeStimulus"] = None, window: Window = "steady",
               measure: Measure = "rate", progress: _Progress = None) -> AnyTuning: ...

    def tuning(self, kind: TuningKind, start: float, stop: float, points: int, log: bool = False, *, trials: int = 0,
               seed: int = 1, pixels_per_degree: float = 100, position_angle: float = 0,
               time_unit_ms: float = 1, refractory_ms: float = 0,
               stimulus: Optional["stimuli.TimeStimulus"] = None, window: Window = "steady",
               measure: Measure = "rate", progress: _Progress = None) -> Tuning[Any]:
        """A tuning curve, as ``mirelto-batch run --tuning KIND:START:STOP:POINTS[:log]`` writes it.

        ``kind`` is one of KINDS (``TUNING_KINDS``): the centred stimulus's radius, a centred
        grating's spatial frequency (bar half-width pixels_per_degree / (4 f)), a spot of the
        current radius along the line at ``position_angle`` degrees (90 = up), or a centred
        grating's rotation. ``points`` (2 to 1000) from ``start`` to ``stop``, evenly
        spaced or evenly in log x. ``trials`` 0 measures the exact rate; 1 to 1000 draws that
        many spike trials per point with ``seed``, giving standard errors. ``window`` is what
        each point averages (``Window``; times in ms of ``time_unit_ms``), ``measure`` what
        it averages without spikes (``Measure``). ``progress``, if given, is called as
        ``progress(done, total)`` with the points measured so far, on the calling thread,
        while the curve is computed (an exception it raises ends the run and is raised
        here). Raises ``ValueError`` naming the range for anything out of it, ``TypeError``
        for a window that is neither a name nor two numbers.

        On a stimulus in time: "temporal-frequency" (Hz) the F1 of a drifting grating (or of
        the flicker of ``stimulus``), "spatial-phase" (degrees) the F1 and F2 of a
        counter-phase grating, "contrast" (-1 to 1) the rate of a flashed spot, "annulus"
        the rate of a flashed annulus against its inner radius, the outer at the field's
        edge; those two are measured over ``window`` as the other rate kinds are.
        ``stimulus`` (``mirelto.stimuli``) replaces the stimulus those vary, and the
        other kinds vary its value instead of the parameters' stimulus (a drifting
        grating's spatial frequency is then measured by F1); its delays count
        ``time_unit_ms`` a model time unit.
        """
        if not (isinstance(log, (bool, np.bool_)) or (isinstance(log, numbers.Integral) and log in (0, 1))):
            raise TypeError(f"log must be True or False, not {log!r}")
        if stimulus is not None and not isinstance(stimulus, stimuli.TimeStimulus):
            raise TypeError(f"stimulus must come from mirelto.stimuli, not {type(stimulus).__name__}")
        name, from_ms, to_ms = _window(window)
        # The fit travels beside the curve's fields, under names of its own.
        d = cast(dict[str, Any], self._model.tuning(
            _text("kind", kind), _real("start", start), _real("stop", stop), points, bool(log), trials, seed,
            _real("pixels_per_degree", pixels_per_degree), _real("position_angle", position_angle),
            _real("time_unit_ms", time_unit_ms), _real("refractory_ms", refractory_ms),
            None if stimulus is None else stimulus.spec, name, from_ms, to_ms, _measure(measure),
            _callable("progress", progress)))
        fit, fit_error = d.pop("fit", None), d.pop("fit_error", None)
        return Tuning(**d, _fit=fit, _fit_error=fit_error)

    tuning.__doc__ = (tuning.__doc__ or "").replace("KINDS", _quoted_kinds())

    def map(self, spot: float = 5, spacing: int = 10, *, trials: int = 0, seed: int = 1, time_unit_ms: float = 1,
            refractory_ms: float = 0, window: Window = "steady", measure: Measure = "rate",
            pixels_per_degree: float = 100, progress: _Progress = None) -> FieldMap:
        """The receptive-field map, as ``mirelto-batch run --map`` writes it: a spot of radius
        ``spot`` (0 to 100 pixels) flashed on a grid of ``spacing`` (1 to 250 pixels) over the
        square around the field. ``trials``, ``window``, ``measure`` and ``progress`` (spots
        measured) as for ``tuning``; ``pixels_per_degree`` (1 to 10000) gives the degrees of
        its fit.
        """
        name, from_ms, to_ms = _window(window)
        d = cast(dict[str, Any], self._model.field_map(
            _real("spot", spot), spacing, trials, seed, _real("time_unit_ms", time_unit_ms),
            _real("refractory_ms", refractory_ms), name, from_ms, to_ms, _measure(measure),
            _real("pixels_per_degree", pixels_per_degree), _callable("progress", progress)))
        fit, fit_error = d.pop("fit", None), d.pop("fit_error", None)
        return FieldMap(**d, _fit=fit, _fit_error=fit_error)


def _real(name: str, value: Any) -> float:
    """value as a float for the core, or TypeError naming the argument. A whole number too
    large for a float is infinite, which the core's range check then names."""
    if isinstance(value, (bool, np.bool_)) or not isinstance(value, numbers.Real):
        raise TypeError(f"{name} must be a number, not {type(value).__name__}")
    try:
        return float(value)
    except OverflowError:
        return math.inf if cast(int, value) > 0 else -math.inf  # only a whole number overflows


def _callable(name: str, value: Any) -> Any:
    """value if it can be called (or None), else TypeError naming the argument."""
    if value is not None and not callable(value):
        raise TypeError(f"{name} must be callable as {name}(done, total), not {type(value).__name__}")
    return value


def _text(name: str, value: Any) -> str:
    """value as a text the core can take, or TypeError / ValueError naming the argument."""
    if not isinstance(value, str):
        raise TypeError(f"{name} must be a text, not {type(value).__name__}")
    try:
        value.encode("utf-8")
    except UnicodeEncodeError:
        # repr escapes the surrogate, which printing the message would otherwise fail on.
        raise ValueError(f"{name} {value!r} holds a lone surrogate, which is no text") from None
    return value


def _rebuild(params: Parameters, typed: Parameters) -> Neuron:
    return Neuron(params, **typed)


_DEFAULTS = _core.defaults()


def _painter() -> object:
    # The pictures' module loads Qt Gui, which no computation needs: imported on the first
    # picture asked for. Debian ships it in a package of its own, which a computing node
    # may leave out.
    try:
        from . import _render
    except ImportError as e:
        raise ImportError(f"the pictures of field() and stimulus() need mirelto's renderer, which is not "
                          f"installed (Debian: apt install python3-mirelto-render): {e}") from e
    return _render.painter


#: What ``sweep`` can compute: the names of Neuron's methods that it calls for each run.
SWEEP_RESULTS: tuple[SweepResult, ...] = ("field", "stimulus", "psth", "experiment", "tuning", "map")

_Computed = Union[Field, Stimulus, PSTH, Experiment, AnyTuning, FieldMap]
_Given = Optional[abc.Mapping[str, Any]]
_Vary = Optional[abc.Mapping[str, abc.Iterable[Any]]]
_Options = Optional[abc.Mapping[str, Any]]


def _run(neuron: Neuron, what: SweepResult, options: Optional[dict[str, Any]] = None) -> _Computed:
    """The task of one run of a sweep: module-level, so that it pickles by name and a
    worker that imports mirelto can run it. The neuron gives back its working memory once
    its result is taken, so that a sweep holds no more than its results, here or on a
    worker that keeps a task's arguments."""
    try:
        result: _Computed = getattr(neuron, what)(**(options or {}))
        return result
    finally:
        neuron._model.release()


# Sweep overloads: each ``what`` its own result type, given by position or by keyword.
@overload
def sweep(params: _Given = None, vary: _Vary = None, what: Literal["experiment"] = "experiment",
          client: Any = None, *, options: _Options = None, jobs: Optional[int] = None, progress: _Progress = None) -> list[Experiment]: ...


@overload
def sweep(params: _Given, vary: _Vary, what: Literal["psth"], client: Any = None, *, options: _Options = None,
          jobs: Optional[int] = None, progress: _Progress = None) -> list[PSTH]: ...


@overload
def sweep(params: _Given = None, vary: _Vary = None, *, what: Literal["psth"], client: Any = None,
          options: _Options = None, jobs: Optional[int] = None, progress: _Progress = None) -> list[PSTH]: ...


@overload
def sweep(params: _Given, vary: _Vary, what: Literal["field"], client: Any = None, *, options: _Options = None,
          jobs: Optional[int] = None, progress: _Progress = None) -> list[Field]: ...


@overload
def sweep(params: _Given = None, vary: _Vary = None, *, what: Literal["field"], client: Any = None,
          options: _Options = None, jobs: Optional[int] = None, progress: _Progress = None) -> list[Field]: ...


@overload
def sweep(params: _Given, vary: _Vary, what: Literal["stimulus"], client: Any = None, *, options: _Options = None,
          jobs: Optional[int] = None, progress: _Progress = None) -> list[Stimulus]: ...


@overload
def sweep(params: _Given = None, vary: _Vary = None, *, what: Literal["stimulus"], client: Any = None,
          options: _Options = None, jobs: Optional[int] = None, progress: _Progress = None) -> list[Stimulus]: ...


@overload
def sweep(params: _Given, vary: _Vary, what: Literal["tuning"], client: Any = None, *, options: _Options = None,
          jobs: Optional[int] = None, progress: _Progress = None) -> list[AnyTuning]: ...


@overload
def sweep(params: _Given = None, vary: _Vary = None, *, what: Literal["tuning"], client: Any = None,
          options: _Options = None, jobs: Optional[int] = None, progress: _Progress = None) -> list[AnyTuning]: ...


@overload
def sweep(params: _Given, vary: _Vary, what: Literal["map"], client: Any = None, *, options: _Options = None,
          jobs: Optional[int] = None, progress: _Progress = None) -> list[FieldMap]: ...


@overload
def sweep(params: _Given = None, vary: _Vary = None, *, what: Literal["map"], client: Any = None,
          options: _Options = None, jobs: Optional[int] = None, progress: _Progress = None) -> list[FieldMap]: ...


@overload
def sweep(params: _Given = None, vary: _Vary = None, what: SweepResult = "experiment", client: Any = None, *,
          options: _Options = None, jobs: Optional[int] = None, progress: _Progress = None) -> abc.Sequence[_Computed]: ...


def sweep(
    params: _Given = None,
    vary: _Vary = None,
    what: SweepResult = "experiment",
    client: Any = None,
    *,
    options: _Options = None,
    jobs: Optional[int] = None,
    progress: _Progress = None,
) -> abc.Sequence[_Computed]:
    """Computes ``what`` for every combination of the varied values, as
    ``mirelto-batch sweep`` does, and returns the results in run order.

    params: the parameters of every run (a dict as ``defaults()`` or ``load()`` give).
    vary: {key: values, ...}; the runs are the Cartesian product, the first key varying
        slowest. Each value is checked as an override of ``Neuron`` is, before any run.
    what: "experiment", "psth", "field", "stimulus", "tuning" or "map": the method of
        ``Neuron`` each run calls.
    options: the arguments of that method by name, the same for every run: for "tuning"
        those of ``Neuron.tuning`` (``{"kind": "size", "start": 1, "stop": 100,
        "points": 50}`` and any of its keywords), for "map" those of ``Neuron.map``. Each run
        is bit for bit that method's result for the run's parameters.
    client: a ``dask.distributed.Client``: the runs are submitted to its workers as tasks
        (the workers must be able to import mirelto); each task builds its neuron from its
        parameters and frees it. The results are the same, bit for bit, as those of a
        sweep here.
    jobs: without a client, the threads that compute at once (1 to 1024); by default one
        per core, as many as the memory holds.
    progress: called as ``progress(done, total)`` on the calling thread each time a run
        has finished (here or on a worker); an exception it raises ends the sweep.

    A run that fails raises its error, prefixed with the run's number and values; Ctrl-C
    stops every run under way.
    """
    report = _callable("progress", progress)
    if what not in SWEEP_RESULTS:
        raise ValueError(f"what must be one of {', '.join(SWEEP_RESULTS)}, not {what!r}")
    arguments = _sweep_options(what, options)
    keys: list[str] = []
    columns: list[abc.Sequence[Any]] = []
    for key, given in dict(vary or {}).items():
        if not isinstance(key, str):
            raise TypeError(f"the keys of vary are parameter names, texts, not {type(key).__name__}")
        if isinstance(given, (str, bytes)) or not isinstance(given, abc.Iterable):
            raise TypeError(f"the values of {key} must be a sequence of numbers, not {type(given).__name__}")
        keys.append(key)
        columns.append(list(given))
    runs = list(itertools.product(*columns))
    threads = _sweep_threads(jobs, len(runs), what) if client is None else 1
    neurons: list[Neuron] = []
    for number, values in enumerate(runs, start=1):
        try:
            neurons.append(Neuron(params, **dict(zip(keys, values))))
        except (ValueError, TypeError) as e:
            raise type(e)(f"run {number} ({_describe(keys, values)}): {e}") from e

    if client is None:
        return _sweep_here(neurons, runs, keys, what, arguments, threads, report)

    futures = client.map(_run, neurons, what=what, options=arguments, pure=False)
    try:
        if report is not None:
            from dask.distributed import as_completed
            for done, _ in enumerate(as_completed(futures), start=1):  # type: ignore[no-untyped-call]
                report(done, len(futures))
        gathered: list[_Computed] = client.gather(futures)
        return gathered
    except ValueError as e:
        failed = next((i for i, f in enumerate(futures) if f.status == "error"), None)
        if failed is None:
            raise
        raise ValueError(f"run {failed + 1} ({_describe(keys, runs[failed])}): {e}") from e
    finally:
        for f in futures:
            f.release()


def _sweep_options(what: SweepResult, options: _Options) -> dict[str, Any]:
    """The options as keyword arguments of the method ``what``, checked against its
    signature before any run: a name it does not take, or one it needs and lacks, is a
    TypeError naming it."""
    if options is not None and not isinstance(options, abc.Mapping):
        raise TypeError(f"options must be a dict of {what}'s arguments, not {type(options).__name__}")
    given = dict(options or {})
    for name in given:
        if not isinstance(name, str):
            raise TypeError(f"the names of options are texts, not {type(name).__name__}")
    if "progress" in given:
        raise TypeError(f"options of {what}: progress is the sweep's own argument, called as its runs finish")
    try:
        inspect.signature(getattr(Neuron, what)).bind(None, **given)
    except TypeError as e:
        raise TypeError(f"options of {what}: {e}") from None
    return given


def _sweep_threads(jobs: Optional[int], runs: int, what: SweepResult) -> int:
    two_models = what in ("tuning", "map")
    affordable = _core.affordable_jobs(two_models)
    if jobs is None:
        cores = len(os.sched_getaffinity(0)) if hasattr(os, "sched_getaffinity") else (os.cpu_count() or 1)
        return max(1, min(cores, runs, affordable if affordable is not None else cores))
    if isinstance(jobs, bool) or not isinstance(jobs, int):
        raise TypeError(f"jobs must be a whole number, not {type(jobs).__name__}")
    if not 1 <= jobs <= 1024:
        raise ValueError(f"jobs must be a whole number from 1 to 1024, not {jobs}")
    used = min(jobs, max(runs, 1))
    if affordable is not None and used > affordable:
        each = 80 if two_models else 40
        raise ValueError(f"jobs={jobs} needs about {used * each} MB of memory, more than half of what is available; "
                         f"use jobs={affordable} or fewer")
    return used


def _sweep_here(neurons: list[Neuron], runs: list[tuple[Any, ...]], keys: list[str], what: SweepResult,
                options: dict[str, Any], threads: int,
                report: Optional[abc.Callable[[int, int], object]]) -> list[_Computed]:
    """The runs on this machine's threads, the results in run order. The model computes
    with the interpreter lock released, so the threads compute at the same time; this
    thread waits for each run in turn, where Ctrl-C reaches it, and stops the others."""

    def named(number: int, e: ValueError) -> ValueError:
        return ValueError(f"run {number} ({_describe(keys, runs[number - 1])}): {e}")

    if threads <= 1:
        results: list[_Computed] = []
        for number, neuron in enumerate(neurons, start=1):
            try:
                results.append(_run(neuron, what, options))
            except ValueError as e:
                raise named(number, e) from e
            if report is not None:
                report(number, len(neurons))
        return results

    pool = concurrent.futures.ThreadPoolExecutor(max_workers=threads, thread_name_prefix="mirelto-sweep")
    futures = [pool.submit(_run, neuron, what, options) for neuron in neurons]
    try:
        results = []
        for number, future in enumerate(futures, start=1):
            try:
                results.append(future.result())
            except ValueError as e:
                raise named(number, e) from e
            if report is not None:
                report(number, len(neurons))
        return results
    except BaseException:
        # The runs not begun are dropped, those under way stop at their next point.
        for future in futures:
            future.cancel()
        for neuron in neurons:
            neuron._model.cancel()
        raise
    finally:
        pool.shutdown(wait=True, cancel_futures=True)


def _describe(keys: abc.Sequence[str], values: abc.Sequence[Any]) -> str:
    # A name with a lone surrogate is shown escaped: printing it raw would fail.
    return ", ".join(f"{k.encode('utf-8', 'backslashreplace').decode()}={v!r}"
                     for k, v in zip(keys, values)) or "no varied values"
