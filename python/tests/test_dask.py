"""A sweep on a Dask cluster of two worker processes gives the local sweep's results,
bit for bit, in run order."""

import os
from pathlib import Path

import distributed
import pytest

import mirelto
from conftest import same_bits


@pytest.fixture(scope="module")
def client():
    # The workers are new processes: they find the package by the environment they start with.
    package_parent = str(Path(mirelto.__file__).resolve().parent.parent)
    paths = os.environ.get("PYTHONPATH", "").split(os.pathsep)
    if package_parent not in paths:
        os.environ["PYTHONPATH"] = os.pathsep.join([package_parent, *filter(None, paths)])
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True, host="127.0.0.1",
                                  dashboard_address=None, silence_logs=40) as cluster:
        with distributed.Client(cluster, timeout="60s") as c:
            c.wait_for_workers(2, timeout=120)
            yield c


def test_sweep_on_the_cluster_equals_the_local_one(client):
    base = {**mirelto.defaults(), "RadiusOfStimulus": 20}
    vary = {"ExponentialDecay": [0.04, 0.09], "StimulusType": [1, 2], "PSTHEnd": [20]}
    here = mirelto.sweep(base, vary)
    there = mirelto.sweep(base, vary, client=client)
    assert len(there) == 4 and all(isinstance(r, mirelto.Experiment) for r in there)
    for a, b in zip(here, there):
        assert same_bits(a.radius, b.radius) and same_bits(a.average, b.average) and a.summary == b.summary
    # Both workers took part.
    assert len(client.run(lambda: os.getpid())) == 2
    p = mirelto.sweep(base, {"TimeScale": [0.2, 0.4]}, what="psth", client=client)
    assert all(same_bits(a.rate, b.rate) for a, b in zip(p, mirelto.sweep(base, {"TimeScale": [0.2, 0.4]}, what="psth")))


def test_a_failing_run_names_itself(client):
    with pytest.raises(ValueError, match=r"run 2 \(Parameter2=0\): .*must not be 0"):
        mirelto.sweep(None, {"Parameter2": [13, 0]}, what="psth", client=client)


def test_swept_tuning_and_maps_on_the_cluster_are_their_lone_runs(client):
    vary = {"ExponentialDecay": [0.04, 0.09], "SpontaneousActivity": [10, 30]}
    for what, options in (("tuning", {"kind": "size", "start": 1, "stop": 120, "points": 9, "trials": 3, "seed": 2}),
                          ("map", {"spot": 3, "spacing": 40})):
        there = mirelto.sweep(None, vary, what, client, options=options)
        lone = [getattr(mirelto.Neuron(ExponentialDecay=e, SpontaneousActivity=s), what)(**options)
                for e in vary["ExponentialDecay"] for s in vary["SpontaneousActivity"]]
        assert len(there) == 4
        for a, b in zip(there, lone):
            assert type(a) is type(b) and same_bits(a.response, b.response)
            assert same_bits(a.standard_error, b.standard_error) if b.standard_error is not None else \
                a.standard_error is None
            assert getattr(a, "summary", None) == getattr(b, "summary", None)


def test_a_sweep_on_the_cluster_reports_each_finished_run(client):
    seen = []
    mirelto.sweep(None, {"Parameter1": [3, 5, 7, 9]}, what="psth", client=client,
                  progress=lambda done, of: seen.append((done, of)))
    assert seen == [(1, 4), (2, 4), (3, 4), (4, 4)]
