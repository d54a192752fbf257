"""Memory that does not grow with the work: a sweep's neurons give back their maps after
each run, and a spike file is written as its trials are drawn. Ctrl-C ends a long
computation."""

import os
import signal
import subprocess
import sys
import textwrap
import threading
import time

import pytest

import mirelto
from conftest import write_parameter_file

MB = 1024  # ru_maxrss is in kilobytes

# The address sanitizer holds freed memory back for a while, so that peaks there follow
# the allocations, not what is kept: the bounds are the normal build's.
measures_memory = pytest.mark.skipif("libasan" in os.environ.get("LD_PRELOAD", ""),
                                     reason="the sanitizer's quarantine keeps freed memory")


@measures_memory
def test_a_sweeps_memory_does_not_grow_with_its_runs():
    # In a fresh interpreter, whose peak is this sweep's alone. The threads are fixed: each
    # holds a model while it computes, so the memory follows them and not the runs.
    script = textwrap.dedent("""
        import resource, mirelto
        def peak(runs):
            mirelto.sweep(None, {"DistanceToSoma": [10 + i / runs for i in range(runs)]}, what="psth", jobs=4)
            return resource.getrusage(resource.RUSAGE_SELF).ru_maxrss
        print(peak(10), peak(60))
    """)
    out = subprocess.run([sys.executable, "-c", script], capture_output=True, text=True, timeout=300, check=True)
    after10, after60 = map(int, out.stdout.split())
    # Each neuron kept its maps (about 30 MB) before: 50 more runs were 1.5 GB more.
    assert after60 - after10 < 60 * MB, (after10, after60)


def test_a_neuron_computes_again_after_giving_back_its_memory():
    n = mirelto.Neuron(DistanceToSoma=12)
    first = n.experiment()
    n._model.release()
    again = n.experiment()
    assert (first.average == again.average).all()


@measures_memory
def test_a_spike_files_memory_does_not_grow_with_the_file(tmp_path, batch_program):
    params = write_parameter_file(tmp_path / "n.txt", {"SpontaneousActivity": 100, "TimeScale": 1})

    def peak(trials: int) -> int:
        out = tmp_path / f"spikes{trials}.csv"
        p = subprocess.Popen([batch_program, "run", params, "--trials", str(trials), "--time-unit-ms", "100",
                              "--spikes", out], env={**os.environ, "LC_ALL": "C.UTF-8"})
        _, status, usage = os.wait4(p.pid, 0)
        p.returncode = os.waitstatus_to_exitcode(status)
        assert p.returncode == 0
        size = out.stat().st_size
        out.unlink()
        return usage.ru_maxrss, size

    small, small_size = peak(10)
    large, large_size = peak(1000)
    assert large_size > 80 * 1024 * 1024 > 30 * small_size
    # The whole file built in memory took more than twice its size.
    assert large - small < 40 * MB, (small, large)


INTERRUPTED = textwrap.dedent("""
    import signal, sys, time, mirelto
    n = mirelto.Neuron()
    calls = {
        "tuning": lambda: n.tuning("size", 1, 200, 1000, trials=1000),
        "map": lambda: n.map(spacing=2, trials=1000),
        "experiment": lambda: [n.experiment() for _ in range(10000)],
        "sweep": lambda: mirelto.sweep(None, {"SpontaneousActivity": [10 + i for i in range(60)]}, what="tuning",
                                       options={"kind": "size", "start": 1, "stop": 200, "points": 1000,
                                                "trials": 1000}, jobs=3),
        "psth": lambda: [mirelto.Neuron(DistanceToSoma=1 + i % 25).psth() for i in range(100000)],
        "spikes": lambda: mirelto.Neuron(SpontaneousActivity=100, TimeScale=1).spikes(1000, 1, time_unit_ms=1000),
        "noise": lambda: n.reverse_correlation(mirelto.stimuli.noise(block=1), 3600000),
    }
    # The sweep's runs that completed: none, as each takes seconds and the interrupt stops
    # the runs under way on the sweep's threads too.
    completed = []
    run = mirelto._run
    def counted(*args, **kwargs):
        result = run(*args, **kwargs)
        completed.append(1)
        return result
    mirelto._run = counted
    print("computing", flush=True)
    try:
        calls[sys.argv[1]]()
    except KeyboardInterrupt:
        took = time.monotonic() - float(sys.stdin.readline())
        print("interrupted", n.psth().rate.shape, len(completed), f"{took:.3f}", flush=True)
""")


@pytest.mark.parametrize("call", ["tuning", "map", "experiment", "sweep", "noise", "psth", "spikes"])
def test_ctrl_c_interrupts_a_long_computation(call):
    # Each call computes for minutes; the interrupt ends it (a sweep's runs on every thread),
    # and the neuron computes on.
    p = subprocess.Popen([sys.executable, "-c", INTERRUPTED, call], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                         text=True)
    assert p.stdout.readline() == "computing\n"
    time.sleep(0.5)
    sent = time.monotonic()
    p.send_signal(signal.SIGINT)
    p.stdin.write(f"{sent}\n")
    p.stdin.flush()
    out, _ = p.communicate(timeout=60)
    assert out.startswith("interrupted (1024,) 0 "), out
    # Far sooner than any of the calls would end (a loaded machine may delay it a little).
    # Not for the noise: under the sanitizer build one of its steps between two looks at
    # Ctrl-C lasts seconds.
    if call != "noise":
        assert float(out.split()[-1]) < 1.0, out


@pytest.mark.parametrize("call, total", [
    (lambda n, p: n.tuning("size", 1, 200, 40, trials=5, progress=p), 40),
    (lambda n, p: n.map(spacing=10, trials=2, progress=p), 441),
    (lambda n, p: mirelto.sweep(n.params, {"Parameter1": [3, 5, 7]}, "psth", progress=p), 3),
])
def test_long_calls_report_their_progress_and_stop_on_its_error(call, total):
    n = mirelto.Neuron()
    seen = []
    call(n, lambda done, of: seen.append((done, of, threading.get_ident())))
    counts = [done for done, _, _ in seen]
    assert counts == sorted(set(counts)) and counts[-1] == total, seen[:3]
    assert {(of, who) for _, of, who in seen} == {(total, threading.get_ident())}, "on the calling thread"

    def fails(done, of):
        raise LookupError("enough")
    with pytest.raises(LookupError, match="enough"):
        call(n, fails)
    assert n.psth().rate.shape == (1024,)  # the neuron computes on
    with pytest.raises(TypeError, match="progress must be callable"):
        call(n, "50%")
