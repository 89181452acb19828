// Browser tests of the web build: Debian's chromium, headless, against the served page, in a phone
// viewport (844 x 390 at 3x, touch) and a tablet one (1180 x 820, touch). Checks read the same dump as
// the headless driver through the page's test hook.
//   node web/test/browser.mjs BUILD_WEB NATIVE_TAMSEL
import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const here = path.dirname(new URL(import.meta.url).pathname);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

export const viewports = {
  phone: { width: 844, height: 390, deviceScaleFactor: 3, hasTouch: true, isMobile: true, isLandscape: true },
  tablet: { width: 1180, height: 820, deviceScaleFactor: 2, hasTouch: true, isMobile: true, isLandscape: true },
};

// The menu at rest as the headless backend draws it: the reference the canvas is held to.
function headlessMenu(nativeTamsel) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'tamsel-web-'));
  const png = path.join(dir, 'menu.png');
  execFileSync(nativeTamsel, ['--headless', '--seed', '1', '--documents', path.join(dir, 'docs')],
               { input: `wait 4000\nscreenshot ${png}\n`, stdio: ['pipe', 'ignore', 'inherit'] });
  return fs.readFileSync(png).toString('base64');
}

export function serve(dir) {
  return new Promise((resolve, reject) => {
    const server = spawn(process.execPath, [path.join(here, '..', 'serve.mjs'), dir, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
    server.stdout.on('data', (b) => {
      const m = /http:\/\/[\d.]+:\d+\//.exec(String(b));
      if (m) resolve({ url: m[0], stop: () => server.kill() });
    });
    server.on('exit', (code) => reject(new Error('the server stopped: ' + code)));
  });
}

export function launch() {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true,
    args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required', '--mute-audio'],
  });
}

const kMenuArrivalMs = 2500; // the menu's buttons slide in and its cover fades before it takes touches
const dump = (page) => page.evaluate(() => window.tamselTest.dump());
const command = (page, line) => page.evaluate((l) => window.tamselTest.command(l), line);
const named = (d, name) => d.objects.find((o) => o.name === name);

// Polls the dump until `test` holds; the last dump on success, an error naming `what` otherwise.
async function until(page, what, test, ms = 15000) {
  const end = Date.now() + ms;
  let d = null;
  while (Date.now() < end) {
    try { d = await dump(page); if (test(d)) return d; } catch (e) { /* the page is still starting */ }
    await sleep(100);
  }
  const names = d ? d.objects.filter((o) => o.touchable).map((o) => o.name).join(', ') : '';
  throw new Error(`${what} did not happen within ${ms} ms (scene ${d && d.scene}; touchable: ${names})`);
}

async function toCss(page, x, y) {
  return page.evaluate((x, y) => {
    const r = document.getElementById('stage').getBoundingClientRect();
    return [r.left + x / 1280 * r.width, r.top + y / 720 * r.height];
  }, x, y);
}

// A finger on the middle of a dumped object, held for `holdMs`.
async function touch(page, o, holdMs = 60) {
  const [x, y] = await toCss(page, o.x + o.width / 2, o.y + o.height / 2);
  await page.touchscreen.touchStart(x, y);
  await sleep(holdMs);
  await page.touchscreen.touchEnd();
}

// The page's errors, and with TAMSEL_WEB_DEBUG=1 its console, go to the test's output.
function watch(page) {
  page.on('pageerror', (e) => console.log('  page error: ' + e.message));
  if (process.env.TAMSEL_WEB_DEBUG) page.on('console', (m) => console.log('  console: ' + m.text()));
}

async function openMenu(context, url, vp) {
  const page = await context.newPage();
  watch(page);
  await page.setViewport(vp);
  await page.goto(url, { waitUntil: 'load' });
  await until(page, 'the start menu', (d) => d.scene === 'startMenu' && named(d, 'New'));
  await sleep(kMenuArrivalMs);
  return page;
}

// Mean difference per colour channel (0..255) between the canvas, brought to the stage's size, and a PNG.
async function differenceFrom(page, pngBase64) {
  return page.evaluate(async (b64) => {
    const grab = (src) => {
      const c = new OffscreenCanvas(1280, 720), x = c.getContext('2d');
      x.drawImage(src, 0, 0, 1280, 720);
      return x.getImageData(0, 0, 1280, 720).data;
    };
    const ref = await createImageBitmap(await (await fetch('data:image/png;base64,' + b64)).blob());
    const a = grab(document.getElementById('stage')), b = grab(ref);
    let sum = 0;
    for (let i = 0; i < a.length; i += 4) sum += Math.abs(a[i] - b[i]) + Math.abs(a[i + 1] - b[i + 1]) + Math.abs(a[i + 2] - b[i + 2]);
    return sum / (a.length / 4 * 3);
  }, pngBase64);
}

