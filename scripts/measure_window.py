#!/usr/bin/env python3
"""Measures the app's window against the floor (bench/floor/minimal_window.cpp) side by side.

For each run, both programs are started in turn under the same X server (an Xvfb of our own unless
--display is given) and measured the same way:
  - first frame: from just before the process is started to its "First frame presented" line on
    standard error (the app presents its cleared window there, before building the scene);
  - first scene frame (the app only): to its "First scene frame presented" line, the start screen;
  - idle CPU: after --settle seconds, the process's user+system time over --idle seconds, as a
    share of one core;
  - peak RSS (VmHWM) when it is stopped.
Prints every run, the medians and the ratios app / floor. Needs the default build (scripts/setup.sh)
and the xvfb package; not part of the tests.

  scripts/measure_window.py [--runs 5] [--settle 4] [--idle 5] [--size 540x960]
"""
import argparse
import os
import select
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime, stime


def peak_rss_mib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024.0
    return float("nan")


def stop(proc, timeout=10):
    """SIGTERM (SDL turns it into a quit, so the app closes as from the window), then SIGKILL."""
    proc.send_signal(signal.SIGTERM)
    try:
        proc.wait(timeout)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


def start_xvfb(screen="1280x1024"):
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", screen + "x24", "-nolisten", "tcp"],
                            pass_fds=(write_fd,), stderr=subprocess.DEVNULL)
    os.close(write_fd)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_fd, 16)
        if not chunk:
            raise SystemExit("Xvfb did not start")
        number += chunk
    os.close(read_fd)
    return xvfb, ":" + number.decode().strip()


def measure(command, env, settle, idle, scene_line, timeout=30.0):
    started = time.monotonic()
    proc = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    first = scene = None
    buffer = b""
    wanted = b"First scene frame presented" if scene_line else b"First frame presented"
    while first is None or (scene_line and scene is None):
        left = timeout - (time.monotonic() - started)
        if left <= 0 or proc.poll() is not None:
            proc.kill()
            raise SystemExit(f"{command[0]}: no first frame (exit {proc.poll()})")
        ready, _, _ = select.select([proc.stderr], [], [], left)
        if not ready:
            continue
        chunk = os.read(proc.stderr.fileno(), 65536)
        buffer += chunk
        now = (time.monotonic() - started) * 1000.0
        if first is None and b"First frame presented" in buffer:
            first = now
        if scene_line and scene is None and wanted in buffer:
            scene = now
    # Keep reading so a chatty program never blocks on a full pipe.
    threading.Thread(target=lambda: proc.stderr.read(), daemon=True).start()
    time.sleep(settle)
    before, t0 = cpu_seconds(proc.pid), time.monotonic()
    time.sleep(idle)
    cpu = (cpu_seconds(proc.pid) - before) / (time.monotonic() - t0) * 100.0
    rss = peak_rss_mib(proc.pid)
    stop(proc)
    return first, scene if scene is not None else first, cpu, rss


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--settle", type=float, default=4.0, help="seconds after the first frame before idling")
    parser.add_argument("--idle", type=float, default=5.0, help="seconds of idle CPU measured")
    parser.add_argument("--size", default="540x960")
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--display", help="an X display to use instead of a fresh Xvfb")
    args = parser.parse_args()
    width, height = args.size.split("x")

    xvfb = None
    display = args.display
    if not display:
        xvfb, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display)
    env.pop("SDL_VIDEODRIVER", None)
    floor = [os.path.join(args.build, "bench", "floor_window"), width, height]
    results = {"floor": [], "app": []}
    try:
        for run in range(args.runs):
            # Alternate the order, so neither always starts on a warmer cache.
            order = ["floor", "app"] if run % 2 == 0 else ["app", "floor"]
            for name in order:
                if name == "floor":
                    command = floor
                else:
                    data = tempfile.mkdtemp(prefix="addoncrate-measure-")
                    command = [os.path.join(args.build, "addoncrate"), "--size", args.size, "--data-dir", data]
                first, scene, cpu, rss = measure(command, env, args.settle, args.idle, name == "app")
                results[name].append((first, scene, cpu, rss))
                print(f"run {run + 1} {name:5}: first frame {first:7.1f} ms, scene frame {scene:7.1f} ms, "
                      f"idle CPU {cpu:5.1f}% of a core, peak RSS {rss:6.1f} MiB", flush=True)
    finally:
        if xvfb:
            xvfb.terminate()
            xvfb.wait()

    def median(name, i):
        return statistics.median(r[i] for r in results[name])

    print()
    print(f"{'median':12} {'app':>10} {'floor':>10} {'ratio':>8}")
    # The floor has no scene: its only frame stands in for both.
    for label, i, unit in (("first frame", 0, "ms"), ("scene frame", 1, "ms"), ("idle CPU", 2, "%"),
                           ("peak RSS", 3, "MiB")):
        a, f = median("app", i), median("floor", i)
        ratio = a / f if f > 0 else float("inf")
        print(f"{label:12} {a:8.1f}{unit:>2} {f:8.1f}{unit:>2} {ratio:7.2f}x")


if __name__ == "__main__":
    sys.exit(main())
