#!/usr/bin/env python3
"""Runs the report tool and the independent model on seeded random worksheets and compares.

    compare.py --tool build/tools/ohmara-report [--seeds 400] [--first 0] [--keep DIR]
               [--control-codes] [--verbose]

Reports must match byte for byte (and the exit status must match); for the *-json kinds every
value of the model's record must be in the tool's output with the same value (floating values
compared exactly, currency values as exact decimals).  A case the tool refuses as bad input
(exit status 2) is counted as skipped.  Each failing case prints its first difference, and its
document is kept in DIR for reproducing it.  Ends with "N passed, M failed".
"""

import argparse
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile
from decimal import Decimal

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import ohmara_check  # noqa: E402
import random_worksheets  # noqa: E402


def _show(b):
    return repr(b)[1:]


def first_byte_difference(got, want):
    """A short description of where two outputs first differ, by line."""
    g = got.split(b"\r\n")
    w = want.split(b"\r\n")
    for i in range(max(len(g), len(w))):
        a = g[i] if i < len(g) else None
        b = w[i] if i < len(w) else None
        if a != b:
            return "line %d:\n    tool:  %s\n    model: %s" % (
                i + 1, "(none)" if a is None else _show(a), "(none)" if b is None else _show(b))
    return "same lines, different bytes"


def _json_differences(tool, model, path, out):
    if isinstance(model, dict):
        if not isinstance(tool, dict):
            out.append("%s: tool has %r" % (path, tool))
            return
        for k, v in model.items():
            if k not in tool:
                out.append("%s.%s: missing in the tool's output" % (path, k))
            else:
                _json_differences(tool[k], v, "%s.%s" % (path, k), out)
    elif isinstance(model, list):
        if not isinstance(tool, list) or len(tool) < len(model):
            out.append("%s: tool has %r" % (path, tool))
            return
        for i, v in enumerate(model):
            _json_differences(tool[i], v, "%s[%d]" % (path, i), out)
    elif isinstance(model, Decimal):
        # floating values compared exactly as doubles; currency values as exact decimals
        last = path.rsplit(".", 1)[-1].split("[")[0]
        if not isinstance(tool, Decimal):
            same = False
        elif last in ohmara_check.CURRENCY_FIELDS:
            same = tool == model
        elif path in (".demand.demandKw",) or (path.startswith(".demand.motors[") and
                                                last == "amps"):
            # single-precision fields: the text must read back as the same single value
            same = ohmara_check.f32(float(tool)) == float(model)
        else:
            same = float(tool) == float(model)
        if not same:
            out.append("%s: tool %s, model %s" % (path, tool, model))
    elif tool != model or type(tool) is not type(model):
        out.append("%s: tool %r, model %r" % (path, tool, model))


def json_differences(tool_bytes, model_bytes):
    """Every value of the model's record that the tool's output lacks or holds differently."""
    try:
        tool = json.loads(tool_bytes.decode("utf-8"), parse_float=Decimal, parse_int=Decimal)
    except ValueError as e:
        return ["the tool's output is not JSON: %s" % e]
    model = json.loads(model_bytes.decode("utf-8"), parse_float=Decimal, parse_int=Decimal)
    out = []
    _json_differences(tool, model, "", out)
    return out


def run_case(tool, seed, keep, controls=False):
    kind, doc, passes, date = random_worksheets.make_case(seed, controls)
    text = json.dumps(doc, ensure_ascii=False)
    args = [kind, "--date", date, "--passes", str(passes)]
    with tempfile.NamedTemporaryFile("w", suffix=".json", encoding="utf-8", delete=False) as fh:
        fh.write(text)
        path = fh.name
    try:
        p = subprocess.run([tool] + args + ["--input", path], capture_output=True, timeout=30)
    finally:
        os.unlink(path)
    if p.returncode == 2:
        return "skipped", seed, p.stderr.decode("utf-8", "replace").strip()
    status, out, _ = ohmara_check.run(args, text)
    problems = []
    if p.returncode != status:
        problems.append("exit status: tool %d, model %d (%s)" % (
            p.returncode, status, p.stderr.decode("utf-8", "replace").strip()))
    elif kind.endswith("-json"):
        problems += json_differences(p.stdout, out)
    elif p.stdout != out:
        problems.append(first_byte_difference(p.stdout, out))
    if not problems:
        return "passed", seed, ""
    os.makedirs(keep, exist_ok=True)
    saved = os.path.join(keep, "case-%d.json" % seed)
    with open(saved, "w", encoding="utf-8") as fh:
        fh.write(text)
    detail = "seed %d: %s %s --input %s\n  %s" % (
        seed, kind, " ".join(args[1:]), saved, "\n  ".join(problems[:5]))
    return "failed", seed, detail


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--tool", required=True)
    ap.add_argument("--seeds", type=int, default=400)
    ap.add_argument("--first", type=int, default=0)
    ap.add_argument("--keep", default=os.path.join(tempfile.gettempdir(), "ohmara-compare"))
    ap.add_argument("--jobs", type=int, default=2)
    ap.add_argument("--verbose", action="store_true", help="also list the skipped cases")
    ap.add_argument("--control-codes", action="store_true",
                    help="let texts hold codes below 32 and 127 (the tool blanks them in report "
                         "files, where the model writes their pictures)")
    a = ap.parse_args()
    if ohmara_check.self_test() != 0:
        print("the model's own self-test failed")
        return 1
    counts = {"passed": 0, "failed": 0, "skipped": 0}
    seeds = range(a.first, a.first + a.seeds)
    with concurrent.futures.ThreadPoolExecutor(a.jobs) as pool:
        for result, seed, detail in pool.map(
                lambda s: run_case(a.tool, s, a.keep, a.control_codes), seeds):
            counts[result] += 1
            if result == "failed" or (result == "skipped" and a.verbose):
                print(("FAIL " if result == "failed" else "skip ") + (
                    detail if result == "failed" else "seed %d: %s" % (seed, detail)))
    total = sum(counts.values())
    print("%d passed, %d failed (%d skipped as refused input)" % (
        counts["passed"], counts["failed"], counts["skipped"]))
    if counts["skipped"] * 4 > total:
        print("too many cases refused: narrow the generator's ranges")
        return 1
    return 1 if counts["failed"] else 0


if __name__ == "__main__":
    sys.exit(main())
