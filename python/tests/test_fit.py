"""The difference-of-Gaussians fits: the numbers mirelto-batch --fit writes, the same fits
done independently with SciPy's least squares on the same model and weights, and the
refusals."""

import math

import numpy as np
import pytest

import mirelto

from conftest import csv_comments, write_parameter_file

scipy_optimize = pytest.importorskip("scipy.optimize")
scipy_special = pytest.importorskip("scipy.special")


def grating_share(f, r, inverted=False):
    """A Gaussian weight's share of the program's grating (lit and dark bars, a lit bar centred),
    the mean light left out: its line weight integrated bar by bar, not the fit's harmonics."""
    f = np.atleast_1d(np.asarray(f, dtype=float))
    out = np.zeros_like(f)
    for i, fi in enumerate(f):
        width = 1 / (2 * fi)
        bands = np.arange(-int(8 * r / width) - 1, int(8 * r / width) + 2)
        lit = (np.abs(bands) % 2 == 0) != inverted
        share = 0.5 * (scipy_special.erf((bands + 0.5) * width / r) - scipy_special.erf((bands - 0.5) * width / r))
        out[i] = np.sum(np.where(lit, 0.5, -0.5) * share)
    return out


def model(kind, q, x, y=None):
    kc, rc, ks, rs = q[:4]
    if kind == "size":
        g = lambda r: 1 - np.exp(-(x / r) ** 2)  # noqa: E731
    elif kind == "spatial-frequency":
        g = lambda r: grating_share(x, r)  # noqa: E731
    elif kind == "position":
        g = lambda r: np.exp(-((x - q[4]) / r) ** 2)  # noqa: E731
    else:
        g = lambda r: np.exp(-((x - q[4]) ** 2 + (y - q[5]) ** 2) / r ** 2)  # noqa: E731
    return kc * g(rc) - ks * g(rs)


def reference(kind, fit, x, data, se=None, y=None):
    """SciPy's trust-region least squares from a few starts around the program's answer and far
    from it, bounds 0 < rc, rs and gains >= 0: its best cost and parameters."""
    names = ["kc", "rc", "ks", "rs", "x0", "y0"][: {"map": 6, "position": 5}.get(kind, 4)]
    unit = "deg" if kind == "spatial-frequency" else "px"
    found = np.array([fit[n if n in ("kc", "ks") else f"{n}_{unit}"] for n in names])
    w = np.ones_like(data) if se is None else 1 / se
    residuals = lambda q: (model(kind, q, x, y) - data) * w  # noqa: E731
    best = None
    for factor in (1.0, 0.7, 1.4):
        start = found.copy()
        start[:4] *= factor
        start[3] = max(start[3], start[1] * 1.2)
        lower = [0, 1e-6, 0, 1e-6] + [-np.inf] * (len(names) - 4)
        r = scipy_optimize.least_squares(residuals, start, bounds=(lower, np.inf), x_scale="jac",
                                         xtol=1e-14, ftol=1e-14, gtol=1e-14, max_nfev=5000)
        if best is None or r.cost < best.cost:
            best = r
    return 2 * best.cost, best.x, residuals(found) @ residuals(found), names


def r2(data, fitted, se=None):
    w = np.ones_like(data) if se is None else 1 / se ** 2
    mean = np.sum(w * data) / np.sum(w)
    return 1 - np.sum(w * (data - fitted) ** 2) / np.sum(w * (data - mean) ** 2)


CURVES = [("size", dict(start=1, stop=106, points=106)),
          ("spatial-frequency", dict(start=0.1, stop=10, points=40, log=True)),
          ("position", dict(start=-106, stop=106, points=107))]


