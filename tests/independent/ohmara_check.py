#!/usr/bin/env python3
"""An independent model of Ohmara's reports, used to cross-check the report tool.

Same command line as ohmara-report:

    ohmara_check.py KIND [--date MM-DD-YYYY] [--passes N] [--input FILE]

It reads one worksheet document (JSON), stores its values into worksheets in the state a freshly
started program has after the first opening, runs the calculation N times and writes the chosen
report to standard output, byte for byte as the program would.  The *-json kinds print this
model's own view of the worksheet record (see json_compare.py for how the two are compared).

`ohmara_check.py --self-test` checks the template formatter against known lines.

Standard library only.
"""

import datetime
import json
import math
import struct
import sys
from decimal import Decimal, ROUND_HALF_UP, localcontext
from fractions import Fraction

# ---------------------------------------------------------------------------------------------
# Values handed to the template formatter: (kind, value).
#   "text" str; "i16"/"i32" int; "f32"/"f64" float (an f32 already holds a single value);
#   "cur" int counting ten-thousandths.


def f32(x):
    """The single-precision value nearest to x, as a Python float."""
    return struct.unpack("<f", struct.pack("<f", x))[0]


def text(s):
    return ("text", s)


def i16(v):
    return ("i16", v)


def i32(v):
    return ("i32", v)


def sgl(v):
    return ("f32", v)


def dbl(v):
    return ("f64", v)


def cur(v):
    return ("cur", v)


class TemplateError(Exception):
    pass


class _Field:
    __slots__ = ("numeric", "width", "P", "Q", "point", "comma", "dollar", "star", "plus",
                 "trail", "carets")

    def __init__(self, numeric, width=None):
        self.numeric = numeric
        self.width = width  # text fields: a count, or None for "&"
        self.P = 0
        self.Q = 0
        self.point = False
        self.comma = False
        self.dollar = False
        self.star = False
        self.plus = False
        self.trail = None
        self.carets = 0


def _numeric_rest(t, j, f):
    n = len(t)
    while j < n and t[j] in "#,":
        f.P += 1
        if t[j] == ",":
            f.comma = True
        j += 1
    if j < n and t[j] == ".":
        f.point = True
        j += 1
        while j < n and t[j] == "#":
            f.Q += 1
            j += 1
    if t.startswith("^^^^^", j):
        f.carets = 5
        j += 5
    elif t.startswith("^^^^", j):
        f.carets = 4
        j += 4
    if j < n and t[j] in "-+":
        f.trail = t[j]
        j += 1
    if f.P + (1 if f.point else 0) + f.Q >= 25:
        raise TemplateError("Illegal function call")
    return f, j


def _numeric_start(t, i):
    """The field starting at i when a numeric field starts there, else None."""
    n = len(t)
    c = t[i]
    if c == "#":
        return _numeric_rest(t, i, _Field(True))
    if c == "." and i + 1 < n and t[i + 1] == "#":
        return _numeric_rest(t, i, _Field(True))
    if t.startswith("$$", i):
        f = _Field(True)
        f.dollar = True
        f.P = 2
        return _numeric_rest(t, i + 2, f)
    if t.startswith("**", i):
        f = _Field(True)
        f.star = True
        if t.startswith("**$", i):
            f.dollar = True
            f.P = 3
            return _numeric_rest(t, i + 3, f)
        f.P = 2
        return _numeric_rest(t, i + 2, f)
    return None


def _scan(t, i):
    """Literal text from i up to the next field: (literal, field or None, position after)."""
    out = []
    n = len(t)
    while i < n:
        c = t[i]
        if c == "!":
            return "".join(out), _Field(False, 1), i + 1
        if c == "#":
            f, j = _numeric_rest(t, i, _Field(True))
            return "".join(out), f, j
        if c == "&":
            return "".join(out), _Field(False, None), i + 1
        if i == n - 1:
            out.append(c)
            i += 1
            continue
        if c == "+":
            r = _numeric_start(t, i + 1)
            if r is not None:
                f, j = r
                f.plus = True
                f.P += 1
                return "".join(out), f, j
            out.append(c)
            i += 1
            continue
        if c == "." and t[i + 1] == "#":
            f, j = _numeric_rest(t, i, _Field(True))
            return "".join(out), f, j
        if c == "_":
            out.append(t[i + 1])
            i += 2
            continue
        if c == "\\":
            j = i + 1
            while j < n and t[j] == " ":
                j += 1
            if j < n and t[j] == "\\":
                return "".join(out), _Field(False, j - i + 1), j + 1
            out.append(c)
            i += 1
            continue
        if t.startswith("$$", i) or t.startswith("**", i):
            f, j = _numeric_start(t, i)
            return "".join(out), f, j
        out.append(c)
        i += 1
    return "".join(out), None, i


def _decimal_of(kind, v):
    """(negative, magnitude as Decimal) with the digits the formatter works from."""
    if kind in ("i16", "i32"):
        return v < 0, Decimal(abs(v))
    if kind == "cur":
        return v < 0, Decimal(abs(v)).scaleb(-4)
    if kind in ("f32", "f64"):
        if math.isnan(v) or math.isinf(v):
            raise ValueError("not a finite number")
        if v == 0:
            return False, Decimal(0)
        return v < 0, Decimal("%.15e" % abs(v)).normalize()
    raise TemplateError("Type mismatch")


def _group(digits):
    parts = []
    while len(digits) > 3:
        parts.insert(0, digits[-3:])
        digits = digits[:-3]
    parts.insert(0, digits)
    return ",".join(parts)


def _round_sig(mag, sig):
    """mag rounded half away from zero to sig significant digits: (digit string, exponent of
    the first digit)."""
    if mag == 0:
        return "0" * sig, 0
    e0 = mag.adjusted()
    q = int(mag.scaleb(sig - 1 - e0).quantize(Decimal(1), rounding=ROUND_HALF_UP))
    if q >= 10 ** sig:
        q //= 10
        e0 += 1
    return str(q), e0


def _exponent_form(f, kind, neg, mag):
    m = f.P - (1 if f.dollar else 0) - (0 if f.trail else 1)
    m = max(m, 0)
    sig = m + f.Q
    if sig < 1:
        sig = 1
        m = 1
    d, e0 = _round_sig(mag, sig)
    exp = e0 - m + 1 if mag != 0 else 0
    sign = ""
    if f.trail is None and (neg or f.plus):
        sign = "-" if neg else "+"
    body = sign + ("$" if f.dollar else "") + d[:m]
    fill = "*" if f.star else " "
    out = fill * max(0, f.P - len(body)) + body
    if f.point or f.Q:
        out += "." + d[m:]
    out += "D" if kind == "f64" else "E"
    out += "-" if exp < 0 else "+"
    a = abs(exp)
    if f.carets == 5:
        out += "%03d" % a
    elif a >= 100:
        out += "%" + str(a % 10)
    else:
        out += "%02d" % a
    if f.trail == "-":
        out += "-" if neg else " "
    elif f.trail == "+":
        out += "-" if neg else "+"
    return out


def _format_number(f, kind, v):
    neg, mag = _decimal_of(kind, v)
    with localcontext() as ctx:
        ctx.prec = 1000
        if f.carets:
            return _exponent_form(f, kind, neg, mag)
        r = mag.quantize(Decimal(1).scaleb(-f.Q), rounding=ROUND_HALF_UP)
        ip = int(r)
        idig = str(ip) if ip > 0 else ""
        ddig = str(int((r - ip).scaleb(f.Q))).zfill(f.Q) if f.Q else ""
        n = len(idig)
        if n + f.Q > 64:
            return "%" + _exponent_form(f, kind, neg, mag)
        c = (n - 1) // 3 if (f.comma and n >= 1) else 0
        d = 1 if f.dollar else 0
        front = f.trail is None and (neg or f.plus)
        s = 1 if front else 0
        need = n + c + d + s
        sign = ("-" if neg else "+") if front else ""
        tail = ""
        if f.trail == "-":
            tail = "-" if neg else " "
        elif f.trail == "+":
            tail = "-" if neg else "+"
        dec = ("." + ddig) if f.point else ""
        if need <= f.P:
            spare = f.P - need
            if spare > 0 and n == 0:
                idig = "0"
                spare -= 1
            ints = _group(idig) if (f.comma and idig) else idig
            pad = ("*" if f.star else " ") * spare
            return pad + sign + ("$" if f.dollar else "") + ints + dec + tail
        if need - f.P <= 4:
            ints = _group(idig) if (f.comma and idig) else idig
            return "%" + sign + ("$" if f.dollar else "") + ints + dec + tail
        return "%" + _exponent_form(f, kind, neg, mag)


def format_with_template(t, values):
    """The template t filled with values (a list of (kind, value)); no line end."""
    out = []
    lit, field, pos = _scan(t, 0)
    if field is None:
        raise TemplateError("Illegal function call")
    if not values:
        return ""
    out.append(lit)
    for idx, (kind, v) in enumerate(values):
        if field.numeric:
            if kind == "text":
                raise TemplateError("Type mismatch")
            out.append(_format_number(field, kind, v))
        else:
            if kind != "text":
                raise TemplateError("Type mismatch")
            out.append(v if field.width is None else v[:field.width].ljust(field.width))
        lit, field, pos = _scan(t, pos)
        out.append(lit)
        if field is None and idx + 1 < len(values):
            lit, field, pos = _scan(t, 0)
            out.append(lit)
    return "".join(out)


