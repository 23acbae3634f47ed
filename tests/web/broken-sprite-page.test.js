// The game's page with its menu sprite file spoiled: the console shows the
// log lines the desktop's log file shows for the same file.
'use strict';

const assert = require('node:assert/strict');
const {after, before, test} = require('node:test');

const {closeBrowser, launchBrowser, openPage, servePages} = require('./browser');

const BROKEN_MENU_PAGE = 'vantrel-game-broken-menu.html';
const LOAD_TIMEOUT_MS = 30000;
const POLL_MS = 50;
// The menu file without its closing "eof", as the desktop logs it.
const EXPECTED_LINES = [
  '\tError line 51. End of file reached or missing newline.',
  'Menu::Menu(): Warning! Sprite \'menu\' not found',
];
const LOG_PREFIX = /^\d\d:\d\d:\d\d +-?\d+ /;

let server;
let browser;
const problems = [];
const messages = [];

// Whether the log messages, prefix removed, hold `expected` whole, in order.
function holdInOrder(expected) {
  let found = 0;
  for (const text of messages) {
    if (found < expected.length && text.replace(LOG_PREFIX, '') === expected[found]) {
      found++;
    }
  }
  return found === expected.length;
}

before(async () => {
  server = await servePages();
  browser = await launchBrowser();
  await openPage(browser, server, BROKEN_MENU_PAGE, problems, messages);
});

after(async () => {
  if (browser) {
    await closeBrowser(browser);
  }
  server?.close();
});

test('a sprite that fails to load is reported in the console as in the log file', async () => {
  const deadline = Date.now() + LOAD_TIMEOUT_MS;
  while (!holdInOrder(EXPECTED_LINES) && Date.now() < deadline) {
    await new Promise((resolve) => setTimeout(resolve, POLL_MS));
  }
  assert.ok(holdInOrder(EXPECTED_LINES), `missing, in order:\n${EXPECTED_LINES.join('\n')}\n` +
      `among:\n${messages.join('\n')}`);
  assert.deepEqual(problems, []);
});
