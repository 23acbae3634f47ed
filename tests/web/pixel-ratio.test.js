// The page on a high-density screen: at 2 device pixels a CSS pixel the canvas
// keeps its CSS size, paints twice as many pixels each way, and a glyph's
// edges are as sharp as at 1 (tests/web/pages/CellsPage.cpp draws a W); the
// game's page follows the ratio when it changes, as when the page is zoomed.
'use strict';

const assert = require('node:assert/strict');
const {after, before, test} = require('node:test');

const {closeBrowser, launchBrowser, openPage, servePages} = require('./browser');

const CELLS_PAGE = 'vantrel-web-cells-page.html';
const GAME_PAGE = 'vantrel-game.html';
const LOAD_TIMEOUT_MS = 30000;
const POLL_MS = 50;
const VIEWPORT = {width: 1100, height: 860};
const CSS_WIDTH = 1024;
const CSS_HEIGHT = 768;
// The W's cell (support/CellPictures.h) and a margin for its overhang, in CSS pixels.
const LETTER_BOX = {left: 30 * 12.8 - 3, top: 10 * 32, width: 12.8 + 6, height: 32};

let server;
let browser;

before(async () => {
  server = await servePages();
  browser = await launchBrowser();
});

after(async () => {
  if (browser) {
    await closeBrowser(browser);
  }
  server?.close();
});

async function waitFor(what, condition) {
  const deadline = Date.now() + LOAD_TIMEOUT_MS;
  while (!(await condition())) {
    assert.ok(Date.now() < deadline, `timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, POLL_MS));
  }
}

async function cellsPageAt(ratio) {
  const messages = [];
  const problems = [];
  const page = await openPage(browser, server, CELLS_PAGE, problems, messages);
  // The first load's line is let in and forgotten before the reload: heard
  // after it, it would pass for the reloaded page's, not yet drawn.
  await waitFor('the cells page', () => messages.includes('cells: drawn'));
  messages.length = 0;
  await page.setViewport({...VIEWPORT, deviceScaleFactor: ratio});
  await page.reload();
  await waitFor('the cells page at its pixel ratio', () => messages.includes('cells: drawn'));
  assert.deepEqual(problems, []);
  return page;
}

// Runs in the page: the canvas's own size and its size on the page.
function canvasSizes() {
  const canvas = document.getElementById('canvas');
  const shown = canvas.getBoundingClientRect();
  return {width: canvas.width, height: canvas.height, cssWidth: shown.width,
    cssHeight: shown.height};
}

// Runs in the page: how many pixels each edge of the box's glyph takes, on
// average, row by row: the runs of pixels between black and white.
function edgeWidth(box) {
  const canvas = document.getElementById('canvas');
  const ratio = canvas.width / canvas.getBoundingClientRect().width;
  const left = Math.floor(box.left * ratio);
  const top = Math.floor(box.top * ratio);
  const width = Math.ceil(box.width * ratio);
  const height = Math.ceil(box.height * ratio);
  const pixels = canvas.getContext('2d').getImageData(left, top, width, height).data;
  const SOLID = 16;
  let edges = 0;
  let edgePixels = 0;
  for (let y = 0; y < height; y++) {
    let run = 0;
    for (let x = 0; x < width; x++) {
      const value = pixels[(y * width + x) * 4];
      const between = value > SOLID && value < 255 - SOLID;
      if (between) {
        run++;
      } else if (run > 0) {
        edges++;
        edgePixels += run;
        run = 0;
      }
    }
  }
  return {edges, average: edgePixels / edges};
}

test('at twice the pixel ratio the canvas keeps its size and its glyphs their sharp edges',
    async () => {
      const single = await cellsPageAt(1);
      const double = await cellsPageAt(2);
      assert.deepEqual(await single.evaluate(canvasSizes),
          {width: CSS_WIDTH, height: CSS_HEIGHT, cssWidth: CSS_WIDTH, cssHeight: CSS_HEIGHT});
      assert.deepEqual(await double.evaluate(canvasSizes),
          {width: 2 * CSS_WIDTH, height: 2 * CSS_HEIGHT, cssWidth: CSS_WIDTH,
            cssHeight: CSS_HEIGHT});
      const sharp = await single.evaluate(edgeWidth, LETTER_BOX);
      const twice = await double.evaluate(edgeWidth, LETTER_BOX);
      // Twice the rows cross twice the edges; stretched from the picture at a
      // ratio of 1, each edge would be about twice as many pixels wide.
      assert.ok(twice.edges > 1.5 * sharp.edges, `${twice.edges} edges against ${sharp.edges}`);
      assert.ok(twice.average < 1.3 * sharp.average,
          `${twice.average.toFixed(2)} pixels an edge against ${sharp.average.toFixed(2)}`);
      await single.close();
      await double.close();
    });

test('the game\'s page follows a change of the pixel ratio', async () => {
  const page = await openPage(browser, server, GAME_PAGE, []);
  await waitFor('the game\'s first picture', async () =>
    (await page.evaluate(canvasSizes)).width === CSS_WIDTH);
  await page.setViewport({...VIEWPORT, deviceScaleFactor: 2});
  await waitFor('the canvas at twice the ratio', async () =>
    (await page.evaluate(canvasSizes)).width === 2 * CSS_WIDTH);
  assert.deepEqual(await page.evaluate(canvasSizes),
      {width: 2 * CSS_WIDTH, height: 2 * CSS_HEIGHT, cssWidth: CSS_WIDTH, cssHeight: CSS_HEIGHT});
  await page.close();
});
