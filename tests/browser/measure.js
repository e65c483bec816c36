// Measures the phone page in Debian's Chromium (844 x 390, three device
// pixels per CSS pixel, touch): the time to the first picture; the main
// thread's busy share on the snowy menu and on a still room, and a menu
// frame's drawing time, at most 1, 2 and 3 device pixels a CSS pixel; and
// the time of a whole 960 x 640 draw of each screen, to set beside the
// native benchmarks DrawSnowyScreen/9000 and DrawRoom/4. docs/web.md has
// the figures.
//   node measure.js [SECONDS]   (each busy share over SECONDS, default 10)
import {Phone, launch, playLine, serve, site, sleep} from './phone.js';

const seconds = Number(process.argv[2] || 10);

async function busyShare(phone) {
  await phone.cdp.send('Performance.enable');
  const taskSeconds = async () => {
    const {metrics} = await phone.cdp.send('Performance.getMetrics');
    return metrics.find((m) => m.name === 'TaskDuration').value;
  };
  const startTask = await taskSeconds(), start = Date.now();
  await sleep(seconds * 1000);
  const busy = (await taskSeconds()) - startTask;
  return (100 * busy) / ((Date.now() - start) / 1000);
}

async function firstPicture(phone) {
  await phone.page.waitForFunction(() => performance.getEntriesByName('sixrooms-first-picture').length > 0);
  return phone.page.evaluate(() => ({
    picture: performance.getEntriesByName('sixrooms-first-picture')[0].startTime,
    load: performance.getEntriesByType('navigation')[0].loadEventEnd,
  }));
}

const server = await serve(site);
const address = `http://127.0.0.1:${server.address().port}/?test`;
const {browser, why} = await launch();
if (!browser) {
  console.error(`cannot measure: ${why}`);
  process.exit(2);
}
try {
  const loads = [];
  for (let k = 0; k < 5; ++k) {
    const phone = await Phone.open(browser, address);
    loads.push(await firstPicture(phone));
    await phone.page.close();
  }
  loads.sort((a, b) => a.picture - b.picture);
  const median = loads[2];
  console.log(`first picture: ${median.picture.toFixed(0)} ms after navigation start ` +
              `(median of 5; load event at ${median.load.toFixed(0)} ms)`);

  for (const density of [1, 2, 3]) {
    const phone = await Phone.open(browser, `${address}&density=${density}`);
    const pixels = await phone.page.evaluate(() => `${canvas.width} x ${canvas.height}`);
    await phone.until('expect label . == "playpage"', 30000);
    await phone.played(1000);
    const menu = await busyShare(phone);
    await phone.page.evaluate(() => sixroomsTest.meanDrawMs());  // the frames from here on
    await phone.played(2000);
    const menuFrame = await phone.page.evaluate(() => sixroomsTest.meanDrawMs());
    await playLine(phone, 'new-game', 'new game');
    await phone.until('expect label . == "main"');
    await phone.played(3000);
    const room = await busyShare(phone);
    console.log(`at most ${density} device pixels a CSS pixel (${pixels}): snowy menu busy ${menu.toFixed(1)} % ` +
                `(a frame drawn in ${menuFrame.toFixed(2)} ms), still room busy ${room.toFixed(1)} %`);
    if (density === 2) {
      console.log(`whole 960 x 640 draw in the browser: still room ${
        (await phone.page.evaluate(() => sixroomsTest.wholeDrawMs(30))).toFixed(2)} ms`);
    }
    await phone.page.close();
  }
  const menu = await Phone.open(browser, address);
  await menu.until('expect label . == "playpage"', 30000);
  await menu.played(1000);
  console.log(`whole 960 x 640 draw in the browser: snowy menu ${
    (await menu.page.evaluate(() => sixroomsTest.wholeDrawMs(30))).toFixed(2)} ms`);
} finally {
  await browser.close();
  server.close();
}
