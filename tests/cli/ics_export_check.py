#!/usr/bin/env python3
"""Reads lunavex-cli's iCalendar export with a real iCalendar parser
(python3-icalendar) and checks it against the program's own numbers.

usage: ics_export_check.py LUNAVEX_CLI ICS_MONTH_ORACLE

- the events of a range: as many phases as `phases` lists in it, as many
  eclipses as `eclipses` and `search eclipse` find, each DTSTART (and DTEND)
  the program's own instant to the second (eclipses from the first to the
  last contact on the whole Earth that `eclipses --contacts` prints); the month starts of every lunar
  calendar on the days its date lines begin a month (ics_month_oracle);
- with --place: the eclipses `search eclipse --place --visible` finds, from
  first to last contact at the place;
- the same UIDs (and the same events) in two exports;
- the edges of the allowed range (0001-01-01 and 6000-01-01 CE), sampled
  ranges in between and the whole range export; a range reaching before
  0001-01-01 CE is refused with one line saying why; a first day of
  0001-01-01 east of Greenwich (year 0 in UT) exports from 0001-01-01 00:00
  UT, the same events as a range from that instant.
"""
import csv
import datetime as dt
import io
import os
import random
import subprocess
import sys
import tempfile

from icalendar import Calendar

CLI, ORACLE = sys.argv[1], sys.argv[2]
FAILURES = []
CALENDARS = ["arc", "vk", "llt", "dvg", "qlw"]
ALL_KINDS = "phases,eclipses," + ",".join("months:" + c for c in CALENDARS)
EPOCH_AJD = 1721424.5  # AJD of 0001-01-01 00:00 UT minus one day: ordinal 1 is 0001-01-01


def check(condition, message):
    if not condition:
        FAILURES.append(message)
        print("FAIL:", message)


class Ran:
    def __init__(self, r):
        self.returncode = r.returncode
        self.stdout = r.stdout.decode("utf-8")  # as written: CR LF kept
        self.stderr = r.stderr.decode("utf-8")


def run(*args):
    return Ran(subprocess.run([CLI, *args], capture_output=True))


def ajd_of(moment):
    """AJD of a UTC datetime (naive or aware)."""
    moment = moment.replace(tzinfo=None)
    day = moment.toordinal() + EPOCH_AJD
    return day + (moment.hour * 3600 + moment.minute * 60 + moment.second) / 86400.0


def ajd_of_date(text):
    y, m, d = (int(x) for x in text.split("-"))
    return dt.date(y, m, d).toordinal() + EPOCH_AJD


def day_number(date):
    return date.toordinal() + 1721425  # civil day number (JDN) of a date


def export(frm, to, what=ALL_KINDS, *extra):
    r = run("export", "--ics", "--what", what, "--from", frm + " CE", "--to", to + " CE", *extra)
    check(r.returncode == 0, f"export {frm}..{to} {what} {extra}: exit {r.returncode}: {r.stderr.strip()}")
    return r.stdout


def raw_lines_ok(text, label):
    """CR LF everywhere, no line over 75 octets, folds on character boundaries."""
    data = text.encode("utf-8")
    check(data.endswith(b"\r\n"), f"{label}: does not end with CR LF")
    lines = data.split(b"\r\n")[:-1]
    check(all(b"\n" not in l and b"\r" not in l for l in lines), f"{label}: a bare LF or CR")
    longest = max(len(l) for l in lines)
    check(longest <= 75, f"{label}: a line of {longest} octets")
    for l in lines:
        try:
            l.decode("utf-8")
        except UnicodeDecodeError:
            check(False, f"{label}: a fold inside a UTF-8 character: {l!r}")
            break


def events(text):
    cal = Calendar.from_ical(text)
    check(str(cal.get("VERSION")) == "2.0", "VERSION is not 2.0")
    check(bool(cal.get("PRODID")), "no PRODID")
    out = {}
    for e in cal.walk("VEVENT"):
        uid = str(e.get("UID"))
        check(uid not in out, f"UID {uid} twice")
        check(e.get("DTSTAMP") is not None, f"{uid}: no DTSTAMP")
        out[uid] = e
    return out


def start(e):
    return e.get("DTSTART").dt