const kMenuTolerance = 6; // of 255: resampling and text antialiasing differ, a missing picture or box does not


// A page whose films are all gone from the server: every film answers 404.
async function pageWithoutFilms(ctx) {
  const page = await ctx.context.newPage();
  watch(page);
  await page.setRequestInterception(true);
  page.on('request', (r) => (r.url().endsWith('.mp4') ? r.respond({ status: 404, body: 'gone' }) : r.continue()));
  await page.setViewport(ctx.vp);
  await page.goto(ctx.url, { waitUntil: 'load' });
  return page;
}

const checks = {
  async 'the menu appears and matches the headless screenshot'(ctx) {
    const page = await openMenu(ctx.context, ctx.url, ctx.vp);
    await sleep(1000); // the last pictures
    const diff = await differenceFrom(page, ctx.reference);
    if (!(diff <= kMenuTolerance)) throw new Error(`the canvas differs from the headless menu by ${diff.toFixed(2)} a channel`);
    return `differs by ${diff.toFixed(2)} of 255 a channel`;
  },

  async 'a touch on New Game starts the first chapter'(ctx) {
    const page = await openMenu(ctx.context, ctx.url, ctx.vp);
    await touch(page, named(await dump(page), 'New'));
    const d = await until(page, 'the first chapter', (d) => d.scene === 'conversationScene');
    return `chapter ${d.passedData && d.passedData.currentScene}`;
  },

  async 'an answer is chosen by holding it, not by a tap'(ctx) {
    const page = await openMenu(ctx.context, ctx.url, ctx.vp);
    await command(page, 'chapter RameshMorningCall 4');
    const rows = (d) => d.objects.filter((o) => o.name === 'UI/BDSelect.png' && o.touchable);
    const d = await until(page, 'the answers', (d) => rows(d).length === 2);
    await sleep(3200); // the lines come up before the answers take touches
    await touch(page, rows(d)[0], 60);
    await sleep(1500);
    if (rows(await dump(page)).length !== 2) throw new Error('a tap chose an answer');
    await touch(page, rows(await dump(page))[0], 1400);
    await until(page, 'the answer taken', (d) => rows(d).length === 0, 5000);
  },

  async 'a save survives a reload and Resume lands on it'(ctx) {
    const page = await openMenu(ctx.context, ctx.url, ctx.vp);
    await touch(page, named(await dump(page), 'New'));
    await until(page, 'the first chapter', (d) => d.scene === 'conversationScene');
    // The first chapter done: the router's checkpoint is the save a player resumes.
    await command(page, 'set currentScene "RameshMorningCall"');
    await command(page, 'scene gameLoop');
    const started = await until(page, 'the next chapter', (d) => d.scene === 'conversationScene' &&
                                d.passedData.currentScene !== 'RameshMorningCall' && d.passedData.currentScene !== 'NewGame');
    // The checkpoint is written through to the store after its commit; the reload waits for that.
    const end = Date.now() + 8000;
    while (Date.now() < end && !(await page.evaluate(() => window.tamselTest.storeSettled()))) await sleep(100);
    if (!(await page.evaluate(() => window.tamselTest.storeSettled()))) throw new Error('the store was never written');
    await page.reload({ waitUntil: 'load' });
    await until(page, 'the menu again', (d) => d.scene === 'startMenu' && named(d, 'Resume'));
    await sleep(kMenuArrivalMs);
    await touch(page, named(await dump(page), 'Resume'));
    const d = await until(page, 'the resumed chapter', (d) => d.scene === 'conversationScene');
    if (d.passedData.currentScene !== started.passedData.currentScene)
      throw new Error(`resumed at ${d.passedData.currentScene}, saved at ${started.passedData.currentScene}`);
    return `resumed at ${d.passedData.currentScene}`;
  },

  async 'a tilt moves the portraits by their factors and stops at the clamps'(ctx) {
    const page = await openMenu(ctx.context, ctx.url, ctx.vp);
    for (const line of ['flag +MooreActive', 'flag +HollyActive', 'flag +WilliamsActive', 'scene PDACaseView'])
      await command(page, line);
    const rest = await until(page, 'the case screen', (d) => d.scene === 'PDACaseView', 8000);
    await sleep(1500);
    const before = await dump(page);
    const tilt = (beta, gamma) => page.evaluate((beta, gamma) =>
      window.dispatchEvent(new DeviceOrientationEvent('deviceorientation', { alpha: 0, beta, gamma })), beta, gamma);
    await tilt(0, 0);
    await tilt(10, -10);
    await sleep(400);
    const moved = (a, b) => b.objects.map((o, i) => [o.name, o.x - a.objects[i].x, o.y - a.objects[i].y])
      .filter(([, dx, dy]) => Math.abs(dx) > 1e-6 || Math.abs(dy) > 1e-6);
    const small = moved(before, await dump(page));
    const dxs = small.map(([, dx]) => Math.round(dx * 100) / 100).sort((a, b) => a - b);
    if (JSON.stringify([...new Set(dxs)]) !== JSON.stringify([4.2, 5.5, 7.5, 10]))
      throw new Error('moves by ' + JSON.stringify(small));
    for (let i = 1; i <= 30; ++i) await tilt(10 + 40 * i, -10 - 40 * i);
    await sleep(400);
    const far = moved(before, await dump(page));
    if (!far.length || far.some(([, dx, dy]) => Math.abs(dx - 50) > 1e-6 || Math.abs(dy + 50) > 1e-6))
      throw new Error('a strong tilt moved them by ' + JSON.stringify(far));
    return `${small.length} pictures moved, each stopped 50 from its place`;
  },

  async 'hidden then shown resumes with nothing jumped'(ctx) {
    const page = await openMenu(ctx.context, ctx.url, ctx.vp);
    const setHidden = (h) => page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { value: h, configurable: true });
      Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, h);
    const t0 = (await dump(page)).time;
    await setHidden(true);
    await sleep(3000);
    const hiddenTime = (await dump(page)).time;
    await setHidden(false);
    await sleep(500);
    const t1 = (await dump(page)).time;
    if (hiddenTime - t0 > 200) throw new Error(`the game's time ran on while hidden (${hiddenTime - t0} ms)`);
    if (t1 - t0 > 1200) throw new Error(`the game's time jumped ${t1 - t0} ms over a 3.5 s absence`);
    if (t1 <= hiddenTime) throw new Error('the game did not go on once shown');
    return `${t1 - t0} ms of game time over 3.5 s with 3 s hidden`;
  },

  async 'a missing film shows the alert and the game goes on'(ctx) {
    const page = await pageWithoutFilms(ctx);
    await until(page, 'the start menu', (d) => d.scene === 'startMenu' && named(d, 'Credits'));
    await sleep(kMenuArrivalMs);
    await touch(page, named(await dump(page), 'Credits'));
    await until(page, 'the film asked for', (d) => d.video === 'Ending/CreditsEnd.mp4' || d.scene !== 'startMenu', 8000)
      .catch(() => {});
    await page.waitForSelector('#alert .buttons button', { visible: true, timeout: 10000 });
    const title = await page.$eval('#alert .title', (e) => e.textContent);
    if (title !== 'Error!') throw new Error(`the alert says "${title}"`);
    await page.click('#alert .buttons button');
    await until(page, 'the menu going on', (d) => d.scene === 'startMenu' && !d.video && named(d, 'New'), 10000);
  },

  async 'a trap film missing in a crime scene shows the alert and the investigation goes on'(ctx) {
    const page = await pageWithoutFilms(ctx);
    await until(page, 'the start menu', (d) => d.scene === 'startMenu' && named(d, 'New'));
    await command(page, 'set currentInvestigate "hotelWally"');
    await command(page, 'scene investigateScene');
    // Into the hotel without its keycard: the revolving door, the corridor, the service door, on down the
    // corridor, each view touched once it has come and its spoken line has ended; then the service lift.
    const view = (d) => (d.objects.find((o) => o.kind === 'image' && o.name.startsWith('Hotel/')) || {}).name;
    const quiet = (d) => !d.sounds.some((s) => s.group === 'voices');
    let at = view(await until(page, 'the hotel', (d) => d.scene === 'investigateScene' && view(d), 10000));
    for (const [x, y] of [[640, 525], [1090, 380], [890, 370], [1060, 380]]) {
      await sleep(2500); // the view's line starts a little after it has come
      await until(page, 'the line to end', quiet, 15000);
      await touch(page, { x: x - 1, y: y - 1, width: 2, height: 2 });
      at = view(await until(page, `a view after ${at}`, (d) => view(d) && view(d) !== at, 8000));
    }
    await sleep(2500);
    await until(page, 'the line to end', quiet, 15000);
    await touch(page, { x: 339, y: 369, width: 2, height: 2 }); // the service lift, left of the chained stairs
    await page.waitForSelector('#alert .buttons button', { visible: true, timeout: 10000 });
    const title = await page.$eval('#alert .title', (e) => e.textContent);
    const message = await page.$eval('#alert .message', (e) => e.textContent);
    if (title !== 'Error!') throw new Error(`the alert says "${title}"`);
    if (!/TrapElevatorShaft/.test(message)) throw new Error(`the alert names no film: "${message}"`);
    await page.click('#alert .buttons button');
    const d = await until(page, 'the failed investigation taken on', (d) => d.scene !== 'investigateScene', 10000);
    if (d.passedData.currentScene !== 'failedInvestigate') throw new Error(`went on as ${d.passedData.currentScene}`);
    return `"${message}"`;
  },

  async 'the tilt permission is asked on a touch and a refusal leaves the game playable'(ctx) {
    const page = await ctx.context.newPage();
    watch(page);
    // As on phones that send orientation only once the player allowed it: here the player says no.
    await page.evaluateOnNewDocument(() => {
      window.__asked = [];
      if (typeof DeviceOrientationEvent !== 'undefined') DeviceOrientationEvent.requestPermission = () => {
        window.__asked.push(navigator.userActivation ? navigator.userActivation.isActive : 'unknown');
        return Promise.resolve('denied');
      };
    });
    await page.setViewport(ctx.vp);
    await page.goto(ctx.url, { waitUntil: 'load' });
    await until(page, 'the start menu', (d) => d.scene === 'startMenu' && named(d, 'New'));
    await sleep(kMenuArrivalMs);
    if ((await page.evaluate(() => window.__asked.length)) !== 0) throw new Error('asked before any touch');
    await touch(page, named(await dump(page), 'New'));
    await until(page, 'the first chapter', (d) => d.scene === 'conversationScene');
    const asked = await page.evaluate(() => window.__asked);
    if (asked.length !== 1 || asked[0] !== true) throw new Error('asked ' + JSON.stringify(asked) + ' (each: within a gesture)');
  },

  async "a gamepad's buttons act as the keys they map to"(ctx) {
    const page = await ctx.context.newPage();
    watch(page);
    await page.evaluateOnNewDocument(() => {
      const pad = { index: 0, id: 'stand-in pad', connected: true, mapping: 'standard', axes: [0, 0, 0, 0],
                    buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })) };
      window.__pad = pad;
      Object.defineProperty(navigator, 'getGamepads', { value: () => [pad, null, null, null], configurable: true });
    });
    await page.setViewport(ctx.vp);
    await page.goto(ctx.url, { waitUntil: 'load' });
    await until(page, 'the start menu', (d) => d.scene === 'startMenu' && named(d, 'New'));
    await sleep(kMenuArrivalMs);
    const press = async (b) => {
      await page.evaluate((b) => { window.__pad.buttons[b].pressed = true; window.__pad.buttons[b].value = 1; }, b);
      await sleep(200);
      await page.evaluate((b) => { window.__pad.buttons[b].pressed = false; window.__pad.buttons[b].value = 0; }, b);
      await sleep(300);
    };
    // Down (12 up, 13 down on a standard pad) takes the focus to the first of the menu's buttons; A (0)
    // presses it, as the arrow keys and Enter do.
    await press(13);
    await press(0);
    const d = await until(page, 'the first chapter from the pad', (d) => d.scene === 'conversationScene', 8000);
    return `chapter ${d.passedData.currentScene}`;
  },

  async 'the settings screen takes the page to full screen and back'(ctx) {
    const page = await openMenu(ctx.context, ctx.url, ctx.vp);
    await touch(page, named(await dump(page), 'Settings'));
    const row = () => dump(page).then((d) => named(d, 'settings:Full screen'));
    await until(page, 'the settings', (d) => named(d, 'settings:Full screen'), 5000);
    await sleep(800); // its fade
    await touch(page, await row());
    let d = await until(page, 'full screen', (d) => d.fullScreen, 5000);
    if (!(await page.evaluate(() => !!document.fullscreenElement))) throw new Error('the page is not full screen');
    const valueOf = (d) => {
      const r = named(d, 'settings:Full screen');
      return d.objects.filter((o) => o.kind === 'text' && o.y > r.y && o.y < r.y + r.height && o.x > r.x + r.width * 0.8)
        .map((o) => o.text).join();
    };
    if (valueOf(d) !== 'On') throw new Error(`the row says "${valueOf(d)}"`);
    // Left by the browser's own means (Escape): the row follows.
    await page.evaluate(() => document.exitFullscreen());
    d = await until(page, 'back in the page', (d) => !d.fullScreen && valueOf(d) === 'Off', 5000);
    await touch(page, await row());
    await until(page, 'full screen again', (d) => d.fullScreen, 5000);
    await touch(page, await row());
    await until(page, 'out of full screen', (d) => !d.fullScreen, 5000);
    if (await page.evaluate(() => !!document.fullscreenElement)) throw new Error('the page stayed full screen');
  },

  async 'a store that refuses says so once and the game goes on'(ctx) {
    const page = await ctx.context.newPage();
    watch(page);
    // As in a private window whose browser keeps nothing: opening the database fails.
    await page.evaluateOnNewDocument(() => {
      indexedDB.open = () => { throw new DOMException('the store is refused', 'SecurityError'); };
    });
    await page.setViewport(ctx.vp);
    await page.goto(ctx.url, { waitUntil: 'load' });
    await until(page, 'the start menu', (d) => d.scene === 'startMenu' && named(d, 'New'));
    const notice = await page.$eval('#notice', (e) => [e.style.display, e.textContent]);
    if (notice[0] !== 'block' || !/does not keep saved games/.test(notice[1])) throw new Error('no notice: ' + JSON.stringify(notice));
    await sleep(kMenuArrivalMs);
    await touch(page, named(await dump(page), 'New'));
    await until(page, 'the first chapter', (d) => d.scene === 'conversationScene');
  },

  async 'the page works offline after its first load'(ctx) {
    const page = await openMenu(ctx.context, ctx.url, ctx.vp);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload({ waitUntil: 'load' }); // now under the worker, which keeps what the menu fetches
    await until(page, 'the start menu', (d) => d.scene === 'startMenu' && named(d, 'New'));
    await sleep(kMenuArrivalMs + 1000);
    await page.setOfflineMode(true);
    await page.reload({ waitUntil: 'load' });
    await until(page, 'the start menu offline', (d) => d.scene === 'startMenu' && named(d, 'New'));
    await sleep(kMenuArrivalMs + 1000);
    const diff = await differenceFrom(page, ctx.reference);
    if (!(diff <= kMenuTolerance)) throw new Error(`offline, the menu differs by ${diff.toFixed(2)} a channel`);
  },
};

