// The page around the neuron: every number and picture comes from the model compiled
// to WebAssembly; this file only reads the controls, shows results and offers files.
const Keys = ['DistanceToSoma', 'Parameter1', 'Parameter2', 'ExponentialDecay', 'RadiusOfStimulus', 'StimulusXOffset',
  'StimulusYOffset', 'StimulusRotationAngle', 'SpontaneousActivity', 'TimeScale', 'PSTHBegin', 'PSTHEnd'];
const $ = (id) => document.getElementById(id);
const status = (text) => { $('status').textContent = text; };

import { LabRunner, Stopped } from './lab_runner.js';

const M = await createMirelto();
const neuron = new M.Neuron();
const kinds = new Map();

const FieldKeys = new Set(['DistanceToSoma', 'Parameter1', 'Parameter2', 'ExponentialDecay']);
// The page's steps to its neuron, which a laboratory worker takes again: the file last
// opened (as its bytes: a mystery cell stays scrambled), the key that revealed it, the
// controls last set.
const labSetup = { file: null, revealKey: null, controls: [] };

function showParameters() {
  const hidden = neuron.hidden();
  for (const key of Keys) {
    const value = neuron.get(key);
    $(key).value = Number.isNaN(value) ? '' : String(value);
    if (FieldKeys.has(key)) { $(key).disabled = hidden; $(key).placeholder = hidden ? 'hidden' : ''; }
  }
  const type = neuron.get('StimulusType');
  $(type === 2 ? 'grating' : 'circular').checked = true;
  $('InvertedStimulus').checked = neuron.get('InvertedStimulus') === 1;
}

// Every control into the neuron; the first refusal is shown and nothing is computed.
function readControls() {
  const values = Keys.filter((key) => !(neuron.hidden() && FieldKeys.has(key))).map((key) => [key, $(key).value.trim() === '' ? NaN : Number($(key).value)]);
  values.push(['StimulusType', $('grating').checked ? 2 : 1], ['InvertedStimulus', $('InvertedStimulus').checked ? 1 : 0]);
  for (const [key, value] of values) {
    const refusal = neuron.set(key, value);
    if (refusal) { status(refusal); $(key)?.focus?.(); return false; }
  }
  labSetup.controls = values;
  return true;
}

function paint(canvas, rgba) {
  const context = canvas.getContext('2d');
  context.putImageData(new ImageData(new Uint8ClampedArray(rgba.buffer), 500, 500), 0, 0);
}

function svgChart(svg, xs, ys, { bars = false, errors = null } = {}) {
  const w = 500, h = 300, m = 35;
  // With spikes the axis holds the standard errors' bars too.
  const spread = errors ? ys.flatMap((y, i) => (Number.isFinite(errors[i]) ? [y - errors[i], y + errors[i]] : [])) : [];
  const finite = [...ys, ...spread].filter(Number.isFinite);
  const xMin = Math.min(...xs), xMax = Math.max(...xs);
  const yMax = Math.max(1, ...finite), yMin = Math.min(0, ...finite);
  const sx = (x) => m + (xMax > xMin ? (x - xMin) / (xMax - xMin) : 0) * (w - 2 * m);
  const sy = (y) => h - m - (y - yMin) / (yMax - yMin) * (h - 2 * m);
  let body = `<line x1="${m}" y1="${h - m}" x2="${w - m}" y2="${h - m}" stroke="black"/>` +
    `<line x1="${m}" y1="${m}" x2="${m}" y2="${h - m}" stroke="black"/>` +
    `<text x="${m}" y="${m - 8}" font-size="11">${yMax.toPrecision(4)}</text>` +
    `<text x="${w - m}" y="${h - m + 16}" font-size="11" text-anchor="end">${xMax.toPrecision(4)}</text>` +
    `<text x="${m}" y="${h - m + 16}" font-size="11">${xMin.toPrecision(4)}</text>`;
  if (bars) {
    body += `<path fill="none" stroke="#1a5fb4" d="${xs.map((x, i) => `M${sx(x).toFixed(2)} ${sy(yMin).toFixed(2)}V${sy(ys[i]).toFixed(2)}`).join('')}"/>`;
  } else {
    body += `<polyline fill="none" stroke="#c01c28" stroke-width="1.5" points="${xs.map((x, i) => `${sx(x).toFixed(2)},${sy(ys[i]).toFixed(2)}`).join(' ')}"/>`;
    if (errors) {
      const d = xs.map((x, i) => (Number.isFinite(errors[i])
        ? `M${sx(x).toFixed(2)} ${sy(ys[i] - errors[i]).toFixed(2)}V${sy(ys[i] + errors[i]).toFixed(2)}` : '')).join('');
      body += `<path class="errors" fill="none" stroke="#c01c28" d="${d}"/>`;
    }
  }
  svg.innerHTML = body;
}