@pytest.mark.parametrize("kind,args", CURVES + [("map", {})], ids=[c[0] for c in CURVES] + ["map"])
def test_fit_agrees_with_an_independent_least_squares(kind, args):
    neuron = mirelto.Neuron(RadiusOfStimulus=10)
    if kind == "map":
        curve = neuron.map(spot=5, spacing=10)
        x, y, data = curve.x, curve.y, curve.response
    else:
        curve = neuron.tuning(kind, **args)
        x, y = curve.x, None
        assert curve.centre == "ON"
        data = curve.pattern_response if kind == "spatial-frequency" else curve.response - 30
        if kind == "position":
            x = np.copysign(np.hypot(curve.x_px, curve.y_px), curve.x)
    fit = curve.fit()
    assert fit["model"] == kind and fit["identifiable"] is True and fit["weighted"] is False
    cost, q, our_cost, names = reference(kind, fit, x, data, y=y)
    close = all(math.isclose(fit[n if n in ("kc", "ks") else n + ("_deg" if kind == "spatial-frequency" else "_px")],
                             v, rel_tol=1e-4, abs_tol=1e-6) for n, v in zip(names, q))
    assert close or our_cost <= cost * (1 + 1e-9), (names, q, fit)
    unit = "deg" if kind == "spatial-frequency" else "px"
    ours = np.array([fit[n if n in ("kc", "ks") else f"{n}_{unit}"] for n in names])
    assert fit["r2"] == pytest.approx(r2(data, model(kind, ours, x, y)), abs=1e-6)
    lo, hi = fit["rc_px_ci95"]
    assert lo < fit["rc_px"] < hi
    assert fit["dof"] == len(data) - len(names)


def test_size_and_spatial_frequency_see_one_centre():
    n = mirelto.Neuron()
    size = n.tuning("size", 1, 106, 106).fit()
    sf = n.tuning("spatial-frequency", 0.1, 10, 50, log=True).fit()
    assert abs(size["rc_px"] - sf["rc_px"]) < 0.1 * size["rc_px"]


def test_weighted_with_spikes_and_degenerate_curves():
    noisy = mirelto.Neuron().tuning("size", 1, 106, 30, trials=200, seed=4)
    fit = noisy.fit()
    assert fit["weighted"] is True
    assert "_fit" not in repr(noisy)  # the numbers print, not the fit's forty keys
    degenerate = mirelto.Neuron(ExponentialDecay=0.03).tuning("size", 1, 106, 106).fit()
    assert degenerate["identifiable"] is False
    lo, hi = degenerate["kc_ci95"]
    assert hi - lo > degenerate["kc"]


def test_curves_without_a_fit_say_why():
    with pytest.raises(ValueError, match="needs more than 4 points; this curve has 3"):
        mirelto.Neuron().tuning("size", 1, 20, 3).fit()
    with pytest.raises(ValueError, match="orientation curve has no difference-of-Gaussians fit"):
        mirelto.Neuron().tuning("orientation", 0, 180, 7).fit()
    with pytest.raises(ValueError, match="pixels_per_degree"):
        mirelto.Neuron().map(pixels_per_degree=0)
    # The kinds measured in time have no model; F1 of drifting gratings is not what it fits.
    n = mirelto.Neuron()
    with pytest.raises(ValueError, match="temporal-frequency curve has no difference-of-Gaussians fit"):
        n.tuning("temporal-frequency", 1, 50, 6, log=True).fit()
    drifting = mirelto.stimuli.grating(1, tf=4, motion="drift")
    with pytest.raises(ValueError, match=r"spatial-frequency curve was measured on a stimulus in time \(grating\)"):
        n.tuning("spatial-frequency", 0.5, 4, 6, stimulus=drifting).fit()


def test_fit_equals_the_batch(tmp_path, run_batch):
    path = write_parameter_file(tmp_path / "neuron.txt", {})
    out = tmp_path / "size.csv"
    r = run_batch("run", path, "--tuning", f"size:1:106:53={out}", "--fit")
    assert r.returncode == 0, r.stderr
    comments = {k[4:]: v for k, v in csv_comments(out.read_text()).items() if k.startswith("fit_")}
    fit = mirelto.Neuron(mirelto.load(path)).tuning("size", 1, 106, 53).fit()
    assert set(comments) == set(fit)
    for key, value in fit.items():
        if isinstance(value, tuple):
            assert comments[key] == ":".join(repr(v) for v in value), key
        elif isinstance(value, bool):
            assert comments[key] == ("yes" if value else "no"), key
        elif isinstance(value, str):
            assert comments[key] == value
        else:
            assert float(comments[key]) == value, key
