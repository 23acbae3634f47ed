"""The real game in a pseudo-terminal whose screen pyte keeps, as a terminal
emulator would: the game's bytes drawn, its queries answered as a terminal
with or without the keyboard protocol answers them, the modes it sets kept
track of, keys sent as either kind of terminal sends them."""

import fcntl
import os
import pty
import re
import select
import shutil
import signal
import struct
import tempfile
import termios
import time

import pyte

COLUMNS = 80
ROWS = 24
SCREEN_TIMEOUT = 60.0

# Each cell counts as one of the engine's eight colours when every channel is
# near off or near on, as in the window tests.
CHANNEL_TOLERANCE = 60
BLACK, RED, GREEN, YELLOW, BLUE, MAGENTA, CYAN, WHITE = range(8)
COLOR_NAMES = ["black", "red", "green", "yellow", "blue", "magenta", "cyan", "white"]
# The control sequences of ECMA-48: CSI, private marker, parameters, intermediates, final byte.
CONTROL_SEQUENCE = re.compile(rb"\x1b\[([<=>?]?)([0-9;:]*)([ -/]*)([@-~])")
MODE_NAMES = {1049: "alternate screen", 25: "cursor shown", 1003: "mouse reports",
              1006: "SGR mouse", 1004: "focus reports", 2026: "synchronized output"}
# Press, repeat and release of the keyboard protocol, by the key's code.
PROTOCOL_PRESS = "\x1b[{}u"
PROTOCOL_RELEASE = "\x1b[{};1:3u"


def color_of(value):
    """The engine colour of a pyte colour ("red", "ff0000", "default"), or None."""
    if value in COLOR_NAMES:
        return COLOR_NAMES.index(value)
    if value.startswith("bright") and value[6:] in COLOR_NAMES:
        return COLOR_NAMES.index(value[6:])
    if len(value) != 6:
        return None
    bits = 0
    for at in (0, 2, 4):
        channel = int(value[at:at + 2], 16)
        if CHANNEL_TOLERANCE < channel < 255 - CHANNEL_TOLERANCE:
            return None
        bits = bits * 2 + (1 if channel >= 255 - CHANNEL_TOLERANCE else 0)
    return [BLACK, BLUE, GREEN, CYAN, RED, MAGENTA, YELLOW, WHITE][bits]


class Screen:
    """The colours each cell shows: a character's colour, a background's colour."""

    def __init__(self, pyte_screen):
        self.cells = {}
        for row in range(pyte_screen.lines):
            line = pyte_screen.buffer[row]
            for column in range(pyte_screen.columns):
                char = line[column]
                shown = set()
                if char.data.strip():
                    shown.add(color_of(char.fg))
                shown.add(color_of(char.bg))
                self.cells[(column, row)] = shown - {None, BLACK}
        self.text = "\n".join(pyte_screen.display)

    def area_of(self, color, area=(0, 0, COLUMNS - 1, ROWS - 1)):
        places = [(c, r) for (c, r), shown in self.cells.items()
                  if color in shown and area[0] <= c <= area[2] and area[1] <= r <= area[3]]
        if not places:
            return None
        return (min(c for c, _ in places), min(r for _, r in places),
                max(c for c, _ in places), max(r for _, r in places))

    def shows(self, color, area=(0, 0, COLUMNS - 1, ROWS - 1)):
        return self.area_of(color, area) is not None

    def describe(self):
        where = ", ".join(f"{COLOR_NAMES[color]} {self.area_of(color)}"
                          for color in range(1, 8) if self.shows(color))
        return f"colours: {where or 'none'}\n{self.text}"


# What the game shows, as the window tests see it.
def shows_splash(screen):
    rows = (0, 8, COLUMNS - 1, 15)
    return screen.shows(GREEN, rows) and screen.shows(BLUE, rows) and not screen.shows(YELLOW)


def shows_menu(screen):
    yellow = screen.area_of(YELLOW)
    return (yellow is not None and yellow[0] <= 2 and yellow[1] <= 2 and yellow[2] >= 77
            and yellow[3] >= 21 and not screen.shows(GREEN) and not screen.shows(WHITE))


def shows_game(screen):
    return (screen.shows(GREEN, (0, 13, 79, 23)) and screen.shows(WHITE)
            and screen.shows(BLUE, (0, 16, 79, 23)) and screen.shows(YELLOW, (56, 0, 79, 2)))


PLAYER_START_LEFT = 9


def player_ran(screen):
    """Only running takes the player right of where it starts; it drifts left otherwise."""
    player = screen.area_of(WHITE)
    return player is not None and player[0] >= PLAYER_START_LEFT + 2


def shows_sword(screen):
    return screen.shows(CYAN)


