#!/usr/bin/env python3
"""Plays the real game on a virtual display of its own with real key presses
(the splash screen, the menu, then a game of --play-seconds) and prints, for
each phase, how many frames were shown, how many came late, and the period
between frames: mean, median, 99th percentile and longest.

The game runs unchanged: the frame clock preloaded into it notes the time of
every buffer swap (or picture put through the X server's shared memory,
from its put to the flush that sends it), and the first sprite file it
opens ends the splash phase.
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

Each program's first buffer swap shows its window as it opens, before its
first frame: it is reported on its own, not as a frame. Of the late frames
in play, it tells those the game asked to show late from those it asked for
on time and the buffer swap handed over late.
"""

import argparse
import bisect
import math
import os
import re
import signal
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
LATE_PERIOD_NS = (FRAME_MS + LATE_MARGIN_MS) * 1_000_000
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
    parser.add_argument("--drawing", choices=["painted", "per-cell"],
                        help="the drawing path to configure (default: the engine's)")
    parser.add_argument("--read-input-early", action="store_true",
                        help="configure the loop to read the input at the start of each frame "
                             "(read_input_early:true) rather than as late as it can")
    parser.add_argument("--keep", action="store_true",
                        help="keep the run's folder (the frame clock's lines, the game's log, "
                             "the trace) and print where it is")
    parser.add_argument("--trace-scheduler", action="store_true",
                        help="also note, with perf, which other tasks ran during the frames "
                             "handed over late (needs perf and the right to trace the system)")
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


def xdotool(display, *arguments, timeout_s=60):
    subprocess.run(["xdotool", *arguments], check=True, timeout=timeout_s,
                   env=dict(os.environ, DISPLAY=display), stdout=subprocess.PIPE)


def tap(display, key, hold_s=0.1):
    xdotool(display, "keydown", key)
    time.sleep(hold_s)
    xdotool(display, "keyup", key)


# One round of play: runs, jumps and swings; P starts a new game whenever one
# has ended. As xdotool commands with its own sleeps between them.
PLAY_ROUND = ["keydown", "p", "sleep", "0.1", "keyup", "p",
              "keydown", "d", "sleep", "0.6",
              "keydown", "w", "sleep", "0.1", "keyup", "w", "sleep", "0.3",
              "keyup", "d",
              "keydown", "space", "sleep", "0.1", "keyup", "space",
              "keydown", "a", "sleep", "0.3", "keyup", "a"]
PLAY_ROUND_SECONDS = 1.5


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
    """Plays rounds for about the given time, all sent by one xdotool: a
    process started for every key would load the machine and the X server
    while the game's frames are timed."""
    rounds = max(1, math.ceil(seconds / PLAY_ROUND_SECONDS))
    xdotool(display, *(PLAY_ROUND * rounds), timeout_s=rounds * PLAY_ROUND_SECONDS + 60)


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
    return swaps[1:], asked[1:]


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


def report_opening(asked, swaps):
    """The window's first picture, shown as it opens: how long its swap took
    and how long after it the first frame came."""
    if len(swaps) > 1:
        print(f"window opening: its first swap took {(swaps[0] - asked[0]) / 1e6:.2f} ms, "
              f"the first frame came {(swaps[1] - swaps[0]) / 1e6:.2f} ms later")


def late_frames(asked, swaps, start, end):
    """The indexes of the frames shown late between start and end, split in
    those the game asked to show late and those it asked for on time."""
    asked_late, handed_over_late = [], []
    for index in range(1, len(swaps)):
        if start <= swaps[index] < end and swaps[index] - swaps[index - 1] > LATE_PERIOD_NS:
            if asked[index] - asked[index - 1] > LATE_PERIOD_NS:
                asked_late.append(index)
            else:
                handed_over_late.append(index)
    return asked_late, handed_over_late


def report_late_causes(name, asked, swaps, start, end):
    asked_late, handed_over_late = late_frames(asked, swaps, start, end)
    print(f"late frames of the {name}: {len(asked_late)} asked late, "
          f"{len(handed_over_late)} asked on time and handed over late by the swap")


# The game's own threads, the display server, the idle task and the tracer.
OWN_TASKS = re.compile(r"^(vantrel|llvmpipe|Xvfb|swapper|perf)")
TASK_SWITCH = re.compile(r"^\s*([0-9.]+):.*next_comm=(.*?) next_pid=")


