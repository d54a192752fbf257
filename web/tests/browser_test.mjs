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
import assert from 'node:assert/strict';

const [pageDir, batch] = process.argv.slice(2);
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'mirelto-web-'));

const Neurons = [
  { name: 'defaults', file: '[ReceptiveField]\r\n', controls: {} },
  { name: 'inverted grating',
    file: '[Stimulus]\r\nStimulusType=2\r\nRadiusOfStimulus=80\r\nStimulusRotationAngle=30\r\nInvertedStimulus=1\r\n',
    controls: { grating: true, RadiusOfStimulus: '80', StimulusRotationAngle: '30', InvertedStimulus: true } },
  { name: 'wide field, offset spot',
    file: '[ReceptiveField]\r\nDistanceToSoma=25\r\nParameter1=7\r\nParameter2=9\r\nExponentialDecay=0.013\r\n\r\n' +
          '[Stimulus]\r\nRadiusOfStimulus=20\r\nStimulusXOffset=-41\r\nStimulusYOffset=-12\r\n\r\n[PSTH]\r\nTimeScale=0.25\r\n',
    controls: { DistanceToSoma: '25', Parameter1: '7', Parameter2: '9', ExponentialDecay: '0.013', RadiusOfStimulus: '20',
                StimulusXOffset: '-41', StimulusYOffset: '-12', TimeScale: '0.25' } },
];
const Tunings = [['size', '1', '100', '12'], ['spatial-frequency', '0.1', '5', '50'], ['position', '-100', '100', '11'],
                 ['orientation', '0', '180', '13']];

function batchFiles(n, i) {
  const dir = path.join(work, String(i));
  fs.mkdirSync(dir);
  fs.writeFileSync(path.join(dir, 'neuron.txt'), n.file);
  const args = ['run', path.join(dir, 'neuron.txt'), '--psth', path.join(dir, 'psth.csv'),
    '--experiment', path.join(dir, 'experiment.csv'), '--picture', `field=${path.join(dir, 'field.bmp')}`,
    '--picture', `stimulus=${path.join(dir, 'stimulus.bmp')}`];
  for (const [kind, from, to, points] of Tunings)
    args.push('--tuning', `${kind}:${from}:${to}:${points}=${path.join(dir, kind + '.csv')}`);
  execFileSync(batch, args, { stdio: ['ignore', 'ignore', 'inherit'] });
  return dir;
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

function serve(root) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm' };
  const server = http.createServer((req, res) => {
    const name = path.join(root, path.normalize(decodeURIComponent(new URL(req.url, 'http://x').pathname)).replace(/^(\.\.[/\\])+/, ''));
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
  executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium', args, headless: true, acceptDownloads: true,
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
  for (const [i, n] of Neurons.entries()) {
    const dir = batchFiles(n, i);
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
    await page.click('#experiment');
    await page.waitForFunction(() => document.getElementById('status').textContent === 'Experiment done.');
    await check(`${n.name}: experiment CSV`, async () =>
      assert.equal(withoutStamp(await downloaded('#saveExperimentCsv')), withoutStamp(fs.readFileSync(path.join(dir, 'experiment.csv'), 'latin1'))));
    for (const [kind, from, to, points] of Tunings) {
      await page.selectOption('#tuningKind', kind);
      await page.fill('#tuningFrom', from);
      await page.fill('#tuningTo', to);
      await page.fill('#tuningPoints', points);
      await page.uncheck('#tuningLog');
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
