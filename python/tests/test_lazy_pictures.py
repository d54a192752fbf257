"""Computing loads no Qt Gui, Widgets or Multimedia; only a picture loads the renderer."""

import json
import subprocess
import sys
import textwrap

GUI_LIBRARIES = ("libQt6Gui", "libQt6Widgets", "libQt6Multimedia")

SCRIPT = textwrap.dedent(
    """
    import json
    import mirelto

    def loaded():
        with open("/proc/self/maps") as maps:
            text = maps.read()
        return [name for name in %r if name in text]

    n = mirelto.Neuron()
    n.psth()
    n.experiment()
    n.tuning("size", 1, 40, 4)
    n.map(spot=5, spacing=50)
    n.spikes(2, seed=1)
    computed = loaded()
    field = n.field()
    stimulus = n.stimulus()
    print(json.dumps({
        "computed": computed,
        "drawn": loaded(),
        "field": [list(field.picture.shape), field.picture[250, 250].tolist()],
        "stimulus_lit": int(stimulus.lit.sum()),
        "stimulus_brightened": bool((stimulus.picture[stimulus.lit] >= 200).all()),
    }))
    """
    % (GUI_LIBRARIES,)
)


def run_fresh():
    out = subprocess.run([sys.executable, "-c", SCRIPT], check=True, capture_output=True, text=True)
    return json.loads(out.stdout.strip().splitlines()[-1])


def test_computations_load_no_gui_and_pictures_load_the_renderer():
    result = run_fresh()
    assert result["computed"] == []
    assert "libQt6Gui" in result["drawn"]
    # The default field is ON at its centre: green.
    assert result["field"] == [[500, 500, 3], [0, 255, 0]]
    assert result["stimulus_lit"] > 0
    assert result["stimulus_brightened"]


def test_a_painter_that_is_not_the_renderers_is_refused():
    import pytest

    from mirelto import _core

    model = _core.Model(None, {})
    for painter in (None, object(), "painter"):
        with pytest.raises(TypeError, match="painter"):
            model.field(painter)
        with pytest.raises(TypeError, match="painter"):
            model.stimulus(painter)