def format_number(kind, v):
    """The text of a number without a template."""
    if kind in ("i16", "i32"):
        return ("-" if v < 0 else " ") + str(abs(v))
    neg, mag = _decimal_of(kind, v)
    sig = {"f32": 7, "f64": 15, "cur": 19}[kind]
    sign = "-" if neg else " "
    if mag == 0:
        return sign + "0"
    with localcontext() as ctx:
        ctx.prec = 1000
        d, e0 = _round_sig(mag, sig)
    d = d.rstrip("0")
    k = len(d)
    e = e0 - k + 1
    if abs(e) > sig or k + e > sig:
        x = e + k - 1
        body = d[0] + ("." + d[1:] if k > 1 else "")
        body += ("D" if kind == "f64" else "E") + ("-" if x < 0 else "+")
        body += "%03d" % abs(x) if abs(x) >= 100 else "%02d" % abs(x)
        return sign + body
    if k + e > 0:
        if e >= 0:
            return sign + d + "0" * e
        return sign + d[:k + e] + "." + d[k + e:]
    return sign + "." + "0" * (-(k + e)) + d


# ---------------------------------------------------------------------------------------------
# Numbers as the records hold them.

def wrap32(v):
    return (v + 2 ** 31) % 2 ** 32 - 2 ** 31


def wrap16(v):
    return (v + 2 ** 15) % 2 ** 16 - 2 ** 15


def nearest(x):
    """x (a Fraction or float) rounded to an integer, halves to even."""
    return wrap32(round(x))


def to_currency(x):
    """A double stored into a currency field: times 10,000, rounded half to even."""
    return round(x * 10000.0)


def cur_to_double(c):
    return c / 10000.0


def fit(s, n):
    """A text stored into a fixed field of n characters."""
    return s[:n].ljust(n)


NUL = "\0"

# ---------------------------------------------------------------------------------------------
# The address record.

ADDRESS_KEYS = ("preparedFor1", "preparedFor2", "preparedFor3", "project", "comments",
                "reportedBy", "preparedBy1", "preparedBy2", "preparedBy3")


def new_address():
    return {k: NUL * 35 for k in ADDRESS_KEYS}


# ---------------------------------------------------------------------------------------------
# The demand worksheet.

DEMAND_SCALARS = ("squareFeet", "smallApplianceCircuits", "laundryCircuits", "heatingWatts",
                  "electricHeat", "fourOrMoreUnits", "coolingWatts", "dryerWatts")
DEMAND_COMPUTED = ("squareFootVa", "smallApplianceVa", "laundryVa", "lightingFirst",
                   "lightingNext", "lightingRemainder", "netLighting", "fixedApplianceDemand",
                   "cookingDemand", "dryerDemand", "largerHeatCool", "userLoadTotal",
                   "largestMotorDemand", "demandKw", "generalAmps", "generalDemandWatts",
                   "motorTotal", "applianceTotal", "otherLoad", "optionalHeatCool",
                   "calculatedOtherLoad", "optionalTotal", "optionalAmps")


def new_demand():
    d = {k: 0 for k in DEMAND_SCALARS + DEMAND_COMPUTED}
    d["demandKw"] = 0.0
    d["optionalAmps"] = 0.0
    d["cookingUnitWatts"] = [0, 0, 0]
    # the first opening stores 120 volts into every motor
    d["motors"] = [{"name": NUL * 8, "volts": 120, "amps": 0.0, "watts": 0} for _ in range(10)]
    d["appliances"] = [{"name": NUL * 10, "watts": 0} for _ in range(10)]
    d["userLoads"] = [{"name": NUL * 10, "watts": 0, "percent": 0, "demand": 0}
                      for _ in range(3)]
    return d


F035 = Fraction(f32(0.35))
F08 = Fraction(f32(0.8))
F07 = Fraction(f32(0.7))
F065 = Fraction(f32(0.65))
F055 = Fraction(f32(0.55))
F04 = Fraction(f32(0.4))
F075 = Fraction(3, 4)
F025 = Fraction(1, 4)


def clean_name(s):
    """Leading blanks removed, padded again; a name then starting below code 33 is all blanks."""
    n = len(s)
    s = fit(s.lstrip(" "), n)
    if cp437_code(s[0]) < 33:
        s = " " * n
    return s


# Code page 437 shows a picture for each code below 32 and for 127 as well.  A text may be given
# either with those pictures or with the plain control characters; it holds the codes.
CP437_PICTURES = ("\0☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼", "⌂")
_PICTURE_CODES = {ch: i for i, ch in enumerate(CP437_PICTURES[0]) if i}
_PICTURE_CODES[CP437_PICTURES[1]] = 127


def cp437_code(ch):
    return ch.encode("cp437")[0]


def to_stored_text(s):
    """A text as the record holds it: each character one code of code page 437, codes below 32
    and 127 held as the control characters.  Raises UnicodeEncodeError for anything else."""
    out = []
    for ch in s:
        if ch in _PICTURE_CODES:
            out.append(chr(_PICTURE_CODES[ch]))
        else:
            ch.encode("cp437")
            out.append(ch)
    return "".join(out)


def _cooking(d):
    u = d["cookingUnitWatts"]
    for i in range(3):
        if u[i] > 50000:
            u[i] = 50000
    key = ""
    for i in range(3):
        key += "B" if u[i] < 3500 else ("C" if u[i] <= 8750 else "A")
    for i in range(3):
        if key[i] == "A" and u[i] > 12000:
            u[i] = 12000
        elif key[i] == "B" and u[i] < 1751:
            u[i] = 0
    U1, U2, U3 = (Fraction(x) for x in u)

    def f2(a, b):
        above = (a > 1750) + (b > 1750)
        return {0: 0, 1: F08, 2: F075}[above]

    def f3(a, b, c):
        above = (a > 1750) + (b > 1750) + (c > 1750)
        return {0: 0, 1: F08, 2: F075, 3: F07}[above]

    rules = {
        "AAA": lambda: Fraction(14000),
        "AAB": lambda: 11000 + F08 * U3,
        "AAC": lambda: 11000 + F08 * U3,
        "ABA": lambda: 11000 + F08 * U2,
        "ABB": lambda: 8000 + f2(U2, U3) * (U2 + U3),
        "ABC": lambda: 8000 + F08 * U2 + F08 * U3,
        "ACA": lambda: 11000 + F08 * U2,
        "ACB": lambda: 8000 + F08 * U2 + F08 * U3,
        "ACC": lambda: 8000 + F065 * (U2 + U3),
        "BAA": lambda: 11000 + F08 * U1,
        "BAB": lambda: 8000 + f2(U1, U3) * (U1 + U3),
        "BAC": lambda: 8000 + F08 * U1 + F08 * U3,
        "BBA": lambda: 8000 + f2(U1, U2) * (U1 + U2),
        "BBB": lambda: f3(U1, U2, U3) * (U1 + U2 + U3),
        "BBC": lambda: f2(U1, U2) * (U1 + U2) + F08 * U3,
        "BCA": lambda: 8000 + F08 * U1 + F08 * U2,
        "BCB": lambda: f2(U1, U3) * (U1 + U3) + F08 * U2,
        "BCC": lambda: F08 * U1 + F065 * (U2 + U3),
        "CAA": lambda: 11000 + F08 * U1,
        "CAB": lambda: 8000 + F08 * U1 + F08 * U3,
        "CAC": lambda: 8000 + F065 * (U1 + U3),
        "CBA": lambda: 8000 + F08 * U1 + F08 * U2,
        "CBB": lambda: F08 * U1 + f2(U2, U3) * (U2 + U3),
        "CBC": lambda: F065 * (U1 + U3) + F08 * U2,
        "CCA": lambda: 8000 + F065 * (U1 + U2),
        "CCB": lambda: F065 * (U1 + U2) + F08 * U3,
        "CCC": lambda: F055 * (U1 + U2 + U3),
    }
    d["cookingDemand"] = nearest(rules[key]())


