"""Sweeps computed here: the runs of mirelto-batch sweep, in its order."""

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
    ({"what": "tuning"}, ValueError, "what must be one of field, stimulus, psth, experiment"),
    # Refused by the computation: the runs before it were computed, the error names the run.
    ({"vary": {"Parameter1": [11, 0]}, "what": "psth"}, ValueError, r"run 2 \(Parameter1=0\): .*must not be 0"),
])
def test_sweep_errors(kwargs, error, pattern):
    with pytest.raises(error, match=pattern):
        mirelto.sweep(mirelto.defaults(), **kwargs)
