"""A user's script that calls every function of mirelto with the types a user would give:
`mypy --strict` must accept it as it is, and must refuse each call under TYPE_CHECKING that
a type ignore marks (the strict run reports an ignore that is no longer needed). Run, it
computes small cases of each, so that the types it states are held against the values."""

from __future__ import annotations

import pathlib
import sys
import tempfile
from typing import TYPE_CHECKING, Any, Optional

import numpy as np
import numpy.typing as npt

import mirelto


def main() -> None:
    names: list[str] = mirelto.parameter_names()
    params: dict[str, float | int] = mirelto.defaults()
    assert set(names) <= set(params)
    with tempfile.TemporaryDirectory() as folder:
        path = pathlib.Path(folder) / "missing.txt"
        try:
            mirelto.load(path)
        except OSError:
            pass

    n = mirelto.Neuron(params, ExponentialDecay=0.08)
    again: mirelto.Neuron = mirelto.Neuron(Parameter2=6)
    assert again.params["Parameter2"] == 6
    field: mirelto.Field = n.field()
    delay: npt.NDArray[np.float64] = field.delay
    stimulus = n.stimulus()
    lit: npt.NDArray[np.bool_] = stimulus.lit
    psth = n.psth()
    turn_off: int = psth.turn_off_point
    experiment = n.experiment()
    optimal: Optional[float] = experiment.summary["optimal_radius"]
    trains: list[npt.NDArray[np.float64]] = n.spikes(3, seed=7, refractory_ms=1)

    size = n.tuning("size", 5, 50, 3)
    suppression: Optional[float] = size.summary["suppression_index"]
    frequency = n.tuning("spatial-frequency", 0.5, 8, 3, log=True, pixels_per_degree=60)
    bandwidth: Optional[float] = frequency.summary["bandwidth_octaves"]
    position = n.tuning("position", -50, 50, 3, position_angle=90, trials=2, seed=3)
    error: Optional[npt.NDArray[np.float64]] = position.standard_error
    width: Optional[float] = position.summary["centre_width_px"]
    orientation = n.tuning("orientation", 0, 90, 3)
    selectivity: Optional[float] = orientation.summary["orientation_selectivity_index"]
    for kind in mirelto.TUNING_KINDS:
        curve: mirelto.AnyTuning = n.tuning(kind, 0.5 if kind == "contrast" else 1, 1 if kind == "contrast" else 20, 2)
        assert curve.kind == kind
    temporal = n.tuning("temporal-frequency", 1, 100, 3, log=True)
    cutoff: Optional[float] = temporal.summary["high_cutoff_hz"]
    f0: Optional[npt.NDArray[np.float64]] = temporal.f0
    null = n.tuning("spatial-phase", 0, 90, 2, stimulus=mirelto.stimuli.grating(0.5, tf=2, motion="counterphase"))
    ratio: Optional[float] = null.summary["null_f1_ratio"]
    dark: Optional[float] = n.tuning("contrast", -1, 1, 3).summary["darkest_response"]
    strongest: Optional[float] = n.tuning("annulus", 0, 100, 3).summary["strongest_response"]
    drifting: list[npt.NDArray[np.float64]] = n.spikes(2, 1, stimulus=mirelto.stimuli.grating(1, tf=4, motion="drift"))
    field_map = n.map(spot=4, spacing=60, pixels_per_degree=50)
    correlation: Optional[float] = field_map.correlation
    fitted: dict[str, Any] = n.tuning("size", 1, 60, 12).fit()
    interval: tuple[float, float] = fitted["rc_px_ci95"]
    try:
        map_fit: dict[str, Any] = field_map.fit()
    except ValueError as e:
        reason: str = str(e)

    noise = mirelto.stimuli.noise(block=20, frame_ms=10, contrast=0.5, distribution="gaussian", seed=3)
    frames: npt.NDArray[np.float64] = noise.frames(0, 2).contrast
    mapped: mirelto.ReverseCorrelation = n.reverse_correlation(noise, 1000, lags=2, trials=1, seed=1)
    spatial: Optional[float] = mapped.spatial_correlation
    predicted: npt.NDArray[np.float64] = mapped.nonlinearity["prediction"]

    experiments: list[mirelto.Experiment] = mirelto.sweep(params, {"ExponentialDecay": [0.03, 0.08]})
    psths: list[mirelto.PSTH] = mirelto.sweep(params, {"ExponentialDecay": [0.03]}, "psth")
    fields: list[mirelto.Field] = mirelto.sweep(vary={"DistanceToSoma": [10]}, what="field")
    stimuli: list[mirelto.Stimulus] = mirelto.sweep(what="stimulus")
    curves: list[mirelto.AnyTuning] = mirelto.sweep(params, {"ExponentialDecay": [0.03]}, "tuning",
                                                    options={"kind": "size", "start": 1, "stop": 50, "points": 3},
                                                    jobs=2)
    maps: list[mirelto.FieldMap] = mirelto.sweep(what="map", options={"spacing": 80})
    for what in mirelto.SWEEP_RESULTS:
        options = {"kind": "orientation", "start": 0, "stop": 90, "points": 2} if what == "tuning" else None
        assert len(mirelto.sweep(what=what, options=options)) == 1

    if TYPE_CHECKING:
        n.tuning("sise", 1, 10, 3)  # type: ignore[call-overload]
        mirelto.sweep(what="spikes")  # type: ignore[call-overload]
        size.summary["bandwidth_octaves"]  # type: ignore[typeddict-item]
        wrong: list[mirelto.PSTH] = mirelto.sweep()  # type: ignore[assignment]
        n.reverse_correlation(mirelto.stimuli.spot(10), 1000)  # type: ignore[arg-type]

    print(len(delay), lit.dtype, turn_off, optimal, len(trains), suppression, bandwidth, error is None, width,
          selectivity, correlation, frames.shape, spatial, len(predicted), len(experiments), len(psths), len(fields),
          len(stimuli), len(curves), len(maps), file=sys.stderr)


if __name__ == "__main__":
    main()
