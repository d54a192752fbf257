"""Sweeps computed here, on threads: the runs of mirelto-batch sweep, in its order, each
bit for bit the result of its lone neuron."""

import numpy as np
import pytest

import mirelto
from conftest import csv_rows, same_bits, write_parameter_file


def test_runs_in_the_batch_runners_order(tmp_path, run_batch):
    path = write_parameter_file(tmp_path / "n.txt", {"RadiusOfStimulus": 50})
    csv = tmp_path / "sweep.csv"
    r = run_batch("sweep", path, "--vary", "ExponentialDecay=0.03:0.07:2", "--vary", "SpontaneousActivity=10:30:3",
                  "--set", "TimeScale=0.5", "--psth", csv, "--jobs", "2")
    assert r.returncode == 0, r.stderr
    results = mirelto.sweep({**mirelto.load(path), "TimeScale": 0.5},
                            vary={"ExponentialDecay": [0.03, 0.07], "SpontaneousActivity": np.linspace(10, 30, 3)},
                            what="psth")
    rows = csv_rows(csv.read_text())
    assert len(results) == 6 and len(rows) == 6 * 1024
    for run, p in enumerate(results, start=1):
        mine = rows[(run - 1) * 1024: run * 1024]
        assert {int(row[0]) for row in mine} == {run}
        assert same_bits(p.rate, np.array([float(row[-1]) for row in mine]))


def test_each_result_is_that_of_its_neuron():
    base = {**mirelto.defaults(), "RadiusOfStimulus": 20}
    results = mirelto.sweep(base, vary={"DistanceToSoma": [12, 18], "StimulusType": [2, 1]})
    expected = [mirelto.Neuron(base, DistanceToSoma=d, StimulusType=t).experiment() for d in (12, 18) for t in (2, 1)]
    assert [r.radius[0] for r in results] == [1, 0, 1, 0]
    assert all(same_bits(r.average, e.average) for r, e in zip(results, expected))
    assert isinstance(mirelto.sweep(None, {"TimeScale": [0.2]}, what="field")[0], mirelto.Field)
    assert len(mirelto.sweep(what="stimulus")) == 1  # nothing varied: one run


@pytest.mark.parametrize("kwargs, error, pattern", [
    ({"vary": {"Speed": [1]}}, ValueError, r'run 1 \(Speed=1\): unknown parameter "Speed"'),
    ({"vary": {"Parameter1": [5, 30]}}, ValueError, r"run 2 \(Parameter1=30\): Parameter1=30 is outside its range"),
    ({"vary": {"Parameter1": "5"}}, TypeError, "values of Parameter1 must be a sequence of numbers"),
    ({"vary": {"Parameter1": 5}}, TypeError, "values of Parameter1 must be a sequence of numbers"),
    ({"vary": {"Parameter2": [1, "x"]}}, TypeError, r"run 2 \(Parameter2='x'\): Parameter2 must be a number"),
    ({"what": "spikes"}, ValueError, "what must be one of field, stimulus, psth, experiment, tuning, map"),
    ({"what": "tuning"}, TypeError, "options of tuning: missing a required argument: 'kind'"),
    ({"what": "map", "options": {"spots": 3}}, TypeError, "options of map: got an unexpected keyword argument 'spots'"),
    ({"what": "psth", "options": {"trials": 3}}, TypeError, "options of psth: got an unexpected keyword"),
    ({"what": "map", "options": [("spot", 3)]}, TypeError, "options must be a dict of map's arguments"),
    ({"what": "map", "options": {"progress": print}}, TypeError, "progress is the sweep's own argument"),
    ({"jobs": 0}, ValueError, "jobs must be a whole number from 1 to 1024"),
    ({"jobs": 2.0}, TypeError, "jobs must be a whole number"),
    # Each thread of a map sweep holds two models: 1024 of them are more than this machine holds.
    ({"vary": {"SpontaneousActivity": list(range(1024))}, "what": "map", "jobs": 1024}, ValueError,
     r"jobs=1024 needs about 81920 MB of memory, more than half of what is available; use jobs=\d+ or fewer"),
    # Refused by the run's own field, on a thread of the sweep: named as a run here is.
    ({"vary": {"Parameter2": [6, 13, 6]}, "what": "map", "options": {"spacing": 1}, "jobs": 3}, ValueError,
     r"run 2 \(Parameter2=13\): A spacing of 1 pixels"),
    # Refused by the computation: the runs before it were computed, the error names the run.
    ({"vary": {"Parameter1": [11, 0]}, "what": "psth"}, ValueError, r"run 2 \(Parameter1=0\): .*must not be 0"),
])
def test_sweep_errors(kwargs, error, pattern):
    with pytest.raises(error, match=pattern):
        mirelto.sweep(mirelto.defaults(), **kwargs)


TUNING = {"kind": "position", "start": -60, "stop": 60, "points": 7, "position_angle": 30, "trials": 3, "seed": 4}


@pytest.mark.parametrize("what, options", [
    ("tuning", TUNING),
    ("tuning", {"kind": "spatial-frequency", "start": 0.3, "stop": 5, "points": 5, "log": True,
                "pixels_per_degree": 40}),
    ("map", {"spot": 4, "spacing": 30, "trials": 2, "seed": 8, "time_unit_ms": 2}),
])
def test_swept_tuning_and_maps_are_their_lone_runs(what, options):
    base = {**mirelto.defaults(), "StimulusType": 2, "RadiusOfStimulus": 12}
    vary = {"Parameter2": [6, 9], "SpontaneousActivity": [10, 30]}
    results = mirelto.sweep(base, vary, what, options=options, jobs=3)
    assert len(results) == 4
    for r, (p2, spontaneous) in zip(results, [(a, b) for a in vary["Parameter2"] for b in vary["SpontaneousActivity"]]):
        lone = getattr(mirelto.Neuron(base, Parameter2=p2, SpontaneousActivity=spontaneous), what)(**options)
        assert type(r) is type(lone)
        for name in ("x", "y", "response", "standard_error", "field_response"):
            if hasattr(lone, name):
                a, b = getattr(r, name), getattr(lone, name)
                assert (a is None and b is None) or same_bits(a, b), name
        assert getattr(r, "summary", None) == getattr(lone, "summary", None)
        assert getattr(r, "correlation", None) == getattr(lone, "correlation", None)


def test_swept_tuning_equals_the_batch_runners_sweep(tmp_path, run_batch):
    path = write_parameter_file(tmp_path / "n.txt", {"StimulusType": 2, "RadiusOfStimulus": 12})
    csv = tmp_path / "position.csv"
    r = run_batch("sweep", path, "--vary", "Parameter2=6:9:2", "--vary", "SpontaneousActivity=10:30:2",
                  "--tuning", f"position:-60:60:7={csv}", "--position-angle", "30", "--with-spikes", "3",
                  "--seed", "4")
    assert r.returncode == 0, r.stderr
    text = csv.read_text()
    rows = csv_rows(text)
    names = next(line for line in text.splitlines() if line.startswith("run,")).split(",")
    results = mirelto.sweep(mirelto.load(path), {"Parameter2": [6, 9], "SpontaneousActivity": [10, 30]}, "tuning",
                            options=TUNING)
    for run, t in enumerate(results, start=1):
        mine = [row for row in rows if int(row[0]) == run]
        for name, values in (("position_px", t.x), ("average_spike_frequency", t.response),
                             ("standard_error", t.standard_error)):
            column = names.index(name)
            assert same_bits(values, np.array([float(row[column]) for row in mine])), name
