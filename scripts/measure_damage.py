#!/usr/bin/env python3
"""Measures the median drawn frame of the window along the main road, beside the floor's.

The road is scripts/measure_frames.py's, walked the same way (headless first to learn where each
button is, then clicked in a window under Xvfb with xdotool). Each run walks it twice in the same
X server, once as the window draws now (only what changed since the last presented frame) and once
with ADDONCRATE_WHOLE_FRAMES=1 (every drawn frame whole, as before), then runs the floor
(bench/floor/minimal_window.cpp: clear and present at 60 Hz) as long, and the floor that draws a
screen's worth of content each frame (its "content" mode: a picture over the whole window, panels
and text-sized pictures); the order of the two app walks alternates between runs. From the frame times (ADDONCRATE_FRAME_TIMES, read by
measure_frames.py) a frame counts whole: update, draw, the wait for the graphics driver to finish
and the present, as the floor's clear, wait and present; only presented frames count, and the
road's frames are all moving ones (screen changes, fades, the counting, the spinner). Prints per
run and then over all runs the median presented frame of each and its ratio to the floor's median,
the same for the app's own work alone (update and draw without the driver's wait and the present),
and the counting step alone.

With --before BUILD, each run instead walks the road once with BUILD's app and once with this
build's (both drawing only what changed, order alternating) and then runs the floor: the medians
of a change side by side with their floor.

With --check, it instead walks the road once with ADDONCRATE_CHECK_PARTS=1: every frame drawn in
parts is read back, drawn again whole and compared, and the app's log says which differed; prints
how many frames matched and how many did not (the timings of such a walk mean nothing).

Needs the default build (scripts/setup.sh) and the xvfb and xdotool packages; not part of the
tests.

  scripts/measure_damage.py [--runs 3] [--size 1080x1920] [--pace 1.0] [--check] [--before BUILD]
"""
import argparse
import json
import os
import shutil
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from measure_frames import ADS_SIM, drive_floor, drive_window, plan  # noqa: E402
from measure_window import ROOT, start_xvfb  # noqa: E402


def drawn(ticks, start=0, end=1 << 62, own=False):
    """The presented frames' times in [start, end), whole or (own) the app's work alone, in us."""
    return [t.work if own else t.work + t.wait + t.present for t in ticks if start <= t.start < end and t.presented]


def step_window(marks, label):
    for (name, start), (_, end) in zip(marks, marks[1:] + [("", 1 << 62)]):
        if name == label:
            return start, end
    return 0, 0


def median_ms(values):
    return statistics.median(values) / 1000.0 if values else float("nan")


