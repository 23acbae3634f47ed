// The bundled game played in headless chromium, read from the canvas's pixels.
'use strict';

const assert = require('node:assert/strict');
const {after, before, test} = require('node:test');

const {closeBrowser, launchBrowser, openPage, servePages} = require('./browser');
const {PageWatch} = require('./PageWatch');
const {Screen} = require('./Screen');

const GAME_PAGE = 'vantrel-game.html';
const LOAD_TIMEOUT_MS = 30000;

// Where things show on the 80 x 24 grid.
const SPLASH_NAME_ROWS = {left: 0, top: 8, right: 79, bottom: 15};
const SCORE_CORNER = {left: 56, top: 0, right: 79, bottom: 2};
const PLATFORM_ROWS = {left: 0, top: 13, right: 79, bottom: 23};
const BACKGROUND_ROWS = {left: 0, top: 16, right: 79, bottom: 23};
// The menu's yellow frame reaches at least this far to every side.
const MENU_FRAME_REACH = {left: 2, top: 2, right: 77, bottom: 21};
// The menu's picture is centred, a cell short of every edge.
const AROUND_THE_MENU = [
  {left: 0, top: 0, right: 79, bottom: 0},
  {left: 0, top: 23, right: 79, bottom: 23},
  {left: 0, top: 0, right: 0, bottom: 23},
  {left: 79, top: 0, right: 79, bottom: 23},
];
const DRAWN_COLORS = ['red', 'green', 'yellow', 'blue', 'magenta', 'cyan', 'white'];
// A game left alone may need a few hundred steps to lose its player.
const GAME_OVER_TIMEOUT_MS = 60000;
// Longer than anything of a game could last over the menu: an explosion
// lasts ten steps.
const MENU_WATCH_MS = 1000;
// The version line of the log's banner, written at every log level.
const BANNER_VERSION_LINE = /^\d\d:\d\d:\d\d +0 \*\* Vantrel version \d+\.\d \*\*$/;
// The player starts at cell (10, 10), its 3 x 4 figure centred there.
const PLAYER_START = {left: 9, top: 8, right: 11, bottom: 11};
// Cells the player must run to the right to show that it runs.
const RUN_DISTANCE = 2;
// A player that runs out at the right comes back at column 5, its figure
// from column 4.
const RETURNED_PLAYER_LEFT = 4;

function showsSplash(screen) {
  return screen.shows('green', SPLASH_NAME_ROWS) && screen.shows('blue', SPLASH_NAME_ROWS) &&
      !screen.shows('yellow');
}

function showsMenu(screen) {
  const yellow = screen.areaOf('yellow');
  return yellow !== null && yellow.left <= MENU_FRAME_REACH.left &&
      yellow.top <= MENU_FRAME_REACH.top && yellow.right >= MENU_FRAME_REACH.right &&
      yellow.bottom >= MENU_FRAME_REACH.bottom && !screen.shows('green') &&
      !screen.shows('white');
}

// Anything drawn around the menu's picture, where the menu shows nothing.
function showsAroundTheMenu(screen) {
  return AROUND_THE_MENU.some((area) => DRAWN_COLORS.some((color) => screen.shows(color, area)));
}

function showsGame(screen) {
  return screen.shows('green', PLATFORM_ROWS) && screen.shows('white') &&
      screen.shows('blue', BACKGROUND_ROWS) && screen.shows('yellow', SCORE_CORNER);
}

let server;
let browser;
let page;
const problems = [];
let watch;
const messages = [];

function see(what, check, timeout) {
  return watch.see(what, check, timeout);
}

// With D held since the game began: sees the player run, lets D go as
// `letGo` says (see letGoOnceRunning), and sees the player turn back. Watched
// in the page, frame by frame: however busy the machine, D is let go a step
// after the run shows and the turn is seen as it comes, long before a player
// that no platform caught falls out of the world.
async function seeTheRunStopOnLettingGo(letGo) {
  const {result, state, screen} = await Screen.watchFrames(page, letGoOnceRunning, {
    letGo,
    playerBit: Screen.bitOf('white'),
    columns: Screen.COLUMNS,
    runColumn: PLAYER_START.left + RUN_DISTANCE - 1,
  }, PageWatch.SIGHT_TIMEOUT_MS);
  assert.ok(state.furthest !== undefined, `never saw a run:\n${screen.describe()}`);
  assert.ok(result?.driftedTo > RETURNED_PLAYER_LEFT,
      `never saw the player turn back from column ${state.furthest}:\n${screen.describe()}`);
}

// Down and up at once, as a quick tap.
async function pressKey(code) {
  await page.keyboard.press(code);
}