def end(e):
    v = e.get("DTEND")
    return v.dt if v is not None else None


def seconds_off(moment, ajd):
    return abs(ajd_of(moment) - ajd) * 86400.0


def program_phases(frm_ajd, to_ajd):
    """{(lunation, phase): jd_ut} of `lunavex-cli phases` within the range."""
    n0 = int((frm_ajd - 2451550.1) / 29.530588853) - 2
    n1 = min(int((to_ajd - 2451550.1) / 29.530588853) + 2, 49472)
    r = run("phases", "--from-lunation", str(n0), "--to-lunation", str(n1), "--csv")
    rows = csv.DictReader(io.StringIO(r.stdout))
    return {(int(x["lunation"]), int(x["phase"])): float(x["jd_ut"]) for x in rows
            if frm_ajd <= float(x["jd_ut"]) <= to_ajd}


def program_eclipses(frm_ajd, to_ajd):
    n0 = int((frm_ajd - 2451550.1) / 29.530588853) - 2
    n1 = min(int((to_ajd - 2451550.1) / 29.530588853) + 2, 49472)
    r = run("eclipses", "--from-lunation", str(n0), "--to-lunation", str(n1), "--csv", "--contacts")
    check(r.returncode == 0, f"eclipses --contacts {n0}..{n1}: exit {r.returncode}: {r.stderr.strip()}")
    rows = csv.DictReader(io.StringIO(r.stdout))
    return [x for x in rows if frm_ajd <= float(x["max_ut"]) <= to_ajd]


def searched(frm, to_ajd, *extra):
    """The instants `search eclipse` lands on from frm up to to_ajd."""
    count = 4
    while True:
        r = run("search", "eclipse", "--from", frm + " CE", "--count", str(count), "--csv", "--partial", *extra)
        rows = list(csv.DictReader(io.StringIO(r.stdout)))
        if r.returncode != 0 or not rows or float(rows[-1]["ajd"]) > to_ajd:
            return [x for x in rows if float(x["ajd"]) <= to_ajd]
        count *= 2