def check(binary, size, env, pace):
    work = tempfile.mkdtemp(prefix="addoncrate-damage-check-")
    try:
        sim = os.path.join(work, "ads.json")
        with open(sim, "w") as f:
            json.dump(ADS_SIM, f)
        steps, _ = plan(binary, size, os.path.join(work, "plan-data"), sim, "/bin/true")
        _, _, reached = drive_window(binary, size, steps, dict(env, ADDONCRATE_CHECK_PARTS="1"), work, pace, None)
        matched, differed, shares = 0, [], []
        with open(os.path.join(work, "state", "addoncrate", "addoncrate.log")) as f:
            for line in f:
                if "A frame drawn in parts" not in line:
                    continue
                shares.append(int(line.split(" per mille")[0].rsplit(" ", 1)[1]))
                if "matches the whole frame" in line:
                    matched += 1
                else:
                    differed.append(line.strip())
        print(f"road {'completed' if reached else 'NOT completed'}: {matched} frames drawn in parts matched the "
              f"whole frame, {len(differed)} differed; they drew a median {statistics.median(shares or [0]) / 10:.1f}% "
              f"of the screen (largest {max(shares or [0]) / 10:.1f}%)")
        for line in differed[:20]:
            print("  " + line)
        return 1 if differed or not reached else 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--size", default="1080x1920")
    parser.add_argument("--pace", type=float, default=1.0, help="real seconds per virtual second of the road")
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--check", action="store_true", help="compare each frame drawn in parts with the whole")
    parser.add_argument("--before", help="another build to walk beside this one (instead of the whole frames)")
    args = parser.parse_args()
    if not shutil.which("xdotool"):
        raise SystemExit("needs xdotool (apt-get install xdotool)")
    binary = os.path.join(args.build, "addoncrate")
    floor = os.path.join(args.build, "bench", "floor_window")

    width, height = (int(v) for v in args.size.split("x"))
    xvfb, display = start_xvfb(f"{max(width, 1280)}x{max(height, 1024)}")
    env = dict(os.environ, DISPLAY=display)
    env.pop("SDL_VIDEODRIVER", None)
    env["SDL_AUDIODRIVER"] = "dummy"
    if args.check:
        try:
            return check(binary, args.size, env, args.pace)
        finally:
            xvfb.terminate()
            xvfb.wait()
    kinds = ("before", "after") if args.before else ("changed parts", "whole frames")
    binaries = {"before": os.path.join(args.before, "addoncrate")} if args.before else {}
    floors = ("floor",) if args.before else ("floor", "content floor")
    frames = {k: [] for k in kinds + floors}
    own = {k: [] for k in kinds + floors}
    counting = {k: [] for k in kinds}
    try:
        for run in range(args.runs):
            work = tempfile.mkdtemp(prefix="addoncrate-damage-")
            sim = os.path.join(work, "ads.json")
            with open(sim, "w") as f:
                json.dump(ADS_SIM, f)
            steps, _ = plan(binaries.get("before", binary), args.size, os.path.join(work, "plan-data"), sim, "/bin/true")
            seconds = 0.0
            order = kinds if run % 2 == 0 else tuple(reversed(kinds))
            line = [f"run {run + 1}:"]
            for kind in order:
                walk = os.path.join(work, kind.replace(" ", "-"))
                os.makedirs(walk)
                shutil.copy(sim, os.path.join(walk, "ads.json"))
                walk_env = dict(env, ADDONCRATE_WHOLE_FRAMES="1" if kind == "whole frames" else "0")
                ticks, marks, reached = drive_window(binaries.get(kind, binary), args.size, steps, walk_env, walk,
                                                     args.pace, None)
                seconds = max(seconds, (marks[-1][1] - marks[0][1]) / 1e9)
                all_drawn = drawn(ticks)
                counted = drawn(ticks, *step_window(marks, "counting"))
                frames[kind] += all_drawn
                own[kind] += drawn(ticks, own=True)
                counting[kind] += counted
                line.append(f"{kind} {median_ms(all_drawn):.2f} ms over {len(all_drawn)} frames"
                            f" (counting {median_ms(counted):.2f} ms){'' if reached else ' ROAD NOT COMPLETED'};")
            # The content mode through a wrapper, as drive_floor passes only the size.
            wrapper = os.path.join(work, "content-floor.sh")
            with open(wrapper, "w") as f:
                f.write(f"#!/bin/sh\nexec '{floor}' \"$1\" \"$2\" content\n")
            os.chmod(wrapper, 0o755)
            for name, program in (("floor", floor), ("content floor", wrapper))[:len(floors)]:
                floor_ticks = drive_floor(program, args.size, seconds, env, work)
                frames[name] += drawn(floor_ticks)
                own[name] += drawn(floor_ticks, own=True)
                line.append(f"{name} {median_ms(drawn(floor_ticks)):.2f} ms;")
            print(" ".join(line), flush=True)
            shutil.rmtree(work, ignore_errors=True)
    finally:
        xvfb.terminate()
        xvfb.wait()
    base = median_ms(frames["floor"])
    full = median_ms(frames["content floor"]) if "content floor" in floors else float("nan")
    print()
    print(f"all runs, {args.size}, median presented frame (update + draw + driver's wait + present; own work):")
    for name in floors:
        print(f"  {name:14} {median_ms(frames[name]):6.2f} ms over {len(frames[name])} frames; "
              f"own work {median_ms(own[name]):.2f} ms")
    for kind in kinds:
        m, c, o = median_ms(frames[kind]), median_ms(counting[kind]), median_ms(own[kind])
        content = f"{m / full:.2f}x the content floor; " if full == full else ""
        counted = f"{c / base:.2f}x, {c / full:.2f}x" if full == full else f"{c / base:.2f}x"
        print(f"  {kind:14} {m:6.2f} ms over {len(frames[kind])} frames: {m / base:.2f}x the floor, "
              f"{content}counting {c:.2f} ms, {counted}; own work {o:.2f} ms")


if __name__ == "__main__":
    sys.exit(main())
