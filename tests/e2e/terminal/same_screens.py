#!/usr/bin/env python3
"""The terminal's two drawing paths show the same screen: seeded random frames
written as only the changed cells (painted) and as every cell (per-cell, the
reference), each in a pseudo-terminal read by pyte, compared cell by cell
(character, colour, background) after every frame, in 256 colours and in
24-bit colour.

  same_screens.py FRAMES_PROGRAM"""

import os
import pty
import signal
import sys

import pyte

import terminal_game as tg

SEEDS = (1, 2, 3)
FRAMES = 60


class Frames:
    """The program in a pseudo-terminal, one frame at a time."""

    def __init__(self, program, seed, path, environment):
        env = {key: value for key, value in os.environ.items()
               if key not in ("DISPLAY", "COLORTERM")}
        env.update({"TERM": "xterm-256color"}, **environment)
        self.pid, self.master = pty.fork()
        if self.pid == 0:
            os.chdir(os.environ.get("TMPDIR", "/tmp"))
            os.execve(program, [program, str(seed), str(FRAMES), path], env)
        self.screen = pyte.Screen(tg.COLUMNS, tg.ROWS)
        self.stream = pyte.ByteStream(self.screen)
        self.pending = b""

    def next_frame(self, number):
        """The screen once frame `number` is written."""
        marker = f"\x1b]2;vn-frame {number}\x07".encode()
        while marker not in self.pending:
            data = os.read(self.master, 65536)
            if not data:
                raise RuntimeError(f"the program ended before frame {number}")
            self.pending += data
        at = self.pending.index(marker) + len(marker)
        # Queries and the keyboard flags are no part of the picture.
        self.stream.feed(tg.CONTROL_SEQUENCE.sub(self._keep, self.pending[:at]))
        self.pending = self.pending[at:]
        # A blank shows its background only: its colour is no part of the picture.
        return [[(char.data, char.fg if char.data != " " else None, char.bg) for char in
                 (self.screen.buffer[row][column] for column in range(self.screen.columns))]
                for row in range(self.screen.lines)]

    @staticmethod
    def _keep(match):
        private, _, intermediates, final = match.groups()
        if final in (b"u", b"c") or intermediates == b"$":
            return b""
        return match.group(0)

    def go_on(self):
        os.write(self.master, b"n")

    def close(self):
        """Ends the program, whether or not it has drawn every frame."""
        if os.waitpid(self.pid, os.WNOHANG)[0] == 0:
            os.kill(self.pid, signal.SIGKILL)
            os.waitpid(self.pid, 0)
        os.close(self.master)


def compare(program, seed, environment):
    changed = Frames(program, seed, "painted", environment)
    whole = Frames(program, seed, "per-cell", environment)
    try:
        for number in range(FRAMES):
            shown, reference = changed.next_frame(number), whole.next_frame(number)
            if shown != reference:
                for row, (line, expected) in enumerate(zip(shown, reference)):
                    for column, (cell, cell_expected) in enumerate(zip(line, expected)):
                        if cell != cell_expected:
                            return (f"seed {seed} {environment}: frame {number} differs at "
                                    f"({column}, {row}): {cell} instead of {cell_expected}")
            if not any(char != " " for line in reference for char, _, _ in line) and number > 5:
                return f"seed {seed}: frame {number} shows nothing"
            changed.go_on()
            whole.go_on()
    finally:
        changed.close()
        whole.close()
    return None


def main():
    program = os.path.abspath(sys.argv[1])
    for environment in ({}, {"COLORTERM": "truecolor"}):
        for seed in SEEDS:
            problem = compare(program, seed, environment)
            if problem:
                print("FAILED:", problem)
                return 1
    print(f"passed: {len(SEEDS) * 2} runs of {FRAMES} frames show the same on both paths")
    return 0


if __name__ == "__main__":
    sys.exit(main())