def start_scheduler_trace(path):
    if shutil.which("perf") is None:
        sys.exit("--trace-scheduler needs perf (Debian's linux-perf)")
    return subprocess.Popen(["perf", "record", "-q", "-a", "-e", "sched:sched_switch",
                             "-k", "CLOCK_MONOTONIC", "-o", str(path)],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def stop_scheduler_trace(tracer, path):
    """The times, in nanoseconds, at which each other task was put on a
    processor: {name: sorted times}; a kernel worker's name without its
    processor and queue."""
    tracer.send_signal(signal.SIGINT)
    tracer.wait(timeout=60)
    script = subprocess.run(["perf", "script", "-i", str(path), "--ns", "-F", "time,trace"],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    runs = {}
    for line in script.stdout.splitlines():
        switch = TASK_SWITCH.match(line)
        if switch and not OWN_TASKS.match(switch.group(2)):
            name = switch.group(2).split("/")[0]
            runs.setdefault(name, []).append(round(float(switch.group(1)) * 1e9))
    if not runs:
        sys.exit("perf traced no task switch: tracing the system needs more rights")
    return runs


def ran_during(times, start, end):
    return bisect.bisect_left(times, end) > bisect.bisect_left(times, start)


def report_other_tasks(program, runs, asked, swaps, start, end):
    """For each kind of late frame, the other tasks that ran during them most
    often, beside how often they ran during the frames on time."""
    asked_late, handed_over_late = late_frames(asked, swaps, start, end)
    on_time = [index for index in range(1, len(swaps)) if start <= swaps[index] < end
               and swaps[index] - swaps[index - 1] <= LATE_PERIOD_NS]

    def share(name, frames):
        times = runs[name]
        return sum(ran_during(times, swaps[i - 1], swaps[i]) for i in frames) / len(frames)

    for kind, late in (("asked late", asked_late), ("handed over late", handed_over_late)):
        if not late or not on_time:
            continue
        lifts = sorted(((share(name, late) - share(name, on_time), name) for name in runs),
                       reverse=True)
        print(f"other tasks that ran during the {program}'s frames {kind}:")
        for _, name in lifts[:3]:
            print(f"  {name:20} during {100 * share(name, late):5.1f} % of them, "
                  f"{100 * share(name, on_time):5.1f} % of the frames on time")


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
    if arguments.read_input_early:
        config += "read_input_early:true,\n"
    (run_dir / "vn-config.txt").write_text(config)
    clock_path = run_dir / "frames.txt"

    server, display = start_display()
    game = tracer = None
    runs = {}
    try:
        environment = dict(os.environ, DISPLAY=display, LD_PRELOAD=str(clock_library))
        if arguments.trace_scheduler:
            tracer = start_scheduler_trace(run_dir / "scheduler.data")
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
        if tracer is not None:
            runs = stop_scheduler_trace(tracer, run_dir / "scheduler.data")
    finally:
        if game is not None and game.poll() is None:
            game.kill()
        if tracer is not None and tracer.poll() is None:
            tracer.kill()
        server.terminate()

    swaps, asked, sprites, keys = read_clock(clock_path)
    late_lines = (run_dir / "vantrel.log").read_text(errors="replace").count(LATE_LOG_LINE)
    report_opening(asked, swaps)
    frames, frames_asked = swaps[1:], asked[1:]
    print(f"{'phase':10} {'frames':>6} {'late':>6} {'late %':>7} {'mean ms':>9} "
          f"{'p50 ms':>8} {'p99 ms':>8} {'max ms':>8}")
    if floor:
        report("floor", floor)
    if swap_floor:
        report("swap floor", swap_floor)
    report("splash", [s for s in frames if s < sprites])
    report("menu", [s for s in frames if sprites <= s < play_start])
    report("play", [s for s in frames if play_start <= s < play_end])
    # The same frames timed as the game asks for the swap: what the swap itself
    # adds, the X server's and the OpenGL driver's doing, is the difference.
    report("(asked)", [s for s in frames_asked if play_start <= s < play_end])
    # The causes over the splash, the menu and play, and over the swap floor.
    causes = [("game", frames_asked, frames, frames[0], play_end)]
    if swap_floor:
        causes.append(("swap floor", swap_floor_asked, swap_floor, swap_floor[0],
                       swap_floor[-1] + 1))
    for name, *frame_times in causes:
        report_late_causes(name, *frame_times)
        if runs:
            report_other_tasks(name, runs, *frame_times)
    report_swap_lengths("the swap floor", swap_floor_asked, swap_floor)
    report_swap_lengths("play", frames_asked, frames, play_start, play_end)
    report_latency(press_latencies(keys, frames))
    print(f"\"{LATE_LOG_LINE}\" lines in the game's log: {late_lines}")
    print(f"processor time of the game per frame: {1000 * cpu_seconds / len(swaps):.2f} ms")
    if arguments.keep:
        print(f"the run's folder: {run_dir}")
    else:
        shutil.rmtree(run_dir)

if __name__ == "__main__":
    main()