function showRun() {
  recorded = false; // the spikes were drawn from the neuron before
  stopListening();
  paint($('fieldCanvas'), neuron.fieldPicture());
  paint($('stimulusCanvas'), neuron.stimulusPicture());
  const series = neuron.psth();
  const count = neuron.pointCount();
  const xs = [], ys = [];
  for (let i = 1; i < count; ++i) { xs.push(i); ys.push(series[i]); }
  svgChart($('psthChart'), xs, ys, { bars: true });
  const hidden = neuron.hidden();
  $('fieldRadius').textContent = hidden ? 'Field radius hidden' : `Field radius ${neuron.fieldRadius()}`;
  $('fieldCanvas').setAttribute('aria-label', hidden ? 'Receptive field: hidden (a mystery cell)' : 'Receptive field: green ON, red OFF');
  $('mystery').hidden = !hidden;
  $('PSTHBegin').max = $('PSTHEnd').max = String(neuron.turnOffPoint());
  showParameters();
}

function compute() {
  if (!readControls()) return false;
  const refusal = neuron.run();
  if (refusal) { status(refusal); return false; }
  showRun();
  status(neuron.covered() ? 'Computed.' : 'The stimulus lights no point of the receptive field.');
  return true;
}

function download(name, contents, type = 'text/plain') {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([contents], { type }));
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 0);
}

// The second header line of a results file: now, in UTC, to the second.
const stamp = () => new Date().toISOString().replace(/\.\d+Z$/, 'Z');

function fillKinds() {
  for (const entry of neuron.tuningKinds().split(';')) {
    const [name, column, axis, label, from, to, points, ppd, angle, log] = entry.split('|');
    kinds.set(name, { column, axis, from, to, points, ppd: ppd === '1', angle: angle === '1', log: log === '1' });
    $('tuningKind').add(new Option(label, name));
  }
  const choose = () => {
    const k = kinds.get($('tuningKind').value);
    $('tuningFrom').value = k.from; $('tuningTo').value = k.to; $('tuningPoints').value = k.points;
    $('tuningLog').checked = k.log;
    $('pixelsPerDegree').disabled = !k.ppd; $('positionAngle').disabled = !k.angle;
    $('tuningSummary').textContent = ''; // the last kind's, as the desktop forgets it
  };
  $('tuningKind').addEventListener('change', choose);
  choose();
}