def calculate_demand(d):
    # 1. lighting and small appliance load
    d["squareFootVa"] = wrap32(d["squareFeet"] * 3)
    d["smallApplianceVa"] = wrap32(d["smallApplianceCircuits"] * 1500)
    d["laundryVa"] = wrap32(d["laundryCircuits"] * 1500)
    s = wrap32(d["squareFootVa"] + d["smallApplianceVa"] + d["laundryVa"])
    if s < 3000:
        d["lightingFirst"], d["lightingNext"], d["lightingRemainder"] = s, 0, 0
    elif s <= 120000:
        d["lightingFirst"] = 3000
        d["lightingNext"] = nearest((s - 3000) * F035)
        d["lightingRemainder"] = 0
    else:
        d["lightingFirst"] = 3000
        d["lightingNext"] = 40950
        d["lightingRemainder"] = nearest((s - 120000) * F025)
    d["netLighting"] = wrap32(d["lightingFirst"] + d["lightingNext"] + d["lightingRemainder"])
    # 2. cooking units
    _cooking(d)
    # 3. dryer
    dw = d["dryerWatts"]
    d["dryerDemand"] = 5000 if 1 < dw <= 5000 else (dw if dw > 5000 else 0)
    if d["dryerDemand"] > 50000:
        d["dryerDemand"] = 50000
    # 4. heating and cooling
    h, c = d["heatingWatts"], d["coolingWatts"]
    d["largerHeatCool"] = h if h > c else c
    # 5. motors
    for m in d["motors"]:
        m["name"] = clean_name(m["name"])
        if m["volts"] > 240:
            m["volts"] = 240
        if m["amps"] > 50.0:
            m["amps"] = 50.0
        m["watts"] = nearest(Fraction(m["volts"]) * Fraction(m["amps"]))
    d["motorTotal"] = wrap32(sum(m["watts"] for m in d["motors"]))
    largest = max([m["watts"] for m in d["motors"]] + [c])
    d["largestMotorDemand"] = nearest(largest * F025)
    # 6. fixed appliances
    for a in d["appliances"]:
        a["name"] = clean_name(a["name"])
        if a["watts"] > 50000:
            a["watts"] = 50000
    d["applianceTotal"] = wrap32(sum(a["watts"] for a in d["appliances"]))
    items = sum(1 for m in d["motors"] if m["watts"] > 1) + \
        sum(1 for a in d["appliances"] if a["watts"] > 1)
    both = wrap32(d["motorTotal"] + d["applianceTotal"])
    d["fixedApplianceDemand"] = both if items < 4 else nearest(both * F075)
    # 7. user-defined loads
    for u in d["userLoads"]:
        u["name"] = clean_name(u["name"])
        if u["watts"] > 50000:
            u["watts"] = 50000
        if u["percent"] > 125:
            u["percent"] = 125
    for u in d["userLoads"]:
        u["demand"] = nearest(Fraction(wrap32(u["percent"] * u["watts"]), 100))
    d["userLoadTotal"] = wrap32(sum(u["demand"] for u in d["userLoads"]))
    # 8. general-method totals
    g = wrap32(d["fixedApplianceDemand"] + d["netLighting"] + d["cookingDemand"] +
               d["dryerDemand"] + d["largerHeatCool"] + d["userLoadTotal"] +
               d["largestMotorDemand"])
    d["generalDemandWatts"] = g
    d["generalAmps"] = nearest(Fraction(g, 240))
    d["demandKw"] = f32(g / 1000)
    # optional method
    other = wrap32(d["squareFootVa"] + d["smallApplianceVa"] + d["laundryVa"] +
                   sum(d["cookingUnitWatts"]) + d["dryerWatts"] + d["motorTotal"] +
                   d["applianceTotal"] + d["userLoadTotal"])
    d["otherLoad"] = other
    hh = d["largerHeatCool"]
    if hh > 0 and hh == h and d["electricHeat"] == 1:
        hh = nearest(hh * (F04 if d["fourOrMoreUnits"] == 1 else F065))
    d["optionalHeatCool"] = hh if hh > c else c
    if other > 10000:
        d["calculatedOtherLoad"] = nearest((other - 10000) * F04 + 10000)
    else:
        d["calculatedOtherLoad"] = other
    d["optionalTotal"] = wrap32(d["optionalHeatCool"] + d["calculatedOtherLoad"])
    d["optionalAmps"] = d["optionalTotal"] / 240


# ---------------------------------------------------------------------------------------------
# The cost worksheets.

def new_single():
    # defaults stored at the first opening; the row memory stays as at program start
    return {
        "centsPerKwh": 80000, "billingDays": 31, "totalKwh": 0.0, "totalCost": 0,
        "rows": [{"unitName": NUL * 20, "volts": 120, "amps": 0.0, "watts": 0,
                  "hoursOnPerDay": 0.0, "daysOnPerMonth": 31, "hoursOnPerMonth": 0.0,
                  "kwh": 0.0, "cost": 0,
                  "lastVolts": 0, "lastAmps": 0.0, "lastWatts": 0, "lastHoursOnPerMonth": 0.0,
                  "lastHoursOnPerDay": 0.0, "lastDaysOnPerMonth": 0} for _ in range(8)],
    }


def new_dual():
    return {
        "rateACents": 80000, "rateBCents": 50000, "billingDays": 31,
        "totalCostA": 0, "totalCostB": 0, "totalCost": 0,
        "totalKwhA": 0.0, "totalKwhB": 0.0, "totalKwh": 0.0,
        "rows": [{"unitName": NUL * 20, "volts": 120, "amps": 0.0, "watts": 0,
                  "rateAHours": 0.0, "rateBHours": 0.0, "rateADays": 31, "rateBDays": 31,
                  "monthCost": 0,
                  # storing the dual-rate defaults also sets the row memory
                  "lastAmps": 0.0, "lastVolts": 120, "lastWatts": 0} for _ in range(8)],
    }


AMPS_THRESHOLD = f32(0.1)


def _amps_from_watts(r):
    # with no voltage the current cannot be derived; it is left as it is
    if r["volts"] != 0:
        r["amps"] = r["watts"] / r["volts"]


def calculate_single(w):
    if w["centsPerKwh"] > 500000:
        w["centsPerKwh"] = 500000
    if w["billingDays"] > 60:
        w["billingDays"] = 60
    if w["billingDays"] < 1:
        w["billingDays"] = 1
    cents = cur_to_double(w["centsPerKwh"])
    for r in w["rows"]:
        if r["volts"] > 240:
            r["volts"] = 240
        if r["amps"] > 200.0:
            r["amps"] = 200.0
        if r["watts"] > 48000:
            r["watts"] = 48000
        if r["hoursOnPerDay"] > 24.0:
            r["hoursOnPerDay"] = 24.0
        if w["billingDays"] < r["daysOnPerMonth"]:
            r["daysOnPerMonth"] = w["billingDays"]
        if (r["volts"] != r["lastVolts"] and r["amps"] > AMPS_THRESHOLD) or \
                r["amps"] != r["lastAmps"]:
            r["watts"] = nearest(r["volts"] * r["amps"])
            r["lastAmps"], r["lastVolts"], r["lastWatts"] = r["amps"], r["volts"], r["watts"]
        elif r["watts"] != r["lastWatts"]:
            _amps_from_watts(r)
            r["lastAmps"], r["lastVolts"], r["lastWatts"] = r["amps"], r["volts"], r["watts"]
        hm = r["hoursOnPerMonth"]
        if hm > 24.0 and r["daysOnPerMonth"] >= 1 and hm / r["daysOnPerMonth"] > 24.0:
            r["hoursOnPerMonth"] = r["daysOnPerMonth"] * r["hoursOnPerDay"]
        if r["hoursOnPerMonth"] != r["lastHoursOnPerMonth"]:
            if r["daysOnPerMonth"] < 1:
                r["daysOnPerMonth"] = w["billingDays"]
            r["hoursOnPerDay"] = r["hoursOnPerMonth"] / r["daysOnPerMonth"]
            _remember_hours(r)
        if r["hoursOnPerDay"] != r["lastHoursOnPerDay"] or \
                r["daysOnPerMonth"] != r["lastDaysOnPerMonth"]:
            r["hoursOnPerMonth"] = r["daysOnPerMonth"] * r["hoursOnPerDay"]
            _remember_hours(r)
        r["hoursOnPerMonth"] = r["daysOnPerMonth"] * r["hoursOnPerDay"]
        r["kwh"] = r["watts"] * r["hoursOnPerMonth"] / 1000
        r["cost"] = to_currency(cents * r["kwh"] / 100)
    total = 0.0
    for r in w["rows"]:
        total += r["kwh"]
    w["totalKwh"] = total
    w["totalCost"] = sum(r["cost"] for r in w["rows"])


def _remember_hours(r):
    r["lastHoursOnPerMonth"] = r["hoursOnPerMonth"]
    r["lastHoursOnPerDay"] = r["hoursOnPerDay"]
    r["lastDaysOnPerMonth"] = r["daysOnPerMonth"]


def dual_row_values(w, r):
    """(cost A, cost B, kWh A, kWh B) of a row, unrounded."""
    a = cur_to_double(w["rateACents"])
    b = cur_to_double(w["rateBCents"])
    wt = float(r["watts"])
    cost_a = wt * a * r["rateADays"] * r["rateAHours"] / 100000
    cost_b = wt * b * r["rateBDays"] * r["rateBHours"] / 100000
    kwh_a = wt * r["rateADays"] * r["rateAHours"] / 1000
    kwh_b = wt * r["rateBDays"] * r["rateBHours"] / 1000
    return cost_a, cost_b, kwh_a, kwh_b


def calculate_dual(w):
    for k in ("rateACents", "rateBCents"):
        if w[k] > 500000:
            w[k] = 500000
    if w["billingDays"] > 60:
        w["billingDays"] = 60
    sums = [0.0, 0.0, 0.0, 0.0]
    for r in w["rows"]:
        if r["volts"] > 240:
            r["volts"] = 240
        if r["amps"] > 200.0:
            r["amps"] = 200.0
        if r["watts"] > 48000:
            r["watts"] = 48000
        for k in ("rateAHours", "rateBHours"):
            if r[k] > 24.0:
                r[k] = 24.0
        for k in ("rateADays", "rateBDays"):
            if w["billingDays"] < r[k]:
                r[k] = w["billingDays"]
        if (r["volts"] != r["lastVolts"] and r["amps"] > AMPS_THRESHOLD) or \
                r["amps"] != r["lastAmps"]:
            r["watts"] = nearest(r["volts"] * r["amps"])
            r["lastAmps"], r["lastVolts"], r["lastWatts"] = r["amps"], r["volts"], r["watts"]
        elif r["watts"] != r["lastWatts"]:
            _amps_from_watts(r)
            r["lastAmps"], r["lastVolts"], r["lastWatts"] = r["amps"], r["volts"], r["watts"]
        vals = dual_row_values(w, r)
        r["monthCost"] = to_currency(vals[0] + vals[1])
        for i in range(4):
            sums[i] += vals[i]
    w["totalCostA"] = to_currency(sums[0])
    w["totalCostB"] = to_currency(sums[1])
    w["totalCost"] = w["totalCostA"] + w["totalCostB"]
    w["totalKwhA"] = sums[2]
    w["totalKwhB"] = sums[3]
    w["totalKwh"] = w["totalKwhA"] + w["totalKwhB"]


# ---------------------------------------------------------------------------------------------
# The circuit directory.

