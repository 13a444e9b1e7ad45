#!/usr/bin/env python3
"""Random worksheet documents for cross-checking the report tool.

    random_worksheets.py SEED        prints the case of SEED: kind, options and document

Every case comes from its seed alone, so a failing case can be made again.  The documents
cover empty worksheets, typical houses and appliances, values at and beyond every limit of the
calculations, negative numbers, zero volts, names with leading blanks or code 0, texts longer
than their fields and partial row lists.
"""

import json
import random
import sys

KINDS = ("demand-file", "demand-printer", "single-file", "single-printer", "dual-file",
         "dual-printer", "panel-printer", "demand-json", "single-json", "dual-json",
         "panel-json", "form-demand", "form-single", "form-dual", "form-panel", "form-proposal")
# the forms are fixed texts: one case in 40 is plenty
WEIGHTS = (5, 5, 4, 4, 4, 4, 3, 3, 3, 3, 1, 0.2, 0.2, 0.2, 0.2, 0.2)

WORDS = ("Range", "Dryer", "Heater", "Pump", "Fan", "Freezer", "Kitchen", "Bath", "Garage",
         "Furnace", "A/C unit", "Well pump", "Disposal", "Hot tub", "Lights", "Attic fan",
         "Dishwasher", "Refrigerator", "Microwave oven", "Water heater", "Sump", "Shop")
# characters of code page 437 beyond ASCII
EXTRA = "éñüßµ°±½¼«»ÇâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúÑªº¿⌐¬¡░▒▓│┤╡╢╖"
# codes below 32 and 127, as pictures and as control characters: only with --control-codes
CONTROL = "☺§¶►▲♥⌂\u0001\u0009\u000c\u001b\u007f"


_CONTROLS = False  # set by make_case


def _name_in_case(rng, width):
    """A name as a user might type it, often awkward."""
    s = _plain_name(rng, width)
    if _CONTROLS and rng.random() < 0.3:
        at = rng.randint(0, len(s))
        s = s[:at] + rng.choice(CONTROL) + s[at:]
    return s


def _plain_name(rng, width):
    r = rng.random()
    if r < 0.08:
        return ""
    if r < 0.14:
        return "\u0000" * rng.randint(1, width)
    if r < 0.18:
        return "\u0000" + rng.choice(WORDS)
    if r < 0.22:
        return " " * rng.randint(1, width + 2)
    s = rng.choice(WORDS)
    if rng.random() < 0.3:
        s += " " + rng.choice(WORDS)
    if rng.random() < 0.15:
        s = "".join(rng.choice(EXTRA) for _ in range(rng.randint(1, 4))) + s
    if rng.random() < 0.25:
        s = " " * rng.randint(1, 4) + s
    if rng.random() < 0.08:
        s = rng.choice("!\"#&\\$%_*.,+-") + s
    if rng.random() < 0.1:
        s = s + " " * rng.randint(1, 5) + "\u0000"
    return s


def _text_of(v):
    return json.dumps(v)


def _wild(rng, width, places):
    """A number that still fits a field of width characters: any sign, any size."""
    neg = rng.random() < 0.3 and width > 1
    room = width - (1 if neg else 0)
    p = rng.randint(0, places) if places and room >= 3 else 0
    if p:
        p = min(p, room - 2)
    digits = rng.randint(1, room - (p + 1 if p else 0))
    whole = rng.randint(0, 10 ** digits - 1)
    if p:
        v = round(whole + rng.randint(0, 10 ** p - 1) / 10 ** p, p)
    else:
        v = whole
    v = -v if neg else v
    return v if len(_text_of(v)) <= width else whole


def _pick(rng, typical, edges, width, places=0):
    """A number for a field of width characters: mostly typical, sometimes at a limit of the
    calculation, sometimes anything the field takes.  A value too wide for the field (which the
    tool refuses) is kept only rarely."""
    r = rng.random()
    if r < 0.55:
        v = typical()
    elif r < 0.85:
        v = rng.choice(edges)
    else:
        v = _wild(rng, width, places)
    if len(_text_of(v)) > width and rng.random() > 0.02:
        v = _wild(rng, width, places)
    if places == 0 and width >= 3 and rng.random() < 0.04:
        # a fraction typed into a whole-number field
        f = v + rng.choice((0.5, -0.5, 0.25, 0.75))
        if len(_text_of(f)) <= width:
            v = f
    return v


def _dec(rng, lo, hi, places):
    v = round(rng.uniform(lo, hi), places)
    return int(v) if places == 0 else v


def _address(rng):
    keys = ("preparedFor1", "preparedFor2", "preparedFor3", "project", "comments",
            "reportedBy", "preparedBy1", "preparedBy2", "preparedBy3")
    out = {}
    for k in keys:
        r = rng.random()
        if r < 0.25:
            continue
        if r < 0.3:
            out[k] = ""
        elif r < 0.35:
            out[k] = "\u0000" * rng.randint(1, 40)
        elif r < 0.42:
            out[k] = "!" + _name_in_case(rng, 30)
        elif r < 0.5:
            out[k] = " ".join(rng.choice(WORDS) for _ in range(rng.randint(5, 9)))  # too long
        else:
            out[k] = _name_in_case(rng, 35)
    return out


