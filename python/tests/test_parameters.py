"""Parameters in, errors out: the names of mirelto-batch, its load rules and its --set
checks, as Python exceptions naming the key."""

import math
import os
import pathlib
import pickle
import re
import types

import numpy as np
import pytest

import mirelto
from conftest import same_bits, write_parameter_file


def test_defaults_have_the_batch_runners_names(run_batch):
    listed = re.search(r"Parameters: ([^.]*)\.", run_batch("--help").stdout.replace("\n", " ")).group(1).split(", ")
    d = mirelto.defaults()
    assert list(d) == listed == mirelto.parameter_names()
    assert d["Parameter1"] == 11 and d["Parameter2"] == 13 and d["PSTHEnd"] == 30
    assert isinstance(d["StimulusType"], int) and isinstance(d["TimeScale"], float)
    d["Parameter1"] = 1
    assert mirelto.defaults()["Parameter1"] == 11, "each call gives a new dict"


def test_load_applies_the_load_rules(tmp_path):
    # Negative lengths, an unknown stimulus type and a non-zero inversion, as the window
    # corrects them when it loads the file.
    path = write_parameter_file(tmp_path / "n.txt", {"DistanceToSoma": -4, "RadiusOfStimulus": -10,
                                                     "StimulusType": 7, "InvertedStimulus": 5, "TimeScale": -0.5})
    p = mirelto.load(path)
    assert (p["DistanceToSoma"], p["RadiusOfStimulus"], p["StimulusType"], p["InvertedStimulus"], p["TimeScale"]) == \
        (1, 0, 1, 1, 1)


def test_load_errors_name_the_file(tmp_path):
    with pytest.raises(OSError, match="no such file") as e:
        mirelto.load(tmp_path / "missing.txt")
    assert "missing.txt" in str(e.value)
    with pytest.raises(OSError, match="folder"):
        mirelto.load(tmp_path)
    path = write_parameter_file(tmp_path / "fast.txt", {"Parameter1": 40})
    with pytest.raises(ValueError, match=r"fast\.txt.*Parameter1=40 is outside its range 0 to 26"):
        mirelto.load(path)


def test_load_reads_every_encoding_and_refuses_what_is_no_parameter_file(tmp_path):
    text = "[ReceptiveField]\r\nDistanceToSoma=25\r\n"
    for name, data in [("bom", b"\xef\xbb\xbf" + text.encode()), ("utf16le", text.encode("utf-16")),
                       ("utf16be", b"\xfe\xff" + text.encode("utf-16-be")),
                       ("cr", text.replace("\r\n", "\r").encode())]:
        (tmp_path / name).write_bytes(data)
        assert mirelto.load(tmp_path / name)["DistanceToSoma"] == 25, name
    # Read, but no parameter file: a wrong value rather than a failing disk.
    (tmp_path / "field.png").write_bytes(b"\x89PNG\r\n\x1a\n\0\0\0\rIHDR")
    (tmp_path / "empty.txt").write_bytes(b"")
    for name in ["field.png", "empty.txt"]:
        with pytest.raises(ValueError, match=re.escape(name) + ".*not a parameter file"):
            mirelto.load(tmp_path / name)
    (tmp_path / "utf32.txt").write_bytes(text.encode("utf-32"))
    with pytest.raises(OSError, match="UTF-32"):
        mirelto.load(tmp_path / "utf32.txt")
    # Not even opened: a FIFO would wait for a writer for ever.
    os.mkfifo(tmp_path / "fifo")
    for path in [tmp_path / "fifo", "/dev/null"]:
        with pytest.raises(OSError, match="not a regular file"):
            mirelto.load(path)


def test_load_refuses_a_mystery_cell():
    # Its values would come back in the clear; the shipped exercise cell stands for any.
    cell = pathlib.Path(__file__).resolve().parents[2] / "resources" / "cells" / "mystery-cell-a.txt"
    with pytest.raises(ValueError, match="mystery-cell-a.txt is a mystery cell"):
        mirelto.load(cell)


@pytest.mark.parametrize("overrides, error, pattern", [
    ({"Speed": 3}, ValueError, r'unknown parameter "Speed"; the parameters are DistanceToSoma, .*PSTHEnd'),
    ({"RadiusOfReceptiveField": 50}, ValueError, "RadiusOfReceptiveField is computed"),
    ({"Parameter1": 26.5}, ValueError, "Parameter1=26.5 is outside its range; please enter a value from 0 to 26"),
    ({"TimeScale": 0}, ValueError, "TimeScale=0 is outside its range; please enter a value from 0.001 to 1"),
    ({"ExponentialDecay": math.nan}, ValueError, "ExponentialDecay=nan is not a finite number; .* from 0 to 1"),
    ({"StimulusXOffset": -math.inf}, ValueError, "StimulusXOffset=-inf is not a finite number; .* from -250 to 250"),
    ({"RadiusOfStimulus": 10 ** 400}, ValueError, "RadiusOfStimulus=inf is not a finite number"),
    ({"StimulusType": 1.5}, ValueError, "StimulusType=1.5 is not a whole number"),
    ({"PSTHBegin": -1}, ValueError, "PSTHBegin=-1 is outside the PSTH"),
    ({"Parameter2": "13"}, TypeError, "Parameter2 must be a number, not str"),
    ({"Parameter2": [13]}, TypeError, "Parameter2 must be a number, not list"),
    ({"Parameter2": None}, TypeError, "Parameter2 must be a number, not NoneType"),
    ({"Parameter2": 1j}, TypeError, "Parameter2 must be a number, not complex"),
    ({"psthend": 3, "PSTHEnd": 4}, ValueError, "PSTHEnd is given twice"),
])
def test_wrong_values_raise_naming_the_key(overrides, error, pattern):
    with pytest.raises(error, match=pattern):
        mirelto.Neuron(**overrides)
    with pytest.raises(error, match=pattern):
        mirelto.Neuron(overrides)