def new_circuits():
    # defaults stored at the first visit; the descriptions keep their code-0 bytes
    return {"panelName": fit("Main Panel", 15), "amps": "200", "volts": "120/240",
            "phase": "1", "wire": "3", "circuitCount": 40,
            "descriptions": [NUL * 15 for _ in range(40)]}


# ---------------------------------------------------------------------------------------------
# Reports.  Each writer returns the report as a list of lines (no line ends).

def fmt(t, *values):
    return format_with_template(t, list(values))


def at_column(s, col):
    """s padded with blanks so that the next character goes to column col."""
    return s.ljust(col - 1)


def heating_label(d):
    h, c = d["heatingWatts"], d["coolingWatts"]
    if h > c:
        return "Heating"
    if c > h:
        return "Cooling"
    return "Equal" if h > 1 else "No Load"


def _first_code(s):
    return cp437_code(s[0])


def _project_lines(a):
    out = []
    if _first_code(a["project"]) > 33:
        out.append(fmt(" Project:          \\                               \\", text(a["project"])))
    if _first_code(a["comments"]) > 32:
        out.append(fmt(" Comments:         \\                               \\",
                       text(a["comments"])))
    if _first_code(a["reportedBy"]) > 32:
        out.append(fmt(" Reported by:      \\                               \\",
                       text(a["reportedBy"])))
    return out


def _prepared_block(a, T):
    lines = [at_column(" Prepared for:", 45) + " Prepared by:"]
    for i in (1, 2, 3):
        lines.append(at_column(fmt(T, text(a["preparedFor%d" % i])), 45) +
                     fmt(T, text(a["preparedBy%d" % i])))
    return lines


def demand_report(d, a, date, printer):
    L = []
    add = L.append

    def counter():
        return len(L) % 66

    def fill_page():
        while len(L) % 66:
            add("")

    T_ADDR = " \\                              \\"
    # general method
    add("")
    add(" GENERAL METHOD OF CALCULATION REPORT FOR A SINGLE DWELLING UNIT")
    add(" " + "~" * 63)
    if printer:
        add("  ")
    add(" " + date)
    L.extend(_prepared_block(a, T_ADDR))
    add("")
    add("")
    add(fmt(" Square Footage of the Home is ###### times 3va =        ######",
            i32(d["squareFeet"]), i32(d["squareFootVa"])))
    add(fmt(" Number of Small Appliance Circuits is ## times 1500va = ######",
            i32(d["smallApplianceCircuits"]), i32(d["smallApplianceVa"])))
    add(fmt(" Number of Laundry Circuits is ## times 1500va =         ######",
            i32(d["laundryCircuits"]), i32(d["laundryVa"])))
    add("")
    add("")
    add(fmt(" FIRST 3000 of the Small Appliance Total at 100% is =    ######",
            i32(d["lightingFirst"])))
    add(fmt(" Wattage from 3001 Watts to 120,000 Watts at 35% is =    ######",
            i32(d["lightingNext"])))
    add(fmt(" Remainder Over 120,000 Watts at 25% is =                ######",
            i32(d["lightingRemainder"])))
    add("")
    add(fmt(" Net Lighting and Small Appliance Total =                               ######",
            i32(d["netLighting"])))
    add("")
    add("")
    add(fmt(" Larger of the Heating or Cooling Load is the \\      \\Load at =         ######",
            text(heating_label(d)), i32(d["largerHeatCool"])))
    if d["dryerWatts"] > 1:
        add(fmt(" Electric Dryer Load is ##### for a Demand Load of =                    ######",
                i32(d["dryerWatts"]), i32(d["dryerDemand"])))
    if d["cookingDemand"] > 1:
        u = d["cookingUnitWatts"]
        if printer:
            t = " Cooking Units 1.)#####    2.)#####    3.)#####  = to a demand load of: ######"
        else:
            t = " Cooking Units 1.)###### 2.)###### 3.)###### = to a demand load of:     ######"
        add(fmt(t, i32(u[0]), i32(u[1]), i32(u[2]), i32(d["cookingDemand"])))
    # motor schedule
    if not printer:
        add("")
        add("")
    if d["motorTotal"] > 1:
        if printer:
            add("")
            add("")
        add(" Fixed Appliance Motor Schedule of Loads is as Follows")
        add(" " + "~" * 53)
        add("")
        add(" MOTOR        VOLTS         AMPS         WATTS")
        add(" ~~~~~        ~~~~~         ~~~~         ~~~~~")
        if printer:
            t = " \\           \\ ###          ##.#         #####"
        else:
            t = " \\           \\ ###         ####          #####"
        for m in d["motors"]:
            if m["watts"] > 1:
                add(fmt(t, text(m["name"]), i16(m["volts"]), sgl(m["amps"]), i32(m["watts"])))
    # appliance schedule
    if not printer:
        add("")
        add("")
    if d["applianceTotal"] > 1:
        if printer:
            add("")
            add("")
            add(" Fixed Appliance Wattage Schedule of Loads is as Follows")
        else:
            add(" Fixed Appliance Wattage Schedule of Loads is as follows")
        add(" " + "~" * 55)
        add("")
        add(" Appliance        Watts           Appliance        Watts")
        add(" ~~~~~~~~~        ~~~~~           ~~~~~~~~~        ~~~~~")
        t = " \\           \\  ######"
        half = None  # the left half of a line not yet ended
        for n, ap in enumerate(d["appliances"], 1):
            if ap["watts"] <= 1:
                continue
            entry = fmt(t, text(ap["name"]), i32(ap["watts"]))
            if half is None:
                if n == 10:
                    add(entry)
                    if not printer:
                        add("")
                    half = False  # the flag is right, but no line is open
                else:
                    half = at_column(entry, 34)
            elif half is False:
                add(entry)
                half = None
            else:
                add(half + entry)
                half = None
        for _ in range(2 if printer else 1):
            if half:
                add(half)
            else:
                add("")
            half = None
    # motor and appliance total
    if not printer or d["fixedApplianceDemand"] > 1:
        add("")
        add(fmt(" Motor and Wattage Fixed Appliance Demand Load Total =                  ######",
                i32(d["fixedApplianceDemand"])))
    if printer and counter() >= 52:
        fill_page()
    # largest motor
    t = " Demand Load for 25% of the Largest Motor =                             ######"
    if printer:
        if d["largestMotorDemand"] > 1:
            add("")
            add(fmt(t, i32(d["largestMotorDemand"])))
        if counter() > 50:
            fill_page()
    else:
        add("")
        if d["largestMotorDemand"] > 1:
            add(fmt(t, i32(d["largestMotorDemand"])))
    # user-defined loads
    if not printer:
        add("")
    if d["userLoadTotal"] > 1:
        if printer:
            add("")
            add("")
            add("")
        add(" User Defined Loads")
        add(" " + "~" * 18)
        add("")
        add(" Name           Watts           Percent")
        add(" ~~~~           ~~~~~           ~~~~~~~")
        for u in d["userLoads"]:
            if u["demand"] > 1:
                add(fmt(" \\           \\  #####             ###                                   ######",
                        text(u["name"]), i32(u["watts"]), i16(u["percent"]), i32(u["demand"])))
        add("")
        add("")
        add("")
    if printer:
        if 52 <= counter() <= 64:
            fill_page()
        add("")
        add("")
        add("")
    add(" Voltage of This System:               120/240")
    add("")
    add(fmt(" Computed Demand Load in Watts:         ######", i32(d["generalDemandWatts"])))
    add("")
    add(fmt(" Computed Demand Load in KW:              ####", sgl(d["demandKw"])))
    add("")
    add(fmt(" General Method of Calculation Amps:      ####", i32(d["generalAmps"])))
    if printer:
        add("")
        L.extend(_project_lines(a))
        fill_page()
    else:
        for _ in range(5):
            add("")
    # optional method
    if printer:
        add("")
    add(" OPTIONAL METHOD OF CALCULATION REPORT FOR A SINGLE DWELLING UNIT")
    add(" " + "~" * 64)
    if printer:
        add("  ")
    add(" " + date)
    if not printer:
        add("")
    L.extend(_prepared_block(a, T_ADDR))
    add("")
    add("")
    if printer:
        heads = (" 3 Volt Ampers Per Square Foot:         #######",
                 " 1500 Va Per Small Appliance Circuit:   #######",
                 " 1500 Va Per Laundry Circuit:           #######")
    else:
        heads = (" 3 va Per Square Foot:                  #######",
                 " 1500 va Per Small Appliance Circuit:   #######",
                 " 1500 va Per Laundry Circuit:           #######")
    for t, k in zip(heads, ("squareFootVa", "smallApplianceVa", "laundryVa")):
        add(fmt(t, i32(d[k])))
    for t, w in zip((" Cooking Unit One:                      #######",
                     " Cooking Unit Two:                      #######",
                     " Cooking Unit Three:                    #######"), d["cookingUnitWatts"]):
        if w > 1:
            add(fmt(t, i32(w)))
    add(fmt(" Dryer:                                 #######", i32(d["dryerWatts"])))
    add(fmt(" Fixed Appliance Motor Load:            #######", i32(d["motorTotal"])))
    add(fmt(" Fixed Appliance Wattage Load:          #######", i32(d["applianceTotal"])))
    if d["userLoadTotal"] > 1:
        if printer:
            t = " User defined load:                     #######"
        else:
            t = " User Defined Load:                     #######"
        add(fmt(t, i32(d["userLoadTotal"])))
    add(" " * 41 + "======")
    add(fmt(" Total Other Load:                      #######", i32(d["otherLoad"])))
    for _ in range(4):
        add("")
    if d["otherLoad"] < 10000:
        add(fmt(" First 10,000 at 100%:                  #######", i32(d["otherLoad"])))
    else:
        add(" First 10,000 at 100%:                    10000")
        add(fmt(" Remainder at 40%:                      #######",
                i32(wrap32(d["calculatedOtherLoad"] - 10000))))
    add(" " * 40 + "=======")
    add(fmt(" Calculated Total of Other Load:        #######", i32(d["calculatedOtherLoad"])))
    add("")
    add("")
    add(fmt(" Larger of Heat or A/C:                 ######,", i32(d["optionalHeatCool"])))
    add(" " * 40 + "=======")
    add(fmt(" Total Load:                            ######,", i32(d["optionalTotal"])))
    for _ in range(8):
        add("")
    if printer:
        t = " Optional Method of Calculation Amps is:  ####"
    else:
        t = " Optional Method of Calculation Amps:     ####"
    add(fmt(t, dbl(d["optionalAmps"])))
    add("")
    add("")
    L.extend(_project_lines(a))
    if printer:
        fill_page()
    return L


