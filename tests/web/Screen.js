// The canvas read as the game's 80 x 24 grid: which of the eight colours
// each cell shows.
'use strict';

const COLUMNS = 80;
const ROWS = 24;
const COLORS = ['black', 'red', 'green', 'yellow', 'blue', 'magenta', 'cyan', 'white'];

/**
 * Runs in the page: for each cell, a bit per colour that at least a few of its
 * pixels show at full strength (blended glyph edges match no colour).
 */
function readCellColors(columns, rows) {
  const CHANNEL_TOLERANCE = 60;
  const MIN_PIXELS_PER_CELL = 3;
  const canvas = document.getElementById('canvas');
  const {width, height} = canvas;
  const pixels = canvas.getContext('2d').getImageData(0, 0, width, height).data;
  const counts = new Array(columns * rows * 8).fill(0);
  for (let y = 0; y < height; y++) {
    const row = Math.floor((y * rows) / height);
    for (let x = 0; x < width; x++) {
      let color = 0;
      let pure = true;
      for (let channel = 0; channel < 3; channel++) {
        const value = pixels[(y * width + x) * 4 + channel];
        const on = value >= 255 - CHANNEL_TOLERANCE;
        pure = pure && (on || value <= CHANNEL_TOLERANCE);
        // Red is bit 0, green bit 1, blue bit 2: the engine's colour numbers.
        color |= on ? 1 << channel : 0;
      }
      if (pure) {
        counts[(row * columns + Math.floor((x * columns) / width)) * 8 + color]++;
      }
    }
  }
  const cells = [];
  for (let cell = 0; cell < columns * rows; cell++) {
    let bits = 0;
    for (let color = 0; color < 8; color++) {
      bits |= counts[cell * 8 + color] >= MIN_PIXELS_PER_CELL ? 1 << color : 0;
    }
    cells.push(bits);
  }
  return cells;
}

/** Runs in the page: Screen.watchFrames's loop, given its functions as source text. */
async function watchInPage(readSource, watchSource, kept, columns, rows, timeout) {
  const read = new Function(`return ${readSource}`)();
  const watch = new Function(`return ${watchSource}`)();
  const deadline = performance.now() + timeout;
  for (;;) {
    await new Promise(requestAnimationFrame);
    const cells = read(columns, rows);
    const outcome = watch(cells, kept);
    if (outcome !== undefined || performance.now() >= deadline) {
      return {result: outcome === undefined ? null : outcome, kept, cells};
    }
  }
}

class Screen {
  constructor(cells) {
    this.cells = cells;
  }

  static async of(page) {
    return new Screen(await page.evaluate(readCellColors, COLUMNS, ROWS));
  }

  /**
   * Runs `watch(cells, state)` in the page at every animation frame, on the
   * cells Screen.of would read then, until it returns something other than
   * undefined or `timeout` ms have passed. Whatever `watch` does (a blur, a
   * key event) happens in the task of the read that prompted it, before the
   * game can take another step: a busy machine stretches the time between
   * the test's own reads, never this. `watch` runs in the page, so it uses
   * nothing from outside but `state`, kept for it from frame to frame.
   * Resolves to its result (null when the time ran out), `state` as it left
   * it and the last screen.
   */
  static async watchFrames(page, watch, state, timeout) {
    const {result, kept, cells} = await page.evaluate(watchInPage, readCellColors.toString(),
        watch.toString(), state, COLUMNS, ROWS, timeout);
    return {result, state: kept, screen: new Screen(cells)};
  }

  /** The bit that marks `color` in a cell read from the page. */
  static bitOf(color) {
    return 1 << COLORS.indexOf(color);
  }

  /** Whether any cell in `area` (default: all) shows `color`. */
  shows(color, area = Screen.WHOLE) {
    return this.areaOf(color, area) !== null;
  }

  /** The smallest area holding every cell in `area` that shows `color`; null for none. */
  areaOf(color, area = Screen.WHOLE) {
    const bit = Screen.bitOf(color);
    let found = null;
    for (let row = area.top; row <= area.bottom; row++) {
      for (let column = area.left; column <= area.right; column++) {
        if (this.cells[row * COLUMNS + column] & bit) {
          found = found || {left: column, top: row, right: column, bottom: row};
          found.left = Math.min(found.left, column);
          found.right = Math.max(found.right, column);
          found.bottom = row;
        }
      }
    }
    return found;
  }

  /** One line per row, a letter for the brightest colour of each cell. */
  describe() {
    const lines = [];
    for (let row = 0; row < ROWS; row++) {
      let line = '';
      for (let column = 0; column < COLUMNS; column++) {
        const bits = this.cells[row * COLUMNS + column];
        const color = 31 - Math.clz32(bits & ~1);
        line += color > 0 ? 'xrgybmcw'[color] : '.';
      }
      lines.push(line);
    }
    return lines.join('\n');
  }
}

Screen.COLUMNS = COLUMNS;
Screen.ROWS = ROWS;
Screen.WHOLE = {left: 0, top: 0, right: COLUMNS - 1, bottom: ROWS - 1};

module.exports = {Screen};
