"""The package's declared types against what it really returns: the kind and result names
its Literal types allow are the ones the module and mirelto-batch accept, and every
summary holds exactly the keys of its TypedDict. (mypy's own checks run as ctest tests of
their own: python_stubtest and python_mypy_strict.)"""

import re
import runpy
import typing
from pathlib import Path

import numpy as np
import pytest

import mirelto

SUMMARIES = {"size": mirelto.SizeSummary, "spatial-frequency": mirelto.SpatialFrequencySummary,
             "position": mirelto.PositionSummary, "orientation": mirelto.OrientationSummary,
             "temporal-frequency": mirelto.TemporalFrequencySummary, "spatial-phase": mirelto.SpatialPhaseSummary,
             "contrast": mirelto.ContrastSummary, "annulus": mirelto.AnnulusSummary}


def literal_names(alias) -> list[str]:
    names = []
    for arg in typing.get_args(alias):
        names += typing.get_args(arg)
    return names


def test_kind_names_are_the_ones_the_batch_runner_lists(run_batch):
    kinds = literal_names(mirelto.TuningKind)
    assert kinds == list(mirelto.TUNING_KINDS) == list(SUMMARIES)
    assert literal_names(mirelto.SweepResult) == list(mirelto.SWEEP_RESULTS)
    help_text = " ".join(run_batch("--help").stdout.split())
    listed = re.sub(r"\s*\([^)]*\)", "", re.search(r"KIND is (.*?); POINTS", help_text).group(1))
    assert re.split(r", | or ", listed) == kinds


@pytest.mark.parametrize("kind", list(SUMMARIES))
def test_each_kind_gives_the_summary_its_type_names(kind):
    start, stop = {"position": (-20, 20), "contrast": (-1, 1)}.get(kind, (1, 20))
    curve = mirelto.Neuron().tuning(kind, start, stop, 3)
    assert curve.kind == kind
    assert list(curve.summary) == list(typing.get_type_hints(SUMMARIES[kind]))
    assert all(v is None or isinstance(v, float) for v in curve.summary.values())
    assert curve.x.dtype == curve.response.dtype == np.float64


def test_experiment_summary_is_the_size_summary():
    e = mirelto.Neuron().experiment()
    assert list(e.summary) == list(typing.get_type_hints(mirelto.SizeSummary))


@pytest.mark.parametrize("what", mirelto.SWEEP_RESULTS)
def test_sweep_gives_the_class_of_its_what(what):
    expected = {"field": mirelto.Field, "stimulus": mirelto.Stimulus, "psth": mirelto.PSTH,
                "experiment": mirelto.Experiment, "tuning": mirelto.Tuning, "map": mirelto.FieldMap}[what]
    options = {"tuning": {"kind": "size", "start": 1, "stop": 20, "points": 3}, "map": {"spacing": 80}}.get(what)
    results = mirelto.sweep(vary={"DistanceToSoma": [10, 20]}, what=what, options=options)
    assert [type(r) for r in results] == [expected, expected]


def test_declared_array_types_hold():
    n = mirelto.Neuron()
    assert n.field().picture.dtype == np.uint8 and n.field().delay.dtype == np.float64
    assert n.stimulus().lit.dtype == np.bool_
    assert all(t.dtype == np.float64 for t in n.spikes(2, 1))
    m = n.map(spacing=80)
    assert m.x.dtype == m.y.dtype == m.field_response.dtype == np.float64


def test_the_typed_user_script_runs():
    script = Path(__file__).resolve().parent.parent / "typecheck" / "every_function.py"
    runpy.run_path(str(script), run_name="__main__")
