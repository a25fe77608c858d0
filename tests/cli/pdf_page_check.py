#!/usr/bin/env python3
"""lunavex-cli lunation --pdf: one page, drawn. The PDF is rendered by
poppler's pdftoppm (poppler-utils) and the picture is read back.

usage: pdf_page_check.py LUNAVEX_CLI
"""
import os
import subprocess
import sys
import tempfile

CLI = sys.argv[1]
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message)


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    parts = data.split(maxsplit=4)
    assert parts[0] == b"P6" and parts[3] == b"255", parts[:4]
    width, height = int(parts[1]), int(parts[2])
    return width, height, parts[4][: width * height * 3]


with tempfile.TemporaryDirectory() as folder:
    for calendar in ["arc", "qlw"]:
        pdf = os.path.join(folder, calendar + ".pdf")
        r = subprocess.run([CLI, "lunation", "--calendar", calendar, "--lunation", "333", "--pdf", pdf],
                           capture_output=True)
        check(r.returncode == 0 and r.stdout == b"" and r.stderr == b"",
              f"{calendar}: exit {r.returncode}, stdout {r.stdout!r}, stderr {r.stderr!r}")
        info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True)
        check(info.returncode == 0, f"{calendar}: pdfinfo cannot read the file: {info.stderr}")
        pages = [l for l in info.stdout.splitlines() if l.startswith("Pages:")]
        check(pages and pages[0].split()[1] == "1", f"{calendar}: {pages}")
        base = os.path.join(folder, calendar)
        subprocess.run(["pdftoppm", "-r", "50", "-singlefile", pdf, base], check=True)
        width, height, pixels = read_ppm(base + ".ppm")
        counts = {}
        for i in range(0, len(pixels), 3):
            rgb = pixels[i: i + 3]
            counts[rgb] = counts.get(rgb, 0) + 1
        total = width * height
        navy = sum(n for rgb, n in counts.items() if rgb[0] < 30 and rgb[1] < 30 and 100 < rgb[2] < 160)
        yellow = sum(n for rgb, n in counts.items() if rgb[0] > 180 and rgb[1] > 180 and rgb[2] < 100)
        white = counts.get(b"\xff\xff\xff", 0)
        print(f"{calendar}: {width}x{height}, navy {navy / total:.2f}, yellow {yellow / total:.4f}, "
              f"paper {white / total:.2f}, colours {len(counts)}")
        # The page: mostly the navy window on the white paper, the yellow
        # titles and day numbers, and the Moon pictures' greys.
        check(navy > 0.4 * total, f"{calendar}: the navy window covers {navy / total:.2f} of the page")
        check(white > 0.05 * total, f"{calendar}: no paper margin")
        check(yellow > 0.001 * total, f"{calendar}: no yellow text")
        check(len(counts) > 50, f"{calendar}: {len(counts)} colours, the pictures are missing")
    r = subprocess.run([CLI, "lunation", "--pdf", os.path.join(folder, "x.pdf"), "--png",
                        os.path.join(folder, "x.png")], capture_output=True, text=True)
    check(r.returncode == 2 and "--png and --pdf exclude each other" in r.stderr, f"--pdf with --png: {r.returncode} {r.stderr}")
    check(not os.path.exists(os.path.join(folder, "x.pdf")), "--pdf with --png wrote a file")

if failures:
    sys.exit(1)
print("pdf page: every check passed")
