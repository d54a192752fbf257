"""Tuning curves and the field map from Python: bit for bit what mirelto-batch writes for
the same parameter file and settings, and refusals as ValueError naming the range."""

import numpy as np
import pytest

import mirelto
from conftest import csv_comments, same_bits, write_parameter_file

# An OFF-centre field with a rotated, inverted grating on the stimulus page: the kinds
# that centre or replace the stimulus must do so here as in the batch runner.
NEURON = {"Parameter2": 6, "StimulusType": 2, "RadiusOfStimulus": 12, "StimulusRotationAngle": 30,
          "InvertedStimulus": 1, "StimulusXOffset": 17}


def data_rows(text: str, header: str) -> list[list[str]]:
    lines = text.splitlines()
    return [line.split(",") for line in lines[lines.index(header) + 1:] if line]


@pytest.fixture(scope="module")
def files(tmp_path_factory, run_batch):
    folder = tmp_path_factory.mktemp("tuning")
    path = write_parameter_file(folder / "neuron.txt", NEURON)
    out = {"sf": folder / "sf.csv", "position": folder / "position.csv", "map": folder / "map.csv"}
    r = run_batch("run", path, "--tuning", f"spatial-frequency:0.4:12:9:log={out['sf']}", "--pixels-per-degree", "60",
                  "--tuning", f"position:-80:80:9={out['position']}", "--position-angle", "90",
                  "--map", out["map"], "--map-spot", "4", "--map-spacing", "20", "--with-spikes", "5", "--seed", "3")
    assert r.returncode == 0, r.stderr
    return mirelto.Neuron(mirelto.load(path)), out


def test_tuning_equals_the_batch(files):
    neuron, out = files
    for name, kind, args in (("sf", "spatial-frequency", dict(start=0.4, stop=12, points=9, log=True,
                                                             pixels_per_degree=60)),
                             ("position", "position", dict(start=-80, stop=80, points=9, position_angle=90))):
        text = out[name].read_text()
        header = [line for line in text.splitlines() if "average_spike_frequency,standard_error" in line][0]
        rows = data_rows(text, header)
        column = {c: i for i, c in enumerate(header.split(","))}
        t = neuron.tuning(kind, trials=5, seed=3, **args)
        assert t.kind == kind

        def values(name: str) -> np.ndarray:
            return np.array([float(r[column[name]]) for r in rows])

        assert same_bits(t.x, values(header.split(",")[0]))
        assert same_bits(t.response, values("average_spike_frequency"))
        assert same_bits(t.standard_error, values("standard_error"))
        comments = csv_comments(text)
        assert (t.window, t.measure, t.centre) == (comments["window"], "spikes", comments["centre"])
        assert t.window_ms == (float(comments["window_begin_ms"]), float(comments["window_end_ms"]))
        if kind == "position":
            assert same_bits(t.x_px, values("x_px")) and same_bits(t.y_px, values("y_px"))
            assert t.pattern_response is None
        else:
            assert same_bits(t.pattern_response, values("pattern_response"))
            assert float(comments["field_response"]) == t.field_response
            assert t.x_px is None
        assert list(t.summary) == [k for k in comments if k in t.summary]
        for key, value in t.summary.items():
            assert (None if comments[key] == "" else float(comments[key])) == value, key


def test_map_equals_the_batch(files):
    neuron, out = files
    text = out["map"].read_text()
    rows = data_rows(text, "x,y,response,standard_error")
    m = neuron.map(spot=4, spacing=20, trials=5, seed=3)
    assert len(rows) == m.columns * m.rows == len(m.x)
    assert same_bits(m.x, np.array([float(r[0]) for r in rows]))
    assert same_bits(m.y, np.array([float(r[1]) for r in rows]))
    assert same_bits(m.response, np.array([float(r[2]) for r in rows]))
    assert float(csv_comments(text)["correlation"]) == m.correlation