COST_ADDR_LEFT = "  \\                              \\"
COST_ADDR_RIGHT = " \\                              \\"


def _cost_heading(a):
    lines = [at_column("  Prepared for:", 45) + " Prepared by:"]
    for i in (1, 2, 3):
        lines.append(at_column(fmt(COST_ADDR_LEFT, text(a["preparedFor%d" % i])), 45) +
                     fmt(COST_ADDR_RIGHT, text(a["preparedBy%d" % i])))
    return lines


def normalise_unit_name(r):
    s = fit(r["unitName"].lstrip(" "), 20)
    if cp437_code(s[0]) < 33:
        s = fit("   ", 20)
    r["unitName"] = s


def single_report(w, a, date, printer):
    """The single-rate report, or None when the printer would get nothing."""
    if printer and w["totalCost"] < 100:
        return None
    if printer:
        for r in w["rows"]:
            normalise_unit_name(r)
    L = []
    add = L.append
    if not printer:
        add("")
        add(" " * 20 + "COST ANALYSIS REPORT FOR ELECTRIC ENERGY")
    else:
        add(" " * 20 + "COST ANALYSIS REPORT FOR ELECTRIC ENERGY" + " " * 18)
    add(" " * 20 + "~" * 40)
    add(("  " if printer else " ") + date)
    L.extend(_cost_heading(a))
    add("")
    add("")
    add(fmt("  Cost in Cents Per Kilowatt Hour: ##.#  ", cur(w["centsPerKwh"])))
    add(fmt("  Billing or Evaluation Period: ## Days.", i16(w["billingDays"])))
    add("")
    add("  " + "_" * 76)
    add("")
    add("  NAME             VOLTS  AMPS  WATTS   HOPD   DOPM   HOPM     KWH        COST")
    add("  ~~~~             ~~~~~  ~~~~  ~~~~~   ~~~~   ~~~~   ~~~~     ~~~        ~~~~")
    for r in w["rows"]:
        if r["cost"] > 100:
            normalise_unit_name(r)
            add(fmt("  \\               \\ ###  ###.#  #####   ##.#    ##    #### #####.# $$#####,.##",
                    text(r["unitName"]), i16(r["volts"]), dbl(r["amps"]), i32(r["watts"]),
                    dbl(r["hoursOnPerDay"]), i16(r["daysOnPerMonth"]),
                    dbl(r["hoursOnPerMonth"]), dbl(r["kwh"]), cur(r["cost"])))
            add("")
            add("")
    add("")
    add("")
    add(fmt("  Total Kilowatt Hours: ######              Total Cost of Energy: $$######,.##",
            dbl(w["totalKwh"]), cur(w["totalCost"])))
    add("")
    add(fmt("  Project:  \\                                        \\", text(a["project"])))
    add(fmt("  Comments: \\                                        \\", text(a["comments"])))
    for _ in range(7 if printer else 8):
        add("")
    add("  " + "_" * 65)
    if printer:
        add("  NAME  = Description of Unit          VOLTS = Voltage of Unit.")
    else:
        add("  NAME  = Description of Unit.         VOLTS = Voltage of Unit.")
    add("  AMPS  = Amperage of Unit.            WATTS = Wattage of Unit.")
    add("  HOPD  = Average Hours On Per Day.    DOPM  = Days On Per Month.")
    add("  HOPM  = Hours On Per Month.          KWH   = Kilowatt Hour Usage.")
    add("  COST  = Cost Per Month.")
    if printer:
        while len(L) < 66:
            add("")
    else:
        add("")
    return L


def dual_report(w, a, date, printer):
    """The dual-rate report, or None when the printer would get nothing."""
    if printer and w["totalCost"] < 100:
        return None
    if printer:
        for r in w["rows"]:
            normalise_unit_name(r)
    L = []
    add = L.append
    add(" " * 15 + "COST ANALYSIS REPORT FOR DUAL RATE ELECTRIC ENERGY")
    add(" " * 15 + "~" * 50)
    add("  " + date)
    L.extend(_cost_heading(a))
    add("")
    add("")
    add(fmt("  Cost in Cents for Rate A Per Kilowatt Hour: ##.# ", cur(w["rateACents"])))
    add(fmt("  Cost in Cents for Rate B Per Kilowatt Hour: ##.# ", cur(w["rateBCents"])))
    add(fmt("  Billing or Evaluation Period ##  Days.", i16(w["billingDays"])))
    add("")
    add("  " + "_" * 76)
    add("")
    add(" " * 34 + "COST SUMMARY")
    add(" " * 34 + "~" * 12)
    add("  NAME             VOLTS  AMPS   WATTS   RATE A COST   RATE B COST   PER MONTH")
    t = "  ~~~~             ~~~~~  ~~~~   ~~~~~   ~~~~~~~~~~~   ~~~~~~~~~~~   ~~~~~~~~~"
    add(t if printer else t + " " * 9)
    add("")
    shown = [r for r in w["rows"] if r["monthCost"] > 100]
    if printer:
        t = "  \\               \\ ###  ###.#  #####,  $$####,.##    $$####,.##  $$######,.##"
    else:
        t = "  \\               \\ ###  ###.#  #####, $$####,.##    $$####,.##  $$######,.##"
    for r in shown:
        normalise_unit_name(r)
        ca, cb, _, _ = dual_row_values(w, r)
        add(fmt(t, text(r["unitName"]), i16(r["volts"]), dbl(r["amps"]), i32(r["watts"]),
                cur(to_currency(ca)), cur(to_currency(cb)), cur(r["monthCost"])))
        add("")
    add("  " + "_" * 76)
    add("")
    if printer:
        add(" " * 29 + "KILOWATT HOUR SUMMARY")
        add(" " * 29 + "~" * 21)
    else:
        add(" " * 29 + "KILOWATT HOUR  SUMMARY")
        add(" " * 29 + "~" * 22)
        add("")
    add("  NAME             A-HRS  A-DAYS  A-KWH       B-HRS  B-DAYS  B-KWH   MONTH KWH")
    add("  ~~~~             ~~~~~  ~~~~~~  ~~~~~       ~~~~~  ~~~~~~  ~~~~~   ~~~~~~~~~")
    add("")
    if printer:
        t = "  \\               \\ ##.#    ##  #####.#        ##.#    ##  #####.#   ######,.#"
    else:
        t = "  \\               \\ ##.#    ##  #####.#        ##.#    ##  #####.#   ######.#"
    for r in shown:
        _, _, ka, kb = dual_row_values(w, r)
        add(fmt(t, text(r["unitName"]), dbl(r["rateAHours"]), i16(r["rateADays"]), dbl(ka),
                dbl(r["rateBHours"]), i16(r["rateBDays"]), dbl(kb), dbl(ka + kb)))
        add("")
    if printer:
        add(fmt("  Total KWH Rate A:#########,.#                Total Cost Rate A: $$######,.##",
                dbl(w["totalKwhA"]), cur(w["totalCostA"])))
        add(fmt("  Total KWH Rate B:#########,.#                Total Cost Rate B: $$######,.##",
                dbl(w["totalKwhB"]), cur(w["totalCostB"])))
        add("                       ========                                       ========")
        add(fmt("  Total KWH  A + B:#########,.#                Total Cost  A + B: $$######,.##",
                dbl(w["totalKwh"]), cur(w["totalCost"])))
        while len(L) < 66:
            add("")
    else:
        add(fmt("  Total KWH Rate A:#########,.#             Total Cost Rate A: $$########,.##",
                dbl(w["totalKwhA"]), cur(w["totalCostA"])))
        add(fmt("  Total KWH Rate B:#########,.#             Total Cost Rate B: $$########,.##",
                dbl(w["totalKwhB"]), cur(w["totalCostB"])))
        add(fmt("  Total KWH  A - B:#########,.#             Total Cost  A - B: $$########,.##",
                dbl(w["totalKwh"]), cur(w["totalCost"])))
    return L


CIRCUIT_GROUPS = ((2, 0), (4, 2), (6, 4), (8, 6), (10, 8), (16, 10), (18, 16), (20, 18),
                  (24, 20), (30, 24), (36, 30), (40, 36))