$('controls').addEventListener('submit', (e) => { e.preventDefault(); compute(); });
$('experiment').addEventListener('click', () => {
  if (!compute()) return;
  const refusal = neuron.experiment();
  if (refusal) { status(refusal); return; }
  const ys = neuron.experimentSeries();
  const first = neuron.experimentFirstRadius();
  svgChart($('experimentChart'), Array.from(ys, (_, i) => first + i), Array.from(ys));
  status('Experiment done.');
});
// What tuning curves and maps measure, as the desktop's laboratory windows ask it; the
// time unit and refractory period are the recording's, as the desktop's are its lab's.
{
  const update = () => {
    const custom = $('labWindow').value === 'custom', spikes = $('labSpikes').checked;
    $('labFrom').disabled = $('labTo').disabled = !custom;
    $('labTrials').disabled = $('labSeed').disabled = !spikes;
  };
  for (const id of ['labWindow', 'labRate', 'labFiring', 'labSpikes']) $(id).addEventListener('change', update);
  update();
}
// The request, or null with the refusal shown: a custom window's ends must be numbers.
function labRequest() {
  const choice = $('labWindow').value;
  const ends = [['labFrom', 'Window from (ms)'], ['labTo', 'Window to (ms)']].map(([id, name]) => {
    const text = $(id).value.trim();
    return { id, name, text, value: text === '' ? NaN : Number(text) };
  });
  if (choice === 'custom') {
    const bad = ends.find((e) => !Number.isFinite(e.value));
    if (bad) { status(`${bad.name}: "${bad.text}" is not a number.`); $(bad.id).focus(); return null; }
  }
  const trials = Number($('labTrials').value);
  return { window: choice, fromMs: ends[0].value || 0, toMs: ends[1].value || 0,
    measure: $('labFiring').checked ? 'firing-rate' : 'rate', withSpikes: $('labSpikes').checked,
    trials: Number.isInteger(trials) ? trials : 0, seed: $('labSeed').value.trim(),
    timeUnitMs: Number($('timeUnitMs').value), refractoryMs: Number($('refractoryMs').value) };
}
// ---- Tuning curves and maps, each in a worker: progress, and Stop keeps the points so far --
const tuningRunner = new LabRunner('lab_worker.js'), mapRunner = new LabRunner('lab_worker.js');
const labButtons = ['tuning', 'map'];
let labRun = null; // { runner, heard, stopped } while a run is under way
function labBusy(run) {
  labRun = run;
  for (const id of labButtons) $(id).disabled = run !== null;
  $('labStop').disabled = run === null;
  $('labProgress').hidden = run === null;
  $('labProgress').value = 0;
}
// Runs `request` with its progress shown, and after a Stop the same run told to stop
// where the page stopped it; null when it was refused, failed or was superseded.
async function measureInWorker(runner, request, onPoint, onStop = () => {}) {
  const run = { runner, heard: 0, stopped: false };
  labBusy(run);
  const point = (p) => { run.heard += 1; $('labProgress').value = p.percent; onPoint(p); };
  try {
    return await runner.run(request, { onPoint: point });
  } catch (e) {
    if (!(e instanceof Stopped) || !run.stopped) { if (!(e instanceof Stopped)) status(e.message); return null; }
  } finally {
    if (labRun === run) labBusy(null);
  }
  // The step under way when Stop came would have completed and kept its point.
  const kept = Math.max(run.heard, 1);
  onStop();
  status(`Stopped after ${kept} points; the points so far are kept.`);
  try {
    return await runner.run(request, { limit: kept });
  } catch (e) {
    if (!(e instanceof Stopped)) status(e.message);
    return null;
  }
}
$('labStop').addEventListener('click', () => {
  if (!labRun) return;
  labRun.stopped = true;
  labRun.runner.cancel();
});

// Points are drawn as they come, at most five times a second, as the desktop's live runs.
function throttled(draw) {
  let due = null;
  return { now: () => { clearTimeout(due); due = null; draw(); }, soon: () => { due ??= setTimeout(() => { due = null; draw(); }, 200); } };
}

let tuned = false;
$('tuning').addEventListener('click', async () => {
  if (labRun || !compute()) return;
  const lab = labRequest();
  if (!lab) return;
  const args = [$('tuningKind').value, Number($('tuningFrom').value), Number($('tuningTo').value),
    Number($('tuningPoints').value), $('tuningLog').checked, Number($('pixelsPerDegree').value), Number($('positionAngle').value), lab];
  const xs = [], ys = [], errors = [];
  const chart = throttled(() => svgChart($('tuningChart'), xs, ys, { errors: lab.withSpikes ? errors : null }));
  status('Measuring the tuning curve…');
  const result = await measureInWorker(tuningRunner, { type: 'tuning', setup: { ...labSetup }, args, separator: decimalSeparator() },
    (p) => { xs.push(p.x); ys.push(p.value); errors.push(p.standardError); chart.soon(); }, () => chart.now());
  if (!result) return;
  if (result.refusal) { status(result.refusal); return; }
  tuned = true;
  svgChart($('tuningChart'), Array.from(result.x), Array.from(result.y), { errors: result.errors ? Array.from(result.errors) : null });
  $('tuningSummary').textContent = result.summary;
  status(result.x.length < Number($('tuningPoints').value) ? `Stopped after ${result.x.length} points.` : 'Tuning curve measured.');
});
// The desktop writes its PSTH data with the decimal separator of the user's language.
const decimalSeparator = () => {
  const part = new Intl.NumberFormat(navigator.language).formatToParts(1.5).find((p) => p.type === 'decimal');
  return part && /^[\x21-\x7e]$/.test(part.value) ? part.value : '.';
};
$('savePsthData').addEventListener('click', () => download('psth.txt', neuron.psthData(decimalSeparator())));
$('savePsthCsv').addEventListener('click', () => download('psth.csv', neuron.psthCsv(stamp())));
$('saveExperimentCsv').addEventListener('click', () => download('experiment.csv', neuron.experimentCsv(stamp())));
$('saveTuningCsv').addEventListener('click', async () => {
  const name = `${$('tuningKind').value}.csv`;
  download(name, (tuned && await tuningRunner.csv('tuning', stamp())) ?? neuron.tuningCsv(stamp()));
});

