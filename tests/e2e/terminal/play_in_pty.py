#!/usr/bin/env python3
"""End-to-end: the real game played in a pseudo-terminal read by pyte, with a
terminal that reports key releases and with one that does not, and killed in
every way a terminal program ends, each time giving the terminal back.

  play_in_pty.py GAME SOURCE_DIR CASE

CASE: play-without-releases, play-with-releases, signals, suspend, held-messages,
small-terminal; with the sprite tool as GAME, sprite-tool-plays; with the dodger
example as GAME, dodger-types-and-pauses."""

import os
import signal
import sys

import terminal_game as tg

JUMP_ROWS = 2


def jump_seen():
    """A check that holds once the player has risen JUMP_ROWS above the
    lowest it stood: only a jump lifts it, gravity pulls it down otherwise."""
    lowest = [None]

    def risen(screen):
        player = screen.area_of(tg.WHITE)
        if player is None:
            return False
        lowest[0] = player[1] if lowest[0] is None else max(lowest[0], player[1])
        return player[1] <= lowest[0] - JUMP_ROWS

    return risen


class Failure(Exception):
    pass


def expect(condition, message, game):
    if not condition:
        raise Failure(f"{message}\n{game.screen().describe()}\nlog:\n{game.log()[-3000:]}")


SANITIZER_REPORTS = (b"ERROR: AddressSanitizer", b"ERROR: LeakSanitizer", b"runtime error")


def expect_clean_end(game):
    status = game.wait_exit()
    expect(status is not None and os.WIFEXITED(status) and os.WEXITSTATUS(status) == 0,
           f"the game did not end with status 0: {status}", game)
    # Held while the game played, the standard error stream shows on the terminal afterwards.
    reports = [report for report in SANITIZER_REPORTS if report in game.written]
    expect(not reports, f"sanitizer reports: {game.written[-4000:]!r}", game)
    expect(not game.problems_with_modes(), f"terminal not given back: {game.problems_with_modes()}",
           game)


def play(game):
    expect(game.wait_for(tg.shows_splash), "no splash", game)
    expect(game.wait_for(tg.shows_menu), "no menu after the splash", game)
    game.press("p")
    expect(game.wait_for(tg.shows_game), "no game after P", game)
    # From the platform it starts on, before the player drifts off it.
    jumped = jump_seen()
    expect(jumped(game.hold("w", 3, jumped)), "W did not make the player jump", game)
    ran = game.hold("d", 6, tg.player_ran)
    expect(tg.player_ran(ran), "holding D did not run the player right", game)
    game.press(" ")
    expect(game.wait_for(tg.shows_sword, 5), "Space showed no sword", game)
    # Q gives up the game; held until the menu shows, the menu takes it too and quits.
    game.hold("q", 10, tg.shows_menu)
    expect_clean_end(game)


def play_without_releases(program, source_dir):
    # No display and no choice made: the game plays in the terminal it was started from.
    game = tg.TerminalGame(program, source_dir, releases=False)
    try:
        play(game)
        expect(b"\x1b[?2026h" not in game.written,
               "synchronized output used though the terminal did not say it has it", game)
        expect(b"\x1b[38;5;" in game.written, "not in 256 colours without COLORTERM", game)
    finally:
        game.close()


def play_with_releases(program, source_dir):
    # Chosen by the environment, over a display (unreachable here) that would win otherwise.
    game = tg.TerminalGame(program, source_dir, releases=True,
                           environment={"VN_PLATFORM": "terminal", "DISPLAY": ":9999",
                                        "COLORTERM": "truecolor"})
    try:
        play(game)
        expect(b"\x1b[?2026h" in game.written, "no synchronized output though the terminal has it",
               game)
        expect(b"\x1b[38;2;" in game.written, "not in 24-bit colour with COLORTERM=truecolor", game)
    finally:
        game.close()


def reach_menu(game):
    game.press("\r")  # any key skips the splash
    expect(game.wait_for(tg.shows_menu), "no menu", game)


def signals(program, source_dir):
    # A terminal with the keyboard protocol sends Ctrl-C as a key report: the
    # game raises the signal its line discipline would have raised.
    ways = [("Ctrl-C", signal.SIGINT, b"\x03", False),
            ("Ctrl-C as a key report", signal.SIGINT, b"\x1b[99;5u", True),
            ("SIGTERM", signal.SIGTERM, None, False),
            ("SIGHUP (the connection dropped)", signal.SIGHUP, None, False),
            ("a crash (SIGSEGV)", signal.SIGSEGV, None, False),
            ("an abort", signal.SIGABRT, None, False)]
    for name, number, byte, releases in ways:
        game = tg.TerminalGame(program, source_dir, releases=releases)
        try:
            reach_menu(game)
            if byte is not None:
                game.send(byte)
            else:
                os.kill(game.pid, number)
            status = game.wait_exit()
            expect(status is not None, f"{name}: the game did not end", game)
            # A sanitizer build reports a crash itself and exits with status 1.
            by_signal = os.WIFSIGNALED(status) and os.WTERMSIG(status) == number
            reported = os.WIFEXITED(status) and os.WEXITSTATUS(status) != 0
            expect(by_signal or (number == signal.SIGSEGV and reported),
                   f"{name}: ended with status {status}", game)
            expect(not game.problems_with_modes(),
                   f"{name}: terminal not given back: {game.problems_with_modes()}", game)
        finally:
            game.close()


