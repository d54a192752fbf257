"""Reverse correlation: the STA that a few lines of numpy compute from the exported frames
and spikes is the program's; the batch runner and the module give the same numbers; the
frames are the same whatever part of them is asked for; bad values are refused."""

import math
import pathlib

import numpy as np
import pytest

import mirelto
from mirelto import stimuli

from conftest import csv_comments, write_parameter_file


def table(path):
    lines = [line for line in path.read_text().splitlines() if line and not line.startswith("#")]
    names = lines[0].split(",")
    data = np.array([[float(v) if v else math.nan for v in line.split(",")] for line in lines[1:]])
    return {name: data[:, i] for i, name in enumerate(names)}


@pytest.mark.parametrize("noise,lags", [
    (stimuli.noise(), 2),
    (stimuli.noise(block=16, frame_ms=4, contrast=0.4, distribution="gaussian", seed=9), 4),
], ids=["binary", "gaussian"])
def test_numpy_sta_from_the_exported_files_is_the_programs(noise, lags, run_batch, tmp_path):
    params = {"Parameter2": 6, "SpontaneousActivity": 40}
    path = write_parameter_file(tmp_path / "neuron.txt", params)
    out = {name: tmp_path / f"{name}.csv" for name in ("sta", "spikes", "frames", "nonlinearity")}
    duration = 20000
    r = run_batch("run", path, "--stimulus", noise.spec, "--duration-ms", duration, "--lags", lags,
                  "--sta", out["sta"], "--spikes", out["spikes"], "--noise-frames", out["frames"], "--trials", 2,
                  "--nonlinearity", out["nonlinearity"])
    assert r.returncode == 0, r.stderr
    frames, spikes, sta = table(out["frames"]), table(out["spikes"]), table(out["sta"])

    # The STA from the files alone: frames as [frame, row, column], each spike's frame
    # floor(t / F), the mean of the frames l before it (none before the first).
    xs, ys = np.unique(frames["x"]), np.unique(frames["y"])[::-1]
    count = int(frames["frame"].max()) + 1
    assert count == math.ceil(duration / noise.frame_ms)
    contrast = frames["contrast"].reshape(count, len(ys), len(xs))
    spike_frames = np.floor(spikes["time_ms"] / noise.frame_ms).astype(int)
    mine = np.array([contrast[spike_frames[spike_frames >= lag] - lag].sum(axis=0) for lag in range(lags + 1)])
    mine /= len(spike_frames)
    shape = (lags + 1, len(ys), len(xs))
    assert np.abs(sta["sta"].reshape(shape) - mine).max() <= 1e-12
    assert np.array_equal(np.unique(sta["lag_ms"]), np.arange(lags + 1) * noise.frame_ms)

    # The module: the same numbers, bit for bit, and the same frames.
    got = mirelto.Neuron(params).reverse_correlation(noise, duration, lags=lags, trials=2)
    assert np.array_equal(got.sta.ravel(), sta["sta"])
    assert np.array_equal(got.kernel.ravel(), sta["kernel"])
    assert np.array_equal(np.concatenate(got.spikes), spikes["time_ms"])
    assert np.array_equal(got.x, xs) and np.array_equal(got.y, ys)
    comments = csv_comments(out["sta"].read_text())
    assert float(comments["correlation"]) == got.correlation
    assert float(comments["spatial_correlation"]) == got.spatial_correlation
    assert int(comments["spikes"]) == len(spikes["time_ms"])
    whole = noise.frames(0, 3)
    columns = np.searchsorted(whole.x, xs)
    rows = np.searchsorted(-whole.y, -ys)
    assert np.array_equal(whole.contrast[:, rows][:, :, columns], contrast[:3])
    # The nonlinearity: the module's bins, bit for bit, and what they say from the files
    # alone: each frame's prediction from the STA, the frames binned by it, the spikes in them.
    nl = table(out["nonlinearity"])
    for column in ("prediction", "spike_rate", "model_rate", "frames"):
        assert np.array_equal(nl[column], got.nonlinearity[column]), column
    shifted = np.array([np.concatenate([np.zeros((lag, len(ys), len(xs))), contrast[:count - lag]])
                        for lag in range(lags + 1)])
    prediction = np.einsum("lfrc,lrc->f", shifted, sta["sta"].reshape(shape))
    low, high = prediction.min(), prediction.max()
    bins = np.minimum(((prediction - low) / ((high - low) / 20)).astype(int), 19)
    held = np.unique(bins)
    assert np.array_equal(nl["frames"], np.bincount(bins)[held])
    assert np.allclose(nl["prediction"], [prediction[bins == b].mean() for b in held], rtol=0, atol=1e-9)
    spikes_per_frame = np.bincount(np.minimum(spike_frames, count - 1), minlength=count)
    rate = [spikes_per_frame[bins == b].sum() / ((bins == b).sum() * 2 * noise.frame_ms / 1000) for b in held]
    assert np.allclose(nl["spike_rate"], rate, rtol=1e-12, atol=0)
    assert csv_comments(out["nonlinearity"].read_text())["spikes"] == comments["spikes"]
    # The kernel over all lags sums to the field's weights over each block.
    if lags >= 4:
        assert np.abs(got.kernel.sum(axis=0) - got.block_sum).max() <= 1e-9


def test_a_mystery_cell_keeps_its_kernel_hidden(run_batch, tmp_path):
    # The kernel is the answer; the STA is what the student measures.
    path = pathlib.Path(__file__).resolve().parents[2] / "resources" / "cells" / "mystery-cell-a.txt"
    out = tmp_path / "sta.csv"
    r = run_batch("run", path, "--stimulus", stimuli.noise().spec, "--duration-ms", 2000, "--sta", out)
    assert r.returncode == 0, r.stderr
    rows = table(out)
    assert np.isnan(rows["kernel"]).all() and np.isfinite(rows["sta"]).all()
    assert "Parameter2" not in csv_comments(out.read_text())


