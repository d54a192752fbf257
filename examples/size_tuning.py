"""Size-tuning curves of three dendritic attenuations, as in a notebook.

A centred spot grows one pixel at a time; each curve is the average spike frequency
against the spot's radius. A stronger attenuation shrinks the surround's inhibition.

    PYTHONPATH=build/release/python /usr/bin/python3 examples/size_tuning.py [out.png]
"""

import sys

import matplotlib

if len(sys.argv) > 1:
    matplotlib.use("Agg")  # writing a file needs no display
import matplotlib.pyplot as plt

import mirelto

attenuations = [0.03, 0.05, 0.08]
curves = mirelto.sweep(mirelto.defaults(), vary={"ExponentialDecay": attenuations})

fig, ax = plt.subplots(figsize=(6, 4))
for decay, e in zip(attenuations, curves):
    line, = ax.plot(e.radius, e.average, label=f"attenuation {decay}")
    s = e.summary
    ax.plot(s["optimal_radius"], s["peak_average_spike_frequency"], "o", color=line.get_color())
ax.axhline(mirelto.defaults()["SpontaneousActivity"], color="gray", linestyle=":", label="spontaneous activity")
ax.set_xlabel("stimulus radius (pixels)")
ax.set_ylabel("average spike frequency")
ax.set_title("Size tuning")
ax.legend()
fig.tight_layout()

if len(sys.argv) > 1:
    fig.savefig(sys.argv[1], dpi=100)
else:
    plt.show()