def circuit_report(c, a, date):
    L = []
    add = L.append
    add("           CIRCUIT DIRECTORY SCHEDULE")
    add("           ~~~~~~~~~~~~~~~~~~~~~~~~~~")
    add("  " + date)
    add(at_column("  Prepared for:", 24) + " Prepared by:")
    for i in (1, 2, 3):
        add(at_column(fmt("  \\                  \\", text(a["preparedFor%d" % i])), 24) +
            fmt(" \\                  \\", text(a["preparedBy%d" % i])))
    add("")
    add(fmt("  \\                                 \\", text(a["comments"])))
    add("")
    descs = c["descriptions"]
    for i in range(40):
        s = fit(descs[i].lstrip(" "), 15)
        if cp437_code(s[0]) < 33:
            s = " " * 15
        descs[i] = s
    add(fmt("  \\             \\           ## Circuit        ", text(c["panelName"]),
            i16(c["circuitCount"])))
    add("")
    add(fmt("  \\ \\ Amps  \\     \\ Volts   \\\\Phase  \\\\wire", text(c["amps"]),
            text(c["volts"]), text(c["phase"]), text(c["wire"])))
    add("  -----------------------------------------------")
    add("")
    add("  #   Circuit Desc      #   Circuit Desc    ")
    add("")
    last = 0
    for upto, above in CIRCUIT_GROUPS:
        if upto == 2 or c["circuitCount"] > above:
            last = upto
        else:
            break
    field = "\\" + " " * 13 + "\\"
    for n in range(1, last, 2):
        t = "  " + ("%d." % n).ljust(4) + field + "   " + ("%d." % (n + 1)).ljust(4) + field + " "
        add(fmt(t, text(descs[n - 1]), text(descs[n])))
    while len(L) < 66:
        add("")
    return L


# ---------------------------------------------------------------------------------------------
# The blank field forms, as printed.

def form_demand():
    L = ["",
         "                      SINGLE DWELLING DEMAND FORM",
         "                      ~~~~~~~~~~~~~~~~~~~~~~~~~~~",
         "1.  Total Square Footage of Dwelling",
         ""]
    for x in "ABCD":
        L.append("   %s. Dimensions of Area: __________ = ____ X ____ = _______ sq. ft." % x)
    L += ["",
          "2.  Number of Small Appliance Circuits: _______",
          "",
          "3.  Number of Laundry Circuits:         _______",
          "",
          "4.  Heating Load: ________  Electric Heat ___  Four or More ___",
          "",
          "5.  Cooling Load: ________",
          "",
          "6.  Dryer Load:   ________",
          "",
          "7.  Cooking Load for Unit 1:______   Unit 2:______   Unit 3:______",
          "",
          "8.  Motor Load: Name: _______________  Volts:______  Amps:_______"]
    L += ["    Motor Load: Name: _______________  Volts:______  Amps:_______"] * 9
    L += ["", "9.  Appliance   Name: _______________  Watts:______"]
    L += ["    Appliance   Name: _______________  Watts:______"] * 9
    L += ["",
          "10. User Defined Name:_______________  Watts:______  Percent:___",
          "    User Defined Name:_______________  Watts:______  Percent:___",
          "    User Defined Name:_______________  Watts:______  Percent:___",
          "", "", "",
          "11: Prepared for:                      Prepared by:",
          "",
          "    _________________________          ________________________",
          "",
          "    _________________________          ________________________",
          "",
          "    _________________________          ________________________",
          "", "",
          "Comments:_____________________________________________________________",
          "",
          "______________________________________________________________________",
          "", "", "", ""]
    return L


_SIGNATURES = ["______________________________  _______________________________"]


def form_single():
    L = ["           FIELD FORM FOR COST TO OPERATE BASED ON A SINGLE RATE",
         "           ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
         "",
         " 1.  Enter the Total Cost Per Kilowatt Hour in Cents:_______",
         " 2.  Enter the Days for This Billing Cycle or Month: _______",
         "", ""]
    for k in range(1, 9):
        L += [" %d  Name:_____________________  Volts:______  Amps:______  Watts:________" % k,
              "    Hours on Per Day:  _______    OR     Hours on Per Month: ______",
              "    Days  on Per Month _______",
              ""]
    L += ["",
          "Prepared for:                   Prepared by:",
          "",
          _SIGNATURES[0], "", "",
          _SIGNATURES[0], "", "",
          _SIGNATURES[0], "", "", "",
          "Additional Comments: ___________________________________________________",
          "", "",
          "_" * 72,
          "", "",
          "_" * 72]
    L += [""] * 7
    return L


def form_dual():
    L = ["            FIELD FORM FOR COST TO OPERATE BASED ON A DUAL RATE",
         "            ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
         "",
         " 1.  Enter the Total Cost Per Kilowatt Hour in Cents for RATE A: ________",
         " 2.  Enter the Total Cost Per Kilowatt Hour in Cents for RATE B: ________",
         " 3.  Enter the Days for This Billing Cycle or Month: _______",
         "     " + "~" * 68,
         ""]
    for k in range(1, 9):
        L += [" %d  Name:_____________________  Volts:______  Amps:______  Watts:________" % k,
              "    Rate A Hours On Per Day:  _______   Rate A Days On Per Month:________  ",
              "    Rate B Hours On Per Day:  _______   Rate B Days On Per Month:________  ",
              ""]
    L += ["",
          "Prepared for:                   Prepared by:",
          "",
          _SIGNATURES[0], "", "",
          _SIGNATURES[0], "", "",
          _SIGNATURES[0], "", "", "", "",
          "Additional Comments: ___________________________________________________",
          "", "",
          "_" * 72]
    L += [""] * 6
    L.append("\n")
    return L


def form_panel():
    L = ["                     CIRCUIT DIRECTORY SCHEDULE",
         "                     ~~~~~~~~~~~~~~~~~~~~~~~~~~",
         "",
         "Prepared for:                   Prepared by:",
         "",
         "______________________________  ________________________________",
         "", "",
         "______________________________  ________________________________",
         "", "",
         "______________________________  ________________________________",
         "",
         "  Comments:",
         "",
         "  Panel:",
         "",
         "  Amps:      Volts:        Phase:      Wire:     Circuits:",
         "  " + "~" * 62,
         "",
         "  #    Circuit Description       #      Circuit  Description",
         ""]
    for n in range(1, 40, 2):
        left = "  %d." % n
        L.append(left.ljust(33 if n < 9 else 32) + "%d." % (n + 1))
        L.append("-" * 64)
    L += [""] * 4
    return L


def form_proposal():
    L = ["",
         "           FORM FOR PROPOSALS ON NFPA TECHNICAL COMMITTEE DOCUMENTS",
         "",
         "Mail to: ",
         "Secretary, Standards Council",
         "National Fire Protection Association, Batterymarch Park, Quincy, MA 02269",
         " ",
         "Date___________ Name_________________________ Tel. No_______________________",
         "",
         "Address_____________________________________________________________________",
         "",
         "Representing________________________________________________________________",
         "",
         "1. a) Document Title:______________________ NFPA No. & Year_________________",
         "",
         "   b) Section Paragraph:____________________________________________________",
         "",
         "2. Proposal Recommends: (check one)",
         "                                     ___ new text.",
         "                                        ",
         "                                     ___ revised text.",
         "                                        ",
         "                                     ___ deleted text.",
         "",
         "3. Proposal:"]
    L += [""] * 9
    L += ["4. Statement of Problem and Substantiation for Proposal:"]
    L += [""] * 9
    L += ["5.",
          "   ___ This Proposal is original material.",
          "",
          "   ___ This Proposal is not original material; its source is as follows:",
          "",
          "_" * 76,
          "",
          "_" * 76,
          "", "",
          "I agree to give NFPA all and full rights, including rights of copyright, in",
          "this proposal and I understand that I acquire no rights in any publication of",
          "NFPA in which this proposal in this or any other similar or analogous form is",
          "used.",
          "",
          "                                 _________________________________________",
          "                                                Signature"]
    L += [""] * 5
    return L


FORMS = {"form-demand": form_demand, "form-single": form_single, "form-dual": form_dual,
         "form-panel": form_panel, "form-proposal": form_proposal}


# ---------------------------------------------------------------------------------------------
# Reading the document.

class BadInput(Exception):
    pass


def _check_keys(obj, allowed, where):
    if not isinstance(obj, dict):
        raise BadInput("%s: not an object" % where)
    for k in obj:
        if k not in allowed:
            raise BadInput("%s.%s: unknown key" % (where, k))


def _text(v, n, where):
    if not isinstance(v, str):
        raise BadInput("%s: not a text" % where)
    try:
        v = to_stored_text(v)
    except UnicodeEncodeError:
        raise BadInput("%s: a character outside code page 437" % where)
    return fit(v, n)


def _is_number(v):
    return isinstance(v, (int, float)) and not isinstance(v, bool)


def _int(v, bits, where):
    if not _is_number(v):
        raise BadInput("%s: not a number" % where)
    # a fraction typed into a whole-number field is rounded, halves to even
    v = round(v)
    if not -2 ** (bits - 1) <= v < 2 ** (bits - 1):
        raise BadInput("%s: out of range" % where)
    return v


def _float(v, where):
    if not _is_number(v):
        raise BadInput("%s: not a number" % where)
    return float(v)


def _currency(v, where):
    return to_currency(_float(v, where))


def _list(v, n, where):
    if not isinstance(v, list) or len(v) > n:
        raise BadInput("%s: not a list of at most %d" % (where, n))
    return v


