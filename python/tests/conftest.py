"""What the tests of the Python package share: the built mirelto-batch, parameter files
written as the window writes them, and the pictures the batch runner saves."""

import os
import struct
import subprocess
from pathlib import Path

import numpy as np
import pytest

import mirelto

SECTIONS = {
    "ReceptiveField": ["ExponentialDecay", "DistanceToSoma", "Parameter1", "Parameter2"],
    "Stimulus": ["RadiusOfStimulus", "StimulusXOffset", "StimulusYOffset", "StimulusType",
                 "StimulusRotationAngle", "InvertedStimulus"],
    "PSTH": ["SpontaneousActivity", "TimeScale"],
}
WINDOW_KEYS = {
    "PSTHBegin": "begin_PSTH_circular_stimulus_of_variable_radius_experiment",
    "PSTHEnd": "end_PSTH_circular_stimulus_of_variable_radius_experiment",
}


def write_parameter_file(path: Path, params: dict) -> Path:
    """A neuron parameter file of these parameters (the others at their defaults)."""
    values = {**mirelto.defaults(), **params}
    lines = []
    for section, keys in SECTIONS.items():
        lines.append(f"[{section}]")
        lines += [f"{k}={values[k]!r}" for k in keys]
    lines.append("[CircularStimulusExperiment]")
    lines += [f"{name}={values[k]!r}" for k, name in WINDOW_KEYS.items()]
    path.write_text("\n".join(lines) + "\n")
    return path


@pytest.fixture(scope="session")
def batch_program() -> str:
    program = os.environ.get("MIRELTO_BATCH_PROGRAM")
    assert program and os.access(program, os.X_OK), "MIRELTO_BATCH_PROGRAM must name the built mirelto-batch"
    return program


@pytest.fixture(scope="session")
def run_batch(batch_program):
    def run(*args: str) -> subprocess.CompletedProcess:
        env = {**os.environ, "LC_ALL": "C.UTF-8"}
        return subprocess.run([batch_program, *map(str, args)], env=env, capture_output=True, text=True, timeout=300)

    return run


def read_bmp(path: Path) -> np.ndarray:
    """A 24-bit BMP as rows (top first) of RGB pixels."""
    data = path.read_bytes()
    assert data[:2] == b"BM"
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height = struct.unpack_from("<ii", data, 18)
    bits = struct.unpack_from("<H", data, 28)[0]
    assert bits == 24, f"{path} has {bits} bits per pixel"
    stride = (width * 3 + 3) // 4 * 4
    rows = np.frombuffer(data, np.uint8, stride * abs(height), offset).reshape(abs(height), stride)[:, : width * 3]
    pixels = rows.reshape(abs(height), width, 3)[:, :, ::-1]  # BGR -> RGB
    return pixels[::-1] if height > 0 else pixels  # a positive height stores the bottom row first


def csv_rows(text: str) -> list[list[str]]:
    """The data rows of a results CSV (no comment lines, no column line)."""
    return [line.split(",") for line in text.splitlines() if line and line[0].isdigit()]


def csv_comments(text: str) -> dict[str, str]:
    out = {}
    for line in text.splitlines():
        if line.startswith("# ") and "=" in line:
            key, _, value = line[2:].partition("=")
            out[key] = value
    return out


def same_bits(a: np.ndarray, b: np.ndarray) -> bool:
    a, b = np.asarray(a), np.asarray(b)
    return a.shape == b.shape and a.dtype == b.dtype and a.tobytes() == b.tobytes()
