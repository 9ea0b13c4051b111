#!/usr/bin/env python3
"""The chart pages in a real browser.

output_chart_page_test wrote "test.html" with the program's own writer into
FOLDER/bar and FOLDER/pie, each beside the shipped "ESL.JS" and "echarts.js".
Headless Chromium (Debian's) opens each page and takes a screenshot; this check
reads the chart off the pixels and compares it with the data the page carries:

- bar page: one bar per value, in the first colour of the ECharts palette, the
  bars' heights in the proportion of the values, each with its value label
  (light text drawn inside the bar);
- pie page: one slice per item in the palette's colours, each slice's area in
  the proportion of its value.

Prints the figures it found. Exit 0 when both pages draw as their data says.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import zlib

WIDTH, HEIGHT = 800, 420
# ECharts 4's default palette, in the order it gives colours to bars and slices.
PALETTE = [(0xC2, 0x35, 0x31), (0x2F, 0x45, 0x54), (0x61, 0xA0, 0xA8), (0xD4, 0x82, 0x65),
           (0x91, 0xC7, 0xAE), (0x74, 0x9F, 0x83), (0xCA, 0x86, 0x22), (0xBD, 0xA2, 0x9A)]


def read_png(path):
    """Width, height and rows of (r, g, b) of an 8-bit RGB or RGBA PNG."""
    with open(path, 'rb') as f:
        data = f.read()
    assert data[:8] == b'\x89PNG\r\n\x1a\n', path + ' is no PNG'
    pos, idat, header = 8, b'', None
    while pos < len(data):
        length = int.from_bytes(data[pos:pos + 4], 'big')
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            header = body
        elif kind == b'IDAT':
            idat += body
        pos += 12 + length
    width, height = int.from_bytes(header[0:4], 'big'), int.from_bytes(header[4:8], 'big')
    depth, colour, interlace = header[8], header[9], header[12]
    assert depth == 8 and colour in (2, 6) and interlace == 0, 'unexpected PNG format'
    step = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * step
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - step] if x >= step else 0
            b = previous[x]
            c = previous[x - step] if x >= step else 0
            if kind == 1:
                line[x] = (line[x] + a) & 0xFF
            elif kind == 2:
                line[x] = (line[x] + b) & 0xFF
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        rows.append([tuple(line[x:x + 3]) for x in range(0, stride, step)])
        previous = line
    return width, height, rows


def near(pixel, colour, tolerance=6):
    return all(abs(p - c) <= tolerance for p, c in zip(pixel, colour))


def screenshot(page, png):
    browser = shutil.which('chromium') or '/usr/bin/chromium'
    profile = tempfile.mkdtemp(prefix='tarvel-chromium-')
    try:
        # The virtual time lets the chart's opening animation run to its end.
        subprocess.run([browser, '--headless', '--no-sandbox', '--disable-gpu', '--hide-scrollbars',
                        '--user-data-dir=' + profile, '--virtual-time-budget=5000',
                        '--window-size=%d,%d' % (WIDTH, HEIGHT), '--screenshot=' + png, 'file://' + page],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
    finally:
        shutil.rmtree(profile, ignore_errors=True)
    return read_png(png)


def page_data(page, opening):
    """The numbers of the page's data line that begins with `opening`."""
    with open(page, encoding='utf-8', newline='') as f:
        text = f.read()
    line = text.split(opening, 1)[1].split('\r\n', 1)
    line = (line[1].split('\r\n', 1)[0] if line[0] == '' else line[0]).rstrip(']')
    return [float(v) for v in re.findall(r'value:([-0-9.]+)', line)] or [float(v) for v in line.split(',') if v]


def check_bars(folder):
    page = os.path.join(folder, 'bar', 'test.html')
    values = page_data(page, 'data:[')
    width, height, rows = screenshot(page, os.path.join(folder, 'bar.png'))
    colour = PALETTE[0]
    columns = [[y for y in range(height) if near(rows[y][x], colour)] for x in range(width)]
    bars, x = [], 0
    while x < width:
        if not columns[x]:
            x += 1
            continue
        start = x
        while x < width and columns[x]:
            x += 1
        top = min(min(columns[i]) for i in range(start, x))
        bottom = max(max(columns[i]) for i in range(start, x))
        # The label: light pixels (its text) inside the bar.
        label = sum(1 for yy in range(top, bottom + 1) for xx in range(start, x) if min(rows[yy][xx]) >= 200)
        bars.append({'left': start, 'right': x - 1, 'height': bottom - top + 1, 'label': label})
    print('bar page: values %s' % values)
    for bar in bars:
        print('  bar at x %(left)d..%(right)d, %(height)d px high, %(label)d label pixels' % bar)
    failures = []
    if len(bars) != len(values):
        failures.append('%d bars for %d values' % (len(bars), len(values)))
    else:
        tallest = max(bars, key=lambda b: b['height'])['height']
        largest = max(values)
        for bar, value in zip(bars, values):
            expected = tallest * value / largest
            if abs(bar['height'] - expected) > max(2, 0.02 * tallest):
                failures.append('bar of %g is %d px high, %.1f expected' % (value, bar['height'], expected))
            if bar['label'] < 10:
                failures.append('bar of %g has no value label' % value)
            if bar['right'] - bar['left'] < 10:
                failures.append('bar of %g is too thin' % value)
    return failures


def check_pie(folder):
    page = os.path.join(folder, 'pie', 'test.html')
    values = page_data(page, 'data:[')
    width, height, rows = screenshot(page, os.path.join(folder, 'pie.png'))
    areas = [sum(1 for row in rows for pixel in row if near(pixel, colour)) for colour in PALETTE]
    total = sum(areas[:len(values)])
    print('pie page: values %s' % values)
    for value, area in zip(values, areas):
        print('  slice of %g: %d px (%.1f%% of the pie)' % (value, area, 100.0 * area / max(total, 1)))
    failures = []
    for i, (value, area) in enumerate(zip(values, areas)):
        share, expected = area / max(total, 1), value / sum(values)
        if area < 500:
            failures.append('no slice for %g' % value)
        elif abs(share - expected) > 0.03:
            failures.append('slice of %g is %.3f of the pie, %.3f expected' % (value, share, expected))
    for colour, area in zip(PALETTE[len(values):], areas[len(values):]):
        if area > 200:
            failures.append('a slice too many, in %s (%d px)' % (colour, area))
    return failures


def main():
    folder = sys.argv[1]
    failures = check_bars(folder) + check_pie(folder)
    for failure in failures:
        print('FAIL: ' + failure)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
