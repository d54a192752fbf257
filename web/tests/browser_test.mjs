// The page in the system's Chromium against mirelto-batch: parameters set through the
// page's own controls, and the pictures shown and the files downloaded compared with the
// batch runner's, byte for byte (the second header line, the time of writing, aside).
//   node web/tests/browser_test.mjs PAGE_FOLDER MIRELTO_BATCH
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import assert from 'node:assert/strict';

const [pageDir, batch] = process.argv.slice(2);
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'mirelto-web-'));

const Neurons = [
  { name: 'defaults', file: '[ReceptiveField]\r\n', controls: {} },
  { name: 'inverted grating',
    file: '[Stimulus]\r\nStimulusType=2\r\nRadiusOfStimulus=80\r\nStimulusRotationAngle=30\r\nInvertedStimulus=1\r\n',
    controls: { grating: true, RadiusOfStimulus: '80', StimulusRotationAngle: '30', InvertedStimulus: true } },
  { name: 'wide field, offset spot',
    file: '[ReceptiveField]\r\nDistanceToSoma=25\r\nParameter1=7\r\nParameter2=9\r\nExponentialDecay=0,013\r\n\r\n' +
          '[Stimulus]\r\nRadiusOfStimulus=20\r\nStimulusXOffset=-41\r\nStimulusYOffset=-12\r\n\r\n[PSTH]\r\nTimeScale=0,25\r\n',
    controls: { DistanceToSoma: '25', Parameter1: '7', Parameter2: '9', ExponentialDecay: '0.013', RadiusOfStimulus: '20',
                StimulusXOffset: '-41', StimulusYOffset: '-12', TimeScale: '0.25' } },
];
// Sweeps of their own for the kinds the tests began with; every other kind on the
// registry (the page lists them all) is swept over its default range with 7 points.
const Tunings = [['size', '1', '100', '12'], ['spatial-frequency', '0.1', '5', '50'], ['position', '-100', '100', '11'],
                 ['orientation', '0', '180', '13']];

function batchFiles(n, i) {
  const dir = path.join(work, String(i));
  fs.mkdirSync(dir);
  fs.writeFileSync(path.join(dir, 'neuron.txt'), n.file);
  const args = ['run', path.join(dir, 'neuron.txt'), '--psth', path.join(dir, 'psth.csv'),
    '--experiment', path.join(dir, 'experiment.csv'), '--picture', `field=${path.join(dir, 'field.bmp')}`,
    '--picture', `stimulus=${path.join(dir, 'stimulus.bmp')}`];
  for (const [kind, from, to, points, log] of Tunings)
    args.push('--tuning', `${kind}:${from}:${to}:${points}${log ? ':log' : ''}=${path.join(dir, kind + '.csv')}`);
  runBatch(args);
  return dir;
}

// The batch runner as a German desktop runs: its parameter files carry decimal commas,
// as the page, in German too, reads them.
function runBatch(args) {
  execFileSync(batch, args, { stdio: ['ignore', 'ignore', 'inherit'], env: { ...process.env, LC_ALL: 'de_DE.UTF-8' } });
}

// A 24-bit BMP as rows of red, green, blue, top row first.
function bmpRGB(file) {
  const d = fs.readFileSync(file);
  const offset = d.readUInt32LE(10), w = d.readInt32LE(18), h = d.readInt32LE(22);
  const stride = Math.ceil(w * 3 / 4) * 4, out = Buffer.alloc(w * Math.abs(h) * 3);
  for (let y = 0; y < Math.abs(h); ++y) {
    const row = offset + (h > 0 ? Math.abs(h) - 1 - y : y) * stride;
    for (let x = 0; x < w; ++x)
      for (let c = 0; c < 3; ++c) out[(y * w + x) * 3 + c] = d[row + x * 3 + 2 - c];
  }
  return out;
}

const withoutStamp = (text) => text.split('\r\n').filter((_, i) => i !== 1).join('\r\n');

