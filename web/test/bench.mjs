// The web build's figures on a phone-class budget: Chromium with its CPU slowed 4x (the DevTools protocol's
// throttling), phone viewport. Prints, against their targets: the longest gap between the page's frames at
// the start of the chapter with the most pictures, on the case screen, the map, a search run and a film's
// start (the engine's own longest frame step and the stage's peak memory beside it); the time from
// navigation to the first menu frame; the bytes fetched before the menu stands; the page's peak memory.
// A benchmark, not a test: it fails nothing.
//   node web/test/bench.mjs BUILD_WEB
import fs from 'node:fs';
import path from 'node:path';
import { launch, serve, viewports } from './browser.mjs';

const webDir = process.argv[2];
if (!webDir) { console.error('usage: bench.mjs BUILD_WEB'); process.exit(2); }
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The chapter whose image set holds the most pictures.
function richestChapter() {
  const sets = JSON.parse(fs.readFileSync(path.join(webDir, 'data', 'ConversationData', 'imageSets.json'), 'utf8')).chapters;
  let best = null;
  for (const [name, pictures] of Object.entries(sets))
    if (!best || pictures.length > best.n) best = { name, n: pictures.length };
  return best;
}

// Memory of the browser's renderer processes (the page's), found as its descendants: their proportional
// share (PSS), so libraries shared with the rest of the browser count once.
function rendererKb(browserPid) {
  const parent = new Map(), cmd = new Map();
  for (const pid of fs.readdirSync('/proc').filter((p) => /^\d+$/.test(p))) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      parent.set(pid, stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      cmd.set(pid, fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8'));
    } catch { /* gone meanwhile */ }
  }
  const mine = (pid) => { for (let p = pid, i = 0; p && i < 16; p = parent.get(p), ++i) if (p === String(browserPid)) return true; return false; };
  let kb = 0;
  for (const [pid, c] of cmd) {
    if (!c.includes('--type=renderer') || !mine(pid)) continue;
    try {
      const pss = Number(/Pss:\s+(\d+)/.exec(fs.readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8'))[1]);
      kb += pss;
      const key = c.includes('--top-chrome-webui') ? 'ui' : pid;
      perRenderer.set(key, Math.max(perRenderer.get(key) || 0, pss));
    } catch { /* gone */ }
  }
  return kb;
}
// Each renderer's peak: the browser's own interface (its WebUI renderer) apart from the others.
const perRenderer = new Map();

const server = await serve(webDir);
const browser = await launch();
const browserPid = browser.process().pid;
let peakKb = 0;
const sampler = setInterval(() => { peakKb = Math.max(peakKb, rendererKb(browserPid)); }, 200);

// The tab the browser opened with: a second one would add an empty page's renderer to the figures.
const page = (await browser.pages())[0] || await browser.newPage();
await page.setViewport(viewports.phone);
const cdp = await page.createCDPSession();
const kThrottle = Number(process.env.TAMSEL_BENCH_THROTTLE || 4); // a phone-class CPU
await cdp.send('Emulation.setCPUThrottlingRate', { rate: kThrottle });
// The longest gap between animation frames since the last reset: what a player sees as a stall.
await page.evaluateOnNewDocument(() => {
  let last = 0, max = 0;
  const tick = (t) => { if (last) max = Math.max(max, t - last); last = t; requestAnimationFrame(tick); };
  requestAnimationFrame(tick);
  window.__gaps = { reset: () => { max = 0; last = 0; }, max: () => max };
});
// What the browser's renderers hold before the page: an empty tab and the spares Chromium keeps.
await sleep(1000);
const baselineKb = rendererKb(browserPid);
await page.goto(server.url, { waitUntil: 'load' });
const dump = () => page.evaluate(() => window.tamselTest.dump());
const command = (l) => page.evaluate((l) => window.tamselTest.command(l), l);
const firstFrame = await page.waitForFunction(() => window.TW && TW.firstFrameAt, { timeout: 60000, polling: 50 })
  .then((h) => h.jsonValue());
await sleep(3000); // the menu stands: its buttons in, its pictures drawn
const bytes = await page.evaluate((until) => {
  const nav = performance.getEntriesByType('navigation')[0];
  return performance.getEntriesByType('resource').filter((e) => e.startTime <= until)
    .reduce((s, e) => s + (e.transferSize || e.encodedBodySize), nav.transferSize || nav.encodedBodySize);
}, firstFrame + 3000);

async function touchStage(x, y) {
  const [cx, cy] = await page.evaluate((x, y) => {
    const r = document.getElementById('stage').getBoundingClientRect();
    return [r.left + x / 1280 * r.width, r.top + y / 720 * r.height];
  }, x, y);
  await page.touchscreen.tap(cx, cy);
}
async function measure(label, start, ms) {
  await page.evaluate(() => window.__gaps.reset());
  await command('frame-stats');
  const peakBefore = peakKb;
  peakKb = 0;
  await start();
  await sleep(ms);
  const gap = await page.evaluate(() => window.__gaps.max());
  const stats = await command('frame-stats');
  const work = /work max ([\d.]+)/.exec(stats);
  const stagePeakKb = peakKb;
  peakKb = Math.max(peakKb, peakBefore);
  return { label, gap, work: work ? Number(work[1]) : NaN, peakKb: stagePeakKb };
}

const rich = richestChapter();
const rows = [];
rows.push(await measure(`chapter start (${rich.name}, ${rich.n} pictures)`, () => command(`chapter ${rich.name} 1`), 6000));
rows.push(await measure('case screen', async () => {
  for (const l of ['flag +MooreActive', 'flag +HollyActive', 'flag +WilliamsActive', 'set currentInvestigate "mooreWarehouse"',
                   'set day 2', 'set time24Hour 10', 'set minutes 0', 'scene PDACaseView']) await command(l);
}, 5000));
rows.push(await measure('search run', async () => {
  await command('touch-named Moore'); await sleep(2400);
  await command('touch-named TabSearch'); await sleep(3000);
  for (const [x, y] of [[368, 580], [448, 580], [308, 380], [388, 380]]) { await touchStage(x, y); await sleep(1200); }
  await sleep(2000);
  await touchStage(640, 385); await sleep(2200); await touchStage(640, 385);
}, 5000));
rows.push(await measure('map', async () => { await command('set mapId 1'); await command('scene displayMap'); }, 4000));
rows.push(await measure('film start (credits)', async () => {
  await command('scene startMenu'); await sleep(3500); await command('touch-named Credits');
}, 6000));
clearInterval(sampler);
peakKb = Math.max(peakKb, rendererKb(browserPid));

const pad = (s, n) => String(s).padEnd(n);
console.log(`web benchmark: Chromium, CPU throttled ${kThrottle}x, phone viewport 844 x 390 at 3x`);
for (const r of rows)
  console.log(`  ${pad(r.label, 44)} longest frame gap ${pad(r.gap.toFixed(1) + ' ms', 9)} (engine step ${r.work.toFixed(1)} ms, all renderers ${(r.peakKb / 1024).toFixed(0)} MB)  target <= 66.7 ms  ${Number(r.gap.toFixed(1)) <= 66.7 ? 'ok' : 'OVER'}`);
console.log(`  ${pad('navigation to the first menu frame', 44)} ${(firstFrame / 1000).toFixed(2)} s  target <= 3 s  ${firstFrame <= 3000 ? 'ok' : 'OVER'}`);
console.log(`  ${pad('bytes fetched before the menu', 44)} ${(bytes / 1e6).toFixed(2)} MB  target <= 8 MB  ${bytes <= 8e6 ? 'ok' : 'OVER'}`);
// The page's own renderer is the one holding the game: by far the largest of the tab renderers. The browser's
// interface and its spare renderers are the browser's, not the page's, and are printed apart below.
const pageKb = Math.max(0, ...[...perRenderer].filter(([k]) => k !== 'ui').map(([, v]) => v));
console.log(`  ${pad("peak memory of the page (its renderer's PSS)", 44)} ${(pageKb / 1024).toFixed(0)} MB  target <= 200 MB  ${pageKb <= 200 * 1024 ? 'ok' : 'OVER'}`);
console.log(`  ${pad('peak of all the browser\'s renderers together', 44)} ${(peakKb / 1024).toFixed(0)} MB` +
            ` (${(baselineKb / 1024).toFixed(0)} MB of it before the page loaded: an empty tab, the interface and the spares)`);
const mb = (b) => (b / 1048576).toFixed(0) + ' MB';
const held = await page.evaluate(() => ({ wasm: HEAP8.length, decoded: TW.decodedBytes, clips: TW.bufferBytes,
  js: performance.memory ? performance.memory.usedJSHeapSize : 0 }));
console.log(`  renderers at their peaks: ${[...perRenderer].map(([k, v]) => `${k === 'ui' ? "the browser's interface" : 'pid ' + k} ${mb(v * 1024)}`).join(', ')}`);
console.log(`  held by the page at the end: wasm memory ${mb(held.wasm)}, decoded pictures ${mb(held.decoded)}, decoded clips ${mb(held.clips)}, JS heap ${mb(held.js)}`);
await browser.close();
server.stop();