class TerminalGame:
    """The game in a pseudo-terminal of 80 x 24 cells. `releases` makes the
    terminal answer for the keyboard protocol (press, repeat and release);
    `job_control` starts it as a shell would, in a process group of its
    own, so that Ctrl-Z stops it."""

    def __init__(self, program, source_dir, releases=False, environment=None,
                 job_control=False, synchronized=True, broken_sprite=None,
                 size=(COLUMNS, ROWS), arguments=()):
        self.releases = releases
        self.synchronized = synchronized
        self.run_dir = tempfile.mkdtemp(prefix="vantrel-terminal-")
        self._link_sprites(os.path.join(source_dir, "sprites"), broken_sprite)
        with open(os.path.join(self.run_dir, "vn-config.txt"), "w") as config:
            config.write("random_seed:7,\n")
        env = {key: value for key, value in os.environ.items()
               if key not in ("DISPLAY", "VN_PLATFORM", "COLORTERM")}
        env["TERM"] = "xterm-256color"
        # "{run_dir}" in a value stands for the program's working directory.
        env.update({key: value.format(run_dir=self.run_dir)
                    for key, value in (environment or {}).items()})
        self.modes = {}
        self.keyboard_flags = []
        self.pending = b""
        self.written = b""
        self.status = None
        self.size = size
        self.pyte_screen = pyte.Screen(*size)
        self.stream = pyte.ByteStream(self.pyte_screen)
        self._start([program, *arguments], env, job_control)

    def _link_sprites(self, shipped, broken_sprite):
        """The shipped sprites, but for `broken_sprite` (a file name) that is broken."""
        folder = os.path.join(self.run_dir, "sprites")
        if broken_sprite is None:
            os.symlink(shipped, folder)
            return
        os.mkdir(folder)
        for name in os.listdir(shipped):
            if name != broken_sprite:
                os.symlink(os.path.join(shipped, name), os.path.join(folder, name))
        with open(os.path.join(folder, broken_sprite), "w") as broken:
            broken.write("frames 1\nwidth 3\nheight 1\ncolor red\nxx\nend\neof\n")

    def _start(self, command, env, job_control):
        pid_file = os.path.join(self.run_dir, "game.pid")
        pid, self.master = pty.fork()
        if pid == 0:
            fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", self.size[1], self.size[0], 0, 0))
            os.chdir(self.run_dir)
            if job_control:
                self._run_as_job(command, env, pid_file)
            os.execve(command[0], command, env)
        self.leader = pid
        self.pid = pid
        if job_control:
            deadline = time.monotonic() + SCREEN_TIMEOUT
            while not os.path.exists(pid_file) and time.monotonic() < deadline:
                time.sleep(0.01)
            with open(pid_file) as file:
                self.pid = int(file.read())

    @staticmethod
    def _run_as_job(command, env, pid_file):
        """In the session leader: the game as a job of its own in the
        foreground, as a shell starts it; the leader ends as the game does."""
        game = os.fork()
        if game == 0:
            os.setpgid(0, 0)
            os.execve(command[0], command, env)
        os.setpgid(game, game)
        signal.signal(signal.SIGTTOU, signal.SIG_IGN)
        os.tcsetpgrp(0, game)
        with open(pid_file + ".part", "w") as file:
            file.write(str(game))
        os.rename(pid_file + ".part", pid_file)
        while True:
            _, status = os.waitpid(game, os.WUNTRACED)
            if os.WIFEXITED(status):
                os._exit(os.WEXITSTATUS(status))
            if os.WIFSIGNALED(status):
                os._exit(128 + os.WTERMSIG(status))

    # Reading the terminal.
    def pump(self, seconds):
        ready, _, _ = select.select([self.master], [], [], seconds)
        if not ready:
            return
        try:
            data = os.read(self.master, 65536)
        except OSError:
            data = b""
        if not data:
            self._reap()
            time.sleep(seconds)
            return
        self.written += data
        self._take(data)

    def _take(self, data):
        data = self.pending + data
        # A sequence cut at the end of the read waits for the rest.
        cut = data.rfind(b"\x1b")
        if cut >= 0 and not CONTROL_SEQUENCE.match(data, cut) and len(data) - cut < 64:
            self.pending = data[cut:]
            data = data[:cut]
        else:
            self.pending = b""
        shown = b""
        at = 0
        for match in CONTROL_SEQUENCE.finditer(data):
            keep = self._control(match)
            shown += data[at:match.start()] + (match.group(0) if keep else b"")
            at = match.end()
        self.stream.feed(shown + data[at:])

    def _control(self, match):
        """Keeps track of a control sequence and answers queries; False for
        those pyte must not see (it would draw parts of them)."""
        private, parameters, intermediates, final = (group.decode() for group in match.groups())
        numbers = [int(number) for number in re.split("[;:]", parameters) if number]
        if private == "?" and final in "hl" and not intermediates:
            for number in numbers:
                self.modes[number] = final == "h"
            return True
        if final == "u" and not intermediates:
            if private == ">":
                self.keyboard_flags.append(numbers[0] if numbers else 0)
            elif private == "<":
                for _ in range(numbers[0] if numbers else 1):
                    if self.keyboard_flags:
                        self.keyboard_flags.pop()
            elif private == "?" and self.releases:
                flags = self.keyboard_flags[-1] if self.keyboard_flags else 0
                self.send(f"\x1b[?{flags}u")
            return False
        if private == "?" and intermediates == "$" and final == "p":
            if self.synchronized and self.releases:
                self.send(f"\x1b[?{numbers[0]};2$y")
            return False
        if final == "c" and not private:
            self.send("\x1b[?62;22c")
            return False
        return True

    def screen(self):
        return Screen(self.pyte_screen)

    def resize(self, columns, rows):
        """The terminal's window made another size: the game gets SIGWINCH."""
        self.pyte_screen.resize(rows, columns)
        fcntl.ioctl(self.master, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))

    def wait_for(self, check, timeout=SCREEN_TIMEOUT):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            self.pump(0.03)
            screen = self.screen()
            if check(screen):
                return screen
            if self.status is not None:
                return None
        return None

    def send(self, text):
        os.write(self.master, text.encode() if isinstance(text, str) else text)

    # Keys, as each kind of terminal sends them.
    def press(self, character):
        if self.releases:
            code = ord(character)
            self.send(PROTOCOL_PRESS.format(code) + PROTOCOL_RELEASE.format(code))
        else:
            self.send(character)

    def hold(self, character, seconds, check=None):
        """Holds a key for `seconds`, or until `check` holds: the protocol's
        press and, at the end, its release; elsewhere the key's auto-repeat (a
        first repeat after 300 ms, then every 30 ms). The screen where
        `check` held, or the last one."""
        code = ord(character)
        self.send(PROTOCOL_PRESS.format(code) if self.releases else character)
        start = time.monotonic()
        next_repeat = start + 0.3
        seen = None
        while time.monotonic() - start < seconds and seen is None:
            self.pump(0.01)
            if not self.releases and time.monotonic() >= next_repeat:
                self.send(character)
                next_repeat += 0.03
            if check is not None and check(self.screen()):
                seen = self.screen()
        if self.releases:
            self.send(PROTOCOL_RELEASE.format(code))
        return seen or self.screen()

    # The end.
    def _reap(self):
        if self.status is not None:
            return
        waited, status = os.waitpid(self.leader, os.WNOHANG)
        if waited == self.leader:
            self.status = status

    def wait_exit(self, timeout=SCREEN_TIMEOUT):
        deadline = time.monotonic() + timeout
        while self.status is None and time.monotonic() < deadline:
            self.pump(0.05)
            self._reap()
        return self.status

    def state(self):
        """The game process's state letter ("S" sleeping, "T" stopped...)."""
        try:
            with open(f"/proc/{self.pid}/stat") as stat:
                return stat.read().rsplit(")", 1)[1].split()[0]
        except OSError:
            return "gone"

    def problems_with_modes(self):
        """What is not as a shell expects it after the game: the line
        discipline's modes as at the start, the screen's modes off, the
        cursor shown, the keyboard flags popped."""
        problems = []
        # A new pseudo-terminal's line discipline has all of these on.
        now = termios.tcgetattr(self.master)
        for name, index, flags in (("lflag", 3, termios.ECHO | termios.ICANON | termios.ISIG
                                    | termios.IEXTEN),
                                   ("iflag", 0, termios.ICRNL | termios.IXON)):
            if now[index] & flags != flags:
                problems.append(f"termios {name} {now[index]:#o} lacks {flags & ~now[index]:#o}")
        for number, name in MODE_NAMES.items():
            expected = number == 25
            if self.modes.get(number, expected) != expected:
                problems.append(f"{name} ({number}) left {'on' if not expected else 'off'}")
        if self.keyboard_flags:
            problems.append(f"keyboard flags left pushed: {self.keyboard_flags}")
        if self.pyte_screen.cursor.hidden:
            problems.append("cursor hidden")
        return problems

    def log(self):
        try:
            with open(os.path.join(self.run_dir, "vantrel.log"), errors="replace") as log:
                return log.read()
        except OSError:
            return ""

    def close(self):
        if self.status is None:
            for pid in {self.pid, self.leader}:
                try:
                    os.kill(pid, signal.SIGKILL)
                except OSError:
                    pass
            self.wait_exit(5)
        os.close(self.master)
        shutil.rmtree(self.run_dir, ignore_errors=True)