def suspend(program, source_dir):
    # Ctrl-Z as the byte the line discipline turns into SIGTSTP, and as a key report.
    for ctrl_z, releases in ((b"\x1a", False), (b"\x1b[122;5u", True)):
        game = tg.TerminalGame(program, source_dir, job_control=True, releases=releases)
        try:
            suspend_and_resume(game, ctrl_z)
        finally:
            game.close()


def suspend_and_resume(game, ctrl_z):
    reach_menu(game)
    game.send(ctrl_z)
    for _ in range(200):
        game.pump(0.02)
        if game.state() == "T":
            break
    expect(game.state() == "T", f"Ctrl-Z did not stop the game: {game.state()}", game)
    game.pump(0.2)
    expect(not game.problems_with_modes(),
           f"terminal not given back while stopped: {game.problems_with_modes()}", game)
    # The shell's fg: the terminal is the game's again, and its screen is drawn anew.
    game.pyte_screen.reset()
    os.kill(game.pid, signal.SIGCONT)
    expect(game.wait_for(tg.shows_menu, 10), "the menu was not drawn again on resuming", game)
    expect(game.modes.get(1049) and game.modes.get(25) is False,
           "the game's modes were not taken again on resuming", game)
    game.press("q")
    expect_clean_end(game)


def held_messages(program, source_dir):
    """What the game writes to the standard error stream while it plays (a
    broken sprite named in the sprite tool's form) does not scribble over its
    screen: it is shown once the terminal is given back."""
    game = tg.TerminalGame(program, source_dir, broken_sprite="bird-spr.txt")
    try:
        reach_menu(game)
        message = b"sprites/bird-spr.txt:5: error"
        expect(message not in game.written, "the message was written over the game", game)
        game.press("q")
        expect_clean_end(game)
        shown = game.written[game.written.rfind(b"\x1b[?1049l"):]
        expect(message in shown, f"the held message was not shown afterwards: {shown!r}", game)
    finally:
        game.close()


def small_terminal(program, source_dir):
    """A terminal smaller than the game shows what fits and says so once, on
    the screen and in the log; made large enough, it shows the whole game."""
    game = tg.TerminalGame(program, source_dir, size=(60, 20))
    try:
        notice = "The terminal is 60 x 20, smaller than the game's 80 x 24"
        expect(game.wait_for(lambda screen: notice in screen.text, 10), "no notice", game)
        expect(game.log().count(notice) == 1, "the log does not say so once", game)
        game.press("\r")
        game.resize(tg.COLUMNS, tg.ROWS)
        expect(game.wait_for(tg.shows_menu, 10), "the whole menu did not show once larger", game)
        game.press("q")
        expect_clean_end(game)
    finally:
        game.close()


def sprite_tool_plays(program, source_dir):
    """The sprite tool's show --play, without a display, plays the frames in
    the terminal and gives it back; `program` is the sprite tool."""
    game = tg.TerminalGame(program, source_dir,
                           arguments=["show", "--play", "--loops", "3", "sprites/bird-spr.txt"])
    try:
        expect(game.wait_for(lambda screen: screen.shows(tg.MAGENTA), 10),
               "the magenta bird did not show", game)
        expect_clean_end(game)
    finally:
        game.close()


def dodger_types_and_pauses(program, source_dir):
    """The dodger example, `program`: a name typed in the terminal (with a
    Backspace) is its text, and losing the terminal's focus pauses a round."""
    for releases in (False, True):
        game = tg.TerminalGame(program, source_dir, releases=releases,
                               environment={"XDG_DATA_HOME": "{run_dir}/data"})
        try:
            expect(game.wait_for(lambda screen: screen.shows(tg.YELLOW)), "no title", game)
            game.press("\r")
            expect(game.wait_for(lambda screen: screen.shows(tg.GREEN)), "no name entry", game)
            for key in "zedx":
                game.press(key)
            game.send("\x1b[127u\x1b[127;1:3u" if releases else "\x7f")
            expect(game.wait_for(lambda screen: "zed" in screen.text and "zedx" not in screen.text),
                   "the typed name is not 'zed'", game)
            game.press("\r")
            expect(game.wait_for(lambda screen: screen.shows(tg.CYAN)), "no round", game)
            game.send("\x1b[O")
            expect(game.wait_for(lambda screen: "Paused" in screen.text), "no pause", game)
            game.send("\x1b[I")
            expect(game.wait_for(lambda screen: "Paused" not in screen.text), "no going on", game)
            game.press("q")
            expect_clean_end(game)
            with open(os.path.join(game.run_dir, "data", "vantrel-dodger", "scores.txt")) as file:
                expect(" zed" in file.read(), "the score is not saved under 'zed'", game)
        finally:
            game.close()


CASES = {"play-without-releases": play_without_releases, "play-with-releases": play_with_releases,
         "signals": signals, "suspend": suspend, "held-messages": held_messages,
         "small-terminal": small_terminal, "sprite-tool-plays": sprite_tool_plays,
         "dodger-types-and-pauses": dodger_types_and_pauses}


def main():
    program, source_dir, case = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), sys.argv[3]
    try:
        CASES[case](program, source_dir)
    except Failure as failure:
        print(f"FAILED {case}: {failure}")
        return 1
    print(f"passed {case}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
