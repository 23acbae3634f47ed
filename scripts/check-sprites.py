#!/usr/bin/env python3
"""Check the game's sprite files against the sprite file format.

Usage: check-sprites.py [FOLDER]

Every file named *-spr.txt in FOLDER (default: the sprites/ folder of this
repository) is checked. A sprite file is, line by line:

    frames F          F >= 1
    width W           W >= 1
    height H          H >= 1
    color NAME        black, red, green, yellow, blue, magenta, cyan or white
    F blocks of H lines of exactly W characters, each block followed by "end"
    eof

House rules on top of what the loader itself tolerates: LF line endings only
(no carriage return anywhere), every line ends with a newline (the "eof" line
included), exactly one space between a header keyword and its value, plain
decimal numbers, lower-case colour names from the list above, printable ASCII
only in frame lines (the loader counts bytes and draws one byte per cell),
and nothing after "eof".

One line is printed per problem, as FILE:LINE: message. The exit status is 0
when every file passes, 1 when any problem was found and 2 when the folder
cannot be read or holds no sprite files.
"""

import os
import re
import sys

COLORS = ("black", "red", "green", "yellow", "blue", "magenta", "cyan", "white")
HEADER_NUMBERS = ("frames", "width", "height")
NUMBER = re.compile(r"[0-9]+")


def show(text):
    """A line's text made printable for a message."""
    return repr(text)


class Checker:
    def __init__(self, path):
        self.path = path
        self.problems = []

    def problem(self, line_number, message):
        where = f"{self.path}:{line_number}" if line_number else self.path
        self.problems.append(f"{where}: {message}")

    def check(self):
        """Check the file; return (frames, width, height, colour) or None."""
        try:
            with open(self.path, "rb") as handle:
                data = handle.read()
        except OSError as error:
            self.problem(0, f"cannot read file: {error.strerror}")
            return None

        if not data:
            self.problem(0, "file is empty")
            return None

        # Every line must end with LF; a last piece without one is reported
        # and then checked like the other lines so its content is judged too.
        pieces = data.split(b"\n")
        if pieces[-1] == b"":
            pieces.pop()
        else:
            self.problem(len(pieces), "last line has no newline at its end")

        # Decoded byte for byte, so that lengths are byte counts as the
        # loader sees them; unprintable and non-ASCII bytes are reported
        # where they matter (frame rows), header lines must match exactly.
        lines = []
        cr_lines = []
        for number, raw in enumerate(pieces, start=1):
            if b"\r" in raw:
                cr_lines.append(number)
                raw = raw.replace(b"\r", b"")
            lines.append(raw.decode("latin-1"))
        if cr_lines:
            self.problem(cr_lines[0], f"carriage return in {len(cr_lines)} line(s), the first here (use LF line endings only)")

        return self.check_lines(lines)

    def check_lines(self, lines):
        position = 0  # index of the next line to read

        def next_line():
            nonlocal position
            if position >= len(lines):
                position += 1
                return None
            position += 1
            return lines[position - 1]

        values = {}
        for keyword in HEADER_NUMBERS:
            line = next_line()
            if line is None:
                self.problem(position, f"file ends where the '{keyword} N' line belongs")
                return None
            value = self.header_value(position, line, keyword)
            if value is None:
                return None
            if not NUMBER.fullmatch(value):
                self.problem(position, f"{keyword} value {show(value)} is not a plain decimal number")
                return None
            number = int(value)
            if number < 1:
                self.problem(position, f"{keyword} is {number}, must be at least 1")
                return None
            values[keyword] = number

        line = next_line()
        if line is None:
            self.problem(position, "file ends where the 'color NAME' line belongs")
            return None
        color = self.header_value(position, line, "color")
        if color is None:
            return None
        if color not in COLORS:
            self.problem(position, f"colour {show(color)} is not one of: {', '.join(COLORS)}")

        frames, width, height = values["frames"], values["width"], values["height"]
        for frame in range(1, frames + 1):
            for row in range(1, height + 1):
                line = next_line()
                if line is None:
                    self.problem(position, f"file ends inside frame {frame} (row {row} of {height} missing)")
                    return None
                if line in ("end", "eof") and len(line) != width:
                    self.problem(position, f"frame {frame} has only {row - 1} row(s), expected {height}")
                    return None
                if len(line) != width:
                    self.problem(position, f"frame {frame} row {row} is {len(line)} characters wide, expected {width}: {show(line)}")
                bad = sorted({ch for ch in line if not (" " <= ch <= "~")})
                if bad:
                    self.problem(position, f"frame {frame} row {row} holds unprintable or non-ASCII bytes {bytes(ord(ch) for ch in bad)!r}")
            line = next_line()
            if line is None:
                self.problem(position, f"file ends where 'end' of frame {frame} belongs")
                return None
            if line != "end":
                self.problem(position, f"expected 'end' after frame {frame}, found {show(line)} (too many rows, or a wrong height?)")
                return None

        line = next_line()
        if line is None:
            self.problem(position, "file ends where the final 'eof' line belongs")
            return None
        if line != "eof":
            self.problem(position, f"expected 'eof' after {frames} frame(s), found {show(line)} (more frames than the header says?)")
            return None
        if position < len(lines):
            self.problem(position + 1, f"{len(lines) - position} line(s) after 'eof'")

        return frames, width, height, color

    def header_value(self, line_number, line, keyword):
        """The value of a header line 'keyword value', or None after reporting."""
        if not line.startswith(keyword):
            self.problem(line_number, f"expected '{keyword} ...' header line, found {show(line)}")
            return None
        rest = line[len(keyword):]
        if not rest.startswith(" ") or len(rest) < 2:
            self.problem(line_number, f"'{keyword}' must be followed by exactly one space and a value, found {show(line)}")
            return None
        value = rest[1:]
        if value != value.strip():
            self.problem(line_number, f"{keyword} value {show(value)} has extra white space")
            return None
        return value


def main(argv):
    if len(argv) > 2 or (len(argv) == 2 and argv[1] in ("-h", "--help")):
        print(__doc__.strip())
        return 2 if len(argv) > 2 else 0
    if len(argv) == 2:
        folder = argv[1]
    else:
        folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "sprites")
    folder = os.path.normpath(folder)

    try:
        names = sorted(name for name in os.listdir(folder) if name.endswith("-spr.txt"))
    except OSError as error:
        print(f"{folder}: cannot list folder: {error.strerror}")
        return 2
    if not names:
        print(f"{folder}: no *-spr.txt files found")
        return 2

    failed = 0
    for name in names:
        checker = Checker(os.path.join(folder, name))
        result = checker.check()
        if checker.problems:
            failed += 1
            for line in checker.problems:
                print(line)
        else:
            frames, width, height, color = result
            print(f"ok   {name}: {frames} frame(s), {width} x {height}, {color}")

    if failed:
        print(f"{failed} of {len(names)} sprite file(s) have problems")
        return 1
    print(f"all {len(names)} sprite file(s) pass")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
