"""What the result arrays hold and how they are laid out, the spike trains, and neurons
computing on several threads at once."""

import threading

import numpy as np
import pytest

import mirelto
from conftest import same_bits


def test_maps_have_a_row_per_y():
    # A stimulus moved right and up lights columns right of the centre and rows above it.
    s = mirelto.Neuron(StimulusXOffset=100, StimulusYOffset=60, RadiusOfStimulus=20).stimulus()
    rows, cols = np.nonzero(s.lit)
    assert s.lit.shape == (500, 500) and s.lit.dtype == bool
    assert abs(cols.mean() - 350) < 1 and abs(rows.mean() - 190) < 1
    f = mirelto.Neuron().field()
    for a in (f.delay, f.response):
        assert a.shape == (500, 500) and a.dtype == np.float64 and a.flags.c_contiguous
    # The field is round about the centre: a point and its mirror image share their delay.
    assert f.delay[250, 250 + 40] == f.delay[250 + 40, 250] > 0
    assert f.delay[0, 0] == 0 and f.response[0, 0] == 0  # outside the field
    # Green ON centre, black outside, as the window draws them.
    assert tuple(f.picture[250, 250]) [1] > 0 and tuple(f.picture[5, 5]) == (0, 0, 0)


def test_psth_and_experiment_arrays():
    p = mirelto.Neuron().psth()
    assert p.time.shape == p.rate.shape == (1024,)
    assert p.time[0] == 0 and p.time[1] == 0.3 and p.rate[0] == 30
    assert p.turn_off_point == 195 and round(p.signal_on_duration, 3) == 58.646
    # A grating of radius 0 has no bars: its experiment starts at radius 1.
    e = mirelto.Neuron(StimulusType=2, RadiusOfStimulus=10).experiment()
    assert e.radius[0] == 1 and e.radius.dtype == np.float64 and len(e.radius) == len(e.average) == 105
    assert "Experiment(radius=<float64 105>, average=<float64 105>, summary={'optimal_radius':" in repr(e)


def test_summary_is_none_where_undefined():
    # An averaging window of point 0 alone holds the spontaneous activity at every radius:
    # the peak does not exceed it, so there is no suppression index.
    e = mirelto.Neuron(PSTHEnd=1).experiment()
    assert e.summary["peak_average_spike_frequency"] == 30 and e.summary["optimal_radius"] == 0
    assert e.summary["suppression_index"] is None


def test_spikes_are_reproducible():
    n = mirelto.Neuron()
    three = n.spikes(3, seed=42)
    assert len(three) == 3 and all(t.dtype == np.float64 for t in three)
    assert all(same_bits(a, b) for a, b in zip(three, n.spikes(3, seed=42)))
    assert same_bits(n.spikes(1, seed=42)[0], three[0]), "trial 1 whatever the number of trials"
    assert not same_bits(n.spikes(1, seed=43)[0], three[0])
    assert all((np.diff(t) >= 0).all() and t[-1] < 1024 * 0.3 for t in three)
    # Refractory spikes keep their distance; a longer time unit stretches the trial.
    kept = n.spikes(5, seed=1, refractory_ms=2)
    assert all((np.diff(t) >= 2).all() for t in kept)
    assert max(t.max() for t in n.spikes(5, seed=1, time_unit_ms=10)) > 1024 * 0.3


@pytest.mark.parametrize("args, error, pattern", [
    ((0, 1), ValueError, "number of trials must lie from 1 to 1000"),
    ((1001, 1), ValueError, "number of trials"),
    ((10 ** 30, 1), ValueError, "number of trials"),
    ((1, -1), ValueError, "seed must be a whole number from 0 to 9223372036854775807"),
    ((1, 2 ** 63), ValueError, "seed must be"),
    ((1, 2 ** 70), ValueError, "seed must be"),
    ((1.5, 1), TypeError, "trials must be a whole number"),
    ((True, 1), TypeError, "trials must be a whole number"),
    ((1, "7"), TypeError, "seed must be a whole number"),
    ((1, 1, 0.05), ValueError, "time unit must lie from 0.1 to 1000 ms"),
    ((1, 1, float("nan")), ValueError, "time unit"),
    ((1, 1, 1, 6), ValueError, "refractory period must lie from 0 to 5 ms"),
])
def test_spike_errors(args, error, pattern):
    with pytest.raises(error, match=pattern):
        mirelto.Neuron().spikes(*args)


def test_threads_compute_while_python_runs():
    neurons = [mirelto.Neuron(ExponentialDecay=d) for d in (0.03, 0.06)]
    alone = [n.experiment() for n in neurons]
    together = [None, None]

    def run(i):
        together[i] = neurons[i].experiment()

    threads = [threading.Thread(target=run, args=(i,)) for i in range(2)]
    for t in threads:
        t.start()
    # The model releases the interpreter lock: this loop goes on while the neurons compute.
    spins = 0
    while any(t.is_alive() for t in threads):
        spins += 1
    for t in threads:
        t.join()
    assert spins > 1000
    for a, b in zip(alone, together):
        assert same_bits(a.average, b.average)


def test_one_neuron_shared_by_threads():
    n = mirelto.Neuron()
    expected = n.psth().rate
    out = []
    threads = [threading.Thread(target=lambda: out.append(n.psth().rate)) for _ in range(4)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    assert len(out) == 4 and all(same_bits(r, expected) for r in out)
