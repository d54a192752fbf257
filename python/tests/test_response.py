"""Responses to stimuli in time: the numbers mirelto-batch writes, bit for bit, and the
refusals of values out of range as ValueError before anything is computed."""

import math

import numpy as np
import pytest

import mirelto
from mirelto import stimuli

from conftest import write_parameter_file

CASES = [
    (stimuli.grating(1, tf=4, motion="drift", duration_ms=900), 1000, 1),
    (stimuli.spot(25, contrast=-1, y=10), None, None),
    (stimuli.annulus(30, 106, flicker_hz=10, wave="sine", duration_ms=500), 600, 0.5),
    (stimuli.bar(12, 160, orientation=30, speed=15), 700, 1),
]


@pytest.mark.parametrize("stimulus,duration,step", CASES, ids=lambda v: getattr(v, "form", None))
def test_same_numbers_as_the_batch_runner(stimulus, duration, step, run_batch, tmp_path):
    params = {"DistanceToSoma": 20.0}
    path = write_parameter_file(tmp_path / "neuron.txt", params)
    out = tmp_path / "response.csv"
    args = ["run", path, "--stimulus", stimulus.spec, "--response", out]
    if duration is not None:
        args += ["--duration-ms", repr(float(duration))]
    if step is not None:
        args += ["--step-ms", repr(float(step))]
    r = run_batch(*args)
    assert r.returncode == 0, r.stderr
    text = out.read_text()
    rows = np.array([[float(v) for v in line.split(",")] for line in text.splitlines()
                     if line and line[0].isdigit()])
    got = mirelto.Neuron(params).response(stimulus, duration, step_ms=step)
    assert np.array_equal(rows[:, 0], got.time_ms)
    assert np.array_equal(rows[:, 1], got.rate)
    comments = dict(line[2:].split("=", 1) for line in text.splitlines() if line.startswith("# F"))
    if got.frequency_hz > 0:
        h = got.harmonics()
        assert set(h) == {"F0", "F1", "F1_phase_deg", "F2", "F2_phase_deg", "F1_over_F0"}
        for key, value in h.items():
            assert float(comments[key]) == value, key
    else:
        assert not comments
        with pytest.raises(ValueError, match="does not repeat"):
            got.harmonics()


def test_a_dark_spot_drives_an_off_centre_cell():
    # A soma farther below the field than a quarter of the signal's wavelength (11 x 13)
    # makes the centre an OFF zone: a dark spot there raises the rate.
    off = mirelto.Neuron(DistanceToSoma=40)
    assert off.field().response[250, 250] < 0
    dark = off.response(stimuli.spot(20, contrast=-1), 200, step_ms=1)
    bright = off.response(stimuli.spot(20, contrast=1), 200, step_ms=1)
    spont = off.params["SpontaneousActivity"]
    assert dark.rate.max() > spont > bright.rate.min()
    np.testing.assert_allclose(dark.rate - spont, spont - bright.rate, rtol=0, atol=1e-12 * abs(dark.rate).max())


@pytest.mark.parametrize("make,says", [
    (lambda n: n.response(stimuli.spot(10, contrast=1.2), 100), "contrast 1.2 lies outside its range -1 to 1"),
    (lambda n: n.response(stimuli.grating(51), 100), "0 to 50"),
    (lambda n: n.response(stimuli.grating(1, tf=100, motion="drift"), 100, step_ms=3), "fewer than 4 samples"),
    (lambda n: n.response(stimuli.spot(10), 60001), "0 to 60000"),
    (lambda n: n.response(stimuli.spot(10), math.nan), "not a finite number"),
    (lambda n: stimuli.spot(math.inf), "not a finite number"),
    (lambda n: stimuli.grating(1, motion="spin"), "static, drift, counterphase"),
])
def test_refusals_name_the_value(make, says):
    with pytest.raises(ValueError, match=says.replace("(", r"\(").replace(")", r"\)")):
        make(mirelto.Neuron())


def test_types_are_checked():
    with pytest.raises(TypeError):
        stimuli.spot("big")
    with pytest.raises(TypeError):
        mirelto.Neuron().response("spot:radius=3", 100)