// Runs in the page at a frame (see Screen.watchFrames): whether the player
// shows, and if so Q, down and up in this same task. So the game reads both
// halves in one step, the step after the frame that showed the player: a key
// still held, or released, when the menu comes back reaches the menu too,
// and Q there ends the program, as it would if a game lost in between
// brought the menu back before the tap.
function tapQWhileThePlayerShows(cells, {playerBit}) {
  const playing = cells.some((bits) => (bits & playerBit) !== 0);
  if (playing) {
    for (const type of ['keydown', 'keyup']) {
      window.dispatchEvent(new KeyboardEvent(type, {code: 'KeyQ', key: 'q'}));
    }
  }
  return playing;
}

// Runs in the page at every frame (see Screen.watchFrames). With D held the
// player runs; at the first frame that shows it right of `runColumn`, D is
// let go in that same task, before the game can take another step: by a key
// release, or by the page losing the focus (`letGo`). Let go, the player
// slows down and drifts back: the outcome is the first column it shows at
// left of the furthest it reached after that, or null if it went first (the
// game lost). Read at every frame, the turn is seen as it comes. A player
// that a missed release left running never turns back: it falls out of the
// world, or runs out at the right and comes back far to the left.
function letGoOnceRunning(cells, state) {
  let left = null;
  cells.forEach((bits, cell) => {
    if (bits & state.playerBit) {
      left = Math.min(left ?? state.columns, cell % state.columns);
    }
  });
  if (state.furthest === undefined) {
    if (left !== null && left > state.runColumn) {
      window.dispatchEvent(state.letGo === 'blur' ? new FocusEvent('blur') :
          new KeyboardEvent('keyup', {code: 'KeyD', key: 'd'}));
      state.furthest = left;
    }
    return undefined;
  }
  if (left === null || left < state.furthest) {
    return {driftedTo: left};
  }
  state.furthest = left;
  return undefined;
}

// Taps Q, in one step, unless the game has ended by itself; whether it had not.
async function endTheGame() {
  const {result} = await Screen.watchFrames(page, tapQWhileThePlayerShows,
      {playerBit: Screen.bitOf('white')}, 0);
  return result;
}

before(async () => {
  server = await servePages();
  browser = await launchBrowser();
  page = await openPage(browser, server, GAME_PAGE, problems, messages);
  watch = new PageWatch(page);
});

after(async () => {
  if (browser) {
    await closeBrowser(browser);
  }
  server?.close();
});

test('the game page plays from the splash through a game to its end', async (t) => {
  await t.test('the page loads and shows the splash', async () => {
    await see('the splash', showsSplash, LOAD_TIMEOUT_MS);
  });

  await t.test('the log reaches the console, as written to its file', () => {
    assert.ok(messages.some((text) => BANNER_VERSION_LINE.test(text)),
        `no banner among:\n${messages.join('\n')}`);
  });

  await t.test('a key gives the menu', async () => {
    await pressKey('KeyX');
    await see('the menu', showsMenu);
  });

  await t.test('P starts a game: the yellow score, the white player', async () => {
    // Held from the first step, before the player drifts off its platform.
    await page.keyboard.down('KeyD');
    await pressKey('KeyP');
    await see('the game', showsGame);
  });

  await t.test('a held key runs the player, and releasing it stops the run', async () => {
    try {
      await seeTheRunStopOnLettingGo('keyup');
    } finally {
      // The keyboard's own record of D, let go in the page.
      await page.keyboard.up('KeyD');
    }
  });

  await t.test('Space shows the cyan sword', async () => {
    await page.keyboard.down('Space');
    await see('the sword', (screen) => screen.shows('cyan'));
    await page.keyboard.up('Space');
  });

  await t.test('Q ends the game', async () => {
    await see('the game still on', showsGame);
    assert.ok(await endTheGame(), 'the game ended before Q');
    await see('the menu', showsMenu);
  });

  await t.test('in a second game, losing the focus releases the held key', async () => {
    await page.keyboard.down('KeyD');
    await pressKey('KeyP');
    try {
      await seeTheRunStopOnLettingGo('blur');
    } finally {
      await page.keyboard.up('KeyD');
      await page.evaluate(() => window.dispatchEvent(new FocusEvent('focus')));
    }
    await endTheGame();
    await see('the menu', showsMenu);
  });

  // Left alone, the player drifts or falls out of the world; the missiles in
  // the air go with the game and leave no explosion over the menu.
  await t.test('a game lost by a player left alone leaves nothing over the menu', async () => {
    await pressKey('KeyP');
    await see('the game', showsGame);
    await see('the menu', showsMenu, GAME_OVER_TIMEOUT_MS);
    const leftover = await watch.waitFor(showsAroundTheMenu, MENU_WATCH_MS);
    assert.equal(leftover, null, `left over the menu:\n${leftover?.describe()}`);
  });

  await t.test('Q in the menu ends the program', async () => {
    await pressKey('KeyQ');
    await page.waitForFunction(
        () => document.getElementById('status').textContent.includes('ended'),
        {timeout: PageWatch.SIGHT_TIMEOUT_MS});
  });

  await t.test('no error reached the console', () => {
    assert.deepEqual(problems, []);
  });
});
