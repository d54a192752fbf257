"""Peak memory of large sweeps (Release build):

    PYTHONPATH=build/release/python /usr/bin/python3 bench/bench_memory.py [--runs 1000] [--batch build/release/src/mirelto-batch]

1. A sweep of --runs experiments here: the peak resident memory of this process.
2. The same sweep on a Dask LocalCluster of three worker processes limited to 1 GB each:
   whether it finishes, and the workers' peak resident memory.
3. mirelto-batch sweep of --runs experiments with --jobs at the machine's core count: its
   peak resident memory, from the child's resource use.
"""

import argparse
import os
import resource
import subprocess
import sys
import tempfile
from pathlib import Path

import mirelto


def vary(runs: int) -> dict:
    return {"DistanceToSoma": [10 + 10 * i / runs for i in range(runs)]}


def local_sweep(runs: int) -> float:
    results = mirelto.sweep(None, vary(runs))
    assert len(results) == runs
    return resource.getrusage(resource.RUSAGE_SELF).ru_maxrss / 1024


def dask_sweep(runs: int) -> float:
    import distributed

    package_parent = str(Path(mirelto.__file__).resolve().parent.parent)
    os.environ["PYTHONPATH"] = os.pathsep.join(filter(None, [package_parent, os.environ.get("PYTHONPATH")]))
    with distributed.LocalCluster(n_workers=3, threads_per_worker=1, processes=True, memory_limit="1GB",
                                  host="127.0.0.1", dashboard_address=None, silence_logs=40) as cluster:
        with distributed.Client(cluster) as client:
            client.wait_for_workers(3, timeout=120)
            results = mirelto.sweep(None, vary(runs), client=client)
            assert len(results) == runs
            peaks = client.run(lambda: resource.getrusage(resource.RUSAGE_SELF).ru_maxrss / 1024)
    return max(peaks.values())


def batch_sweep(program: str, runs: int) -> float:
    jobs = os.cpu_count() or 1
    with tempfile.TemporaryDirectory() as folder:
        out = Path(folder) / "sweep.csv"
        params = Path(folder) / "neuron.txt"
        params.write_text("[ReceptiveField]\nDistanceToSoma=18\n")
        # Its own resource use: RUSAGE_CHILDREN would also hold the Dask workers', which
        # were this process's children too.
        p = subprocess.Popen([program, "sweep", str(params), "--vary", f"DistanceToSoma=10:20:{runs}", "--jobs",
                              str(jobs), "--experiment", str(out)])
        _, status, usage = os.wait4(p.pid, 0)
        p.returncode = os.waitstatus_to_exitcode(status)
        if p.returncode != 0:
            raise subprocess.CalledProcessError(p.returncode, p.args)
    return usage.ru_maxrss / 1024


def main() -> None:
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=1000)
    parser.add_argument("--batch", default=os.environ.get("MIRELTO_BATCH_PROGRAM", "build/release/src/mirelto-batch"))
    a = parser.parse_args()
    print(f"{a.runs}-run sweep here: peak {local_sweep(a.runs):.0f} MB", flush=True)
    print(f"{a.runs}-run sweep on 3 Dask workers of 1 GB: finished, worker peak {dask_sweep(a.runs):.0f} MB",
          flush=True)
    print(f"{a.runs}-run mirelto-batch sweep --jobs {os.cpu_count()}: peak {batch_sweep(a.batch, a.runs):.0f} MB")


if __name__ == "__main__":
    sys.exit(main())
