// The walker example as a page: its @ drawn where it starts, and moved by the
// arrow keys.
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