def load_document(doc):
    """The worksheets after the document's values were stored into them."""
    addr, dem, sgl_, dul, cir = new_address(), new_demand(), new_single(), new_dual(), \
        new_circuits()
    _check_keys(doc, ("address", "demand", "singleRate", "dualRate", "circuits"), "document")
    if "address" in doc:
        a = doc["address"]
        _check_keys(a, ADDRESS_KEYS, "address")
        for k, v in a.items():
            addr[k] = _text(v, 35, "address." + k)
    if "demand" in doc:
        d = doc["demand"]
        _check_keys(d, DEMAND_SCALARS + ("cookingUnitWatts", "motors", "appliances",
                                          "userLoads"), "demand")
        for k in DEMAND_SCALARS:
            if k in d:
                bits = 16 if k in ("electricHeat", "fourOrMoreUnits") else 32
                dem[k] = _int(d[k], bits, "demand." + k)
        for i, v in enumerate(_list(d.get("cookingUnitWatts", []), 3, "demand.cookingUnitWatts")):
            dem["cookingUnitWatts"][i] = _int(v, 32, "demand.cookingUnitWatts")
        for i, m in enumerate(_list(d.get("motors", []), 10, "demand.motors")):
            w = "demand.motors[%d]" % i
            _check_keys(m, ("name", "volts", "amps"), w)
            r = dem["motors"][i]
            if "name" in m:
                r["name"] = _text(m["name"], 8, w + ".name")
            if "volts" in m:
                r["volts"] = _int(m["volts"], 16, w + ".volts")
            if "amps" in m:
                r["amps"] = f32(_float(m["amps"], w + ".amps"))
        for i, m in enumerate(_list(d.get("appliances", []), 10, "demand.appliances")):
            w = "demand.appliances[%d]" % i
            _check_keys(m, ("name", "watts"), w)
            r = dem["appliances"][i]
            if "name" in m:
                r["name"] = _text(m["name"], 10, w + ".name")
            if "watts" in m:
                r["watts"] = _int(m["watts"], 32, w + ".watts")
        for i, m in enumerate(_list(d.get("userLoads", []), 3, "demand.userLoads")):
            w = "demand.userLoads[%d]" % i
            _check_keys(m, ("name", "watts", "percent"), w)
            r = dem["userLoads"][i]
            if "name" in m:
                r["name"] = _text(m["name"], 10, w + ".name")
            if "watts" in m:
                r["watts"] = _int(m["watts"], 32, w + ".watts")
            if "percent" in m:
                r["percent"] = _int(m["percent"], 16, w + ".percent")
    if "singleRate" in doc:
        s = doc["singleRate"]
        _check_keys(s, ("centsPerKwh", "billingDays", "rows"), "singleRate")
        if "centsPerKwh" in s:
            sgl_["centsPerKwh"] = _currency(s["centsPerKwh"], "singleRate.centsPerKwh")
        if "billingDays" in s:
            sgl_["billingDays"] = _int(s["billingDays"], 16, "singleRate.billingDays")
        for i, m in enumerate(_list(s.get("rows", []), 8, "singleRate.rows")):
            w = "singleRate.rows[%d]" % i
            _check_keys(m, ("unitName", "volts", "amps", "watts", "hoursOnPerDay",
                            "daysOnPerMonth", "hoursOnPerMonth"), w)
            r = sgl_["rows"][i]
            for k, v in m.items():
                if k == "unitName":
                    r[k] = _text(v, 20, w + "." + k)
                elif k in ("volts", "daysOnPerMonth"):
                    r[k] = _int(v, 16, w + "." + k)
                elif k == "watts":
                    r[k] = _int(v, 32, w + "." + k)
                else:
                    r[k] = _float(v, w + "." + k)
    if "dualRate" in doc:
        s = doc["dualRate"]
        _check_keys(s, ("rateACents", "rateBCents", "billingDays", "rows"), "dualRate")
        for k in ("rateACents", "rateBCents"):
            if k in s:
                dul[k] = _currency(s[k], "dualRate." + k)
        if "billingDays" in s:
            dul["billingDays"] = _int(s["billingDays"], 16, "dualRate.billingDays")
        for i, m in enumerate(_list(s.get("rows", []), 8, "dualRate.rows")):
            w = "dualRate.rows[%d]" % i
            _check_keys(m, ("unitName", "volts", "amps", "watts", "rateAHours", "rateBHours",
                            "rateADays", "rateBDays"), w)
            r = dul["rows"][i]
            for k, v in m.items():
                if k == "unitName":
                    r[k] = _text(v, 20, w + "." + k)
                elif k in ("volts", "rateADays", "rateBDays"):
                    r[k] = _int(v, 16, w + "." + k)
                elif k == "watts":
                    r[k] = _int(v, 32, w + "." + k)
                else:
                    r[k] = _float(v, w + "." + k)
    if "circuits" in doc:
        c = doc["circuits"]
        _check_keys(c, ("panelName", "amps", "volts", "phase", "wire", "circuitCount",
                        "descriptions"), "circuits")
        for k, n in (("panelName", 15), ("amps", 3), ("volts", 7), ("phase", 1), ("wire", 1)):
            if k in c:
                cir[k] = _text(c[k], n, "circuits." + k)
        if "circuitCount" in c:
            cir["circuitCount"] = _int(c["circuitCount"], 16, "circuits.circuitCount")
        for i, v in enumerate(_list(c.get("descriptions", []), 40, "circuits.descriptions")):
            cir["descriptions"][i] = _text(v, 15, "circuits.descriptions[%d]" % i)
    return addr, dem, sgl_, dul, cir


# ---------------------------------------------------------------------------------------------
# The *-json kinds: this model's view of the record after the calculation.

def _json_value(v):
    if isinstance(v, tuple) and v[0] == "cur":
        return format(Decimal(v[1]).scaleb(-4).normalize(), "f")
    if isinstance(v, float):
        return repr(v)
    if isinstance(v, str):
        return json.dumps(v, ensure_ascii=False)
    if isinstance(v, bool):
        return "true" if v else "false"
    if isinstance(v, int):
        return str(v)
    if isinstance(v, dict):
        return "{" + ",".join(json.dumps(k) + ":" + _json_value(x) for k, x in v.items()) + "}"
    if isinstance(v, list):
        return "[" + ",".join(_json_value(x) for x in v) + "]"
    raise TypeError(type(v))


CURRENCY_FIELDS = {"centsPerKwh", "cost", "totalCost", "rateACents", "rateBCents",
                   "monthCost", "totalCostA", "totalCostB"}


def _record_json(rec, drop=()):
    out = {}
    for k, v in rec.items():
        if k in drop or k.startswith("last"):
            continue
        if k == "rows":
            out[k] = [_record_json(r) for r in v]
        elif k in CURRENCY_FIELDS:
            out[k] = ("cur", v)
        elif isinstance(v, list) and v and isinstance(v[0], dict):
            out[k] = [_record_json(r) for r in v]
        else:
            out[k] = v
    return out


def json_output(kind, addr, dem, sgl_, dul, cir):
    name, rec = {"demand-json": ("demand", dem), "single-json": ("singleRate", sgl_),
                 "dual-json": ("dualRate", dul), "panel-json": ("circuits", cir)}[kind]
    return _json_value({name: _record_json(rec)}) + "\n"


# ---------------------------------------------------------------------------------------------
# The command line.

KINDS = ("demand-file", "demand-printer", "single-file", "single-printer", "dual-file",
         "dual-printer", "panel-printer", "form-demand", "form-single", "form-dual",
         "form-panel", "form-proposal", "demand-json", "single-json", "dual-json", "panel-json")

USAGE = "usage: ohmara_check.py KIND [--date MM-DD-YYYY] [--passes N] [--input FILE]\n"


def _printer_text(line):
    # code 0 prints as a blank; so do the other control codes, which a printer would obey
    return "".join(" " if (ord(c) < 32 or ord(c) == 127) else c for c in line)


def _file_text(line):
    # code 0 is written as a blank; the other codes below 32 and 127 as their pictures
    out = []
    for c in line:
        o = ord(c)
        if o == 0:
            out.append(" ")
        elif o < 32:
            out.append(CP437_PICTURES[0][o])
        elif o == 127:
            out.append(CP437_PICTURES[1])
        else:
            out.append(c)
    return "".join(out)


def encode_lines(lines, printer):
    """Report lines as the printer gets them (code page 437) or as the file holds them."""
    if printer:
        return "".join(_printer_text(line) + "\r\n" for line in lines).encode("cp437")
    return "".join(_file_text(line) + "\r\n" for line in lines).encode("utf-8")


def run(argv, stdin_text=None):
    """(exit status, standard output bytes, standard error text) for one command line."""
    kind = None
    date = datetime.date.today().strftime("%m-%d-%Y")
    passes = 1
    path = None
    i = 0
    while i < len(argv):
        a = argv[i]
        if a == "--help":
            return 0, USAGE.encode(), ""
        if a in ("--date", "--passes", "--input"):
            if i + 1 >= len(argv):
                return 2, b"", "%s needs a value\n" % a
            v = argv[i + 1]
            i += 2
            if a == "--date":
                try:
                    datetime.datetime.strptime(v, "%m-%d-%Y")
                except ValueError:
                    return 2, b"", "bad --date\n"
                if len(v) != 10:
                    return 2, b"", "bad --date\n"
                date = v
            elif a == "--passes":
                if not v.isdigit() or not 1 <= int(v) <= 1000:
                    return 2, b"", "--passes needs a number from 1 to 1000\n"
                passes = int(v)
            else:
                path = v
            continue
        if kind is None and a in KINDS:
            kind = a
            i += 1
            continue
        return 2, b"", "bad argument %s\n" % a
    if kind is None:
        return 2, b"", USAGE
    try:
        if path is not None:
            with open(path, encoding="utf-8") as fh:
                src = fh.read()
        else:
            src = stdin_text if stdin_text is not None else sys.stdin.read()
        doc = json.loads(src)
        addr, dem, sgl_, dul, cir = load_document(doc)
    except (BadInput, ValueError, OSError) as e:
        return 2, b"", "%s\n" % e
    if kind.startswith("form-"):
        # fixed texts: the last line of the dual-rate form is a line feed of its own
        return 0, "".join(line + "\r\n" for line in FORMS[kind]()).encode("cp437"), ""
    worksheet = kind.split("-")[0]
    calc = {"demand": (calculate_demand, dem), "single": (calculate_single, sgl_),
            "dual": (calculate_dual, dul)}.get(worksheet)
    if calc:
        for _ in range(passes):
            calc[0](calc[1])
    if kind.endswith("-json"):
        return 0, json_output(kind, addr, dem, sgl_, dul, cir).encode("utf-8"), ""
    printer = kind.endswith("-printer")
    if worksheet == "demand":
        lines = demand_report(dem, addr, date, printer)
    elif worksheet == "single":
        lines = single_report(sgl_, addr, date, printer)
    elif worksheet == "dual":
        lines = dual_report(dul, addr, date, printer)
    else:
        lines = circuit_report(cir, addr, date)
    if lines is None:
        return 3, b"", "nothing to report\n"
    return 0, encode_lines(lines, printer), ""


