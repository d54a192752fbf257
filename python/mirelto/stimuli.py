"""Stimuli that change over the field and in time, for ``Neuron.response``.

Sizes and offsets are in pixels of the model's picture, as on the program's Stimulus
page (a positive ``y`` moves the stimulus up); a grating's spatial frequency ``sf`` is in
cycles per degree and a bar's ``speed`` in degrees per second, at the rig's pixels per
degree; times are in milliseconds. ``contrast`` runs from -1 (darker than the gray
background) to 1 (brighter). ``duration_ms=None`` keeps the stimulus on for the field's
signal-ON period (a moving bar: until it has crossed the field).

    >>> from mirelto import Neuron, stimuli
    >>> drift = stimuli.grating(1, tf=4, motion="drift", duration_ms=1000)
    >>> r = Neuron().response(drift, 1000, step_ms=1)
    >>> r.harmonics()["F1"]                                # doctest: +SKIP
"""

from __future__ import annotations

import math
from dataclasses import dataclass
from typing import Any, Optional

import numpy as np
import numpy.typing as npt

__all__ = ["TimeStimulus", "spot", "annulus", "grating", "bar", "WhiteNoise", "NoiseFrames", "noise"]


@dataclass(frozen=True)
class TimeStimulus:
    """A stimulus form and its values; ``spec`` is the text ``mirelto-batch --stimulus`` takes."""

    form: str
    values: tuple[tuple[str, Any], ...]

    @property
    def spec(self) -> str:
        return ":".join([self.form] + [f"{k}={_text(k, v)}" for k, v in self.values])

    def __repr__(self) -> str:
        return f"stimuli.{self.form}({', '.join(f'{k}={v!r}' for k, v in self.values)})"


def _text(key: str, value: Any) -> str:
    if isinstance(value, str) and key in ("wave", "motion"):
        return value
    if isinstance(value, bool) or not isinstance(value, (int, float)):
        raise TypeError(f"{key} must be a number, not {type(value).__name__}")
    if not math.isfinite(value):
        raise ValueError(f"The stimulus's {key} is not a finite number.")
    return repr(float(value))


def _choice(key: str, value: Any, choices: tuple[str, ...]) -> str:
    if not isinstance(value, str):
        raise TypeError(f"{key} must be one of {', '.join(choices)}, not {type(value).__name__}")
    if value not in choices:
        raise ValueError(f"The stimulus's {key} \"{value}\" is not one of {', '.join(choices)}.")
    return value


def _make(form: str, **values: Any) -> TimeStimulus:
    kept = tuple((k, v) for k, v in values.items() if v is not None)
    stimulus = TimeStimulus(form, kept)
    stimulus.spec  # refuses what is no number at once, before any computation
    return stimulus


def spot(radius: float, x: float = 0, y: float = 0, contrast: float = 1, onset_ms: float = 0,
         duration_ms: Optional[float] = None, flicker_hz: float = 0, wave: str = "square") -> TimeStimulus:
    """A spot of ``radius`` pixels, flashed (``flicker_hz=0``) or flickering as a square or sine wave."""
    return _make("spot", radius=radius, x=x, y=y, contrast=contrast, onset_ms=onset_ms, duration_ms=duration_ms,
                 flicker_hz=flicker_hz, wave=_choice("wave", wave, ("square", "sine")))


def annulus(inner: float, outer: float, x: float = 0, y: float = 0, contrast: float = 1, onset_ms: float = 0,
            duration_ms: Optional[float] = None, flicker_hz: float = 0, wave: str = "square") -> TimeStimulus:
    """The points farther than ``inner`` and no farther than ``outer`` pixels from the centre."""
    return _make("annulus", inner=inner, outer=outer, x=x, y=y, contrast=contrast, onset_ms=onset_ms,
                 duration_ms=duration_ms, flicker_hz=flicker_hz, wave=_choice("wave", wave, ("square", "sine")))