def _demand(rng, profile):
    d = {}
    if profile == "empty":
        return d
    full = profile != "partial"

    def maybe(p=0.85):
        return full or rng.random() < p * 0.5

    if maybe():
        d["squareFeet"] = _pick(rng, lambda: rng.randint(400, 6000),
                                [0, 1, 999, 1000, 39000, 40000, 99999, -1, 123456, 999999], 6)
    if maybe():
        d["smallApplianceCircuits"] = _pick(rng, lambda: rng.randint(0, 6),
                                            [0, 2, 9, 10, 78, 79, 80, 99, -1, -9], 2)
    if maybe():
        d["laundryCircuits"] = _pick(rng, lambda: rng.randint(0, 2), [0, 1, 99, -1, -9], 2)
    for k in ("heatingWatts", "coolingWatts"):
        if maybe():
            d[k] = _pick(rng, lambda: rng.choice([0, rng.randint(1000, 20000)]),
                         [0, 1, 2, 5000, 10000, 12000, 50000, 99999, 999999, -1, -99999], 6)
    if d.get("heatingWatts") is not None and rng.random() < 0.2:
        d["coolingWatts"] = d["heatingWatts"]
    for k in ("electricHeat", "fourOrMoreUnits"):
        if maybe():
            d[k] = rng.choice([0, 1, 1, 1, 2, 9, 0])
    if maybe():
        d["dryerWatts"] = _pick(rng, lambda: rng.choice([0, rng.randint(2000, 7000)]),
                                [0, 1, 2, 4999, 5000, 5001, 50000, 50001, 60000, 99999, -5], 5)
    if maybe():
        edges = [0, 1, 1500, 1750, 1751, 2000, 3000, 3499, 3500, 3515, 5000, 8750, 8751, 9000,
                 12000, 12001, 13000, 15000, 50000, 50001, 60000, -100]
        n = rng.randint(0, 3)
        d["cookingUnitWatts"] = [
            _pick(rng, lambda: rng.choice([0, rng.randint(1000, 14000)]), edges, 5) for _ in range(n)]
    if maybe():
        motors = []
        for _ in range(rng.randint(0, 10)):
            m = {}
            if rng.random() < 0.85:
                m["name"] = _name_in_case(rng, 8)
            if rng.random() < 0.6:
                m["volts"] = _pick(rng, lambda: rng.choice([115, 120, 208, 230, 240]),
                                   [0, 1, 239, 240, 241, 999, -99], 3)
            if rng.random() < 0.9:
                m["amps"] = _pick(rng, lambda: _dec(rng, 0, 30, rng.choice([0, 1, 1, 2])),
                                  [0, 0.1, 0.5, 7.5, 12.4, 49.9, 50, 50.1, 60, 99.9, 999.9, -3.5], 5, 2)
            motors.append(m)
        d["motors"] = motors
    if maybe():
        apps = []
        for _ in range(rng.randint(0, 10)):
            a = {}
            if rng.random() < 0.85:
                a["name"] = _name_in_case(rng, 10)
            if rng.random() < 0.9:
                a["watts"] = _pick(rng, lambda: rng.randint(100, 6000),
                                   [0, 1, 2, 49999, 50000, 50001, 99999, -500], 5)
            apps.append(a)
        if apps and rng.random() < 0.15:
            # only the last appliance, or a gap before it
            apps = [{"watts": 0}] * (len(apps) - 1 if rng.random() < 0.5 else 9) + [apps[-1]]
            apps = apps[-10:]
        d["appliances"] = apps
    if maybe():
        loads = []
        for _ in range(rng.randint(0, 3)):
            u = {}
            if rng.random() < 0.85:
                u["name"] = _name_in_case(rng, 10)
            if rng.random() < 0.9:
                u["watts"] = _pick(rng, lambda: rng.randint(100, 8000),
                                   [0, 1, 2, 50000, 50001, 99999, -1000], 5)
            if rng.random() < 0.9:
                u["percent"] = _pick(rng, lambda: rng.choice([25, 50, 75, 100]),
                                     [0, 1, 124, 125, 126, 150, 999, -50], 3)
            loads.append(u)
        d["userLoads"] = loads
    return d


def _hours(rng, hi, edges, width=5):
    return _pick(rng, lambda: _dec(rng, 0, hi, rng.choice([0, 1, 2])), edges, width, 2)