def test_frames_do_not_depend_on_what_else_is_asked():
    noise = stimuli.noise(block=7, distribution="gaussian", contrast=0.3, seed=5)
    a, b = noise.frames(0, 8), noise.frames(5, 3)
    assert a.contrast.shape == (8, len(a.y), len(a.x))
    assert np.array_equal(a.contrast[5:], b.contrast)
    assert np.abs(a.contrast).max() <= 1
    assert 0 in a.x - 0  # block 7 is centred on the centre pixel
    assert np.array_equal(stimuli.noise(seed=5).frames(1, 1).contrast, stimuli.noise(seed=5).frames(1, 1).contrast)
    assert not np.array_equal(stimuli.noise(seed=5).frames(1, 1).contrast, stimuli.noise(seed=6).frames(1, 1).contrast)


@pytest.mark.parametrize("make,error,says", [
    (lambda: stimuli.noise(block=0), ValueError, "block size"),
    (lambda: stimuli.noise(block=251), ValueError, "1 to 250"),
    (lambda: stimuli.noise(block=10.5), TypeError, "block"),
    (lambda: stimuli.noise(frame_ms=0.5), ValueError, "frame duration"),
    (lambda: stimuli.noise(contrast=1.5), ValueError, "contrast"),
    (lambda: stimuli.noise(contrast=math.nan), ValueError, "contrast"),
    (lambda: stimuli.noise(distribution="pink"), ValueError, "binary, gaussian"),
    (lambda: stimuli.noise(seed=-1), ValueError, "seed"),
    (lambda: stimuli.noise(block=1).frames(0, 10000), ValueError, "memory"),
    (lambda: stimuli.noise().frames(-1, 1), ValueError, "first frame"),
    (lambda: mirelto.Neuron().reverse_correlation(stimuli.noise(), 0), ValueError, "recording length"),
    (lambda: mirelto.Neuron().reverse_correlation(stimuli.noise(), 3600001), ValueError, "recording length"),
    (lambda: mirelto.Neuron().reverse_correlation(stimuli.noise(), math.inf), ValueError, "recording length"),
    (lambda: mirelto.Neuron().reverse_correlation(stimuli.noise(), 1000, lags=101), ValueError, "lag count"),
    (lambda: mirelto.Neuron().reverse_correlation(stimuli.noise(), 1000, lags=2.0), TypeError, "lag count"),
    (lambda: mirelto.Neuron().reverse_correlation(stimuli.noise(), 1000, trials=0), ValueError, "trials"),
    (lambda: mirelto.Neuron().reverse_correlation(stimuli.spot(10), 1000), TypeError, "noise"),
    (lambda: mirelto.Neuron(SpontaneousActivity=0).reverse_correlation(stimuli.noise(contrast=0.01), 10),
     ValueError, "No spike"),
])
def test_refusals_name_the_value(make, error, says):
    with pytest.raises(error, match=says):
        make()


@pytest.mark.parametrize("args,says", [
    (["--duration-ms", "1000"], "needs --sta"),
    (["--sta", "{sta}"], "needs --duration-ms"),
    (["--duration-ms", "5", "--sta", "{sta}"], "one frame"),
    (["--duration-ms", "3600001", "--sta", "{sta}"], "3600000"),
    (["--duration-ms", "1000", "--sta", "{sta}", "--lags", "101"], "--lags"),
    (["--duration-ms", "1000", "--sta", "{sta}", "--psth", "{psth}"], "only"),
    (["--duration-ms", "1000", "--sta", "{sta}", "--step-ms", "1"], "only"),
    (["--duration-ms", "1000", "--nonlinearity", "{nl}"], "needs --sta"),
    (["--duration-ms", "1000", "--sta", "{sta}", "--nonlinearity", "{sta}"], "named twice"),
    (["--duration-ms", "1000", "--sta", "{sta}", "--nonlinearity", ""], "needs a file name"),
], ids=["no sta", "no duration", "under a frame", "over an hour", "lags", "psth", "step", "nonlinearity alone",
        "nonlinearity as sta", "nonlinearity unnamed"])
def test_batch_refuses_bad_values_with_exit_2(args, says, run_batch, tmp_path):
    path = write_parameter_file(tmp_path / "neuron.txt", {})
    files = {"sta": tmp_path / "sta.csv", "psth": tmp_path / "psth.csv", "nl": tmp_path / "nl.csv"}
    r = run_batch("run", path, "--stimulus", "noise:block=10", *[a.format(**files) for a in args])
    assert r.returncode == 2, r.stderr
    assert says in r.stderr
    assert not files["sta"].exists() and not files["nl"].exists()
    # Without a noise stimulus the STA has nothing to average.
    for option in ("--sta", "--nonlinearity"):
        r = run_batch("run", path, option, files["sta"], "--duration-ms", "1000")
        assert r.returncode == 2 and "needs --stimulus noise" in r.stderr and option in r.stderr
    r = run_batch("sweep", path, "--vary", "ExponentialDecay=0.03:0.08:2", "--nonlinearity", files["nl"])
    assert r.returncode == 2 and "--nonlinearity is for run only" in r.stderr
    r = run_batch("run", path, "--stimulus", "noise:block=0", "--duration-ms", "1000", "--sta", files["sta"])
    assert r.returncode == 2 and "block size" in r.stderr