# ---------------------------------------------------------------------------------------------
# Self-test: the formatter against known fields and lines, the calculations against worked
# worksheets.

TEMPLATE_CASES = [
    # (template, values, printed)
    ("##", [i32(7)], " 7"),
    ("##", [i32(123)], "%123"),
    ("###", [i32(-5)], " -5"),
    ("####", [dbl(186.4)], " 186"),
    ("#####", [i32(12000)], "12000"),
    ("######", [i32(8000)], "  8000"),
    ("######", [dbl(-2.5)], "    -3"),
    ("#######", [i32(1234567)], "1234567"),
    ("##.#", [dbl(8.25)], " 8.3"),
    ("##.#", [dbl(99.96)], "%100.0"),
    ("###.#", [dbl(12.5)], " 12.5"),
    ("#####.#", [dbl(1234.56)], " 1234.6"),
    ("######.#", [dbl(-0.05)], "    -0.1"),
    ("#####,", [i32(12345)], "12,345"),
    ("######,", [i32(123456)], "123,456"),
    ("######,", [i32(1234567)], "%1,234,567"),
    ("######,.#", [dbl(1234.56)], "  1,234.6"),
    ("#########,.#", [dbl(1234567.89)], " 1,234,567.9"),
    ("############,", [i32(1234567890)], "1,234,567,890"),
    ("$$####,.##", [dbl(12.5)], "    $12.50"),
    ("$$####,.##", [cur(125000)], "    $12.50"),
    ("$$####,.##", [i32(123456)], "%$123,456.00"),
    ("$$#####,.##", [dbl(1234.5)], "  $1,234.50"),
    ("$$######,.##", [dbl(-1234.567)], "  -$1,234.57"),
    ("$$######,.##", [cur(-12345670)], "  -$1,234.57"),
    ("$$########,.##", [dbl(1234567.891)], " $1,234,567.89"),
    ("\\\\", [text("Refrigerator")], "Re"),
    ("\\ \\", [text("AB")], "AB "),
    ("\\               \\", [text("Refrigerator")], "Refrigerator     "),
    ("###.", [i32(123)], "123."),
    ("##.#", [dbl(1234567.0)], "% 1.2D+06"),
    ("##", [i32(1234567)], "% 1E+06"),
    ("##", [i32(-1234567)], "%-1E+06"),
    ("###", [i32(120)], "120"),
    ("######", [i32(-1500)], " -1500"),
    ("###", [i32(-123)], "%-123"),
    ("######", [dbl(0.4)], "     0"),
    ("######", [dbl(-0.4)], "    -0"),
    ("##.#", [dbl(0.04)], " 0.0"),
    ("##.#", [dbl(-0.04)], "-0.0"),
    ("######", [dbl(2.5)], "     3"),
    ("$$####,.##", [dbl(0.5)], "     $0.50"),
    (".##", [dbl(0.5)], ".50"),
    ("$$####,.##", [i32(12345678)], "%$12,345,678.00"),
    ("$$####,.##", [i32(123456789)], "% $12345.68E+04"),
    ("#.##", [dbl(2.675)], "2.68"),
    ("#.##", [sgl(f32(2.675))], "2.67"),
    ("+##", [i32(5)], " +5"),
    ("##-", [i32(-5)], " 5-"),
    ("##-", [i32(5)], " 5 "),
    ("##+", [i32(5)], " 5+"),
    ("**###", [i32(42)], "***42"),
    ("**$##", [dbl(4.0)], "***$4"),
    ("##.##^^^^", [dbl(1234.5)], " 1.23D+03"),
    ("&", [text("  whole text ")], "  whole text "),
    ("!", [text("Xyz")], "X"),
    ("_##", [i32(5)], "#5"),
    ("a\\ b#", [i32(5)], "a\\ b5"),
    (" Square Footage of the Home is ###### times 3va =        ######",
     [i32(2000), i32(6000)],
     " Square Footage of the Home is   2000 times 3va =          6000"),
    ("Amps ## Volts ###", [i32(5), i32(120), i32(7)], "Amps  5 Volts 120Amps  7 Volts "),
    (" Cooking Units 1.)###### 2.)###### 3.)######", [i32(1), i32(2), i32(3)],
     " Cooking Units 1.)     1 2.)     2 3.)     3"),
]

NUMBER_CASES = [
    (i32(42), " 42"), (dbl(-0.25), "-.25"), (dbl(0.5), " .5"), (dbl(1 / 3), " .333333333333333"),
    (sgl(f32(12345678.0)), " 1.234568E+07"), (dbl(1e15), " 1D+15"),
    (dbl(1e14), " 100000000000000"), (sgl(f32(0.1)), " .1"), (dbl(0.0), " 0"),
]


def self_test():
    failures = 0
    for t, values, want in TEMPLATE_CASES:
        try:
            got = format_with_template(t, values)
        except Exception as e:  # noqa: BLE001 - reported as a failure
            got = "<%s>" % e
        if got != want:
            failures += 1
            print("template %r with %r: got [%s], want [%s]" % (t, values, got, want))
    for value, want in NUMBER_CASES:
        got = format_number(*value)
        if got != want:
            failures += 1
            print("number %r: got [%s], want [%s]" % (value, got, want))
    for t, values, err in (("no fields here", [i32(1)], "Illegal function call"),
                           ("#" * 25, [i32(1)], "Illegal function call"),
                           ("\\ \\", [i32(1)], "Type mismatch"),
                           ("###", [text("x")], "Type mismatch")):
        try:
            format_with_template(t, values)
            got = "no error"
        except TemplateError as e:
            got = str(e)
        if got != err:
            failures += 1
            print("template %r: got %s, want %s" % (t, got, err))
    failures += _calculation_self_test()
    print("self-test: %d failure(s)" % failures)
    return 1 if failures else 0


def _expect(what, got, want):
    if got != want:
        print("%s: got %r, want %r" % (what, got, want))
        return 1
    return 0


def _calculation_self_test():
    bad = 0
    _, d, s, w, _ = load_document({
        "demand": {"squareFeet": 2000, "smallApplianceCircuits": 2, "laundryCircuits": 1,
                   "heatingWatts": 10000, "electricHeat": 1, "coolingWatts": 5000,
                   "dryerWatts": 5000, "cookingUnitWatts": [12000, 0, 0],
                   "motors": [{"volts": 120, "amps": 7.2}, {"volts": 120, "amps": 6.0}],
                   "appliances": [{"watts": 1200}, {"watts": 4500}],
                   "userLoads": [{"watts": 3000, "percent": 100}]},
        "singleRate": {"rows": [{"watts": 1500, "hoursOnPerDay": 4, "daysOnPerMonth": 30}]},
        "dualRate": {"rows": [{"watts": 1000, "rateAHours": 10, "rateADays": 20,
                               "rateBHours": 4, "rateBDays": 31}]}})
    calculate_demand(d)
    for k, v in (("netLighting", 5625), ("cookingDemand", 8000), ("fixedApplianceDemand", 5463),
                 ("largestMotorDemand", 1250), ("generalDemandWatts", 38338),
                 ("generalAmps", 160), ("otherLoad", 37784), ("calculatedOtherLoad", 21114),
                 ("optionalHeatCool", 6500), ("optionalTotal", 27614)):
        bad += _expect("demand " + k, d[k], v)
    bad += _expect("demandKw", d["demandKw"], f32(38.338))
    cases = (([13000, 0, 0], 8000), ([9000, 3000, 0], 10400), ([12000, 3515, 3515], 12569),
             ([3000, 3000, 3000], 6300), ([2000, 2000, 0], 3000), ([1750, 2000, 3000], 3750),
             ([1751, 2000, 2000], 4026), ([4000, 5000, 6000], 8250), ([3500, 3500, 3510], 5781))
    for units, want in cases:
        dd = new_demand()
        dd["cookingUnitWatts"] = list(units)
        calculate_demand(dd)
        bad += _expect("cooking %r" % (units,), dd["cookingDemand"], want)
    calculate_single(s)
    r = s["rows"][0]
    bad += _expect("single hoursOnPerMonth", r["hoursOnPerMonth"], 120.0)
    bad += _expect("single kwh", r["kwh"], 180.0)
    bad += _expect("single cost", r["cost"], 144000)
    calculate_dual(w)
    ca, cb, ka, kb = dual_row_values(w, w["rows"][0])
    bad += _expect("dual costs", (to_currency(ca), to_currency(cb), w["rows"][0]["monthCost"]),
                   (160000, 62000, 222000))
    bad += _expect("dual kwh", (ka, kb, w["totalKwh"]), (200.0, 124.0, 324.0))
    return bad


def main():
    if sys.argv[1:] == ["--self-test"]:
        sys.exit(self_test())
    status, out, err = run(sys.argv[1:])
    sys.stdout.buffer.write(out)
    sys.stderr.write(err)
    sys.exit(status)


if __name__ == "__main__":
    main()
