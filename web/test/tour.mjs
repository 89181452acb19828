// Screenshots of the web build, played by touch in the phone viewport: the menu, a conversation, the case
// screen, the search screen, a map and a crime scene.
//   node web/test/tour.mjs BUILD_WEB OUT_DIR
import fs from 'node:fs';
import path from 'node:path';
import { launch, serve, viewports } from './browser.mjs';

const [webDir, out] = process.argv.slice(2);
if (!webDir || !out) { console.error('usage: tour.mjs BUILD_WEB OUT_DIR'); process.exit(2); }
fs.mkdirSync(out, { recursive: true });
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const server = await serve(webDir);
const browser = await launch();
const page = await browser.newPage();
await page.setViewport(viewports[process.env.VIEWPORT || 'phone']);
await page.goto(server.url, { waitUntil: 'load' });
const dump = () => page.evaluate(() => window.tamselTest.dump());
const command = (l) => page.evaluate((l) => window.tamselTest.command(l), l);
// A real touch on the middle of the topmost object of that name.
async function touchNamed(name, holdMs = 60) {
  const o = (await dump()).objects.filter((o) => o.name === name).pop();
  if (!o) throw new Error('nothing named ' + name);
  const [x, y] = await page.evaluate((x, y) => {
    const r = document.getElementById('stage').getBoundingClientRect();
    return [r.left + x / 1280 * r.width, r.top + y / 720 * r.height];
  }, o.x + o.width / 2, o.y + o.height / 2);
  await page.touchscreen.touchStart(x, y);
  await sleep(holdMs);
  await page.touchscreen.touchEnd();
}
const shot = async (name) => { await page.screenshot({ path: path.join(out, name + '.png') }); console.log('tour: ' + name + ' (' + (await dump()).scene + ')'); };

await sleep(3500);
await shot('menu');
await touchNamed('New');
await sleep(7000);
await shot('conversation');
for (const l of ['flag +MooreActive', 'set currentInvestigate "mooreWarehouse"', 'set day 2', 'set time24Hour 10', 'scene PDACaseView'])
  await command(l);
await sleep(2500);
await shot('case');
await touchNamed('Moore');
await sleep(2500);
// The tab is a trimmed frame whose box is its whole source picture: the driver aims at its painted middle.
await command('touch-named TabSearch');
await sleep(3500);
await shot('search');
await command('set mapId 1');
await command('scene displayMap');
await sleep(3000);
await shot('map');
await command('set currentInvestigate "hotelWally"');
await command('scene investigateScene');
await sleep(6000);
await shot('crime_scene');
await browser.close();
server.stop();
