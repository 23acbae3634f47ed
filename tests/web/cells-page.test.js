// A page drawing a few characters and colours through the page's cell
// surface (tests/web/pages/CellsPage.cpp): read back from the canvas, the
// exact colours; from the console, which characters the font has.
'use strict';

const assert = require('node:assert/strict');
const {after, before, test} = require('node:test');

const {closeBrowser, launchBrowser, openPage, servePages} = require('./browser');

const CELLS_PAGE = 'vantrel-web-cells-page.html';
const LOAD_TIMEOUT_MS = 30000;
const POLL_MS = 50;
// The default grid's cells, and the cells the page draws (support/CellPictures.h).
const CELL_WIDTH = 12.8;
const CELL_HEIGHT = 32;
const BLOCK_CELL = {column: 3, row: 2};
const SPACE_CELL = {column: 10, row: 5};
const LINE_CELL = {column: 20, row: 8};
const BLACK = [0, 0, 0];
const ORANGE = [0xff, 0x88, 0x00];
const DUSK = [0x20, 0x20, 0x40];
const PALE_GREEN = [0x80, 0xff, 0x80];
const MOST_LINE_ROWS = 4;
const CHARACTERS = {
  'U+41': true, 'U+2500': true, 'U+2588': true, 'U+E9': true, 'U+3B1': true, 'U+FFFD': true,
  'U+4E2D': false, 'U+1F600': false, 'U+10FFFF': false,
};

let server;
let browser;
let page;
const problems = [];
const messages = [];

before(async () => {
  server = await servePages();
  browser = await launchBrowser();
  page = await openPage(browser, server, CELLS_PAGE, problems, messages);
  const deadline = Date.now() + LOAD_TIMEOUT_MS;
  while (!messages.includes('cells: drawn') && Date.now() < deadline) {
    await new Promise((resolve) => setTimeout(resolve, POLL_MS));
  }
});

after(async () => {
  if (browser) {
    await closeBrowser(browser);
  }
  server?.close();
});

// Runs in the page: the canvas's colour at each of `points`.
function readPixels(points) {
  const canvas = document.getElementById('canvas');
  const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  return points.map(([x, y]) => {
    const at = (y * canvas.width + x) * 4;
    return [pixels[at], pixels[at + 1], pixels[at + 2]];
  });
}

// The pixel (x, y) of `cell`, counted from its top-left pixel.
function pointIn(cell, x, y) {
  return [Math.floor(cell.column * CELL_WIDTH) + x, Math.floor(cell.row * CELL_HEIGHT) + y];
}

async function colourAt(cell, x, y) {
  return (await page.evaluate(readPixels, [pointIn(cell, x, y)]))[0];
}

test('the page draws its cells and says which characters its font has', () => {
  assert.ok(messages.includes('cells: drawn'), messages.join('\n'));
  for (const [name, inFont] of Object.entries(CHARACTERS)) {
    assert.ok(messages.includes(`cells: ${name} ${inFont ? 'in the font' : 'not in the font'}`),
        `${name}: ${messages.join('\n')}`);
  }
  assert.deepEqual(problems, []);
});

test('a full block paints its exact colour in the middle of its cell', async () => {
  assert.deepEqual(await colourAt(BLOCK_CELL, 6, 16), ORANGE);
  assert.deepEqual(await colourAt({column: BLOCK_CELL.column + 2, row: BLOCK_CELL.row}, 6, 16),
      BLACK);
});

test('a space shows its cell\'s own background', async () => {
  for (const [x, y] of [[1, 0], [6, 16], [10, 31]]) {
    assert.deepEqual(await colourAt(SPACE_CELL, x, y), DUSK, `${x},${y}`);
  }
});

test('a box-drawing line crosses its cell from side to side', async () => {
  const column = [];
  for (let y = 0; y < CELL_HEIGHT; y++) {
    column.push(pointIn(LINE_CELL, 6, y));
  }
  const rows = (await page.evaluate(readPixels, column))
      .map((colour, y) => (colour.join() === PALE_GREEN.join() ? y : -1))
      .filter((y) => y >= 0);
  assert.ok(rows.length >= 1 && rows.length <= MOST_LINE_ROWS, `line rows ${rows}`);
  for (const y of rows) {
    const across = [];
    for (let x = 0; x < CELL_WIDTH - 1; x++) {
      across.push(pointIn(LINE_CELL, x, y));
    }
    for (const colour of await page.evaluate(readPixels, across)) {
      assert.deepEqual(colour, PALE_GREEN, `row ${y}`);
    }
  }
  assert.deepEqual(await colourAt(LINE_CELL, 6, 1), DUSK);
});
