// One kind of laboratory run (curves or maps) in a worker of its own, so that the page
// answers while it measures. A worker cannot be asked to stop halfway through the module's
// loop of points, so Stop ends it at once (the page keeps the points it was sent) and a
// second run, told to stop after that many points, gives the core's own stopped result:
// its summary and file. The worker of the last good run is kept for its file.
export class Stopped extends Error {}

export class LabRunner {
  constructor(url) {
    this.url = url;
    this.held = null;    // the worker holding the last good run
    this.current = null; // { worker, reject } of the run under way
  }

  get running() { return this.current !== null; }

  // Runs `request` ({ type, setup, args, separator }) to its end or to `limit` points,
  // with `onPoint` for each point as it is measured. Resolves with the worker's result
  // ({ refusal } when the module refused it; the last good run is kept then); rejects
  // with Stopped when cancelled, or with the worker's failure.
  run(request, { limit = Infinity, onPoint = null } = {}) {
    this.cancel();
    const worker = new Worker(this.url);
    return new Promise((resolve, reject) => {
      const job = { worker, reject };
      this.current = job;
      const finish = () => { if (this.current === job) this.current = null; };
      worker.onmessage = ({ data }) => {
        if (data.type === 'point') { onPoint?.(data); return; }
        if (data.type !== 'done') return;
        finish();
        if (data.refusal) {
          worker.terminate();
        } else {
          this.held?.terminate();
          this.held = worker;
        }
        resolve(data);
      };
      worker.onerror = (e) => {
        e.preventDefault();
        finish();
        worker.terminate();
        reject(new Error(e.message || 'The page could not start its worker.'));
      };
      worker.postMessage({ ...request, limit });
    });
  }

  // Ends the run under way, if any, at once.
  cancel() {
    const job = this.current;
    if (!job) return;
    this.current = null;
    job.worker.terminate();
    job.reject(new Stopped());
  }

  // The last good run's file (kind 'tuning' or 'map'); null before one.
  csv(kind, stamp) {
    const worker = this.held;
    if (!worker) return Promise.resolve(null);
    return new Promise((resolve) => {
      const previous = worker.onmessage;
      worker.onmessage = ({ data }) => {
        if (data.type !== 'csv') return;
        worker.onmessage = previous;
        resolve(data.text);
      };
      worker.postMessage({ type: 'csv', kind, stamp });
    });
  }
}