async function main() {
  const [webDir, nativeTamsel] = process.argv.slice(2);
  if (!webDir || !nativeTamsel) { console.error('usage: browser.mjs BUILD_WEB NATIVE_TAMSEL'); process.exit(2); }
  const reference = headlessMenu(nativeTamsel);
  const server = await serve(webDir);
  const browser = await launch();
  const only = process.env.TAMSEL_WEB_TESTS ? new RegExp(process.env.TAMSEL_WEB_TESTS) : null;
  let failed = 0, passed = 0;
  try {
    for (const [vpName, vp] of Object.entries(viewports)) {
      for (const [name, check] of Object.entries(checks)) {
        if (only && !only.test(name)) continue;
        const context = await browser.createBrowserContext(); // its own store: no check sees another's save
        const started = Date.now();
        try {
          const note = await check({ context, url: server.url, vp, reference });
          console.log(`ok    ${vpName}: ${name}${note ? ' (' + note + ')' : ''} [${Date.now() - started} ms]`);
          ++passed;
        } catch (e) {
          console.log(`FAIL  ${vpName}: ${name}: ${e.message}`);
          ++failed;
        } finally {
          await context.close();
        }
      }
    }
  } finally {
    await browser.close();
    server.stop();
  }
  console.log(`browser tests: ${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

if (process.argv[1] === new URL(import.meta.url).pathname) main();