def test_values_python_calls_numbers_are_taken():
    n = mirelto.Neuron({"parameter1": np.float32(7.5)}, StimulusType=np.int64(2), InvertedStimulus=True)
    assert (n.params["Parameter1"], n.params["StimulusType"], n.params["InvertedStimulus"]) == (7.5, 2, 1)
    assert mirelto.Neuron(types.MappingProxyType({"Parameter2": 4})).params["Parameter2"] == 4
    with pytest.raises(TypeError, match="params must be a dict"):
        mirelto.Neuron([("Parameter1", 3)])
    with pytest.raises(TypeError, match="parameter names are texts"):
        mirelto.Neuron({1: 3})


def test_failures_only_the_computation_finds():
    with pytest.raises(ValueError, match="must not be 0"):
        mirelto.Neuron(Parameter1=0).psth()
    with pytest.raises(ValueError, match="must not be 0"):
        mirelto.Neuron(Parameter2=0).field()
    # An averaging window typed beyond the PSTH is refused with the PSTH's range ...
    with pytest.raises(ValueError, match=r"PSTHEnd=1000 is outside the PSTH; please enter a value from 0 to 195"):
        mirelto.Neuron(PSTHEnd=1000).experiment()
    # ... where one that comes with the parameters is moved into it, as a loaded file's is.
    moved = mirelto.Neuron({"PSTHBegin": 150, "PSTHEnd": 1000}).experiment()
    typed = mirelto.Neuron(PSTHBegin=150, PSTHEnd=195).experiment()
    assert same_bits(moved.average, typed.average)


def test_neurons_pickle_with_their_parameters():
    n = mirelto.Neuron({"PSTHEnd": 500}, ExponentialDecay=0.07, PSTHBegin=3)
    back = pickle.loads(pickle.dumps(n))
    assert back.params == n.params
    assert repr(back) == repr(n) == "Neuron(ExponentialDecay=0.07, PSTHBegin=3, PSTHEnd=500)"
    # The typed begin stays typed and the loaded end stays loaded (moved into the PSTH).
    assert same_bits(back.experiment().average, n.experiment().average)
    with pytest.raises(ValueError, match="PSTHBegin=300 is outside the PSTH"):
        pickle.loads(pickle.dumps(mirelto.Neuron(PSTHBegin=300))).experiment()


_N = mirelto.Neuron()


@pytest.mark.parametrize("call, error, pattern", [
    # The exact rate (trials=0) draws nothing, yet what trials would refuse is refused.
    (lambda: _N.tuning("size", 1, 10, 3, trials=0, seed=-1), ValueError, "seed"),
    (lambda: _N.tuning("size", 1, 10, 3, trials=0, seed=2 ** 63), ValueError, "seed"),
    (lambda: _N.tuning("size", 1, 10, 3, trials=0, time_unit_ms=0), ValueError, "time unit"),
    (lambda: _N.map(trials=0, refractory_ms=math.nan), ValueError, "refractory"),
    (lambda: _N.map(trials=0, seed="1"), TypeError, "seed must be a whole number, not str"),
    # Every number by its name, not pybind11's list of signatures.
    (lambda: _N.tuning("size", "1", 10, 3), TypeError, "start must be a number, not str"),
    (lambda: _N.tuning("size", 1, 10, 3, time_unit_ms=None), TypeError, "time_unit_ms must be a number"),
    (lambda: _N.tuning("size", 1, 10, 3, log="yes"), TypeError, "log must be True or False"),
    (lambda: _N.tuning(3, 1, 10, 3), TypeError, "kind must be a text, not int"),
    (lambda: _N.tuning("\udc80", 1, 10, 3), ValueError, r"kind '\\udc80' holds a lone surrogate"),
    (lambda: _N.map(spot=[5]), TypeError, "spot must be a number, not list"),
    (lambda: _N.spikes(1, 1, refractory_ms="0"), TypeError, "refractory_ms must be a number"),
    # Keys that are no text of a parameter name.
    (lambda: mirelto.Neuron({"\udc80x": 1}), ValueError, r"'\\udc80x', which is no text of a parameter name"),
    (lambda: mirelto.Neuron(**{"\ud800": 1}), ValueError, "lone surrogate"),
    (lambda: mirelto.sweep(None, {"\udc80": [1, 2]}), ValueError, r"run 1 \(\\udc80=1\)"),
    (lambda: mirelto.sweep(None, {3: [1, 2]}), TypeError, "keys of vary are parameter names"),
])
def test_every_argument_is_checked_whatever_the_others(call, error, pattern):
    with pytest.raises(error, match=pattern) as e:
        call()
    str(e.value).encode("utf-8")  # the message itself can be printed


def test_arguments_that_were_taken_still_are():
    # log as 0/1, numpy numbers, huge values reaching the range check by name.
    assert len(_N.tuning("size", np.float32(1), 10, 3, log=1).x) == 3
    with pytest.raises(ValueError, match="From and To"):
        _N.tuning("size", 1, 10 ** 400, 3)
