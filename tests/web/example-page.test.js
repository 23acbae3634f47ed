// The walker example as a page: its @ drawn where it starts, and moved by the
// arrow keys; also in a tab the browser reports hidden, which gets no
// animation frames and is paced by the timer.
'use strict';

const assert = require('node:assert/strict');
const {after, before, test} = require('node:test');

const {closeBrowser, launchBrowser, openPage, servePages} = require('./browser');
const {PageWatch} = require('./PageWatch');

const WALKER_PAGE = 'vantrel-example-walker.html';
const LOAD_TIMEOUT_MS = 30000;
// The walker's cyan @ starts at cell (40, 12).
const START_COLUMN = 40;
const START_ROW = 12;

function walkerAt(column, row) {
  return (screen) => screen.shows('cyan', {left: column, top: row, right: column, bottom: row});
}

let server;
let browser;
let page;
const problems = [];

before(async () => {
  server = await servePages();
  browser = await launchBrowser();
  page = await openPage(browser, server, WALKER_PAGE, problems);
});

after(async () => {
  if (browser) {
    await closeBrowser(browser);
  }
  server?.close();
});

test('the walker example page draws its @ and moves it with the arrows', async () => {
  const watch = new PageWatch(page);
  await watch.see('the @ at its start', walkerAt(START_COLUMN, START_ROW), LOAD_TIMEOUT_MS);
  await page.keyboard.press('ArrowRight');
  await watch.see('the @ a step right', walkerAt(START_COLUMN + 1, START_ROW));
  await page.keyboard.press('ArrowDown');
  await watch.see('the @ a step down', walkerAt(START_COLUMN + 1, START_ROW + 1));
  assert.deepEqual(problems, []);
});

test('in a hidden tab the walker still walks, its frames paced by the timer', async () => {
  const hidden = await browser.newPage();
  await hidden.evaluateOnNewDocument(() => {
    Object.defineProperty(document, 'visibilityState', {get: () => 'hidden'});
  });
  await hidden.setViewport({width: 1100, height: 860});
  await hidden.goto(`http://127.0.0.1:${server.address().port}/${WALKER_PAGE}`);
  const watch = new PageWatch(hidden);
  await watch.see('the @ at its start', walkerAt(START_COLUMN, START_ROW), LOAD_TIMEOUT_MS);
  await hidden.keyboard.press('ArrowLeft');
  await watch.see('the @ a step left', walkerAt(START_COLUMN - 1, START_ROW));
  assert.equal(await hidden.evaluate(() => Module.vantrelRefreshes), undefined,
      'no animation frame loop was started');
  await hidden.close();
});
