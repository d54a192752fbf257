"""The compiled core of mirelto; use the package mirelto, whose classes wrap these."""

from typing import Any, Callable, Mapping, NotRequired, Optional, TypedDict

import numpy as np
import numpy.typing as npt

from mirelto import Nonlinearity, SizeSummary, TuningKind, TuningSummary

_Parameters = dict[str, float | int]
_Reals = npt.NDArray[np.float64]

# What the methods of Model return: the keyword arguments of the package's result classes.
class _FieldDict(TypedDict):
    picture: npt.NDArray[np.uint8]
    delay: _Reals
    response: _Reals
    radius: float
    maximal_delay: float

class _StimulusDict(TypedDict):
    picture: npt.NDArray[np.uint8]
    lit: npt.NDArray[np.bool_]

class _PSTHDict(TypedDict):
    time: _Reals
    rate: _Reals
    signal_on_duration: float
    turn_off_point: int
    covered: bool

class _ExperimentDict(TypedDict):
    radius: _Reals
    average: _Reals
    summary: SizeSummary
    field_radius: float

class _TuningDict(TypedDict):
    kind: TuningKind
    x: _Reals
    response: _Reals
    standard_error: Optional[_Reals]
    summary: TuningSummary
    stimulus: Optional[str]
    f0: Optional[_Reals]
    f2: Optional[_Reals]
    window: str
    window_ms: Optional[tuple[float, float]]
    measure: str
    centre: Optional[str]
    field_response: Optional[float]
    pattern_response: Optional[_Reals]
    x_px: Optional[_Reals]
    y_px: Optional[_Reals]
    fit: NotRequired[dict[str, Any]]
    fit_error: NotRequired[str]

class _FieldMapDict(TypedDict):
    x: _Reals
    y: _Reals
    response: _Reals
    standard_error: Optional[_Reals]
    field_response: _Reals
    correlation: Optional[float]
    columns: int
    rows: int
    window: str
    window_ms: Optional[tuple[float, float]]
    measure: str
    fit: NotRequired[dict[str, Any]]
    fit_error: NotRequired[str]

class _NoiseFramesDict(TypedDict):
    contrast: _Reals
    x: _Reals
    y: _Reals

class _ReverseCorrelationDict(TypedDict):
    lags_ms: _Reals
    sta: _Reals
    kernel: _Reals
    block_sum: _Reals
    x: _Reals
    y: _Reals
    correlation: Optional[float]
    spatial_correlation: Optional[float]
    growth_minutes: _Reals
    growth_correlation: _Reals
    spikes: list[_Reals]
    nonlinearity: Nonlinearity
    frames: int
    step_ms: float

def noise_frames(spec: str, start: int, count: int) -> _NoiseFramesDict: ...
def check_noise(spec: str) -> None: ...
def parameter_names() -> list[str]: ...
def defaults() -> _Parameters: ...
def tuning_kinds() -> list[str]: ...
def affordable_jobs(arg0: bool) -> Optional[int]: ...
def load(arg0: str) -> _Parameters: ...

class Model:
    def __init__(self, params: Optional[Mapping[str, Any]], overrides: dict[str, Any]) -> None: ...
    @property
    def parameters(self) -> _Parameters: ...
    @property
    def begin_typed(self) -> bool: ...
    @property
    def end_typed(self) -> bool: ...
    def field(self, painter: object) -> _FieldDict: ...
    def stimulus(self, painter: object) -> _StimulusDict: ...
    def psth(self) -> _PSTHDict: ...
    def experiment(self) -> _ExperimentDict: ...
    def response(self, spec: str, duration_ms: Optional[float], step_ms: Optional[float], pixels_per_degree: float,
                 time_unit_ms: float) -> dict[str, Any]: ...
    def spikes(self, trials: int, seed: int, time_unit_ms: float, refractory_ms: float) -> list[_Reals]: ...
    def tuning(self, kind: str, start: float, stop: float, points: int, log: bool, trials: int, seed: int,
               pixels_per_degree: float, position_angle: float, time_unit_ms: float,
               refractory_ms: float, stimulus: Optional[str], window: str, from_ms: float, to_ms: float,
               measure: str, progress: Optional[Callable[[int, int], object]] = None) -> _TuningDict: ...
    def response_spikes(self, spec: str, duration_ms: Optional[float], step_ms: Optional[float],
                        pixels_per_degree: float, trials: int, seed: int, time_unit_ms: float,
                        refractory_ms: float) -> list[_Reals]: ...
    def field_map(self, spot: float, spacing: int, trials: int, seed: int, time_unit_ms: float,
                  refractory_ms: float, window: str, from_ms: float, to_ms: float, measure: str,
                  pixels_per_degree: float, progress: Optional[Callable[[int, int], object]] = None) -> _FieldMapDict: ...
    def reverse_correlation(self, spec: str, duration_ms: float, lags: int, trials: int, seed: int,
                            time_unit_ms: float, refractory_ms: float) -> _ReverseCorrelationDict: ...
    def release(self) -> None: ...
    def cancel(self) -> None: ...
    def _time_chain(self, repeats: int) -> tuple[float, float]: ...
