#!/usr/bin/env python3
"""Plays the real game on a virtual display of its own with real key presses
(the splash screen, the menu, then a game of --play-seconds) and prints, for
each phase, how many frames were shown, how many came late, and the period
between frames: mean, median, 99th percentile and longest.

The game runs unchanged: the frame clock preloaded into it notes the time of
every buffer swap, and the first sprite file it opens ends the splash phase.
A frame is late when it comes more than LATE_MARGIN_MS after the one before
it, beyond the 33 ms frame.

It prints the latency of the key presses too: from the X server's time of
each press to the end of the first buffer swap after the game read it, the
frame its step reacted in. Needs Xvfb and xdotool, and a release build with
the game and the benchmarks (by default in build/).

First, a program that does no work and sleeps to exact 33 ms deadlines
(vantrel-timer-floor) is measured the same way: the "floor" row is the best
pacing this machine's timers allow, whatever the game does. Then the same
program opens a window of the game's size on the game's display and only
clears it and swaps its buffers at exact deadlines, timed by the same frame
clock: the "swap floor" row is the best the display server allows.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
FRAME_MS = 33
LATE_MARGIN_MS = 1
SPLASH_TIMEOUT_S = 60
MENU_SECONDS = 5
WINDOW_TITLE = "Vantrel"
LATE_LOG_LINE = "Can't keep up!"
SERVER_CLOCK_WRAP_MS = 1 << 32


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=ROOT / "build", type=Path,
                        help="the build folder (default: build)")
    parser.add_argument("--game", type=Path,
                        help="another build of the game to measure (default: the build's)")
    parser.add_argument("--play-seconds", default=60, type=float)
    parser.add_argument("--floor-frames", default=900, type=int,
                        help="frames of each floor measured first (0: none)")
    parser.add_argument("--drawing", choices=["batched", "per-cell"],
                        help="the drawing path to configure (default: the engine's)")
    return parser.parse_args()


def start_display():
    """A fresh Xvfb on a display number it picks; returns (process, name)."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
         "-nolisten", "tcp"], pass_fds=[write_end], stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as numbers:
        return server, ":" + numbers.readline().strip()


def xdotool(display, *arguments):
    subprocess.run(["xdotool", *arguments], check=True, timeout=60,
                   env=dict(os.environ, DISPLAY=display), stdout=subprocess.PIPE)


def tap(display, key, hold_s=0.1):
    xdotool(display, "keydown", key)
    time.sleep(hold_s)
    xdotool(display, "keyup", key)


def read_clock(path):
    """The ends of the buffer swaps in nanoseconds, their starts, the time the
    sprites were opened, and the key events as (press or release, key, server
    milliseconds, read time)."""
    swaps, asked, sprites, keys = [], [], None, []
    if path.exists():
        for line in path.read_text().splitlines():
            what, *key_and_time, nanoseconds = line.split()
            if what == "swap":
                swaps.append(int(nanoseconds))
            elif what == "asked":
                asked.append(int(nanoseconds))
            elif what == "sprites":
                sprites = int(nanoseconds)
            else:
                keys.append((what, key_and_time[0], int(key_and_time[1]), int(nanoseconds)))
    return swaps, asked, sprites, keys


def wait_for_splash_end(clock_path, game):
    deadline = time.monotonic() + SPLASH_TIMEOUT_S
    while time.monotonic() < deadline and game.poll() is None:
        if read_clock(clock_path)[2] is not None:
            return
        time.sleep(0.1)
    sys.exit("the game did not get past its splash screen")


def play(display, seconds):
    """Runs, jumps and swings; P starts a new game whenever one has ended."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        tap(display, "p")
        xdotool(display, "keydown", "d")
        time.sleep(0.6)
        tap(display, "w")
        time.sleep(0.3)
        xdotool(display, "keyup", "d")
        tap(display, "space")
        xdotool(display, "keydown", "a")
        time.sleep(0.3)
        xdotool(display, "keyup", "a")


def wait_for_exit(game):
    """Waits for the game to end; returns the processor time it used."""
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        pid, _, usage = os.wait4(game.pid, os.WNOHANG)
        if pid == game.pid:
            game.returncode = 0
            return usage.ru_utime + usage.ru_stime
        time.sleep(0.1)
    sys.exit("the game did not quit")


def measure_floor(floor_program, frames):
    """Wake-up times of a program that only sleeps to exact frame deadlines."""
    if frames <= 0:
        return []
    floor = subprocess.run([str(floor_program), str(frames), str(FRAME_MS)], check=True,
                           stdout=subprocess.PIPE, text=True)
    return [int(line) for line in floor.stdout.split()]


def measure_swap_floor(floor_program, frames, environment, clock_path):
    """The swaps' starts and ends of a window that is only cleared and shown
    at exact frame deadlines; clock_path gets the frame clock's lines."""
    if frames <= 0:
        return [], []
    subprocess.run([str(floor_program), str(frames), str(FRAME_MS), "swap"], check=True,
                   stderr=subprocess.DEVNULL,
                   env=dict(environment, VN_FRAME_CLOCK=str(clock_path)))
    swaps, asked, _, _ = read_clock(clock_path)
    return swaps, asked


def percentile(sorted_values, share):
    index = min(len(sorted_values) - 1, int(share * len(sorted_values)))
    return sorted_values[index]


