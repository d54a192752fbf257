"""Timings of the Python module (Release build; run when the machine is otherwise idle).

    PYTHONPATH=build/release/python /usr/bin/python3 bench/bench_python.py [--runs 64]

1. A Python call of Neuron.psth() (the copy into numpy included) against the C++ chain it
   runs, timed in C++ by the module's hidden helper Model._time_chain on the same neuron
   and model: the same computeRun, repeated, with no Python in between. The rounds of the
   two alternate, and each side reports its fastest round, so that a burst of load on the
   machine does not fall on one side only. Wall-clock and calling-thread CPU time are
   both reported: on a machine shared with other work the CPU time is the steadier one.
2. A sweep of 64 experiments on a Dask LocalCluster of two worker processes against one
   of one worker process: both clusters started and warmed before the clock starts,
   their rounds alternating, the fastest round of each reported.
3. A sweep here of 16 size-tuning curves on one thread against two threads (jobs=1 and
   jobs=2), rounds alternating, the fastest of each reported.
"""

import argparse
import contextlib
import os
import time
from pathlib import Path

import mirelto


def psth_overhead(calls: int, rounds: int) -> tuple[tuple[float, float], tuple[float, float]]:
    """(wall, CPU) seconds of one psth() call and of one C++ chain, each the fastest round."""
    n = mirelto.Neuron()
    n.psth()
    python_best = [float("inf")] * 2
    cpp_best = [float("inf")] * 2
    for _ in range(rounds):
        start, cpu = time.perf_counter(), time.thread_time()
        for _ in range(calls):
            n.psth()
        spent = ((time.perf_counter() - start) / calls, (time.thread_time() - cpu) / calls)
        python_best = [min(a, b) for a, b in zip(python_best, spent)]
        cpp_best = [min(a, b) for a, b in zip(cpp_best, n._model._time_chain(calls))]
    return tuple(python_best), tuple(cpp_best)


def sweep_seconds(runs: int, rounds: int) -> tuple[float, float]:
    """The fastest of `rounds` sweeps on one worker and on two; both clusters run
    throughout and their rounds alternate, so that both see the same load."""
    import distributed

    parent = str(Path(mirelto.__file__).resolve().parent.parent)
    os.environ["PYTHONPATH"] = os.pathsep.join(filter(None, [parent, os.environ.get("PYTHONPATH", "")]))
    decays = [0.02 + 0.001 * i for i in range(runs)]
    clients = []
    with contextlib.ExitStack() as stack:
        for workers in (1, 2):
            cluster = stack.enter_context(distributed.LocalCluster(
                n_workers=workers, threads_per_worker=1, processes=True, host="127.0.0.1",
                dashboard_address=None, silence_logs=40))
            client = stack.enter_context(distributed.Client(cluster))
            client.wait_for_workers(workers)
            mirelto.sweep(None, {"ExponentialDecay": decays[: 2 * workers]}, client=client)  # warm the workers
            clients.append(client)
        best = [float("inf"), float("inf")]
        for _ in range(rounds):
            for i, client in enumerate(clients):
                start = time.perf_counter()
                results = mirelto.sweep(None, {"ExponentialDecay": decays}, client=client)
                best[i] = min(best[i], time.perf_counter() - start)
                assert len(results) == runs
    return best[0], best[1]


def thread_seconds(rounds: int) -> tuple[float, float]:
    """The fastest of `rounds` local tuning sweeps on one thread and on two."""
    options = {"kind": "size", "start": 1, "stop": 150, "points": 40}
    vary = {"SpontaneousActivity": list(range(16))}
    mirelto.sweep(None, {"SpontaneousActivity": [0, 1]}, "tuning", options=options, jobs=2)  # warm
    best = [float("inf"), float("inf")]
    for _ in range(rounds):
        for i, jobs in enumerate((1, 2)):
            start = time.perf_counter()
            results = mirelto.sweep(None, vary, "tuning", options=options, jobs=jobs)
            best[i] = min(best[i], time.perf_counter() - start)
            assert len(results) == 16
    return best[0], best[1]


def main() -> None:
    ap = argparse.ArgumentParser()
    ap.add_argument("--calls", type=int, default=50)
    ap.add_argument("--rounds", type=int, default=40)
    ap.add_argument("--runs", type=int, default=64)
    ap.add_argument("--sweep-rounds", type=int, default=2)
    ap.add_argument("--skip-dask", action="store_true")
    a = ap.parse_args()

    py, cpp = psth_overhead(a.calls, a.rounds)
    for i, clock in enumerate(("wall", "CPU")):
        print(f"psth() ({clock} time): Python call {py[i] * 1e3:.3f} ms, C++ chain {cpp[i] * 1e3:.3f} ms, "
              f"Python costs {100 * (py[i] / cpp[i] - 1):+.1f} % (limit +5 %)")
    one, two = thread_seconds(a.sweep_rounds + 1)
    print(f"sweep here of 16 tuning curves: 1 thread {one:.2f} s, 2 threads {two:.2f} s, ratio {two / one:.2f}")
    if a.skip_dask:
        return
    one, two = sweep_seconds(a.runs, a.sweep_rounds)
    print(f"sweep of {a.runs} experiments: 1 worker {one:.2f} s, 2 workers {two:.2f} s, "
          f"ratio {two / one:.2f} (limit 0.70)")


if __name__ == "__main__":
    main()
