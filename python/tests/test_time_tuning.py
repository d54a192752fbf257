"""Tuning curves and spikes on stimuli in time: mirelto-batch's numbers, bit for bit, and
the refusals that batch (exit 2) and Python (ValueError) share."""

import numpy as np
import pytest

import mirelto
from mirelto import stimuli

from conftest import csv_comments, csv_rows, write_parameter_file

PARAMS = {"DistanceToSoma": 20.0, "StimulusYOffset": 0.0}


@pytest.mark.parametrize("kind,start,stop,points,log,stimulus", [
    ("temporal-frequency", 2, 200, 4, True, None),
    ("spatial-phase", 0, 90, 3, False, stimuli.grating(0.8, tf=5, motion="counterphase")),
    ("contrast", -1, 1, 3, False, stimuli.annulus(20, 80)),
    ("spatial-frequency", 0.5, 4, 3, True, stimuli.grating(1, tf=8, motion="drift")),
])
def test_same_curve_as_the_batch_runner(kind, start, stop, points, log, stimulus, run_batch, tmp_path):
    path = write_parameter_file(tmp_path / "neuron.txt", PARAMS)
    out = tmp_path / "curve.csv"
    sweep = f"{kind}:{start}:{stop}:{points}" + (":log" if log else "")
    args = ["run", path, "--tuning", f"{sweep}={out}"]
    if stimulus is not None:
        args += ["--stimulus", stimulus.spec]
    r = run_batch(*args)
    assert r.returncode == 0, r.stderr
    text = out.read_text()
    lines = [line for line in text.splitlines() if not line.startswith("#")]
    rows = np.array([[float(v) for v in line.split(",")] for line in lines[1:]])
    got = mirelto.Neuron(PARAMS).tuning(kind, start, stop, points, log, stimulus=stimulus)
    assert np.array_equal(rows[:, 0], got.x) and np.array_equal(rows[:, 1], got.response)
    assert csv_comments(text)["stimulus"] == got.stimulus
    if got.f0 is not None:
        assert lines[0].endswith(",f1,f0,f2")
        assert np.array_equal(rows[:, 2], got.f0) and np.array_equal(rows[:, 3], got.f2)
    else:
        assert rows.shape[1] == 2
    for key, value in got.summary.items():
        written = csv_comments(text)[key]
        assert (written == "") if value is None else float(written) == value, key


def test_harmonics_with_spikes_as_the_batch_runner_measures_them(run_batch, tmp_path):
    path = write_parameter_file(tmp_path / "neuron.txt", PARAMS)
    out = tmp_path / "curve.csv"
    r = run_batch("run", path, "--tuning", f"temporal-frequency:2:50:3:log={out}", "--with-spikes", "6",
                  "--seed", "4", "--time-unit-ms", "2")
    assert r.returncode == 0, r.stderr
    lines = [line for line in out.read_text().splitlines() if not line.startswith("#")]
    assert lines[0] == "temporal_frequency_hz,f1,f0,f2,standard_error"
    rows = np.array([[float(v) for v in line.split(",")] for line in lines[1:]])
    got = mirelto.Neuron(PARAMS).tuning("temporal-frequency", 2, 50, 3, True, trials=6, seed=4, time_unit_ms=2)
    assert np.array_equal(rows[:, 1], got.response) and np.array_equal(rows[:, 4], got.standard_error)
    assert np.array_equal(rows[:, 2], got.f0)


def test_the_time_unit_moves_the_default_curve_in_batch_as_in_python(run_batch, tmp_path):
    path = write_parameter_file(tmp_path / "neuron.txt", PARAMS)
    out = tmp_path / "curve.csv"
    r = run_batch("run", path, "--tuning", f"temporal-frequency:10:1000:9:log={out}", "--time-unit-ms", "2")
    assert r.returncode == 0, r.stderr
    comments = csv_comments(out.read_text())
    assert comments["stimulus_time_unit_ms"] == "2"
    slow = mirelto.Neuron(PARAMS).tuning("temporal-frequency", 10, 1000, 9, True, time_unit_ms=2)
    fast = mirelto.Neuron(PARAMS).tuning("temporal-frequency", 10, 1000, 9, True)
    assert float(comments["high_cutoff_hz"]) == slow.summary["high_cutoff_hz"]
    assert slow.summary["high_cutoff_hz"] < fast.summary["high_cutoff_hz"]


def test_spikes_follow_the_stimulus_in_time(run_batch, tmp_path):
    path = write_parameter_file(tmp_path / "neuron.txt", PARAMS)
    grating = stimuli.grating(0.5, tf=10, motion="drift", duration_ms=1000)
    out = tmp_path / "spikes.csv"
    r = run_batch("run", path, "--stimulus", grating.spec, "--spikes", out, "--trials", "3", "--seed", "9",
                  "--step-ms", "0.5", "--duration-ms", "1000", "--sound", tmp_path / "clicks.wav")
    assert r.returncode == 0, r.stderr
    trains = mirelto.Neuron(PARAMS).spikes(3, 9, stimulus=grating, step_ms=0.5, duration_ms=1000)
    rows = csv_rows(out.read_text())
    for k, train in enumerate(trains, start=1):
        assert np.array_equal(np.array([float(t) for trial, t in rows if int(trial) == k]), train)
    # Named as the recording window names it: the keys that differ from the form's start.
    assert csv_comments(out.read_text())["Stimulus"] == "grating:duration_ms=1000:sf=0.5:tf=10:motion=drift"
    # Locked to the drift: the spikes of a strong F1 crowd into one half of each 100 ms cycle.
    phases = np.concatenate(trains) % 100
    counts = np.histogram(phases, bins=2, range=(0, 100))[0]
    assert max(counts) > 1.5 * min(counts)
    assert (tmp_path / "clicks.wav").stat().st_size > 44


@pytest.mark.parametrize("args,python,message", [
    (["--tuning", "contrast:-1:1:3=OUT", "--stimulus", "grating:sf=1:tf=4:motion=drift"],
     lambda n: n.tuning("contrast", -1, 1, 3, stimulus=stimuli.grating(1, tf=4, motion="drift")),
     "does not repeat in time"),
    (["--tuning", "spatial-phase:0:90:3=OUT", "--stimulus", "spot:radius=20"],
     lambda n: n.tuning("spatial-phase", 0, 90, 3, stimulus=stimuli.spot(20)), "cannot vary a stimulus of the form spot"),
    (["--tuning", "contrast:-1:2:3=OUT"], lambda n: n.tuning("contrast", -1, 2, 3), "from -1 to 1"),
])
def test_refusals(args, python, message, run_batch, tmp_path):
    path = write_parameter_file(tmp_path / "neuron.txt", PARAMS)
    out = tmp_path / "out.csv"
    r = run_batch("run", path, *[a.replace("OUT", str(out)) for a in args])
    assert r.returncode == 2 and message in " ".join(r.stderr.split()), r.stderr
    assert not out.exists()
    with pytest.raises(ValueError, match=message):
        python(mirelto.Neuron(PARAMS))


def test_stimulus_must_come_from_the_stimuli_module():
    with pytest.raises(TypeError):
        mirelto.Neuron().tuning("contrast", -1, 1, 3, stimulus="spot:radius=3")  # type: ignore[arg-type]
    with pytest.raises(ValueError, match="for a stimulus in time"):
        mirelto.Neuron().spikes(2, 1, step_ms=1)
