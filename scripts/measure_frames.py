#!/usr/bin/env python3
"""Measures the window's frame times along the main road under Xvfb, beside the floor's.

The road: start screen -> menu -> list -> first add-on's page -> back -> second add-on's page ->
versions popup -> install behind the gate -> count to 100 -> Open -> back to the list and the menu
-> settings -> instructions -> menu, closing the interstitials that come on the way back. It is first walked headless at the same --size to learn where
each button is (the layout depends only on the size), then clicked in a real window with xdotool
at the same pace in real time, the app writing each tick's times (ADDONCRATE_FRAME_TIMES). The
floor (bench/floor/minimal_window.cpp, clearing and presenting a window of the same size) runs for
10 s under the same X server before or after each run, alternately. Prints, per step of the road,
the drawn frames, the worst frame's work and how many went over the 16.7 ms budget, then the same
for the floor; after --runs runs, each step's median and worst of its runs and the road's worst frame.

A frame's work is the app's own on the main thread: update and draw, the renderer's queued drawing
flushed to the graphics driver included (shader compiles, texture uploads), the platform's present
(the swap) left out. The time the app would then wait for the driver to finish the pixels (glFinish;
under software GL its rasteriser threads) is shown beside it, not counted in the budget. --verbose
also says, for each frame over, what the main thread did with the time (its processor time, page
faults, waits and preemptions), which tells work from waiting; each run reports the main thread's
page faults per drawn frame.

Needs the default build (scripts/setup.sh) and the xvfb and xdotool packages; not part of the
tests.

  scripts/measure_frames.py [--runs 10] [--size 540x960] [--pace 1.0] [--long-description 700]
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import statistics
import time
from collections import namedtuple

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from measure_window import ROOT, start_xvfb, stop  # noqa: E402

BUDGET_US = 16667
FLOOR_SECONDS = 10.0
# A tick as the frame-times file tells it. `work` is the app's own on its main thread: update and draw,
# the renderer's queued drawing flushed to the driver included; `wait` is the time then spent waiting
# for the graphics driver to finish that drawing (glFinish: under software GL its rasteriser threads
# filling the pixels); the platform's present (the swap) is in neither.
EXTRA_ARGS = []  # for both walks (--assets-dir with a long description)
LONG_TABLE = os.path.join("content", "strings", "Brankovar (Vellmoor).txt")  # the second page's texts

Tick = namedtuple("Tick", "start work wait presented update draw made present use")
SEED = "1"  # the same draws in both walks: which gate the page shows, which ads fill
ADS_SIM = {"consent": {"formRequired": False}, "networkA": {"appOpen": {"fill": False}}}

# (virtual seconds to wait, path to tap or a list of paths of which the first present one is tapped
# (None: nothing, the step only waits), what the tap brings on). The frames after a tap until the
# next one are reported under what it brings on.
ROAD = [
    (2.2, "//continueButton", "to the menu"),
    (1.0, "//addonListButton", "to the list"),
    (1.5, "//AddonListCardView[0]/openAddonButton", "first page"),
    (2.0, "//AddonScreenView//backButton", "back (ad?)"),
    (1.0, ["//CorvidFullscreenAd//closeButton", None], "to the list"),
    (1.5, "//AddonListCardView[1]/openAddonButton", "second page"),
    (2.0, "//versionsButton", "versions popup"),
    (1.0, "//AddonVersionsPopup//closeButton", "popup closes"),
    (1.0, "//installButton", "gate"),
    (1.0, ["//CorvidFullscreenAd//closeButton", "//AdsDialogBoxPopup//watchAdsButton"], "copy or ad"),
    (6.0, ["//CorvidFullscreenAd//closeButton", None], "counting"),
    (4.0, "//OpenAddonScreenView//openAddonButton", "opened"),
    (1.5, "//OpenAddonScreenView//backButton", "back (ad?)"),
    (1.0, ["//CorvidFullscreenAd//closeButton", None], "to the list"),
    (1.5, "//AddonListScreenView//backButton", "back (ad?)"),
    (1.0, ["//CorvidFullscreenAd//closeButton", None], "to the menu"),
    (1.0, "//settingsButton", "settings"),
    (1.5, "//SettingsScreenView//backButton", "back (ad?)"),
    (1.0, ["//CorvidFullscreenAd//closeButton", None], "to the menu"),
    (1.0, "//instructionButton", "instructions"),
    (2.0, "//InstructionScreenView//backButton", "back (ad?)"),
    (1.0, ["//CorvidFullscreenAd//closeButton", None], "to the menu"),
    (1.5, None, "end"),
]


class Headless:
    def __init__(self, binary, size, data, sim, opener):
        self.proc = subprocess.Popen(
            [binary, "--headless", "--automation", "--size", size, "--data-dir", data, "--ads-sim", sim, "--opener",
             opener, "--seed", SEED] + EXTRA_ARGS, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def send(self, command):
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()
        return json.loads(self.proc.stdout.readline())

    def close(self):
        self.send("quit")
        self.proc.wait(10)


def plan(binary, size, data, sim, opener, road=ROAD):
    """The road walked headless: (label, wait, window point or None) per step."""
    height = int(size.split("x")[1])
    app = Headless(binary, size, data, sim, opener)
    steps = []
    try:
        for wait, paths, label in road:
            app.send(f"advance {wait}")
            point = None
            for path in paths if isinstance(paths, list) else [paths]:
                if path is None:
                    break
                answer = app.send(f"tree {path}")
                if not answer.get("ok"):
                    continue
                x, y, w, h = answer["tree"]["rect"]
                point = (round(x + w / 2), round(height - (y + h / 2)))  # y grows downwards in X
                tap = app.send(f"tap {path}")
                if not (tap.get("hit") or "").startswith(answer["tree"]["path"]):
                    raise SystemExit(f"headless: {path} is covered before '{label}' ({tap})")
                break
            else:
                raise SystemExit(f"headless: none of {paths} before '{label}' ({app.send('state')})")
            steps.append((label, wait, point))
        final = app.send("state")["screen"]
    finally:
        app.close()
    return steps, final


def read_ticks(path):
    """One Tick per line of a frame-times file (the app's or the floor's)."""
    ticks = []
    with open(path) as f:
        names = next(f).split()
        for line in f:
            row = dict(zip(names, (int(v) for v in line.split())))
            update, draw = row["update_us"], row["draw_us"]
            finish, present = row.get("finish_us", 0), row.get("present_us", 0)
            made = [row.get(k, 0) for k in ("texts", "text_us", "pictures", "picture_us", "masks", "mask_us")]
            # The main thread's processor time, page faults, waits and preemptions over the whole tick.
            use = [row.get(k, 0) for k in ("cpu_us", "minor_faults", "major_faults", "waits", "preemptions")]
            ticks.append(Tick(row["start_ns"], update + draw - finish - present, finish, row["presented"] == 1, update,
                              draw - finish - present, made, present, use))
    return ticks


def wait_for_line(proc, text, timeout=30.0):
    buffer = b""
    deadline = time.monotonic() + timeout
    while text not in buffer:
        if time.monotonic() > deadline or proc.poll() is not None:
            raise SystemExit(f"no '{text.decode()}' from the window")
        buffer += os.read(proc.stderr.fileno(), 65536)


def drive_window(binary, size, steps, env, work, pace, snapshots):
    """Clicks the road in a window; returns the ticks and the start time of each step (ns)."""
    data = os.path.join(work, "window-data")
    times = os.path.join(work, "app-frames.tsv")
    opened = os.path.join(work, "opened.txt")
    opener = os.path.join(work, "opener.sh")
    with open(opener, "w") as f:
        f.write(f"#!/bin/sh\nprintf '%s\\n' \"$1\" >> '{opened}'\n")
    os.chmod(opener, 0o755)
    proc = subprocess.Popen([binary, "--size", size, "--data-dir", data, "--ads-sim", os.path.join(work, "ads.json"),
                             "--opener", opener, "--seed", SEED] + EXTRA_ARGS,
                            env=dict(env, ADDONCRATE_FRAME_TIMES=times, XDG_STATE_HOME=os.path.join(work, "state")),
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    marks = [("start screen", None)]
    try:
        wait_for_line(proc, b"First scene frame presented")
        window = subprocess.check_output(["xdotool", "search", "--sync", "--pid", str(proc.pid)], env=env,
                                         text=True).split()[0]
        # Keep reading standard error so the app never blocks on a full pipe.
        import threading
        threading.Thread(target=lambda: proc.stderr.read(), daemon=True).start()
        marks[0] = ("start screen", time.monotonic_ns())
        for i, (label, wait, point) in enumerate(steps):
            time.sleep(wait * pace)
            if snapshots:
                # The window as it is before the tap (ImageMagick's import), to check the road.
                subprocess.run(["import", "-window", window, os.path.join(snapshots, f"{i:02}-before-{label}.png")],
                               env=env, check=False)
            if point:
                x, y = point
                subprocess.run(["xdotool", "mousemove", "--window", window, str(x), str(y), "mousedown", "1"], env=env,
                               check=True)
                time.sleep(1 / 60)
                subprocess.run(["xdotool", "mouseup", "1"], env=env, check=True)
            marks.append((label, time.monotonic_ns()))
    finally:
        stop(proc)
    reached = os.path.exists(opened)
    if not reached:
        log = os.path.join(work, "state", "addoncrate", "addoncrate.log")
        if os.path.exists(log):
            with open(log) as f:
                print("".join(f.readlines()[-25:]), file=sys.stderr)
    return read_ticks(times), marks, reached


def drive_floor(binary, size, seconds, env, work):
    times = os.path.join(work, "floor-frames.tsv")
    width, height = size.split("x")
    proc = subprocess.Popen([binary, width, height], env=dict(env, ADDONCRATE_FRAME_TIMES=times),
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    wait_for_line(proc, b"First frame presented")
    time.sleep(seconds)
    stop(proc)
    return read_ticks(times)


def assets_with_long_description(assets, folder, kilobytes):
    """A copy of the packaged assets (links, but for the one table) whose second add-on's English
    description is its first paragraph repeated to about `kilobytes` KB."""
    def link_all(source, target, keep):
        os.makedirs(target)
        for name in os.listdir(source):
            if name != keep:
                os.symlink(os.path.join(source, name), os.path.join(target, name))
    link_all(assets, folder, "content")
    link_all(os.path.join(assets, "content"), os.path.join(folder, "content"), "strings")
    link_all(os.path.join(assets, "content", "strings"), os.path.join(folder, "content", "strings"),
             os.path.basename(LONG_TABLE))
    with open(os.path.join(assets, LONG_TABLE)) as f:
        lines = f.read().split("\n")
    start = lines.index("[AddonDescription]") + 1
    while not lines[start].startswith("en: "):
        start += 1
    end = start + 1
    while end < len(lines) and lines[end].startswith("  "):
        end += 1
    paragraph = lines[start][len("en: "):].removesuffix("\\n")
    count = max(1, kilobytes * 1024 // (len(paragraph) + 1))
    lines[end - 1] += "\\n"
    lines[end:end] = ["  " + paragraph + "\\n"] * (count - 1) + ["  " + paragraph]
    with open(os.path.join(folder, LONG_TABLE), "w") as f:
        f.write("\n".join(lines))


def summarise(ticks, start, end):
    """Drawn frames in [start, end): (count, worst work ms, frames over budget, worst work + wait ms, worst
    processor time of the main thread over the tick ms: the work without the time it waited or was preempted)."""
    drawn = [t for t in ticks if start <= t.start < end and t.presented]
    if not drawn:
        return 0, 0.0, 0, 0.0, 0.0
    return (len(drawn), max(t.work for t in drawn) / 1000.0, sum(1 for t in drawn if t.work > BUDGET_US),
            max(t.work + t.wait for t in drawn) / 1000.0, max(t.use[0] for t in drawn) / 1000.0)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--size", default="540x960")
    parser.add_argument("--pace", type=float, default=1.0, help="real seconds per virtual second of the road")
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--verbose", action="store_true", help="list every frame over the budget")
    parser.add_argument("--snapshots", help="a folder for a picture of the window before each tap")
    parser.add_argument("--long-description", type=int, metavar="KB",
                        help="give the second add-on a description of about KB kilobytes")
    args = parser.parse_args()
    if not shutil.which("xdotool"):
        raise SystemExit("needs xdotool (apt-get install xdotool)")
    binary = os.path.join(args.build, "addoncrate")
    floor = os.path.join(args.build, "bench", "floor_window")

    long_assets = None
    if args.long_description:
        long_assets = tempfile.mkdtemp(prefix="addoncrate-long-")
        assets_with_long_description(os.path.join(args.build, "assets"), os.path.join(long_assets, "assets"),
                                     args.long_description)
        EXTRA_ARGS.extend(["--assets-dir", os.path.join(long_assets, "assets")])
    width, height = (int(v) for v in args.size.split("x"))
    xvfb, display = start_xvfb(f"{max(width, 1280)}x{max(height, 1024)}")
    env = dict(os.environ, DISPLAY=display)
    env.pop("SDL_VIDEODRIVER", None)
    env["SDL_AUDIODRIVER"] = "dummy"
    results = {}  # (index, label) -> [(frames, worst, over, worst with wait)] per run
    worst_frame = (0.0, "", 0)
    faults = []  # per run: the main thread's page faults per drawn frame of the road
    try:
        for run in range(args.runs):
            work = tempfile.mkdtemp(prefix="addoncrate-frames-")
            sim = os.path.join(work, "ads.json")
            with open(sim, "w") as f:
                json.dump(ADS_SIM, f)
            steps, final = plan(binary, args.size, os.path.join(work, "plan-data"), sim, "/bin/true")
            if args.snapshots:
                os.makedirs(args.snapshots, exist_ok=True)
            # App and floor alternate in one X server; every other run the floor goes first.
            if run % 2:
                floor_ticks = drive_floor(floor, args.size, FLOOR_SECONDS, env, work)
            ticks, marks, reached = drive_window(binary, args.size, steps, env, work, args.pace, args.snapshots)
            if not run % 2:
                floor_ticks = drive_floor(floor, args.size, FLOOR_SECONDS, env, work)
            print(f"run {run + 1}: road {'completed' if reached else 'NOT completed (nothing was opened)'}, "
                  f"headless ended on {final}", flush=True)
            rows = []
            for (label, start), (_, end) in zip(marks, marks[1:] + [("", 1 << 62)]):
                rows.append((label, *summarise(ticks, start, end)))
                for t in ticks:
                    if start <= t.start < end and t.presented and t.work / 1000.0 > worst_frame[0]:
                        worst_frame = (t.work / 1000.0, label, run + 1)
                    if args.verbose and start <= t.start < end and t.work + t.wait + t.present > BUDGET_US:
                        made = t.made
                        print(f"    {label}: +{(t.start - start) / 1e6:7.1f} ms (at {t.start / 1e9:.6f} s): update {t.update / 1000:5.1f} ms, "
                              f"draw {t.draw / 1000:5.1f} ms, driver {t.wait / 1000:5.1f} ms, present "
                              f"{t.present / 1000:5.1f} ms: {made[0]} texts "
                              f"{made[1] / 1000:.1f} ms, {made[2]} pictures {made[3] / 1000:.1f} ms, "
                              f"{made[4]} masks {made[5] / 1000:.1f} ms; main thread: processor {t.use[0] / 1000:.1f} ms, "
                              f"{t.use[1]} page faults ({t.use[2]} major), {t.use[3]} waits, {t.use[4]} preemptions")
            rows.append(("floor", *summarise(floor_ticks, 0, 1 << 62)))
            drawn = [t for t in ticks if t.presented]
            if drawn:
                faults.append(sum(t.use[1] for t in drawn) / len(drawn))
                print(f"  main thread: {faults[-1]:.0f} page faults per drawn frame, "
                      f"{max(t.use[1] for t in drawn)} in the frame with most")
            for i, (label, frames, longest, over, with_wait, processor) in enumerate(rows):
                print(f"  {label:16} {frames:5} frames drawn, worst {longest:6.1f} ms, {over} over 16.7 ms "
                      f"(with the driver's wait: worst {with_wait:6.1f} ms; processor: worst {processor:5.1f} ms)")
                results.setdefault((i, label), []).append((frames, longest, over, with_wait, processor))
            shutil.rmtree(work, ignore_errors=True)
    finally:
        xvfb.terminate()
        xvfb.wait()
        if long_assets:
            shutil.rmtree(long_assets, ignore_errors=True)
    print()
    print(f"{args.runs} runs at {args.size}: per step, the worst frame's work (median and worst of the runs), "
          f"frames over 16.7 ms in all runs, and the worst with the driver's wait:")
    for (_, label), per_run in sorted(results.items()):
        worst = [r[1] for r in per_run]
        print(f"  {label:16} median {statistics.median(worst):6.1f} ms, worst {max(worst):6.1f} ms, "
              f"{sum(r[2] for r in per_run):3} over; with the wait: worst {max(r[3] for r in per_run):6.1f} ms; "
              f"processor: worst {max(r[4] for r in per_run):5.1f} ms")
    print(f"worst frame of the road: {worst_frame[0]:.1f} ms ({worst_frame[1]}, run {worst_frame[2]})")
    if faults:
        print(f"main thread: {statistics.median(faults):.0f} page faults per drawn frame (median of the runs)")


if __name__ == "__main__":
    sys.exit(main())