def report(name, swaps):
    periods = [(b - a) / 1e6 for a, b in zip(swaps, swaps[1:])]
    if not periods:
        print(f"{name:10} no frames")
        return
    ordered = sorted(periods)
    late = sum(1 for period in periods if period > FRAME_MS + LATE_MARGIN_MS)
    print(f"{name:10} {len(swaps):6} {late:6} {100 * late / len(periods):7.2f} "
          f"{statistics.mean(periods):9.3f} {statistics.median(periods):8.3f} "
          f"{percentile(ordered, 0.99):8.3f} {ordered[-1]:8.3f}")


def press_latencies(keys, swaps):
    """Milliseconds from each press the X server stamped (repeats left out)
    to the end of the first swap after the game read it."""
    latencies, held = [], set()
    for what, key, server_ms, read_ns in keys:
        if what == "release":
            held.discard(key)
            continue
        if key in held:
            continue
        held.add(key)
        shown = next((swap for swap in swaps if swap > read_ns), None)
        if shown is None:
            continue
        # The server's clock is the same monotonic clock, in 32-bit milliseconds.
        read_ms = read_ns // 1_000_000
        pressed_ms = read_ms - (read_ms - server_ms) % SERVER_CLOCK_WRAP_MS
        latencies.append(shown / 1e6 - pressed_ms)
    return latencies


def report_latency(latencies):
    if not latencies:
        print("key press to the frame that shows it: no presses")
        return
    ordered = sorted(latencies)
    print(f"key press to the frame that shows it ({len(ordered)} presses): "
          f"median {statistics.median(ordered):.1f} ms, "
          f"p99 {percentile(ordered, 0.99):.1f} ms, max {ordered[-1]:.1f} ms")


def report_swap_lengths(name, asked, swaps, start=0, end=None):
    """How long the buffer swaps asked for between start and end took: the
    n-th swap ends as the n-th call returns."""
    lengths = sorted((done - called) / 1e6 for called, done in zip(asked, swaps)
                     if start <= called and (end is None or called < end))
    if lengths:
        print(f"buffer swap in {name}: median {statistics.median(lengths):.2f} ms, "
              f"p99 {percentile(lengths, 0.99):.2f} ms, max {lengths[-1]:.2f} ms")


def main():
    arguments = parse_arguments()
    game_path = (arguments.game or arguments.build / "game" / "vantrel-game").resolve()
    clock_library = (arguments.build / "bench" / "libvantrel-frame-clock.so").resolve()
    floor_program = (arguments.build / "bench" / "vantrel-timer-floor").resolve()
    for needed in (game_path, clock_library, floor_program):
        if not needed.exists():
            sys.exit(f"{needed} is missing: build the game and the benchmarks first")

    floor = measure_floor(floor_program, arguments.floor_frames)
    run_dir = Path(tempfile.mkdtemp(prefix="vn-frame-pacing-"))
    (run_dir / "sprites").symlink_to(ROOT / "sprites")
    config = "random_seed:7,\n"
    if arguments.drawing:
        config += f"drawing:{arguments.drawing},\n"
    (run_dir / "vn-config.txt").write_text(config)
    clock_path = run_dir / "frames.txt"

    server, display = start_display()
    game = None
    try:
        environment = dict(os.environ, DISPLAY=display, LD_PRELOAD=str(clock_library))
        swap_floor, swap_floor_asked = measure_swap_floor(
            floor_program, arguments.floor_frames, environment, run_dir / "swap-floor.txt")
        game = subprocess.Popen([str(game_path)], cwd=run_dir,
                                env=dict(environment, VN_FRAME_CLOCK=str(clock_path)),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        xdotool(display, "search", "--sync", "--name", f"^{WINDOW_TITLE}$",
                "windowfocus", "--sync")
        wait_for_splash_end(clock_path, game)
        time.sleep(MENU_SECONDS)
        play_start = time.monotonic_ns()
        play(display, arguments.play_seconds)
        play_end = time.monotonic_ns()
        tap(display, "q")
        time.sleep(1)
        tap(display, "q")
        cpu_seconds = wait_for_exit(game)
    finally:
        if game is not None and game.poll() is None:
            game.kill()
        server.terminate()

    swaps, asked, sprites, keys = read_clock(clock_path)
    late_lines = (run_dir / "vantrel.log").read_text(errors="replace").count(LATE_LOG_LINE)
    print(f"{'phase':10} {'frames':>6} {'late':>6} {'late %':>7} {'mean ms':>9} "
          f"{'p50 ms':>8} {'p99 ms':>8} {'max ms':>8}")
    if floor:
        report("floor", floor)
    if swap_floor:
        report("swap floor", swap_floor)
    report("splash", [s for s in swaps if s < sprites])
    report("menu", [s for s in swaps if sprites <= s < play_start])
    report("play", [s for s in swaps if play_start <= s < play_end])
    # The same frames timed as the game asks for the swap: what the swap itself
    # adds, the X server's and the OpenGL driver's doing, is the difference.
    report("(asked)", [s for s in asked if play_start <= s < play_end])
    report_swap_lengths("the swap floor", swap_floor_asked, swap_floor)
    report_swap_lengths("play", asked, swaps, play_start, play_end)
    report_latency(press_latencies(keys, swaps))
    print(f"\"{LATE_LOG_LINE}\" lines in the game's log: {late_lines}")
    print(f"processor time of the game per frame: {1000 * cpu_seconds / len(swaps):.2f} ms")
    shutil.rmtree(run_dir)


if __name__ == "__main__":
    main()
