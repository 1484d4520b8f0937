#!/usr/bin/env python3
"""Prints the README's performance table from the JSON files the benchmarks
wrote in one run of scripts/bench.sh:

    bench/bench_table.py <folder with bench_<name>.json>

Each row is a figure of the program beside its anchor (where it has one), the
ratio, the goal and whether the run met it. A figure the run did not produce
is printed as not measured, and the exit code is then 1."""

import json
import os
import platform
import subprocess
import sys
from datetime import date

NOT_MEASURED = "not measured"


def load(folder, name):
    """The benchmarks of one program's JSON output, by name; empty when missing."""
    path = os.path.join(folder, name + ".json")
    try:
        with open(path, encoding="utf-8") as file:
            return json.load(file).get("benchmarks", [])
    except (OSError, ValueError):
        return []


def find(benchmarks, prefix, aggregate=None):
    """The first benchmark whose name starts with `prefix` (and, for repeated
    ones, whose aggregate is `aggregate`), or None."""
    for benchmark in benchmarks:
        if not benchmark.get("name", "").startswith(prefix):
            continue
        if aggregate is not None and benchmark.get("aggregate_name") != aggregate:
            continue
        if benchmark.get("error_occurred"):
            return None
        return benchmark
    return None


def number(value, unit=""):
    if value >= 100:
        text = f"{value:.0f}"
    elif value >= 10:
        text = f"{value:.1f}"
    else:
        text = f"{value:.2f}"
    return text + (" " + unit if unit else "")


class Table:
    def __init__(self):
        self.rows = []
        self.missing = 0

    def ratio_row(self, figure, benchmark, product, anchor, unit, ratio, goal_text, at_most, goal):
        """A figure beside its anchor: `product` and `anchor` name counters in
        `unit`, `ratio` the counter compared with `goal` (at most or at least)."""
        if benchmark is None or ratio not in benchmark:
            self.missing += 1
            self.rows.append((figure, NOT_MEASURED, "", "", goal_text, NOT_MEASURED))
            return
        value = benchmark[ratio]
        met = value <= goal if at_most else value >= goal
        self.rows.append((figure, number(benchmark[product], unit), number(benchmark[anchor], unit),
                          number(value), goal_text, "met" if met else "not met"))

    def time_row(self, figure, benchmark, goal_ms):
        """A figure without an anchor: the benchmark's own time in ms against a goal."""
        if benchmark is None:
            self.missing += 1
            self.rows.append((figure, NOT_MEASURED, "", "", f"<= {goal_ms} ms", NOT_MEASURED))
            return
        value = benchmark["real_time"]
        self.rows.append((figure, number(value, "ms"), "-", "-", f"<= {goal_ms} ms",
                          "met" if value <= goal_ms else "not met"))

    def bounded_row(self, figure, benchmark, goal_ms, goal_mib):
        """A figure without an anchor: the benchmark's time in ms and its
        counter peak_rss_MiB, each against a goal."""
        goal_text = f"<= {goal_ms} ms, <= {goal_mib} MiB"
        if benchmark is None or "peak_rss_MiB" not in benchmark:
            self.missing += 1
            self.rows.append((figure, NOT_MEASURED, "", "", goal_text, NOT_MEASURED))
            return
        value = benchmark["real_time"]
        memory = benchmark["peak_rss_MiB"]
        met = value <= goal_ms and 0 <= memory <= goal_mib
        self.rows.append((figure, f"{number(value, 'ms')}, {memory:.1f} MiB", "-", "-", goal_text,
                          "met" if met else "not met"))

    def print(self):
        header = ("figure", "QiVO KNX", "anchor", "ratio", "goal", "result")
        print("| " + " | ".join(header) + " |")
        print("|" + "|".join("---" for _ in header) + "|")
        for row in self.rows:
            print("| " + " | ".join(row) + " |")


def machine():
    model = platform.processor() or platform.machine()
    try:
        with open("/proc/cpuinfo", encoding="utf-8") as file:
            for line in file:
                if line.startswith("model name"):
                    model = line.split(":", 1)[1].strip()
                    break
    except OSError:
        pass
    return f"{model}, {os.cpu_count()} cores"


