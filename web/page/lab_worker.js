// Tuning curves and maps away from the page's thread, on the same module the page runs.
// Each run starts from a fresh neuron brought to the page's state by the page's own steps
// (the file it opened, the key that revealed it, its controls), so that a mystery cell's
// values reach this thread only as its file holds them, and the numbers are the page's.
importScripts('mirelto.js');

const ready = createMirelto();
let neuron = null, fieldMap = null;

// The page's neuron again, or the refusal that stops the run.
function neuronOf(M, setup) {
  neuron?.delete();
  neuron = new M.Neuron();
  if (setup.file) {
    const refusal = neuron.open(setup.file.bytes, setup.file.name, setup.file.separator);
    if (refusal) return refusal;
  }
  if (setup.revealKey && !neuron.reveal(setup.revealKey)) return 'The receptive field could not be revealed again.';
  for (const [key, value] of setup.controls) {
    const refusal = neuron.set(key, value);
    if (refusal) return refusal;
  }
  return neuron.run();
}

function tuning(M, { args, limit, separator, setup }) {
  let heard = 0;
  const onPoint = (step, x, value, standardError, percent) => {
    postMessage({ type: 'point', step, x, value, standardError, percent });
    return ++heard < limit;
  };
  const refusal = neuronOf(M, setup) || neuron.tuning(...args, onPoint);
  if (refusal) return { refusal };
  const errors = neuron.tuningErrors();
  return { x: neuron.tuningX(), y: neuron.tuningY(), errors: errors.length ? errors : null,
    summary: neuron.tuningSummary(separator) };
}

function map(M, { args, limit, separator, setup }) {
  let heard = 0;
  const onPoint = (index, response, percent) => {
    postMessage({ type: 'point', index, response, percent });
    return ++heard < limit;
  };
  fieldMap?.delete();
  fieldMap = new M.FieldMap();
  const refusal = neuronOf(M, setup) || fieldMap.measure(neuron, ...args, onPoint);
  if (refusal) return { refusal };
  return { side: fieldMap.columns() * fieldMap.cell(), picture: fieldMap.picture(),
    correlation: fieldMap.correlationText(separator), summary: fieldMap.summary(separator) };
}

onmessage = async ({ data }) => {
  const M = await ready;
  if (data.type === 'csv') {
    postMessage({ type: 'csv', text: data.kind === 'map' ? fieldMap.csv(data.stamp) : neuron.tuningCsv(data.stamp) });
    return;
  }
  const result = data.type === 'map' ? map(M, data) : tuning(M, data);
  postMessage({ type: 'done', ...result });
};