def test_default_cell_shows_its_centre_over_the_steady_response():
    """Over the steady response the optimal size is where the field's weight changes sign,
    about 30.9 pixels for the default cell, and its centre is ON; over the PSTH page's
    early window the curve only reaches the inner field."""
    neuron = mirelto.Neuron()
    size = neuron.tuning("size", 0, 106, 107)
    assert (size.window, size.measure, size.centre) == ("steady", "rate", "ON")
    assert abs(size.summary["optimal_radius"] - 30.9) <= 1
    assert size.summary["suppression_index"] > 2
    early = neuron.tuning("size", 0, 106, 107, window="psth")
    assert early.window_ms == (0.0, 30 * 0.3)
    assert early.summary["suppression_index"] < 1.1
    # The firing rate is the signed rate cut at 0, what the spikes fire at.
    firing = neuron.tuning("size", 0, 106, 107, measure="firing-rate")
    assert firing.measure == "firing-rate"
    assert same_bits(firing.response, np.maximum(size.response, 0))
    custom = neuron.map(spacing=50, window=(2, 40.5), measure="firing-rate", time_unit_ms=2)
    assert (custom.window, custom.window_ms, custom.measure) == ("custom", (2.0, 40.5), "firing-rate")


@pytest.mark.parametrize("call, error, message", [
    (lambda n: n.tuning("size", 1, 2, 3, window="early"), ValueError, 'window must be "steady"'),
    (lambda n: n.tuning("size", 1, 2, 3, window="custom"), ValueError, r"\(from_ms, to_ms\)"),
    (lambda n: n.tuning("size", 1, 2, 3, window=(20, 10)), ValueError, "end after it begins"),
    (lambda n: n.tuning("size", 1, 2, 3, window=(1e5, 2e5)), ValueError, "holds no point"),
    (lambda n: n.map(window=(1, float("nan"))), ValueError, "end after it begins"),
    (lambda n: n.map(window=(1, 2, 3)), TypeError, "window must be"),
    (lambda n: n.map(window=("1", 2)), TypeError, "must be numbers"),
    (lambda n: n.tuning("size", 1, 2, 3, measure="spikes"), ValueError, '"rate" or "firing-rate"'),
    (lambda n: n.tuning("size", 1, 2, 3, measure=1), TypeError, "measure must be a str"),
    (lambda n: n.tuning("size", 1, 2, 3, trials=3, measure="firing-rate"), ValueError, "without spikes"),
])
def test_window_and_measure_refusals(call, error, message):
    with pytest.raises(error, match=message):
        call(mirelto.Neuron())


def test_exact_rate_and_the_default_cell():
    neuron = mirelto.Neuron()
    sf = neuron.tuning("spatial-frequency", 0.3, 30, 20, log=True)
    assert sf.standard_error is None
    assert sf.summary["low_frequency_attenuation"] > 0.3
    orientation = neuron.tuning("orientation", 0, 165, 12)
    assert orientation.summary["orientation_selectivity_index"] < 1e-3
    m = neuron.map()
    assert m.standard_error is None
    assert m.correlation > 0.9


@pytest.mark.parametrize("call, message", [
    (lambda n: n.tuning("colour", 1, 2, 3),
     'unknown kind "colour"; choose size, spatial-frequency, position, orientation, temporal-frequency, '
     'spatial-phase, contrast or annulus'),
    (lambda n: n.tuning("size", 1, 2, 1), "from 2 to 1000"),
    (lambda n: n.tuning("size", 0, 2, 3, log=True), "above 0"),
    (lambda n: n.tuning("spatial-frequency", 1, 80, 3), "at most 50 cycles per degree"),
    (lambda n: n.tuning("position", 0, 10, 3, position_angle=400), "-360 to 360"),
    (lambda n: n.tuning("orientation", 0, 90, 3, trials=1001), r"from 0 \(the exact rate\) to 1000"),
    (lambda n: n.tuning("orientation", 0, 90, 3, trials=2, seed=-1), "9223372036854775807"),
    (lambda n: n.map(spot=101), "0 to 100"),
    (lambda n: n.map(spacing=1), "choose a spacing from 2 to 250"),
])
def test_refusals(call, message):
    with pytest.raises(ValueError, match=message):
        call(mirelto.Neuron())


def test_kinds_are_named_by_the_program():
    assert mirelto.TUNING_KINDS == ("size", "spatial-frequency", "position", "orientation", "temporal-frequency",
                                    "spatial-phase", "contrast", "annulus")
    kinds = ('"size", "spatial-frequency", "position", "orientation", "temporal-frequency", "spatial-phase", '
             '"contrast" or "annulus"')
    assert kinds in mirelto.Tuning.__doc__
    assert kinds in mirelto.Neuron.tuning.__doc__


def test_types_are_checked():
    with pytest.raises(TypeError):
        mirelto.Neuron().tuning("size", 1, 2, 2.5)
    with pytest.raises(TypeError):
        mirelto.Neuron().map(spacing="10")