// The stimulus follows the pointer or a finger: a drag moves it, a drag with Shift (or
// the distance between two fingers) sets its radius; the arrow keys move it by a pixel.
{
  const canvas = $('stimulusCanvas');
  const pointers = new Map();
  let startSpread = 0, startRadius = 0;
  const toPicture = (e) => {
    const r = canvas.getBoundingClientRect();
    return [(e.clientX - r.left) * 500 / r.width, (e.clientY - r.top) * 500 / r.height];
  };
  const place = (x, y) => {
    $('StimulusXOffset').value = String(Math.round(Math.min(250, Math.max(-250, x - 250))));
    $('StimulusYOffset').value = String(Math.round(Math.min(250, Math.max(-250, 250 - y))));
  };
  canvas.addEventListener('pointerdown', (e) => { canvas.setPointerCapture(e.pointerId); pointers.set(e.pointerId, toPicture(e));
    if (pointers.size === 2) { const [a, b] = [...pointers.values()]; startSpread = Math.hypot(a[0] - b[0], a[1] - b[1]); startRadius = Number($('RadiusOfStimulus').value); } });
  canvas.addEventListener('pointermove', (e) => {
    if (!pointers.has(e.pointerId)) return;
    const p = toPicture(e);
    pointers.set(e.pointerId, p);
    if (pointers.size === 2 && startSpread > 0) {
      const [a, b] = [...pointers.values()];
      $('RadiusOfStimulus').value = String(Math.round(Math.min(600, Math.max(0, startRadius * Math.hypot(a[0] - b[0], a[1] - b[1]) / startSpread))));
    } else if (e.shiftKey) {
      const x = Number($('StimulusXOffset').value) + 250, y = 250 - Number($('StimulusYOffset').value);
      $('RadiusOfStimulus').value = String(Math.round(Math.min(600, Math.hypot(p[0] - x, p[1] - y))));
    } else {
      place(p[0], p[1]);
    }
    compute();
  });
  const end = (e) => { pointers.delete(e.pointerId); startSpread = 0; };
  canvas.addEventListener('pointerup', end);
  canvas.addEventListener('pointercancel', end);
  canvas.addEventListener('keydown', (e) => {
    const step = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, 1], ArrowDown: [0, -1] }[e.key];
    if (!step) return;
    e.preventDefault();
    $('StimulusXOffset').value = String(Number($('StimulusXOffset').value) + step[0]);
    $('StimulusYOffset').value = String(Number($('StimulusYOffset').value) + step[1]);
    compute();
  });
}

// ---- Parameter files and mystery cells: from the disk or from a link ----------------

// Larger than any parameter file a person writes, as the desktop refuses it; read whole,
// such a file would only risk the page's memory.
const MaxFileBytes = 64 * 1024 * 1024;
const tooLarge = (name) => `Cannot read "${name}": the file is larger than 64 MB.`;

