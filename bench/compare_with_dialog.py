#!/usr/bin/env python3
"""Ohmara next to dialog on one pseudo-terminal harness, one right after the other.

Runs /work/shared/tools/ptybench.py (or PTYBENCH) on Ohmara and on dialog in alternating order,
ROUNDS times, and prints the medians and their ratios: start-up, peak memory, bytes per typed
digit and per rub-out, key answer, bytes per clock tick, and wake-ups while idle on each screen
(both modes of the worksheets). Only the ratios count on a loaded machine.

Usage: compare_with_dialog.py PATH/TO/ohmara RESOURCE_DIR [--rounds N] [--idle S] [--out DIR]
"""
import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

PTYBENCH = os.environ.get("PTYBENCH", "/work/shared/tools/ptybench.py")

F3 = r"\x1bOR"  # switches a worksheet between manual and automatic calculation
DIGITS_AND_RUB_OUTS = r"5,5,\x7f,\x7f"

# Idle figures: (label, first word, keys sent before the idle period).
IDLE_SCREENS = [
    ("title screen", None, ""),
    ("main menu", None, r"\x20"),
    ("demand worksheet, manual", "DEMAND", ""),
    ("demand worksheet, automatic", "DEMAND", F3),
    ("single-rate worksheet, manual", "SINGLE", ""),
    ("single-rate worksheet, automatic", "SINGLE", F3),
    ("dual-rate worksheet, manual", "DUAL", ""),
    ("dual-rate worksheet, automatic", "DUAL", F3),
    ("circuit directory", "PANEL", ""),
]
MARKERS = {None: "continue", "DEMAND": "Manual", "SINGLE": "Manual", "DUAL": "Manual",
           "PANEL": "Circuit"}


def ptybench(folder, name, command, marker, keys="", presses=0, runs=0, idle=0):
    out = os.path.join(folder, f"{name}.json")
    argv = [sys.executable, PTYBENCH, "--name", name, "--marker", marker, "--runs", str(runs),
            "--idle", str(idle), "-n", str(presses), "--out", out]
    if keys:
        argv += ["--keys", keys]
    result = subprocess.run(argv + ["--"] + command, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, text=True)
    if result.returncode != 0:
        sys.exit(f"{name}: {result.stderr.strip()}")
    with open(out) as f:
        return json.load(f)


def split_keys(result, typed):
    """Bytes per key, the typed ones (digits, letters) apart from the rub-outs."""
    sizes = result["samples"]["key_bytes"]
    per_round = len(result["keys"])
    typing = [n for i, n in enumerate(sizes) if i % per_round < typed]
    rubbing = [n for i, n in enumerate(sizes) if i % per_round >= typed]
    return statistics.median(typing), statistics.median(rubbing)


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    p.add_argument("ohmara")
    p.add_argument("resources", help="the folder holding HOMEVOLT.API and HOMEVOLT.HLP")
    p.add_argument("--rounds", type=int, default=3)
    p.add_argument("--idle", type=float, default=30, help="idle seconds per screen")
    p.add_argument("--out", help="keep every ptybench result in this folder")
    a = p.parse_args()
    if shutil.which("dialog") is None:
        sys.exit("dialog is needed (scripts/install-deps.sh installs it)")
    ohmara = os.path.abspath(a.ohmara)
    with tempfile.TemporaryDirectory() as run, tempfile.TemporaryDirectory() as scratch:
        folder = a.out or scratch
        os.makedirs(folder, exist_ok=True)
        for name in ("HOMEVOLT.API", "HOMEVOLT.HLP"):
            shutil.copy(os.path.join(a.resources, name), run)

        def ours(*words):
            return ["env", "-C", run, ohmara, *words]

        figures = {key: ([], []) for key in
                   ("start-up p50 ms", "peak RSS KiB", "bytes per digit", "bytes per rub-out",
                    "key answer p50 ms")}
        for round_ in range(a.rounds):
            results = {}
            order = ["ohmara", "dialog"] if round_ % 2 == 0 else ["dialog", "ohmara"]
            for who in order:
                if who == "ohmara":
                    start = ptybench(folder, f"ohmara-start-{round_}", ours(), "continue", runs=20)
                    keys = ptybench(folder, f"ohmara-keys-{round_}", ours("DEMAND"), "Manual",
                                    DIGITS_AND_RUB_OUTS, presses=48)
                    results[who] = (start, keys, split_keys(keys, 2))
                else:
                    start = ptybench(folder, f"dialog-start-{round_}",
                                     ["dialog", "--msgbox", "hi", "10", "40"], "hi", runs=20)
                    keys = ptybench(folder, f"dialog-keys-{round_}",
                                    ["dialog", "--inputbox", "Name", "10", "40"], "Name",
                                    r"a,b,c,\x7f,\x7f,\x7f", presses=48)
                    results[who] = (start, keys, split_keys(keys, 3))
            for side, who in enumerate(("ohmara", "dialog")):
                start, keys, (typed, rubbed) = results[who]
                figures["start-up p50 ms"][side].append(start["metrics"]["startup_p50_ms"])
                figures["peak RSS KiB"][side].append(keys["metrics"]["hwm_startup_kib"])
                figures["bytes per digit"][side].append(typed)
                figures["bytes per rub-out"][side].append(rubbed)
                figures["key answer p50 ms"][side].append(keys["metrics"]["key_done_p50_ms"])

        print(f"Ohmara and dialog, {a.rounds} rounds in alternating order, medians "
              f"(load {os.getloadavg()[0]:.2f}):")
        print(f"{'measure':<22}{'Ohmara':>10}{'dialog':>10}{'ratio':>8}")
        for key, (mine, theirs) in figures.items():
            m, t = statistics.median(mine), statistics.median(theirs)
            print(f"{key:<22}{m:>10.3g}{t:>10.3g}{m / t if t else float('nan'):>8.2f}")

        print(f"\nIdle {a.idle:g} s on each screen (dialog: 0 wake-ups):")
        print(f"{'screen':<34}{'wake-ups':>9}{'bursts':>8}{'bytes/burst':>12}")
        for label, word, keys in IDLE_SCREENS:
            command = ours(word) if word else ours()
            result = ptybench(folder, "idle-" + label.replace(" ", "-").replace(",", ""),
                              command, MARKERS[word], keys, presses=1 if keys else 0,
                              idle=a.idle)
            m = result["metrics"]
            per_burst = m["idle_bytes_per_burst"]
            print(f"{label:<34}{m['idle_wakeups']:>9}{m['idle_bursts']:>8}"
                  f"{'-' if per_burst is None else f'{per_burst:g}':>12}")


if __name__ == "__main__":
    main()