// The page at /, the test's own files (parameter files, mystery cells) at /fixtures/.
function serve(root) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm' };
  const server = http.createServer((req, res) => {
    let wanted = path.normalize(decodeURIComponent(new URL(req.url, 'http://x').pathname)).replace(/^(\.\.[/\\])+/, '');
    let base = root;
    if (wanted.startsWith('/fixtures/')) { base = work; wanted = wanted.slice('/fixtures'.length); }
    const name = path.join(base, wanted);
    const file = name.endsWith(path.sep) ? path.join(name, 'index.html') : name;
    fs.readFile(file, (err, data) => {
      if (err) { res.writeHead(404); res.end(); return; }
      res.writeHead(200, { 'Content-Type': types[path.extname(file)] ?? 'application/octet-stream' });
      res.end(data);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

const server = await serve(pageDir);
// The page is served from a folder below the root, as a teacher's web host would.
const base = `http://127.0.0.1:${server.address().port}/`;
const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];
if (process.getuid?.() === 0) args.push('--no-sandbox');
// A fresh profile each run; the driver passes it as --user-data-dir.
const browser = await chromium.launchPersistentContext(fs.mkdtempSync(path.join(work, 'profile-')), {
  executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium', args, headless: true, acceptDownloads: true, locale: 'de-DE',
  viewport: { width: 1024, height: 768 } });
let failures = 0;
const check = async (name, f) => {
  try { await f(); console.log(`ok   ${name}`); } catch (e) { ++failures; console.log(`FAIL ${name}\n${e.message}`); }
};

try {
  const page = await browser.newPage();
  const downloaded = async (button) => {
    const [d] = await Promise.all([page.waitForEvent('download'), page.click(button)]);
    return fs.readFileSync(await d.path(), 'latin1');
  };
  await page.goto(base + 'index.html');
  await page.waitForSelector('body[data-ready="1"]', { timeout: 10000 });
  for (const kind of await page.$$eval('#tuningKind option', (options) => options.map((o) => o.value))) {
    if (Tunings.some(([name]) => name === kind)) continue;
    await page.selectOption('#tuningKind', kind);
    Tunings.push([kind, await page.inputValue('#tuningFrom'), await page.inputValue('#tuningTo'), '7',
      await page.isChecked('#tuningLog')]);
  }
  console.log(`info tuning kinds: ${Tunings.map(([kind]) => kind).join(', ')}`);
  const dirs = [];
  for (const [i, n] of Neurons.entries()) {
    const dir = batchFiles(n, i);
    dirs.push(dir);
    const started = Date.now();
    await page.goto(base + 'index.html');
    await page.waitForSelector('body[data-ready="1"]', { timeout: 10000 });
    const loadToField = Date.now() - started;
    await check(`${n.name}: the page and its field within 1 s (${loadToField} ms)`, () => assert.ok(loadToField < 1000));
    for (const [id, value] of Object.entries(n.controls)) {
      if (typeof value === 'boolean') await page.check(`#${id}`);
      else await page.fill(`#${id}`, value);
    }
    await page.click('#compute');
    await check(`${n.name}: the field and stimulus pictures`, async () => {
      for (const [canvas, bmp] of [['fieldCanvas', 'field.bmp'], ['stimulusCanvas', 'stimulus.bmp']]) {
        const shown = Buffer.from(await page.evaluate((id) => {
          const data = document.getElementById(id).getContext('2d').getImageData(0, 0, 500, 500).data;
          return Array.from(data.filter((_, k) => k % 4 !== 3));
        }, canvas));
        assert.ok(shown.equals(bmpRGB(path.join(dir, bmp))), `${canvas} differs from ${bmp}`);
      }
    });
    await check(`${n.name}: PSTH CSV`, async () =>
      assert.equal(withoutStamp(await downloaded('#savePsthCsv')), withoutStamp(fs.readFileSync(path.join(dir, 'psth.csv'), 'latin1'))));
    await check(`${n.name}: PSTH data as the desktop saves it`, async () => {
      // The page runs in German, so the desktop would write decimal commas; values are
      // rounded to the number form's 15 significant digits.
      const lines = (await downloaded('#savePsthData')).split('\r\n');
      const rows = fs.readFileSync(path.join(dir, 'psth.csv'), 'latin1').split('\r\n').filter((l) => /^[0-9]/.test(l));
      assert.equal(lines.pop(), '');
      assert.equal(lines.length, rows.length);
      lines.forEach((line, j) => {
        const m = /^(\d+), (-?\d+(?:,\d+)?(?:E-?\d+)?)$/.exec(line);
        assert.ok(m && Number(m[1]) === j, `line ${j}: ${line}`);
        const expected = Number(Number(rows[j].split(',')[1]).toPrecision(15));
        assert.equal(Number(m[2].replace(',', '.')), expected, `line ${j}: ${line}`);
      });
    });
    await page.click('#experiment');
    await page.waitForFunction(() => document.getElementById('status').textContent === 'Experiment done.');
    await check(`${n.name}: experiment CSV`, async () =>
      assert.equal(withoutStamp(await downloaded('#saveExperimentCsv')), withoutStamp(fs.readFileSync(path.join(dir, 'experiment.csv'), 'latin1'))));
    for (const [kind, from, to, points, log] of Tunings) {
      await page.selectOption('#tuningKind', kind);
      await page.fill('#tuningFrom', from);
      await page.fill('#tuningTo', to);
      await page.fill('#tuningPoints', points);
      await page.setChecked('#tuningLog', Boolean(log));
      const t0 = Date.now();
      await page.click('#tuning');
      await page.waitForFunction(() => document.getElementById('status').textContent === 'Tuning curve measured.');
      const took = Date.now() - t0;
      await check(`${n.name}: ${kind} curve CSV (${took} ms)`, async () => {
        assert.equal(withoutStamp(await downloaded('#saveTuningCsv')), withoutStamp(fs.readFileSync(path.join(dir, kind + '.csv'), 'latin1')));
        if (kind === 'spatial-frequency') assert.ok(took < 1000, 'a 50-point spatial-frequency curve took over 1 s');
      });
    }
  }
  const canvasRGB = async (id) => Buffer.from(await page.evaluate((canvas) => {
    const data = document.getElementById(canvas).getContext('2d').getImageData(0, 0, 500, 500).data;
    return Array.from(data.filter((_, k) => k % 4 !== 3));
  }, id));
  const open = async (address) => {
    await page.goto(base + address);
    await page.waitForSelector('body[data-ready="1"]', { timeout: 10000 });
  };
  const statusText = () => page.textContent('#status');
  // Curves and maps run in a worker: their refusals and results come once Stop is off again.
  const labSettled = () => page.waitForFunction(() => document.getElementById('labStop').disabled);
  const people = (x) => Number(x.toPrecision(4)).toString().replace('.', ',');
  const fixture = (name) => path.relative(work, name).split(path.sep).join('/');
  // Shows the neuron of `dir` as the batch runner computed it: its field and PSTH.
  const showsNeuronOf = async (dir) => {
    assert.ok((await canvasRGB('fieldCanvas')).equals(bmpRGB(path.join(dir, 'field.bmp'))), 'the field differs');
    assert.equal(withoutStamp(await downloaded('#savePsthCsv')), withoutStamp(fs.readFileSync(path.join(dir, 'psth.csv'), 'latin1')));
  };

  await check('a parameter file opened from the disk', async () => {
    await open('index.html');
    await page.setInputFiles('#openFile', path.join(dirs[2], 'neuron.txt'));
    await page.waitForFunction(() => document.getElementById('status').textContent.startsWith('Opened'));
    assert.equal(await statusText(), 'Opened "neuron.txt".');
    assert.equal(await page.inputValue('#ExponentialDecay'), '0.013');
    await showsNeuronOf(dirs[2]);
  });
  await check('a parameter file from a relative and an absolute ?cell= link', async () => {
    for (const address of [`../fixtures/${fixture(path.join(dirs[1], 'neuron.txt'))}`,
      `${base}fixtures/${fixture(path.join(dirs[2], 'neuron.txt'))}`]) {
      await open(`index.html?cell=${encodeURIComponent(address)}`);
      assert.equal(await statusText(), `Opened "${address}".`);
      await showsNeuronOf(address.includes(`/${path.basename(dirs[1])}/`) ? dirs[1] : dirs[2]);
    }
  });
  await check('a neuron written into the #params= link', async () => {
    await open(`index.html#params=${encodeURIComponent(Neurons[2].file)}`);
    assert.equal(await statusText(), 'Opened "the link".');
    await showsNeuronOf(dirs[2]);
  });
  await check('bad files and links are refused with the reason, and nothing changes', async () => {
    fs.writeFileSync(path.join(work, 'far.txt'), '[Stimulus]\r\nStimulusXOffset=1e6\r\n');
    for (const [address, refusal] of [
      ['far.txt', 'Cannot read "far.txt": StimulusXOffset=1e+06 is outside its range -250 to 250'],
      ['missing.txt', 'Cannot read "missing.txt": the server answered 404 Not Found'],
    ]) {
      await open(`index.html?cell=../fixtures/${address}`);
      assert.equal((await statusText()).replace(`../fixtures/`, ''), refusal);
      await showsNeuronOf(dirs[0]);
    }
    await open(`index.html#params=${encodeURIComponent('[ReceptiveField]\r\nParameter2=99\r\n')}`);
    assert.equal(await statusText(), 'Cannot read "the link": Parameter2=99 is outside its range 0 to 15');
    await showsNeuronOf(dirs[0]);
    // Over a neuron already open, a refused file leaves it as it was.
    await open(`index.html?cell=../fixtures/${fixture(path.join(dirs[1], 'neuron.txt'))}`);
    await page.setInputFiles('#openFile', path.join(work, 'far.txt'));
    await page.waitForFunction(() => document.getElementById('status').textContent.startsWith('Cannot read'));
    await showsNeuronOf(dirs[1]);
    assert.ok(await page.isChecked('#grating'));
  });

  await check('the recording: spikes, spike PSTH and clicks as the batch runner draws them', async () => {
    const recDir = path.join(work, 'recording');
    fs.mkdirSync(recDir);
    const settings = { trials: '7', seed: '12345678901234567', timeUnitMs: '0.5', refractoryMs: '1.5' };
    runBatch(['run', path.join(dirs[2], 'neuron.txt'), '--spikes', path.join(recDir, 'spikes.csv'),
      '--sound', path.join(recDir, 'spikes.wav'), '--trials', settings.trials, '--seed', settings.seed,
      '--time-unit-ms', settings.timeUnitMs, '--refractory-ms', settings.refractoryMs]);
    await open(`index.html?cell=../fixtures/${fixture(path.join(dirs[2], 'neuron.txt'))}`);
    for (const [id, value] of Object.entries(settings)) await page.fill(`#${id}`, value);
    await page.click('#record');
    assert.equal(await statusText(), 'Recorded.');
    const csv = await downloaded('#saveSpikesCsv');
    assert.equal(withoutStamp(csv), withoutStamp(fs.readFileSync(path.join(recDir, 'spikes.csv'), 'latin1')));
    const [d] = await Promise.all([page.waitForEvent('download'), page.click('#saveSoundWav')]);
    assert.equal(d.suggestedFilename(), 'spikes.wav');
    assert.ok(fs.readFileSync(await d.path()).equals(fs.readFileSync(path.join(recDir, 'spikes.wav'))), 'the WAV differs');
    // One tick in the raster a spike, one bar of the spike PSTH a bin of four points.
    const spikes = csv.split('\r\n').filter((l) => /^\d+,/.test(l)).length;
    const ticks = await page.evaluate(() => (document.querySelector('#rasterChart path').getAttribute('d').match(/M/g) ?? []).length);
    assert.equal(ticks, spikes);
    const bars = await page.evaluate(() => (document.querySelector('#spikePsthChart path').getAttribute('d').match(/M/g) ?? []).length);
    assert.equal(bars, 1024 / 4);
    await page.click('#listen');
    await page.waitForFunction(() => document.getElementById('status').textContent !== 'Recorded.');
    assert.equal(await statusText(), 'Playing the clicks, trial after trial, until Stop.');
    await page.click('#stopListening');
    assert.equal(await statusText(), 'Stopped.');
    await page.fill('#seed', '-3');
    await page.click('#record');
    assert.equal(await statusText(), 'The seed must be a whole number from 0 to 9223372036854775807.');
  });

  await check('the map of the field as the batch runner measures it', async () => {
    const mapDir = path.join(work, 'map');
    fs.mkdirSync(mapDir);
    runBatch(['run', path.join(dirs[2], 'neuron.txt'), '--map', path.join(mapDir, 'map.csv'), '--map-spot', '4', '--map-spacing', '15']);
    await open(`index.html?cell=../fixtures/${fixture(path.join(dirs[2], 'neuron.txt'))}`);
    await page.fill('#mapSpot', '4');
    await page.fill('#mapSpacing', '15');
    await page.click('#map');
    await labSettled();
    assert.equal(await statusText(), 'Mapped.');
    const batchMap = fs.readFileSync(path.join(mapDir, 'map.csv'), 'latin1');
    assert.equal(withoutStamp(await downloaded('#saveMapCsv')), withoutStamp(batchMap));
    const correlation = Number(/# correlation=(.*)\r\n/.exec(batchMap)[1]);
    assert.equal(await page.textContent('#mapCorrelation'), `Correlation with the field's response at the same points: ${people(correlation)}`);
    await page.fill('#mapSpacing', '0');
    await page.click('#map');
    await labSettled();
    assert.equal(await statusText(), 'The spacing must lie from 1 to 250 pixels.');
  });

  await check('the laboratory\'s window, measure and spikes: curves and maps as the batch runner measures them', async () => {
    const labDir = path.join(work, 'lab');
    fs.mkdirSync(labDir);
    const neuronFile = path.join(dirs[2], 'neuron.txt');
    const out = (name) => path.join(labDir, name);
    // With spikes over a custom window; the time unit and refractory period are the recording's.
    runBatch(['run', neuronFile, '--tuning', `size:1:100:12=${out('size-spikes.csv')}`,
      '--tuning', `spatial-frequency:0.1:5:20=${out('sf-spikes.csv')}`, '--map', out('map-spikes.csv'),
      '--map-spot', '4', '--map-spacing', '15', '--with-spikes', '5', '--seed', '12345678901234567',
      '--time-unit-ms', '0.5', '--refractory-ms', '1.5', '--window', '2:30']);
    // The firing rate over the PSTH page's window, and over the whole signal-ON period.
    runBatch(['run', neuronFile, '--tuning', `orientation:0:180:13=${out('orientation-firing.csv')}`,
      '--map', out('map-firing.csv'), '--map-spot', '4', '--map-spacing', '15', '--measure', 'firing-rate', '--window', 'psth']);
    runBatch(['run', neuronFile, '--tuning', `position:-100:100:11=${out('position-on.csv')}`, '--window', 'on',
      '--time-unit-ms', '2']);
    await open(`index.html?cell=../fixtures/${fixture(neuronFile)}`);
    const curve = async (kind, from, to, points) => {
      await page.selectOption('#tuningKind', kind);
      await page.fill('#tuningFrom', from); await page.fill('#tuningTo', to); await page.fill('#tuningPoints', points);
      await page.uncheck('#tuningLog');
      await page.click('#tuning');
      await labSettled();
      assert.equal(await statusText(), 'Tuning curve measured.');
      return withoutStamp(await downloaded('#saveTuningCsv'));
    };
    const batchFile = (name) => withoutStamp(fs.readFileSync(out(name), 'latin1'));
    const map = async () => {
      await page.fill('#mapSpot', '4'); await page.fill('#mapSpacing', '15');
      await page.click('#map');
      await labSettled();
      assert.equal(await statusText(), 'Mapped.');
      return withoutStamp(await downloaded('#saveMapCsv'));
    };
    await page.selectOption('#labWindow', 'custom');
    await page.fill('#labFrom', '2'); await page.fill('#labTo', '30');
    await page.check('#labSpikes');
    await page.fill('#labTrials', '5'); await page.fill('#labSeed', '12345678901234567');
    await page.fill('#timeUnitMs', '0.5'); await page.fill('#refractoryMs', '1.5');
    assert.equal(await curve('size', '1', '100', '12'), batchFile('size-spikes.csv'));
    // One bar a point for its standard error; the summary names the window as the desktop's does (in German).
    const errorBars = await page.evaluate(() => (document.querySelector('#tuningChart path.errors').getAttribute('d').match(/M/g) ?? []).length);
    assert.equal(errorBars, 12);
    assert.match(await page.textContent('#tuningSummary'), /^Centre: OFF \(a centred spot of 3 pixels\)\nWindow: custom, 2 to 30 ms\n/);
    assert.equal(await curve('spatial-frequency', '0.1', '5', '20'), batchFile('sf-spikes.csv'));
    assert.equal(await map(), batchFile('map-spikes.csv'));
    assert.equal(await page.textContent('#mapSummary'), `Completed: ${batchFile('map-spikes.csv').split('\r\n').filter((l) => /^-?\d/.test(l)).length} points. Window: custom, 2 to 30 ms.`);

    await page.check('#labFiring');
    await page.selectOption('#labWindow', 'psth');
    await page.fill('#timeUnitMs', '1'); await page.fill('#refractoryMs', '0');
    assert.ok(await page.isDisabled('#labFrom') && await page.isDisabled('#labSeed'));
    assert.equal(await curve('orientation', '0', '180', '13'), batchFile('orientation-firing.csv'));
    assert.equal(await map(), batchFile('map-firing.csv'));
    await page.check('#labRate');
    await page.selectOption('#labWindow', 'on');
    await page.fill('#timeUnitMs', '2');
    assert.equal(await curve('position', '-100', '100', '11'), batchFile('position-on.csv'));
    const onLine = /# window_end_ms=(.*)\r\n/.exec(batchFile('position-on.csv'))[1];
    assert.match(await page.textContent('#tuningSummary'), new RegExp(`\nWindow: whole signal-ON period, 0 to ${Number(Number(onLine).toPrecision(4)).toString().replace('.', ',')} ms\n`));

    // Bad choices are refused with the desktop's sentences, and the last curve stays.
    await page.selectOption('#labWindow', 'custom');
    await page.fill('#labFrom', '');
    await page.click('#tuning');
    assert.equal(await statusText(), 'Window from (ms): "" is not a number.');
    await page.fill('#labFrom', '40'); await page.fill('#labTo', '10');
    await page.click('#map');
    await labSettled();
    assert.equal(await statusText(), 'The measurement window from 40 to 10 ms must begin at 0 ms or later and end after it begins.');
    await page.fill('#labFrom', '0');
    await page.check('#labSpikes');
    await page.fill('#labSeed', '-1');
    await page.click('#tuning');
    await labSettled();
    assert.equal(await statusText(), 'The seed must be a whole number from 0 to 9223372036854775807.');
    assert.equal(withoutStamp(await downloaded('#saveTuningCsv')), batchFile('position-on.csv'));
    await page.fill('#timeUnitMs', '1');
  });

  await check('a long curve runs beside the page: progress, Stop keeps the points so far as the batch runner measured them', async () => {
    const longDir = path.join(work, 'long');
    fs.mkdirSync(longDir);
    const neuronFile = path.join(longDir, 'neuron.txt');
    fs.writeFileSync(neuronFile, '[ReceptiveField]\r\nParameter1=20\r\nParameter2=15\r\n');
    runBatch(['run', neuronFile, '--tuning', `size:1:300:1000=${path.join(longDir, 'size.csv')}`, '--with-spikes', '1000', '--seed', '7']);
    const rows = (text) => text.split('\r\n').filter((l) => /^-?\d/.test(l));
    const batchRows = rows(fs.readFileSync(path.join(longDir, 'size.csv'), 'latin1'));
    await open(`index.html?cell=../fixtures/${fixture(neuronFile)}`);
    await page.check('#labSpikes');
    await page.fill('#labTrials', '1000'); await page.fill('#labSeed', '7');
    await page.selectOption('#tuningKind', 'size');
    await page.fill('#tuningFrom', '1'); await page.fill('#tuningTo', '300'); await page.fill('#tuningPoints', '1000');
    await page.uncheck('#tuningLog');
    await page.click('#tuning');
    assert.ok(await page.isDisabled('#tuning') && await page.isDisabled('#map') && await page.isEnabled('#labStop'));
    await page.waitForFunction(() => document.getElementById('labProgress').value >= 1 && !document.getElementById('labProgress').hidden);
    // The page answers while the curve is measured: a Compute is done before the curve is.
    await page.click('#compute');
    assert.equal(await statusText(), 'Computed.');
    assert.ok(await page.isEnabled('#labStop'), 'the curve ended before the page answered');
    await page.click('#labStop');
    assert.ok(await page.isEnabled('#tuning'));
    await page.waitForFunction(() => /^Stopped after \d+ points\.$/.test(document.getElementById('status').textContent));
    const kept = Number(/\d+/.exec(await statusText())[0]);
    assert.ok(kept >= 10 && kept < 1000, `${kept} points`);
    const shown = await page.evaluate(() => document.querySelector('#tuningChart polyline').getAttribute('points').trim().split(' ').length);
    assert.equal(shown, kept);
    const file = withoutStamp(await downloaded('#saveTuningCsv'));
    assert.deepEqual(rows(file), batchRows.slice(0, kept));
    assert.match(await page.textContent('#tuningSummary'), /^Centre: /);

    // A map stopped as well: its first points, and the desktop's line for a stopped map.
    runBatch(['run', neuronFile, '--map', path.join(longDir, 'map.csv'), '--map-spot', '5', '--map-spacing', '3',
      '--with-spikes', '50', '--seed', '3']);
    const batchMap = rows(fs.readFileSync(path.join(longDir, 'map.csv'), 'latin1'));
    await page.fill('#labTrials', '50'); await page.fill('#labSeed', '3');
    await page.fill('#mapSpot', '5'); await page.fill('#mapSpacing', '3');
    await page.click('#map');
    await page.waitForFunction(() => document.getElementById('labProgress').value >= 1);
    await page.click('#labStop');
    await page.waitForFunction(() => /^Stopped after \d+ of \d+ points\.$/.test(document.getElementById('status').textContent));
    const [, mapKept, mapAll] = /(\d+) of (\d+)/.exec(await statusText()).map(Number);
    assert.equal(mapAll, batchMap.length);
    assert.ok(mapKept >= 1 && mapKept < mapAll, `${mapKept} points`);
    assert.equal(await page.textContent('#mapSummary'), await statusText());
    assert.deepEqual(rows(withoutStamp(await downloaded('#saveMapCsv'))), batchMap.slice(0, mapKept));
  });

  // A mystery cell of the third neuron, from a link: hidden as the batch runner hides it.
  const cellDir = path.join(work, 'cell');
  fs.mkdirSync(cellDir);
  fs.writeFileSync(path.join(cellDir, 'password.txt'), 'owl\n');
  runBatch(['mystery', path.join(dirs[2], 'neuron.txt'), path.join(cellDir, 'cell.txt'), '--hint', 'Mind the édge',
    '--password-file', path.join(cellDir, 'password.txt'), '--iterations', '10000']);
  runBatch(['run', path.join(cellDir, 'cell.txt'), '--psth', path.join(cellDir, 'psth.csv'),
    '--picture', `field=${path.join(cellDir, 'field.bmp')}`, '--picture', `stimulus=${path.join(cellDir, 'stimulus.bmp')}`, '--tuning', `size:1:100:12=${path.join(cellDir, 'size.csv')}`,
    '--map', path.join(cellDir, 'map.csv')]);
  await check('a mystery cell from a link stays hidden', async () => {
    await page.evaluate(() => localStorage.clear());
    await open(`index.html?cell=../fixtures/cell/cell.txt`);
    assert.equal(await statusText(), 'Opened the mystery cell "../fixtures/cell/cell.txt".');
    assert.equal(await page.textContent('#mysteryHint'), 'Hint: Mind the édge');
    // The desktop's gray with its question mark, drawn in the canvas itself.
    assert.ok((await canvasRGB('fieldCanvas')).equals(bmpRGB(path.join(cellDir, 'field.bmp'))), 'the hidden field differs');
    assert.ok((await canvasRGB('stimulusCanvas')).equals(bmpRGB(path.join(cellDir, 'stimulus.bmp'))), 'the stimulus differs');
    for (const id of ['DistanceToSoma', 'Parameter1', 'Parameter2', 'ExponentialDecay'])
      assert.equal(await page.inputValue(`#${id}`), '', id);
    assert.equal(await page.textContent('#fieldRadius'), 'Field radius hidden');
    const page_ = await page.content();
    for (const secret of ['0.013', '0,013', 'DistanceToSoma=25']) assert.ok(!page_.includes(secret), secret);
    assert.equal(withoutStamp(await downloaded('#savePsthCsv')), withoutStamp(fs.readFileSync(path.join(cellDir, 'psth.csv'), 'latin1')));
    await page.fill('#tuningFrom', '1'); await page.fill('#tuningTo', '100'); await page.fill('#tuningPoints', '12');
    await page.selectOption('#tuningKind', 'size');
    await page.fill('#tuningFrom', '1'); await page.fill('#tuningTo', '100'); await page.fill('#tuningPoints', '12');
    await page.uncheck('#tuningLog');
    await page.click('#tuning');
    await page.waitForFunction(() => document.getElementById('status').textContent === 'Tuning curve measured.');
    assert.equal(withoutStamp(await downloaded('#saveTuningCsv')), withoutStamp(fs.readFileSync(path.join(cellDir, 'size.csv'), 'latin1')));
    // The steady window's ends are the hidden field's delays: the summaries leave them out.
    assert.match(await page.textContent('#tuningSummary'), /\nWindow: steady response\n/);
    await page.fill('#mapSpot', '5');
    await page.fill('#mapSpacing', '10');
    await page.click('#map');
    await labSettled();
    assert.equal(withoutStamp(await downloaded('#saveMapCsv')), withoutStamp(fs.readFileSync(path.join(cellDir, 'map.csv'), 'latin1')));
    assert.equal(await page.textContent('#mapCorrelation'), 'Correlation with the true field: hidden.');
    assert.match(await page.textContent('#mapSummary'), /^Completed: \d+ points\. Window: steady response\.$/);
    const stored = await page.evaluate(() => Object.keys(localStorage));
    assert.deepEqual(stored, []);
  });
  await check('wrong passwords, the wait, and the right one reveals the neuron', async () => {
    const tryPassword = async (password, expected) => {
      await page.fill('#password', password);
      await page.click('#reveal');
      await page.waitForFunction(() => !document.getElementById('status').textContent.startsWith('Checking'));
      assert.match(await statusText(), expected);
    };
    for (const wrong of ['own', '', 'OWL']) await tryPassword(wrong, /^That is not the password of this mystery cell\.$/);
    await tryPassword('owl', /^Too many wrong passwords\. Please wait (59|60) seconds before the next try\.$/);
    assert.ok((await canvasRGB('fieldCanvas')).equals(bmpRGB(path.join(cellDir, 'field.bmp'))), 'no longer hidden');
    // A reload does not wipe the wrong tries.
    await open(`index.html?cell=../fixtures/cell/cell.txt`);
    await tryPassword('owl', /^Too many wrong passwords/);
    // A minute later the right password reveals the teacher's neuron: the third neuron.
    await page.evaluate(() => localStorage.setItem('mirelto.wrongPasswords',
      JSON.stringify(JSON.parse(localStorage.getItem('mirelto.wrongPasswords')).map((t) => t - 60000))));
    await tryPassword('owl', /^The receptive field is revealed\.$/);
    assert.equal(await page.inputValue('#ExponentialDecay'), '0.013');
    await showsNeuronOf(dirs[2]);
    // The revealed cell's curves are the teacher's neuron's too.
    await page.selectOption('#tuningKind', 'size');
    await page.fill('#tuningFrom', '1'); await page.fill('#tuningTo', '100'); await page.fill('#tuningPoints', '12');
    await page.click('#tuning');
    await labSettled();
    assert.equal(withoutStamp(await downloaded('#saveTuningCsv')), withoutStamp(fs.readFileSync(path.join(dirs[2], 'size.csv'), 'latin1')));
  });
  // The figures to hold against bench_web's native ones; timed here, judged there.
  {
    await open('index.html');
    const figures = await page.evaluate(async () => {
      const M = await createMirelto();
      const n = new M.Neuron();
      n.set('Parameter1', 20);
      n.set('Parameter2', 15);
      n.run();
      let t0 = performance.now();
      for (let i = 0; i < 5; ++i) n.run();
      const run = (performance.now() - t0) / 5;
      const radius = n.fieldRadius();
      n.set('Parameter1', 11);
      n.set('Parameter2', 13);
      n.run();
      t0 = performance.now();
      const lab = { window: 'steady', fromMs: 0, toMs: 10, measure: 'rate', withSpikes: false, trials: 20, seed: '1', timeUnitMs: 1, refractoryMs: 0 };
      for (let i = 0; i < 5; ++i) n.tuning('spatial-frequency', 0.1, 5, 50, false, 100, 0, lab, undefined);
      const curve = (performance.now() - t0) / 5;
      n.delete();
      return { radius, run, curve };
    });
    console.log(`info a run at field radius ${figures.radius}: ${figures.run.toFixed(1)} ms; ` +
      `a 50-point spatial-frequency curve: ${figures.curve.toFixed(1)} ms (bench_web gives the native times)`);
  }
  await check('the page\'s module and scripts, gzip-compressed, under 1 MiB together', () => {
    const shipped = fs.readdirSync(pageDir).filter((f) => /\.(wasm|js)$/.test(f));
    const bytes = shipped.reduce((sum, f) => sum + zlib.gzipSync(fs.readFileSync(path.join(pageDir, f)), { level: 9 }).length, 0);
    console.log(`info ${shipped.join(', ')}: ${bytes} bytes gzip-compressed`);
    assert.ok(shipped.includes('mirelto.wasm') && shipped.includes('app.js'));
    assert.ok(bytes < 1 << 20, `${bytes} bytes`);
  });
  await check('a laptop and an upright tablet: the pictures in sight, nothing wider than the window', async () => {
    for (const [width, height] of [[1024, 768], [768, 1024]]) {
      await page.setViewportSize({ width, height });
      await open('index.html');
      const layout = await page.evaluate(() => {
        const box = (id) => document.getElementById(id).getBoundingClientRect();
        return { scrollWidth: document.documentElement.scrollWidth, scrollHeight: document.documentElement.scrollHeight,
          field: box('fieldCanvas'), stimulus: box('stimulusCanvas'), compute: box('compute') };
      });
      assert.equal(layout.scrollWidth, width, `${width} x ${height}: wider than the window`);
      assert.equal(layout.scrollHeight, height, `${width} x ${height}: the page itself scrolls`);
      for (const name of ['field', 'stimulus'])
        assert.ok(layout[name].bottom <= height && layout[name].right <= width && layout[name].width >= 250,
          `${width} x ${height}: the ${name} picture is not in sight`);
    }
    await page.setViewportSize({ width: 1024, height: 768 });
  });
  await check('the stimulus follows the pointer and the arrow keys', async () => {
    await open('index.html');
    const box = await page.locator('#stimulusCanvas').boundingBox();
    const at = (x, y) => [box.x + (x + 250) * box.width / 500, box.y + (250 - y) * box.height / 500];
    await page.mouse.move(...at(0, 30));
    await page.mouse.down();
    await page.mouse.move(...at(-60, -20), { steps: 4 });
    await page.mouse.up();
    assert.equal(await page.inputValue('#StimulusXOffset'), '-60');
    assert.equal(await page.inputValue('#StimulusYOffset'), '-20');
    await page.focus('#stimulusCanvas');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowUp');
    assert.equal(await page.inputValue('#StimulusXOffset'), '-59');
    assert.equal(await page.inputValue('#StimulusYOffset'), '-19');
    assert.equal(await statusText(), 'Computed.');
  });
  await check('a refused value is shown and computes nothing', async () => {
    await page.fill('#Parameter1', '0');
    await page.click('#compute');
    assert.match(await page.textContent('#status'), /\S/);
    assert.notEqual(await page.textContent('#status'), 'Computed.');
  });
  await check('every control has a label', async () => {
    const unlabelled = await page.evaluate(() => [...document.querySelectorAll('input, select, button')]
      .filter((e) => !(e.labels?.length || e.textContent.trim() || e.getAttribute('aria-label'))).map((e) => e.id));
    assert.deepEqual(unlabelled, []);
  });
} finally {
  await browser.close();
  server.close();
  fs.rmSync(work, { recursive: true, force: true });
}
console.log(failures ? `${failures} browser checks failed` : 'all browser checks passed');
process.exit(failures ? 1 : 0);