def _cost_row(rng, dual):
    r = {}
    if rng.random() < 0.85:
        r["unitName"] = _name_in_case(rng, 20)
    if rng.random() < 0.5:
        r["volts"] = _pick(rng, lambda: rng.choice([120, 240, 208]),
                           [0, 1, 240, 241, 999, -99], 3)
    choice = rng.random()
    if choice < 0.45 or rng.random() < 0.2:
        r["watts"] = _pick(rng, lambda: rng.randint(10, 5000),
                           [0, 1, 47999, 48000, 48001, 99999, -100], 5)
    if choice >= 0.45 or rng.random() < 0.2:
        r["amps"] = _pick(rng, lambda: _dec(rng, 0, 30, rng.choice([1, 2])),
                          [0, 0.1, 0.11, 2.5, 5, 199.9, 200, 200.1, 250, 9999.9, -2.5], 6, 2)
    days = [0, 1, 30, 31, 32, 40, 60, 61, 99, -1, -9]
    if dual:
        for k in ("rateAHours", "rateBHours"):
            if rng.random() < 0.8:
                r[k] = _hours(rng, 24, [0, 0.5, 23.9, 24, 24.1, 30, -1])
        for k in ("rateADays", "rateBDays"):
            if rng.random() < 0.6:
                r[k] = _pick(rng, lambda: rng.randint(0, 31), days, 2)
    else:
        if rng.random() < 0.7:
            r["hoursOnPerDay"] = _hours(rng, 24, [0, 0.5, 4, 23.9, 24, 24.1, 30, -2])
        if rng.random() < 0.6:
            r["daysOnPerMonth"] = _pick(rng, lambda: rng.randint(0, 31), days, 2)
        if rng.random() < 0.3:
            r["hoursOnPerMonth"] = _hours(rng, 720, [0, 24, 24.5, 100, 744, 800, 1000, 9999.5, -10], 6)
    return r


def _cents(rng):
    return _pick(rng, lambda: _dec(rng, 1, 20, rng.choice([0, 1, 2])),
                 [0, 0.01, 5, 8, 49.99, 50, 50.01, 60, 99.9, 999.9, -3], 5, 2)


def _cost(rng, profile, dual):
    d = {}
    if profile == "empty":
        return d
    full = profile != "partial"
    if dual:
        for k in ("rateACents", "rateBCents"):
            if full or rng.random() < 0.5:
                d[k] = _cents(rng)
    elif full or rng.random() < 0.5:
        d["centsPerKwh"] = _cents(rng)
    if full or rng.random() < 0.5:
        d["billingDays"] = _pick(rng, lambda: rng.randint(28, 31),
                                 [0, 1, 30, 31, 59, 60, 61, 99, -1, -9], 2)
    d["rows"] = [_cost_row(rng, dual) for _ in range(rng.randint(0 if full else 0, 8))]
    return d


def _circuits(rng, profile):
    d = {}
    if profile == "empty":
        return d
    for k, w in (("panelName", 15), ("amps", 3), ("volts", 7), ("phase", 1), ("wire", 1)):
        if rng.random() < 0.6:
            d[k] = rng.choice([_name_in_case(rng, w), rng.choice(["100", "200", "400", "120/240",
                                                          "277/480", "1", "3", ""])])
    if rng.random() < 0.8:
        d["circuitCount"] = _pick(rng, lambda: rng.randint(1, 40),
                                  [0, 1, 2, 3, 10, 11, 12, 16, 17, 22, 24, 25, 36, 37, 40, 41,
                                   99, -1, -9], 2)
    if rng.random() < 0.8:
        d["descriptions"] = [_name_in_case(rng, 15) for _ in range(rng.randint(0, 40))]
    return d


def make_case(seed, controls=False):
    """(kind, document, passes, date) of one seeded case; with controls, texts also hold codes
    below 32 and 127."""
    rng = random.Random(seed)
    global _CONTROLS
    _CONTROLS = controls
    kind = rng.choices(KINDS, WEIGHTS)[0]
    profile = rng.choices(("empty", "typical", "partial"), (1, 6, 3))[0]
    doc = {}
    if profile != "empty" or rng.random() < 0.5:
        if rng.random() < 0.7:
            doc["address"] = _address(rng)
        worksheet = kind.split("-")[0]
        if worksheet == "demand" or rng.random() < 0.1:
            doc["demand"] = _demand(rng, profile)
        if worksheet == "single" or rng.random() < 0.1:
            doc["singleRate"] = _cost(rng, profile, False)
        if worksheet == "dual" or rng.random() < 0.1:
            doc["dualRate"] = _cost(rng, profile, True)
        if worksheet == "panel" or rng.random() < 0.1:
            doc["circuits"] = _circuits(rng, profile)
    passes = rng.choices((1, 2, 3), (8, 2, 1))[0]
    date = "%02d-%02d-%04d" % (rng.randint(1, 12), rng.randint(1, 28), rng.randint(1980, 2099))
    return kind, doc, passes, date


def main():
    if len(sys.argv) != 2 or not sys.argv[1].isdigit():
        sys.stderr.write("usage: random_worksheets.py SEED\n")
        return 2
    kind, doc, passes, date = make_case(int(sys.argv[1]))
    print("# %s --passes %d --date %s" % (kind, passes, date))
    print(json.dumps(doc, indent=1, ensure_ascii=False))
    return 0


if __name__ == "__main__":
    sys.exit(main())
