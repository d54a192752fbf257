// The page's interface to the neuron compiled to WebAssembly (web/src/bindings.cpp).
// Methods that compute return "" on success or the refusal, and change nothing then.
// What tuning curves and maps measure, as the desktop's laboratory windows offer it.
export interface LabRequest {
  window: 'steady' | 'on' | 'psth' | 'custom';
  fromMs: number; toMs: number; // a custom window's, in ms
  measure: 'rate' | 'firing-rate'; // without spikes
  withSpikes: boolean; trials: number; seed: string; // decimal text, 0 to 2^63 - 1
  timeUnitMs: number; refractoryMs: number; // the recording's
}
export interface Neuron {
  set(key: string, value: number): string;
  get(key: string): number; // NaN for an unknown key or a hidden field's value
  run(): string;
  covered(): boolean;
  pointCount(): number;
  turnOffPoint(): number;
  fieldRadius(): number; // NaN while the field is hidden
  psth(): Float64Array; // 1024 points
  fieldPicture(): Uint8Array; // 500 x 500 RGBA, top row first
  stimulusPicture(): Uint8Array;
  // A parameter file or mystery cell from its bytes; "" or the refusal, nothing changed.
  open(bytes: Uint8Array, name: string, decimalSeparator: string): string;
  hidden(): boolean; // a mystery cell's field is hidden
  mysteryHint(): Uint8Array; // UTF-8
  passwordSalt(): string; // hex, for PBKDF2-HMAC-SHA256
  passwordIterations(): number;
  reveal(derivedKeyHex: string): boolean; // 32 bytes of PBKDF2, lower-case hex
  experiment(): string;
  experimentSeries(): Float64Array;
  experimentFirstRadius(): number;
  // onPoint hears of each point as it is measured; its false stops the run after it.
  tuning(kind: string, from: number, to: number, points: number, logarithmic: boolean,
         pixelsPerDegree: number, positionAngle: number, lab: LabRequest,
         onPoint: undefined | ((step: number, x: number, value: number, standardError: number, percentDone: number) => boolean)): string;
  tuningX(): Float64Array;
  tuningY(): Float64Array;
  tuningErrors(): Float64Array; // with spikes: standard errors, NaN where none; else empty
  tuningSummary(decimalSeparator: string): string; // the desktop's lines, "\n" between
  tuningKinds(): string; // "name|column|axis|label|from|to|points|ppd|angle|log;..."
  psthCsv(stamp: string): string;
  psthData(decimalSeparator: string): string; // as File > "Save PSTH data" writes it

  experimentCsv(stamp: string): string;
  tuningCsv(stamp: string): string;
  delete(): void;
}
// Spike trains drawn from a neuron's last PSTH; the same seed gives the same spikes.
export interface Recording {
  record(neuron: Neuron, trials: number, seed: string, timeUnitMs: number, refractoryMs: number): string;
  trialCount(): number;
  trial(k: number): Float64Array; // spike times in ms, trials from 1
  trialMs(): number;
  signalOnMs(): number;
  seed(): string;
  histogram(binWidth: number): string;
  histogramStarts(): Float64Array; // ms
  histogramEnds(): Float64Array;
  histogramRates(): Float64Array; // spikes per second
  clicks(slowDown: number, volume: number): { samples: Int16Array; refusal: string }; // 44100 Hz
  // Listen: trial k alone (k after the shown trials), slowed down, at full volume.
  listenClicks(trial: number, slowDown: number): { samples: Int16Array; refusal: string };
  wav(slowDown: number, volume: number): { bytes: Uint8Array; refusal: string };
  spikesCsv(stamp: string): string; // mirelto-batch --spikes
  delete(): void;
}
// The field mapped with flashed spots on a square grid, row by row from the top.
export interface FieldMap {
  measure(neuron: Neuron, spotRadius: number, spacing: number, lab: LabRequest,
          onPoint: undefined | ((index: number, response: number, percentDone: number) => boolean)): string;
  columns(): number;
  responses(): Float64Array; // rate - spontaneous activity per point
  standardErrors(): Float64Array; // with spikes, NaN where none; else empty
  summary(decimalSeparator: string): string; // "Completed: N points. Window: ..."
  correlation(): number; // NaN when there is none
  correlationText(decimalSeparator: string): string; // the desktop's line, empty before a point
  cell(): number; // pixels a grid point
  picture(): Uint8Array; // RGBA, cell() x columns() a side
  csv(stamp: string): string; // mirelto-batch --map
  delete(): void;
}
export interface MireltoModule {
  Neuron: { new (): Neuron; keys(): string };
  Recording: { new (): Recording };
  FieldMap: { new (): FieldMap };
}
export default function createMirelto(options?: { wasmBinary?: ArrayBuffer }): Promise<MireltoModule>;
