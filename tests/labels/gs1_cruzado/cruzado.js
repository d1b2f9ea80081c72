// Generates GS1-128 codes, decodes each with the module (the program given as argument)
// and with an independent parser, and compares GTIN, weight, dates, lot and serial. The
// same elements are written in the three forms the station accepts; the independent parser
// reads the canonical one ("]C1" and group separators). Codes cut inside a fixed-length
// field, which the parser rejects, must be refused by the module too.
'use strict';
const { execFileSync } = require('child_process');
const { parseBarcode } = require('gs1-barcode-parser-mod');

const GS = '\x1d';
const CODES = 1500;
let seed = 20261215;
function rnd() { // mulberry32: the same codes on every run
  seed |= 0; seed = (seed + 0x6D2B79F5) | 0;
  let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
  t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
  return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
}
const int = (n) => Math.floor(rnd() * n);
const digits = (n) => Array.from({ length: n }, () => String(int(10))).join('');
const pad2 = (n) => String(n).padStart(2, '0');

function gtin14() {
  const body = digits(13);
  let sum = 0;
  for (let i = 0; i < 13; i++) sum += Number(body[12 - i]) * (i % 2 === 0 ? 3 : 1);
  return body + String((10 - (sum % 10)) % 10);
}
function date() { // a real date; day 00 means the month's last day
  const yy = int(100), mm = 1 + int(12), dd = int(29);
  return pad2(yy) + pad2(mm) + pad2(dd);
}
// GS1's character set 82 without the parentheses, which the bracketed form cannot hold
const CSET = '!"%&\'*+,-./0123456789:;<=>?ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz';
const text = (min, max) => Array.from({ length: min + int(max - min + 1) }, () => CSET[int(CSET.length)]).join('');

function elements() {
  const els = [];
  if (rnd() < 0.9) els.push([rnd() < 0.8 ? '01' : '02', gtin14(), true]);
  if (rnd() < 0.8) els.push(['310' + int(6), digits(6), true]);
  for (const ai of ['11', '13', '15', '17']) if (rnd() < 0.5) els.push([ai, date(), true]);
  if (rnd() < 0.6) els.push(['10', text(1, 20), false]);
  els.push(['21', text(1, 20), false]);
  for (let i = els.length - 1; i > 0; i--) { const j = int(i + 1); [els[i], els[j]] = [els[j], els[i]]; }
  return els;
}
function canonical(els) {
  return ']C1' + els.map(([ai, v, fixed], i) => ai + v + (!fixed && i < els.length - 1 ? GS : '')).join('');
}
function separatorsOnly(els) { // no prefix: recognised by its group separators
  return els.map(([ai, v, fixed], i) => ai + v + (!fixed && i < els.length - 1 ? GS : '')).join('');
}
function bracketed(els) { return els.map(([ai, v]) => '(' + ai + ')' + v).join(''); }

// The module's expectations from the independent parser's elements.
function expected(items) {
  const by = {};
  for (const it of items) by[it.ai] = it;
  const w = items.find((it) => /^310\d$/.test(it.ai));
  const g = by['01'] || by['02'];
  const day = (ai) => (by[ai] ? by[ai].isoDate : null);
  return {
    ean: g ? g.data : null,
    net_weight: w ? w.data : null,
    decimals: w ? Number(w.ai[3]) : null,
    production_date: day('11') || day('13'),
    expiry_date: day('17') || day('15'),
    lot: by['10'] ? by['10'].data : null,
    box_number: by['21'] ? by['21'].data : null,
  };
}

const cases = [];
for (let i = 0; i < CODES; i++) {
  const els = elements();
  const ref = parseBarcode(canonical(els));
  const want = expected(ref.parsedCodeItems);
  cases.push({ code: canonical(els), want });
  cases.push({ code: bracketed(els), want });
  const s = separatorsOnly(els);
  if (s.includes(GS)) cases.push({ code: s, want });
}
// cut inside a fixed-length field: the parser refuses, so must the module
let cut = 0;
for (let i = 0; i < 400; i++) {
  const els = elements().filter(([, , fixed]) => fixed);
  if (els.length === 0) continue;
  const full = canonical(els);
  const code = full.slice(0, 3 + 2 + int(full.length - 5));
  let refused = false;
  try { parseBarcode(code); } catch (e) { refused = true; }
  if (!refused) continue;
  cases.push({ code, want: 'refused' });
  cut++;
}

const out = execFileSync(process.argv[2], { input: cases.map((c) => c.code).join('\n') + '\n', maxBuffer: 256 * 1024 * 1024 })
  .toString().split('\n').filter((l) => l.length > 0);
if (out.length !== cases.length) {
  console.log(`FAILED: ${cases.length} codes sent, ${out.length} decoded`);
  process.exit(1);
}
let failures = 0;
const fail = (c, msg) => { if (++failures <= 20) console.log(`mismatch ${JSON.stringify(c.code)}: ${msg}`); };
cases.forEach((c, i) => {
  const got = JSON.parse(out[i]);
  if (c.want === 'refused') {
    if (got.refusal !== 'Código de barra inválido !') fail(c, 'accepted a code cut short');
    return;
  }
  if (got.source !== 'gs1') return fail(c, 'not read as GS1');
  if (got.refusal !== null) return fail(c, 'refused: ' + got.refusal);
  for (const key of Object.keys(c.want)) {
    const a = got[key], b = c.want[key];
    const same = key === 'net_weight' ? (a === null ? b === null : Number(a) === b) : a === b;
    if (!same) fail(c, `${key}: module ${JSON.stringify(a)}, reference ${JSON.stringify(b)}`);
  }
});
const total = cases.length;
console.log(`${total - failures} passed, ${failures} failed`);
console.log(`(${CODES} generated element sets in up to three forms, ${cut} codes cut short)`);
process.exit(failures === 0 ? 0 : 1);
