#!/usr/bin/env python3
"""Job files against the schema ohmara-report prints, and job-printer's PDF against its text.

Usage: job_files_test.py OHMARA-REPORT OHMARA-TESTS

Runs the job-file unit tests, which keep every job file they save (and the damaged ones they
open) in a folder; the schema must accept every saved one and refuse every damaged one. Then the
PDF of job-printer must hold the text of the concatenated printer reports (pdftotext moves
blanks, so each page compares line by line, word by word), and a PDF that cannot be written is
status 1 with the old PDF left whole.
"""
import json
import os
import pathlib
import subprocess
import sys
import tempfile

import jsonschema

tool, unit_tests = sys.argv[1], sys.argv[2]
failures = []


def check(name, ok, detail=""):
    if not ok:
        failures.append(f"{name} {detail}")
        print(f"FAIL {name} {detail}")


with tempfile.TemporaryDirectory() as folder:
    folder = pathlib.Path(folder)
    kept = folder / "jobs"
    kept.mkdir()
    run = subprocess.run([unit_tests, "--gtest_filter=JobFileTest.*"],
                         env=dict(os.environ, OHMARA_JOB_FILES=str(kept)),
                         capture_output=True, text=True)
    check("job file unit tests", run.returncode == 0, run.stdout[-2000:])

    schema = json.loads(subprocess.run([tool, "--schema"], capture_output=True,
                                       check=True).stdout)
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)
    saved = sorted(kept.glob("*.json"))
    damaged = sorted(kept.glob("*.json.bad"))
    check("saved job files", len(saved) >= 5, str(saved))
    check("damaged job files", len(damaged) >= 4, str(damaged))
    for path in saved:
        errors = list(validator.iter_errors(json.loads(path.read_text())))
        check(f"schema accepts {path.name}", not errors, str(errors[:1]))
    for path in damaged:
        try:
            accepted = not list(validator.iter_errors(json.loads(path.read_text())))
        except json.JSONDecodeError:
            accepted = False
        check(f"schema refuses {path.name}", not accepted)

    # Every worksheet of one job: the PDF holds the printer reports' text, page by page.
    job = folder / "house.json"
    job.write_text(json.dumps({
        "format": "ohmara-job/1",
        "address": {"preparedFor1": "J. Doe", "project": "Garage"},
        "demand": {"squareFeet": 2000, "motors": [{"name": "PUMP", "amps": 5}]},
        "singleRate": {"rows": [{"unitName": "Heater", "amps": 10, "hoursOnPerDay": 4}]},
        "dualRate": {"rows": [{"unitName": "Tank", "watts": 4500, "rateAHours": 2}]},
        "circuits": {"descriptions": ["Range", "Dryer"]},
    }))
    date = ["--date", "01-02-2024", "--input", str(job)]
    separate = b"".join(subprocess.run([tool, kind] + date, capture_output=True, check=True).stdout
                     for kind in ["demand-printer", "single-printer", "dual-printer",
                                  "panel-printer"])
    whole = subprocess.run([tool, "job-printer"] + date, capture_output=True)
    check("job-printer is the four reports", whole.returncode == 0 and whole.stdout == separate)

    pdf = folder / "house.pdf"
    made = subprocess.run([tool, "job-printer", "--pdf", str(pdf)] + date, capture_output=True)
    check("job-printer --pdf", made.returncode == 0 and made.stdout == b"", str(made))
    text = subprocess.run(["pdftotext", "-layout", str(pdf), "-"], capture_output=True,
                          check=True).stdout.decode()

    def words(page):
        return [line.split() for line in page.split("\n") if line.strip()]

    lines = separate.decode("cp437").split("\r\n")
    printed = [words("\n".join(lines[i:i + 66])) for i in range(0, len(lines), 66)]
    check("the PDF holds the reports' text",
          [p for p in printed if p] == [words(p) for p in text.split("\f") if p.strip()])

    # A PDF that cannot be written in full (no room at all for the new one).
    old = pdf.read_bytes()
    full = subprocess.run(["sh", "-c", 'ulimit -f 0; exec "$@"', "sh", tool, "job-printer",
                           "--pdf", str(pdf)] + date, capture_output=True)
    check("a failed PDF write is status 1", full.returncode == 1 and b"house.pdf" in full.stderr,
          str(full))
    check("the old PDF stays whole", pdf.read_bytes() == old)

print(f"job files: {len(failures)} failed")
sys.exit(1 if failures else 0)