def commit():
    try:
        return subprocess.run(["git", "rev-parse", "--short", "HEAD"], capture_output=True, text=True,
                              check=True).stdout.strip()
    except (OSError, subprocess.CalledProcessError):
        return "unknown"


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    folder = sys.argv[1]
    table = Table()

    compiler = load(folder, "bench_script_compiler")
    # Each shape of script beside luac on Lua source of the same shape and size.
    shapes = (("statements", "every statement form"), ("telegrams", "telegram sends"),
              ("branches", "nested ifs, labels and gotos"), ("arithmetic", "arithmetic assignments"))
    sizes = (("0.3 MB", 3), ("3 MB", 30), ("8 MB", 80))
    for shape, described in shapes:
        for label, arg in sizes:
            table.ratio_row(f"script compiler in process, {described}, {label} "
                            "(throughput against `luac5.4 -o /dev/null`)",
                            find(compiler, f"BM_CompileAgainstLuac/{shape}/x100kB:{arg}/"),
                            "compiler_MBps", "luac_MBps", "MB/s", "ratio", ">= 1.2", False, 1.2)
        for label, arg in sizes:
            table.ratio_row(f"script compiler as a whole process, {described}, {label} (luac's time over ours)",
                            find(compiler, f"BM_CompileAgainstLuac/{shape}/x100kB:{arg}/"),
                            "process_ms", "luac_ms", "ms", "process_ratio", ">= 1", False, 1.0)

    startup = find(load(folder, "bench_startup"), "BM_StartUp")
    table.ratio_row("start-up to the main window, against a bare Qt window program", startup,
                    "startup_ms", "bare_ms", "ms", "time_ratio", "<= 3", True, 3.0)
    table.ratio_row("peak memory at start-up, against the bare Qt window program", startup,
                    "startup_peak_MiB", "bare_peak_MiB", "MiB", "peak_ratio", "<= 2.5", True, 2.5)

    projectfile = load(folder, "bench_projectfile")
    for plans in (10, 30, 100):
        table.ratio_row(f"save + open, {plans} plans, against `zip -6` + `unzip`",
                        find(projectfile, f"BM_SaveOpenAgainstZip/plans:{plans}/"),
                        "product_ms", "anchor_ms", "ms", "ratio", "<= 1.2", True, 1.2)

    redraw = load(folder, "bench_redraw_plan")
    for objects, goal in ((500, 2.1), (2000, 8.5)):
        table.time_row(f"full redraw of a 4000 x 3000 plan, {objects} objects (median of 7)",
                       find(redraw, f"BM_RedrawPlan/objects:{objects}/", "median"), goal)

    transfer = find(load(folder, "bench_transfer_package"), "BM_TransferPackage/plans:100/threads:0/")
    if transfer is not None and "cjpeg_ms" in transfer:
        transfer = dict(transfer, package_ms=transfer["real_time"])
    table.ratio_row("transfer package, 100 plans, against serial `cjpeg -quality 100`", transfer,
                    "package_ms", "cjpeg_ms", "ms", "ratio", "<= 0.12", True, 0.12)

    hostile = load(folder, "bench_hostile_pictures")
    for name, figure, goal_ms, goal_mib in (
            ("BM_SizeOfAHundredMegapixelJpeg", "size of a 100-megapixel progressive JPEG, from its markers", 10, 8),
            ("BM_RefuseJpegBeyondTheBounds", "refusal of an 800-byte progressive JPEG declaring 65500 x 65500", 500, 100),
            ("BM_RefuseJpegOfAThousandScans", "refusal of a 33 KB JPEG of 1,000 scans declaring 16384 x 6103", 500, 100),
            ("BM_RefuseJpegCutShort", "refusal of a 900-byte JPEG declaring 16384 x 6103, its data cut short", 500, 100),
            ("BM_RefuseBitmapCutShort", "refusal of a 61-byte bitmap declaring 8969 x 8191", 500, 100)):
        table.bounded_row(f"picture loader: {figure} (time, peak memory)", find(hostile, name), goal_ms, goal_mib)

    print(f"Measured {date.today().isoformat()} on {machine()}, commit {commit()}; "
          "medians of at least 7 runs, each figure and its anchor alternating in the same run.")
    print()
    table.print()
    return 1 if table.missing else 0


if __name__ == "__main__":
    sys.exit(main())