// A neuron's file into the page; a refused one changes nothing and says why.
function openBytes(bytes, name) {
  const separator = decimalSeparator();
  const refusal = neuron.open(bytes, name, separator);
  if (refusal) { status(refusal); return false; }
  labSetup.file = { bytes, name, separator };
  labSetup.revealKey = null;
  showRun();
  if (neuron.hidden()) {
    const hint = new TextDecoder().decode(neuron.mysteryHint())
      .replace(/[\p{Cc}\u2028\u2029]/gu, ' ').replace(/\s+/g, ' ').trim().slice(0, 500);
    $('mysteryHint').textContent = hint ? `Hint: ${hint}` : '';
    status(`Opened the mystery cell "${name}".`);
  } else {
    status(`Opened "${name}".`);
  }
  return true;
}

// "%41" and the like as the bytes they stand for, every other character as its UTF-8:
// a file of any encoding survives its trip through a link.
function percentDecodedBytes(text) {
  const out = [];
  const utf8 = new TextEncoder();
  for (let i = 0; i < text.length; ++i) {
    if (text[i] === '%' && /^[0-9a-fA-F]{2}$/.test(text.slice(i + 1, i + 3))) {
      out.push(parseInt(text.slice(i + 1, i + 3), 16));
      i += 2;
    } else {
      const code = text.codePointAt(i);
      const ch = String.fromCodePoint(code);
      out.push(...utf8.encode(ch));
      i += ch.length - 1;
    }
  }
  return new Uint8Array(out);
}

