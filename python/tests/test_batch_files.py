"""The module's arrays are, bit for bit, what mirelto-batch writes for the same
parameter file: the PSTH and experiment CSVs (numbers read back with float(), which the
shortest round-trip text reads back exactly) and the field and stimulus pictures."""

import numpy as np
import pytest

import mirelto
from conftest import csv_comments, csv_rows, read_bmp, same_bits, write_parameter_file

NEURONS = {
    "defaults": {},
    # An OFF-centred field, a rotated inverted grating, a finer time scale.
    "grating": {"ExponentialDecay": 0.12, "DistanceToSoma": 9.5, "Parameter1": 7.25, "Parameter2": 4,
                "StimulusType": 2, "RadiusOfStimulus": 80, "StimulusRotationAngle": 33.3,
                "InvertedStimulus": 1, "TimeScale": 0.125, "SpontaneousActivity": 12.5},
    # A small field whose PSTH ends before the loaded averaging window: the window is
    # moved into the PSTH, as the sliders move it.
    "window moved": {"DistanceToSoma": 3, "Parameter1": 20, "Parameter2": 2.5, "RadiusOfStimulus": 5,
                     "StimulusYOffset": 0, "TimeScale": 1, "PSTHBegin": 2, "PSTHEnd": 90},
    # A stimulus outside the field: a flat PSTH at the spontaneous activity.
    "uncovered": {"StimulusXOffset": -240, "StimulusYOffset": 240, "RadiusOfStimulus": 3, "PSTHEnd": 12},
}


@pytest.fixture(scope="module", params=list(NEURONS), ids=list(NEURONS))
def batch_files(request, tmp_path_factory, run_batch):
    folder = tmp_path_factory.mktemp("batch")
    path = write_parameter_file(folder / "neuron.txt", NEURONS[request.param])
    out = {name: folder / name for name in ("psth.csv", "experiment.csv", "field.bmp", "stimulus.bmp")}
    r = run_batch("run", path, "--psth", out["psth.csv"], "--experiment", out["experiment.csv"],
                  "--picture", f"field={out['field.bmp']}", "--picture", f"stimulus={out['stimulus.bmp']}")
    assert r.returncode == 0, r.stderr
    return mirelto.Neuron(mirelto.load(path)), out


def test_psth(batch_files):
    neuron, out = batch_files
    text = out["psth.csv"].read_text()
    rows = csv_rows(text)
    p = neuron.psth()
    assert len(rows) == 1024
    assert same_bits(p.time, np.array([float(t) for t, _ in rows]))
    assert same_bits(p.rate, np.array([float(v) for _, v in rows]))


def test_experiment(batch_files):
    neuron, out = batch_files
    text = out["experiment.csv"].read_text()
    rows = csv_rows(text)
    e = neuron.experiment()
    assert len(rows) > 0
    assert same_bits(e.radius, np.array([float(r) for r, _ in rows]))
    assert same_bits(e.average, np.array([float(a) for _, a in rows]))
    comments = csv_comments(text)
    assert list(e.summary) == [k for k in comments if k in e.summary]
    assert len(e.summary) == 6
    for key, value in e.summary.items():
        assert (None if comments[key] == "" else float(comments[key])) == value, key


def test_pictures(batch_files):
    neuron, out = batch_files
    f, s = neuron.field(), neuron.stimulus()
    assert f.picture.shape == (500, 500, 3) and f.picture.dtype == np.uint8
    assert same_bits(f.picture, read_bmp(out["field.bmp"]))
    assert same_bits(s.picture, read_bmp(out["stimulus.bmp"]))
    # A lit point is brightened: where lit, the stimulus picture differs from the field's
    # unless the field's colour is already at its brightest.
    changed = (s.picture != f.picture).any(axis=2)
    assert not (changed & ~s.lit).any()


def test_load_reads_the_file_as_written(tmp_path):
    params = {**mirelto.defaults(), **NEURONS["grating"]}
    assert mirelto.load(write_parameter_file(tmp_path / "n.txt", params)) == params


def test_spikes(batch_files, run_batch, tmp_path):
    neuron, out = batch_files
    path = out["psth.csv"].parent / "neuron.txt"
    spikes = tmp_path / "spikes.csv"
    r = run_batch("run", path, "--spikes", spikes, "--trials", "5", "--seed", "99",
                  "--time-unit-ms", "0.5", "--refractory-ms", "1")
    assert r.returncode == 0, r.stderr
    trains = neuron.spikes(5, 99, time_unit_ms=0.5, refractory_ms=1)
    rows = csv_rows(spikes.read_text())
    for k, train in enumerate(trains, start=1):
        assert same_bits(train, np.array([float(t) for trial, t in rows if int(trial) == k], dtype=np.float64)), k