def grating(sf: float, tf: float = 0, contrast: float = 1, phase: float = 0, orientation: float = 0,
            wave: str = "sine", motion: str = "static", aperture: Optional[float] = None, x: float = 0, y: float = 0,
            onset_ms: float = 0, duration_ms: Optional[float] = None) -> TimeStimulus:
    """A grating of ``sf`` cycles per degree: static, drifting or counter-phase at ``tf`` Hz.

    Drifting: c = C cos(2 pi (sf u / P - tf t / 1000) + phase); counter-phase:
    C cos(2 pi sf u / P + phase) cos(2 pi tf t / 1000); a square wave is the sign of the
    same. ``aperture``: the radius in pixels of a circular window (None: the whole field).
    """
    return _make("grating", sf=sf, tf=tf, contrast=contrast, phase=phase, orientation=orientation,
                 wave=_choice("wave", wave, ("sine", "square")),
                 motion=_choice("motion", motion, ("static", "drift", "counterphase")),
                 aperture=aperture, x=x, y=y, onset_ms=onset_ms, duration_ms=duration_ms)


def bar(width: float, length: float, orientation: float = 0, speed: float = 0, x: float = 0, y: float = 0,
        contrast: float = 1, onset_ms: float = 0, duration_ms: Optional[float] = None) -> TimeStimulus:
    """A bar, flashed (``speed=0``) or moving across the field at ``speed`` degrees per second."""
    return _make("bar", width=width, length=length, orientation=orientation, speed=speed, x=x, y=y,
                 contrast=contrast, onset_ms=onset_ms, duration_ms=duration_ms)


@dataclass(frozen=True)
class NoiseFrames:
    """Frames of white noise over the whole picture.

    contrast: float64 ``[frame, row, column]``, each block's contrast, rows from the top.
    x: float64, each column's block centre in pixels right of the picture's centre.
    y: float64, each row's block centre in pixels up from it.
    """

    contrast: npt.NDArray[np.float64]
    x: npt.NDArray[np.float64]
    y: npt.NDArray[np.float64]


@dataclass(frozen=True)
class WhiteNoise:
    """A checkerboard of ``block``-pixel squares, aligned on the picture's centre pixel,
    whose contrasts are drawn afresh every ``frame_ms``: ``binary`` (+contrast or
    -contrast) or ``gaussian`` (standard deviation ``contrast``, clipped to -1..1). Frame n
    depends on the seed and these values alone, the same on every machine. ``spec`` is the
    text ``mirelto-batch --stimulus`` takes."""

    block: int
    frame_ms: float
    contrast: float
    distribution: str
    seed: int

    @property
    def spec(self) -> str:
        return (f"noise:block={self.block}:frame_ms={self.frame_ms!r}:contrast={self.contrast!r}"
                f":distribution={self.distribution}:seed={self.seed}")

    def frames(self, start: int, count: int) -> NoiseFrames:
        """Frames ``start`` .. ``start + count - 1``; ``ValueError`` for a start or count out of
        range or more block contrasts than memory should hold at once (2**27)."""
        from . import _core
        d = _core.noise_frames(self.spec, start, count)
        return NoiseFrames(contrast=d["contrast"], x=d["x"], y=d["y"])


def _whole(key: str, value: Any) -> int:
    if isinstance(value, bool) or not isinstance(value, int):
        raise TypeError(f"{key} must be a whole number, not {type(value).__name__}")
    return value


def noise(block: int = 10, frame_ms: float = 10, contrast: float = 1, distribution: str = "binary",
          seed: int = 1) -> WhiteNoise:
    """White noise for ``Neuron.reverse_correlation``: blocks of 1 to 250 pixels, frames of 1
    to 1000 ms, a contrast of 0.01 to 1, a seed of 0 to 2**63-1; ``ValueError`` naming the
    value and its range."""
    from . import _core
    made = WhiteNoise(_whole("block", block), float(_text("frame_ms", frame_ms)),
                      float(_text("contrast", contrast)),
                      _choice("distribution", distribution, ("binary", "gaussian")), _whole("seed", seed))
    _core.check_noise(made.spec)
    return made