// What a link names: ?cell=<address, relative to the page or absolute>, or the file itself
// in #params=<its text, percent-encoded>.
async function openFromLink() {
  const params = /(?:^#|&)params=([^&]*)/.exec(location.hash);
  if (params) return openBytes(percentDecodedBytes(params[1]), 'the link');
  const cell = new URLSearchParams(location.search).get('cell');
  if (cell === null) return false;
  let response;
  try {
    response = await fetch(new URL(cell, location.href), { cache: 'no-cache' });
  } catch (e) {
    status(`Cannot read "${cell}": ${e.message}`);
    return false;
  }
  if (!response.ok) { status(`Cannot read "${cell}": the server answered ${response.status} ${response.statusText}`.trim()); return false; }
  if (Number(response.headers.get('Content-Length')) > MaxFileBytes) { status(tooLarge(cell)); return false; }
  return openBytes(new Uint8Array(await response.arrayBuffer()), cell);
}

$('openFile').addEventListener('change', async () => {
  const file = $('openFile').files[0];
  if (!file) return;
  if (file.size > MaxFileBytes) { status(tooLarge(file.name)); $('openFile').value = ''; return; }
  openBytes(new Uint8Array(await file.arrayBuffer()), file.name);
  $('openFile').value = '';
});

// ---- Revealing a mystery cell ---------------------------------------------------------
// Three wrong passwords a minute are free; then the oldest of them must be a minute old.
// The times are kept in the browser, so that reloading the page does not wipe them.
const FreeTries = 3, WindowMs = 60000, TriesKey = 'mirelto.wrongPasswords';
function wrongTries() {
  const now = Date.now();
  let times = [];
  try { times = JSON.parse(localStorage.getItem(TriesKey) ?? '[]'); } catch { times = []; }
  if (!Array.isArray(times)) times = [];
  times = times.filter((t) => Number.isFinite(t)).map((t) => Math.min(t, now)).filter((t) => now - t < WindowMs).sort((a, b) => a - b);
  return times.slice(-FreeTries);
}
function keepWrongTries(times) {
  try { localStorage.setItem(TriesKey, JSON.stringify(times)); } catch { /* private browsing: forgotten with the page */ }
}
function waitMs() {
  const times = wrongTries();
  return times.length < FreeTries ? 0 : Math.min(Math.max(times[0] + WindowMs - Date.now(), 0), WindowMs);
}

async function derivedKeyHex(password) {
  const salt = new Uint8Array(neuron.passwordSalt().match(/../g).map((h) => parseInt(h, 16)));
  const key = await crypto.subtle.importKey('raw', new TextEncoder().encode(password), 'PBKDF2', false, ['deriveBits']);
  const bits = await crypto.subtle.deriveBits({ name: 'PBKDF2', hash: 'SHA-256', salt, iterations: neuron.passwordIterations() }, key, 256);
  return Array.from(new Uint8Array(bits), (b) => b.toString(16).padStart(2, '0')).join('');
}

$('reveal').addEventListener('click', async () => {
  if (!neuron.hidden()) return;
  const wait = waitMs();
  if (wait > 0) { status(`Too many wrong passwords. Please wait ${Math.floor((wait + 999) / 1000)} seconds before the next try.`); return; }
  if (!globalThis.crypto?.subtle) { status('The password can be checked only on a page served over https or from this computer.'); return; }
  const password = $('password').value;
  $('password').value = '';
  $('reveal').disabled = true;
  status('Checking the password…');
  let right = false;
  try {
    const key = password === '' ? '' : await derivedKeyHex(password);
    right = key !== '' && neuron.reveal(key);
    if (right) labSetup.revealKey = key;
  } finally {
    $('reveal').disabled = false;
  }
  if (!right) {
    keepWrongTries([...wrongTries(), Date.now()]);
    status('That is not the password of this mystery cell.');
    return;
  }
  keepWrongTries([]);
  showRun();
  status('The receptive field is revealed.');
});

// ---- The recording: raster, spike PSTH and clicks --------------------------------------
const recording = new M.Recording();
let recorded = false;

function drawRaster() {
  const svg = $('rasterChart'), w = 500, h = 300, m = 35, trials = recording.trialCount(), end = recording.trialMs();
  const sx = (t) => m + t / end * (w - 2 * m);
  const row = (h - 2 * m) / trials;
  let d = '';
  for (let k = 1; k <= trials; ++k)
    for (const t of recording.trial(k)) d += `M${sx(t).toFixed(2)} ${(m + (k - 1) * row).toFixed(2)}v${Math.max(row * 0.8, 0.5).toFixed(2)}`;
  svg.innerHTML = `<rect x="${m}" y="${m}" width="${(sx(recording.signalOnMs()) - m).toFixed(2)}" height="${h - 2 * m}" fill="#fdf6d3"/>` +
    `<line x1="${m}" y1="${h - m}" x2="${w - m}" y2="${h - m}" stroke="black"/>` +
    `<text x="${m}" y="${h - m + 16}" font-size="11">0 ms</text><text x="${w - m}" y="${h - m + 16}" font-size="11" text-anchor="end">${end.toPrecision(4)} ms</text>` +
    `<text x="${m}" y="${m - 8}" font-size="11">${trials} trials</text><path stroke="black" d="${d}"/>`;
}

function drawSpikePsth() {
  const starts = recording.histogramStarts(), ends = recording.histogramEnds(), rates = recording.histogramRates();
  const svg = $('spikePsthChart'), w = 500, h = 300, m = 35, end = recording.trialMs();
  const exact = neuron.psth(), pointMs = end / exact.length;
  const top = Math.max(1, ...rates, ...Array.from(exact, (v) => Math.max(0, v)));
  const sx = (t) => m + t / end * (w - 2 * m), sy = (v) => h - m - v / top * (h - 2 * m);
  let bars = '';
  starts.forEach((s, i) => { bars += `M${sx(s).toFixed(2)} ${sy(0).toFixed(2)}V${sy(rates[i]).toFixed(2)}H${sx(ends[i]).toFixed(2)}V${sy(0).toFixed(2)}`; });
  const line = Array.from(exact, (v, j) => `${sx(j * pointMs).toFixed(2)},${sy(Math.max(0, v)).toFixed(2)}`).join(' ');
  svg.innerHTML = `<line x1="${m}" y1="${h - m}" x2="${w - m}" y2="${h - m}" stroke="black"/><line x1="${m}" y1="${m}" x2="${m}" y2="${h - m}" stroke="black"/>` +
    `<text x="${m}" y="${m - 8}" font-size="11">${top.toPrecision(4)} spikes/s</text>` +
    `<path fill="#99c1f1" stroke="#1a5fb4" d="${bars}"/><polyline fill="none" stroke="#c01c28" points="${line}"/>`;
}

function record() {
  if (!compute()) return false;
  const refusal = recording.record(neuron, Number($('trials').value), $('seed').value.trim(),
    Number($('timeUnitMs').value), Number($('refractoryMs').value));
  if (refusal) { status(refusal); return false; }
  const binRefusal = recording.histogram(Number($('binWidth').value));
  if (binRefusal) { status(binRefusal); return false; }
  recorded = true;
  drawRaster();
  drawSpikePsth();
  status('Recorded.');
  return true;
}
$('record').addEventListener('click', record);
$('binWidth').addEventListener('change', () => {
  if (!recorded) return;
  const refusal = recording.histogram(Number($('binWidth').value));
  if (refusal) status(refusal); else drawSpikePsth();
});

// Listen plays fresh trials after the shown ones, one after another until Stop, as the
// desktop's recording window does; each is queued before the one playing ends.
let audio = null, gain = null, listening = null;
function stopListening() {
  if (!listening) return;
  const { sources } = listening;
  listening = null;
  for (const s of sources) { s.onended = null; s.stop(); }
}
function queueTrial() {
  const { samples, refusal } = recording.listenClicks(listening.next++, Number($('slowDown').value));
  if (refusal) { stopListening(); status(refusal); return false; }
  const buffer = audio.createBuffer(1, Math.max(samples.length, 1), 44100);
  const channel = buffer.getChannelData(0);
  for (let i = 0; i < samples.length; ++i) channel[i] = samples[i] / 32768;
  const source = audio.createBufferSource();
  source.buffer = buffer;
  source.connect(gain);
  listening.time = Math.max(listening.time, audio.currentTime);
  source.start(listening.time);
  listening.time += buffer.duration;
  listening.sources.add(source);
  source.onended = () => { if (!listening) return; listening.sources.delete(source); queueTrial(); };
  return true;
}
$('listen').addEventListener('click', async () => {
  if (!recorded && !record()) return;
  stopListening();
  audio ??= new AudioContext();
  if (!gain) { gain = audio.createGain(); gain.connect(audio.destination); }
  gain.gain.value = Number($('volume').value) / 100;
  if (audio.state === 'suspended') await audio.resume();
  listening = { next: recording.trialCount() + 1, time: audio.currentTime, sources: new Set() };
  if (queueTrial() && queueTrial()) status('Playing the clicks, trial after trial, until Stop.');
});
$('volume').addEventListener('input', () => { if (gain) gain.gain.value = Number($('volume').value) / 100; });
$('stopListening').addEventListener('click', () => { stopListening(); status('Stopped.'); });
$('saveSpikesCsv').addEventListener('click', () => {
  if (!recorded && !record()) return;
  download('spikes.csv', recording.spikesCsv(stamp()));
});
$('saveSoundWav').addEventListener('click', () => {
  if (!recorded && !record()) return;
  // Every trial at its own pace and full volume, as the desktop saves the sound.
  const { bytes, refusal } = recording.wav(1, 1);
  if (refusal) { status(refusal); return; }
  download('spikes.wav', bytes, 'audio/wav');
});

// ---- The map: flashed spots on a grid over the field -----------------------------------
let mapped = false;
$('map').addEventListener('click', async () => {
  if (labRun || !compute()) return;
  const lab = labRequest();
  if (!lab) return;
  status('Mapping the field…');
  const result = await measureInWorker(mapRunner,
    { type: 'map', setup: { ...labSetup }, args: [Number($('mapSpot').value), Number($('mapSpacing').value), lab], separator: decimalSeparator() },
    () => {});
  if (!result) return;
  if (result.refusal) { status(result.refusal); return; }
  mapped = true;
  const canvas = $('mapCanvas');
  canvas.width = canvas.height = result.side;
  canvas.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(result.picture.buffer), result.side, result.side), 0, 0);
  $('mapCorrelation').textContent = result.correlation;
  $('mapSummary').textContent = result.summary;
  status(result.summary.startsWith('Stopped') ? result.summary : 'Mapped.');
});
$('saveMapCsv').addEventListener('click', async () => {
  if (mapped) download('map.csv', await mapRunner.csv('map', stamp())); else status('Map the field first.');
});

fillKinds();
showParameters();
compute();
await openFromLink();
document.body.dataset.ready = '1';
