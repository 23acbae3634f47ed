// Prints the web figures for BENCHMARKS.md, measured in headless chromium on
// the pages that ./web.sh builds with -DVANTREL_BUILD_BENCHMARKS=ON:
//   NODE_PATH=.node/node_modules VN_WEB_PAGES=build-web/pages node scripts/web-bench.js
// The redraw page prints its own figures; the game's frame period is read from
// the times of its canvas puts while a game is played (a frame puts each part
// of the picture that changed: puts within PUTS_OF_ONE_FRAME_MS of the first
// are one frame, and a frame in which nothing changed puts nothing).
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');

const {closeBrowser, launchBrowser, openPage, servePages} = require('../tests/web/browser');

const PAGES_DIR = process.env.VN_WEB_PAGES || 'build-web/pages';
const GAME_SECONDS = 20;
const LATE_MILLISECONDS = 34;
const BENCH_TIMEOUT_MS = 120000;
const PUTS_OF_ONE_FRAME_MS = 2;

// Runs in the page before its own scripts: notes when each picture is put.
function notePuts() {
  window.vantrelPuts = [];
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function(...args) {
    window.vantrelPuts.push(performance.now());
    return put.apply(this, args);
  };
}

function summarise(what, periods) {
  const sorted = [...periods].sort((a, b) => a - b);
  const mean = sorted.reduce((sum, value) => sum + value, 0) / sorted.length;
  const p99 = sorted[Math.floor(0.99 * (sorted.length - 1))];
  const late = sorted.filter((value) => value > LATE_MILLISECONDS).length;
  console.log(`${what}: mean ${mean.toFixed(2)} ms, median ${sorted[sorted.length >> 1].toFixed(2)}` +
      ` ms, p99 ${p99.toFixed(2)} ms, over ${LATE_MILLISECONDS} ms ` +
      `${(100 * late / sorted.length).toFixed(1)} %, ${sorted.length} frames`);
}

async function redrawFigures(browser, server) {
  const page = await openPage(browser, server, 'vantrel-web-redraw-bench.html', []);
  await new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error('the redraw bench did not finish')),
        BENCH_TIMEOUT_MS);
    page.on('console', (message) => {
      if (message.text().startsWith('bench: ')) {
        console.log(message.text().slice('bench: '.length));
      }
      if (message.text() === 'bench: done') {
        clearTimeout(timer);
        resolve();
      }
    });
  });
  await page.close();
}

async function gameFigures(browser, server) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(notePuts);
  await page.setViewport({width: 1100, height: 860});
  await page.goto(`http://127.0.0.1:${server.address().port}/vantrel-game.html`);
  await page.waitForFunction(() => window.vantrelPuts.length > 0, {timeout: BENCH_TIMEOUT_MS});
  const firstFrame = await page.evaluate(() => window.vantrelPuts[0]);
  console.log(`game page: first frame ${firstFrame.toFixed(0)} ms after navigation started`);
  await page.keyboard.press('KeyX');
  await new Promise((resolve) => setTimeout(resolve, 1000));
  await page.keyboard.down('KeyD');
  await page.keyboard.press('KeyP');
  const start = await page.evaluate(() => window.vantrelPuts.length);
  await new Promise((resolve) => setTimeout(resolve, GAME_SECONDS * 1000));
  await page.keyboard.up('KeyD');
  const puts = (await page.evaluate(() => window.vantrelPuts)).slice(start);
  const frames = puts.filter((time, index) =>
    index === 0 || time - puts[index - 1] > PUTS_OF_ONE_FRAME_MS);
  summarise(`game frame period over ${GAME_SECONDS} s of play`,
      frames.slice(1).map((time, index) => time - frames[index]));
  await page.close();
}

function downloadSizes(page) {
  let plain = 0;
  let gzipped = 0;
  for (const extension of ['.wasm', '.data', '.js', '.html']) {
    const bytes = fs.readFileSync(path.join(PAGES_DIR, page + extension));
    plain += bytes.length;
    gzipped += zlib.gzipSync(bytes, {level: 9}).length;
  }
  console.log(`${page} download (html, js, wasm, data): ${(plain / 1024).toFixed(0)} KiB, ` +
      `gzipped ${(gzipped / 1024).toFixed(0)} KiB`);
}

(async () => {
  const server = await servePages();
  const browser = await launchBrowser();
  try {
    downloadSizes('vantrel-game');
    await redrawFigures(browser, server);
    await gameFigures(browser, server);
  } finally {
    await closeBrowser(browser);
    server.close();
  }
})();