def check_range(frm, to):
    label = f"{frm}..{to}"
    frm_ajd, to_ajd = ajd_of_date(frm), ajd_of_date(to)
    text = export(frm, to)
    raw_lines_ok(text, label)
    ev = events(text)

    # Phases: the program's phases of the range, each to the second.
    phases = program_phases(frm_ajd, to_ajd)
    got = {k: e for k, e in ev.items() if k.startswith("phase-")}
    check(len(got) == len(phases), f"{label}: {len(got)} phases exported, the program has {len(phases)}")
    for (n, p), jd in phases.items():
        e = got.get(f"phase-{n}-{p}@lunavex.quorin")
        check(e is not None, f"{label}: phase {p} of lunation {n} missing")
        if e is not None:
            check(seconds_off(start(e), jd) <= 0.55, f"{label}: phase {n}/{p} at {start(e)}, the program {jd}")
            name = ["New moon", "First quarter", "Full moon", "Last quarter"][p]
            check(str(e.get("SUMMARY")) == name, f"{label}: summary {e.get('SUMMARY')}")
            check(str(e.get("DESCRIPTION")) == f"{name}, lunation {n}", f"{label}: {e.get('DESCRIPTION')}")

    # Eclipses: those of `eclipses` and of `search eclipse` in the range,
    # each from its first to its last contact on the whole Earth (lunar: P1
    # to P4, greatest eclipse -+ the penumbral semi-duration; solar: the
    # penumbra's first and last touch of the Earth, p1_ut and p4_ut).
    program = program_eclipses(frm_ajd, to_ajd)
    got = {k: e for k, e in ev.items() if "-eclipse-" in k}
    check(len(got) == len(program), f"{label}: {len(got)} eclipses exported, the program has {len(program)}")
    found = searched(frm, to_ajd)
    check(len(found) == len(program), f"{label}: search finds {len(found)} eclipses, eclipses lists {len(program)}")
    for x in program:
        lunar = int(x["type"]) >= 8
        uid = f"{'lunar' if lunar else 'solar'}-eclipse-{x['lunation']}@lunavex.quorin"
        e = got.get(uid)
        check(e is not None, f"{label}: {uid} missing")
        if e is None:
            continue
        check(str(e.get("SUMMARY")) == x["name"], f"{label}: {uid} summary {e.get('SUMMARY')}")
        greatest = float(x["max_ut"])
        if lunar:
            half = float(x["sd_penumbral_min"]) / 1440.0
            check(seconds_off(start(e), greatest - half) <= 1.0, f"{label}: {uid} P1 {start(e)}")
            check(seconds_off(end(e), greatest + half) <= 1.0, f"{label}: {uid} P4 {end(e)}")
        # The file's second against the CSV's six decimals (0.04 s).
        check(seconds_off(start(e), float(x["p1_ut"])) <= 0.6, f"{label}: {uid} first contact {start(e)}")
        check(end(e) is not None and seconds_off(end(e), float(x["p4_ut"])) <= 0.6,
              f"{label}: {uid} last contact {end(e)}")
        check(end(e) is not None and ajd_of(start(e)) <= greatest <= ajd_of(end(e)),
              f"{label}: {uid} greatest eclipse outside the event")
    for x in found:
        check(any(abs(float(y["max_ut"]) - float(x["ajd"])) < 1e-5 for y in program),
              f"{label}: search lands at {x['ajd']}, not an eclipse of the export")

    # Month starts: the days the date lines begin a month.
    first_day, last_day = day_number(dt.date.fromisoformat(frm)), day_number(dt.date.fromisoformat(to))
    for c in CALENDARS:
        r = subprocess.run([ORACLE, c.upper(), str(first_day), str(last_day)], capture_output=True, text=True)
        check(r.returncode == 0, f"oracle {c} failed")
        oracle = {int(line.split(" ", 1)[0]): line.split(" ", 1)[1] for line in r.stdout.splitlines()}
        got = {k: e for k, e in ev.items() if k.startswith(f"month-{c}-")}
        check(len(got) == len(oracle), f"{label}: {len(got)} {c} months exported, the date lines begin {len(oracle)}")
        for day, short in oracle.items():
            e = got.get(f"month-{c}-{day}@lunavex.quorin")
            check(e is not None, f"{label}: {c} month starting on day {day} ({short}) missing")
            if e is None:
                continue
            d = start(e)
            check(isinstance(d, dt.date) and not isinstance(d, dt.datetime), f"{label}: {c} {day} not all-day")
            check(day_number(d) == day, f"{label}: {c} month on {d}, the date line begins it on day {day}")
            check(day_number(end(e)) == day + 1, f"{label}: {c} month {day} ends {end(e)}")
            check(str(e.get("SUMMARY")).endswith(": " + short), f"{label}: {c} summary {e.get('SUMMARY')} ({short})")
    return ev


def check_first_day_east():
    label = "GMT+03:00 from 0001-01-01 00:00"
    r = run("export", "--ics", "--what", ALL_KINDS, "--zone", "GMT+03:00", "--from", "0001-01-01 CE 00:00",
            "--to", "0001-06-01 CE 03:00")
    check(r.returncode == 0, f"{label}: exit {r.returncode}: {r.stderr.strip()}")
    if r.returncode != 0:
        return
    raw_lines_ok(r.stdout, label)
    east = events(r.stdout)
    r = run("export", "--ics", "--what", ALL_KINDS, "--from", "0001-01-01 CE 00:00", "--to", "0001-06-01 CE 00:00")
    check(r.returncode == 0, f"{label}, at Greenwich: exit {r.returncode}: {r.stderr.strip()}")
    greenwich = events(r.stdout)
    check(len(east) > 20, f"{label}: only {len(east)} events")
    check(sorted(east) == sorted(greenwich), f"{label}: events differ from those of 0001-01-01 00:00 UT on")
    for uid, e in east.items():
        g = greenwich.get(uid)
        if g is None:
            continue
        check(start(e) == start(g) and end(e) == end(g), f"{label}: {uid} at {start(e)}, at Greenwich {start(g)}")
        if isinstance(start(e), dt.datetime):
            check(start(e).replace(tzinfo=None) >= dt.datetime(1, 1, 1), f"{label}: {uid} before year one")


