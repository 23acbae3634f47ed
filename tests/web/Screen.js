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

class Screen {
  constructor(cells) {
    this.cells = cells;
  }

  static async of(page) {
    return new Screen(await page.evaluate(readCellColors, COLUMNS, ROWS));
  }

  /** Whether any cell in `area` (default: all) shows `color`. */
  shows(color, area = Screen.WHOLE) {
    return this.areaOf(color, area) !== null;
  }

  /** The smallest area holding every cell in `area` that shows `color`; null for none. */
  areaOf(color, area = Screen.WHOLE) {
    const bit = 1 << COLORS.indexOf(color);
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