def check_place():
    frm, to = "2024-01-01", "2026-12-31"
    to_ajd = ajd_of_date(to)
    text = export(frm, to, "eclipses", "--place", "40,-100")
    ev = events(text)
    found = searched(frm, to_ajd, "--place", "40,-100", "--visible")
    check(len(ev) == len(found), f"place: {len(ev)} eclipses exported, search --visible finds {len(found)}")
    starts = sorted(ajd_of(start(e)) for e in ev.values())
    for x in found:
        lunar = int(x["eclipse_type"]) >= 8
        first, last = (x["p1"], x["p4"]) if lunar else (x["c1"], x["c4"])
        match = [e for e in ev.values() if seconds_off(start(e), float(first)) <= 0.55]
        check(len(match) == 1, f"place: no event from {first} ({x['date']})")
        if match:
            check(seconds_off(end(match[0]), float(last)) <= 0.55, f"place: {x['date']} ends {end(match[0])}")
            check("seen from latitude 40.0000, longitude -100.0000" in str(match[0].get("DESCRIPTION")),
                  "place: description without the place")
    check(len(starts) >= 2, "place: fewer than two visible eclipses in three years")


def main():
    # A range of three years, every kind of event.
    ev1 = check_range("2024-01-01", "2026-12-31")
    # The same UIDs and the same events again, through --out.
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "again.ics")
        r = run("export", "--ics", "--what", ALL_KINDS, "--from", "2024-01-01 CE", "--to", "2026-12-31 CE",
                "--out", out)
        check(r.returncode == 0 and r.stdout == "", f"--out: exit {r.returncode}, stdout {len(r.stdout)} chars")
        with open(out, encoding="utf-8", newline="") as f:
            ev2 = events(f.read())
    check(set(ev1) == set(ev2), "the UIDs differ between two exports")
    for uid in ev1.keys() & ev2.keys():
        check(start(ev1[uid]) == start(ev2[uid]), f"{uid} moved between two exports")

    # The edges of the range iCalendar and the program allow.
    ev = check_range("0001-01-01", "0001-06-01")
    check(min(start(e) if isinstance(start(e), dt.date) and not isinstance(start(e), dt.datetime)
              else start(e).date() for e in ev.values()) >= dt.date(1, 1, 1), "an event before 0001-01-01")
    check_range("5999-08-01", "6000-01-01")

    # Ranges in between, each of every kind: they export and parse.
    rng = random.Random(26)
    for _ in range(6):
        year = rng.randint(1, 5998)
        frm = f"{year:04d}-{rng.randint(1, 12):02d}-01"
        check_range(frm, f"{year + 1:04d}-{rng.randint(1, 12):02d}-15")

    # The whole range exports (read as text, not parsed: some 700,000 events).
    for what in ["phases", "eclipses,months:qlw"]:
        r = run("export", "--ics", "--what", what, "--from", "0001-01-01 CE", "--to", "6000-01-01 CE")
        check(r.returncode == 0, f"whole range {what}: exit {r.returncode}: {r.stderr.strip()}")
        check(r.stdout.count("BEGIN:VEVENT") > 28000, f"whole range {what}: too few events")

    # The local eclipses.
    check_place()

    # East of Greenwich, 0001-01-01 00:00 is 0000-12-31 21:00 UT: exported
    # from 0001-01-01 00:00 UT, the same events as a range from there.
    check_first_day_east()

    # Refused: a range that reaches before 0001-01-01 CE (as entered, in the
    # zone of the entries).
    for frm, zone in [("0000-12-31 CE", "GMT"), ("-0100-01-01 CE", "GMT"), ("0000-12-31 CE 23:59", "GMT"),
                      ("0000-12-31 CE 23:00", "GMT-03:00")]:
        r = run("export", "--ics", "--zone", zone, "--from", frm, "--to", "0001-02-01 CE")
        lines = r.stderr.splitlines()
        check(r.returncode == 1, f"from {frm}: exit {r.returncode}")
        check(r.stdout == "", f"from {frm}: something on stdout")
        check(len(lines) == 1 and lines[0].startswith("lunavex-cli export: ") and "0001-01-01" in lines[0]
              and "iCalendar" in lines[0], f"from {frm}: stderr {r.stderr!r}")

    if FAILURES:
        print(f"{len(FAILURES)} failure(s)")
        return 1
    print("ics export: every check passed")
    return 0


sys.exit(main())
