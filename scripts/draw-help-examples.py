#!/usr/bin/env python3
"""Draws the example page images of the help pages (resources/help/*.png).

Run once after changing a drawing; the PNGs are committed. Plain Python, no
image library: shapes are drawn at three times the size and averaged down.
"""
import math
import os
import struct
import sys
import zlib

SCALE = 3
PAPER = (255, 255, 255)
INK = (34, 34, 34)
SKY = (170, 210, 240)
GRASS = (150, 200, 120)
SUN = (250, 205, 80)
SKIN = (245, 210, 180)
SHIRT = (220, 90, 80)
SHIRT2 = (80, 120, 200)
TONE = (200, 200, 200)
TONE_DARK = (140, 140, 140)
DESK = (230, 230, 230)


class Canvas:
    def __init__(self, width, height, background=DESK):
        self.width, self.height = width, height
        self.w, self.h = width * SCALE, height * SCALE
        self.pixels = [list(background) * self.w for _ in range(self.h)]

    def _set(self, x, y, color):
        if 0 <= x < self.w and 0 <= y < self.h:
            row = self.pixels[y]
            row[3 * x:3 * x + 3] = color

    def rect(self, x0, y0, x1, y1, color):
        for y in range(max(0, int(y0 * SCALE)), min(self.h, int(y1 * SCALE))):
            row = self.pixels[y]
            a, b = max(0, int(x0 * SCALE)), min(self.w, int(x1 * SCALE))
            row[3 * a:3 * b] = list(color) * (b - a)

    def polygon(self, points, color):
        pts = [(x * SCALE, y * SCALE) for x, y in points]
        ys = [p[1] for p in pts]
        for y in range(max(0, int(min(ys))), min(self.h, int(max(ys)) + 1)):
            cy = y + 0.5
            xs = []
            for i in range(len(pts)):
                (ax, ay), (bx, by) = pts[i], pts[(i + 1) % len(pts)]
                if (ay <= cy < by) or (by <= cy < ay):
                    xs.append(ax + (cy - ay) * (bx - ax) / (by - ay))
            xs.sort()
            for a, b in zip(xs[::2], xs[1::2]):
                for x in range(max(0, int(a + 0.5)), min(self.w, int(b + 0.5))):
                    self._set(x, y, color)

    def line(self, x0, y0, x1, y1, width, color):
        ax, ay, bx, by = x0 * SCALE, y0 * SCALE, x1 * SCALE, y1 * SCALE
        r = width * SCALE / 2.0
        dx, dy = bx - ax, by - ay
        length2 = dx * dx + dy * dy or 1.0
        for y in range(max(0, int(min(ay, by) - r)), min(self.h, int(max(ay, by) + r) + 1)):
            for x in range(max(0, int(min(ax, bx) - r)), min(self.w, int(max(ax, bx) + r) + 1)):
                px, py = x + 0.5, y + 0.5
                t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
                qx, qy = ax + t * dx - px, ay + t * dy - py
                if qx * qx + qy * qy <= r * r:
                    self._set(x, y, color)

    def outline(self, points, width, color):
        for i in range(len(points)):
            (ax, ay), (bx, by) = points[i], points[(i + 1) % len(points)]
            self.line(ax, ay, bx, by, width, color)

    def ellipse(self, cx, cy, rx, ry, color, ring=0.0, ring_color=INK):
        cx, cy, rx, ry = cx * SCALE, cy * SCALE, rx * SCALE, ry * SCALE
        inner = 1.0 - ring * SCALE / min(rx, ry) if ring else 1.0
        for y in range(max(0, int(cy - ry)), min(self.h, int(cy + ry) + 1)):
            for x in range(max(0, int(cx - rx)), min(self.w, int(cx + rx) + 1)):
                d = math.hypot((x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry)
                if d <= 1.0:
                    self._set(x, y, ring_color if d > inner else color)

    def save(self, path):
        raw = bytearray()
        for y in range(self.height):
            raw.append(0)
            rows = self.pixels[y * SCALE:(y + 1) * SCALE]
            for x in range(self.width):
                for c in range(3):
                    total = 0
                    for row in rows:
                        for i in range(SCALE):
                            total += row[3 * (x * SCALE + i) + c]
                    raw.append(total // (SCALE * SCALE))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                      + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


# Pieces of artwork, each drawn inside a box.

def page(c, x0, y0, x1, y1):
    c.rect(x0 + 3, y0 + 3, x1 + 3, y1 + 3, TONE_DARK)
    c.rect(x0, y0, x1, y1, PAPER)
    c.outline([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], 1, TONE_DARK)


def panel(c, x0, y0, x1, y1, fill=PAPER):
    c.rect(x0, y0, x1, y1, fill)
    c.outline([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], 2, INK)


def landscape_scene(c, x0, y0, x1, y1):
    c.rect(x0, y0, x1, y1, SKY)
    h = y1 - y0
    c.polygon([(x0, y1), (x0, y0 + h * 0.65), ((x0 + x1) / 2, y0 + h * 0.5), (x1, y0 + h * 0.7), (x1, y1)], GRASS)
    c.ellipse(x1 - (x1 - x0) * 0.2, y0 + h * 0.3, h * 0.14, h * 0.14, SUN)
    c.outline([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], 2, INK)


def person(c, cx, base, size, shirt):
    c.polygon([(cx - size * 0.35, base), (cx - size * 0.25, base - size * 0.55),
               (cx + size * 0.25, base - size * 0.55), (cx + size * 0.35, base)], shirt)
    c.ellipse(cx, base - size * 0.75, size * 0.22, size * 0.22, SKIN, ring=1.2)
    c.ellipse(cx - size * 0.07, base - size * 0.78, size * 0.03, size * 0.03, INK)
    c.ellipse(cx + size * 0.07, base - size * 0.78, size * 0.03, size * 0.03, INK)


def balloon(c, cx, cy, rx, ry, tail_x, tail_y):
    c.polygon([(cx - rx * 0.2, cy + ry * 0.6), (cx + rx * 0.2, cy + ry * 0.6), (tail_x, tail_y)], INK)
    c.polygon([(cx - rx * 0.12, cy + ry * 0.5), (cx + rx * 0.1, cy + ry * 0.5), (tail_x, tail_y - 2)], PAPER)
    c.ellipse(cx, cy, rx, ry, PAPER, ring=1.2)
    for i in (-1, 0, 1):
        c.line(cx - rx * 0.5, cy + i * ry * 0.35, cx + rx * 0.5, cy + i * ry * 0.35, 1.2, TONE_DARK)


def comic_portrait(c, x0, y0, x1, y1):
    """A page of tidy rectangular panels: panel views suit it."""
    page(c, x0, y0, x1, y1)
    m, g = 10, 6
    w, h = x1 - x0 - 2 * m, y1 - y0 - 2 * m
    top = y0 + m
    row = (h - 2 * g) / 3
    landscape_scene(c, x0 + m, top, x1 - m, top + row)
    mid = top + row + g
    half = (w - g) / 2
    panel(c, x0 + m, mid, x0 + m + half, mid + row, (255, 245, 225))
    person(c, x0 + m + half * 0.45, mid + row - 2, row * 0.8, SHIRT)
    balloon(c, x0 + m + half * 0.72, mid + row * 0.25, half * 0.24, row * 0.16, x0 + m + half * 0.55, mid + row * 0.5)
    panel(c, x0 + m + half + g, mid, x1 - m, mid + row, (230, 240, 255))
    person(c, x0 + m + half + g + half * 0.55, mid + row - 2, row * 0.8, SHIRT2)
    bottom = mid + row + g
    panel(c, x0 + m, bottom, x1 - m, y1 - m, (255, 250, 235))
    person(c, x0 + m + w * 0.3, y1 - m - 2, row * 0.75, SHIRT)
    person(c, x0 + m + w * 0.62, y1 - m - 2, row * 0.75, SHIRT2)
    balloon(c, x0 + m + w * 0.46, bottom + row * 0.22, w * 0.13, row * 0.15, x0 + m + w * 0.36, bottom + row * 0.45)


def comic_landscape(c, x0, y0, x1, y1):
    page(c, x0, y0, x1, y1)
    m, g = 10, 6
    w = (x1 - x0 - 2 * m - 2 * g) / 3
    h = y1 - y0 - 2 * m
    left = x0 + m
    landscape_scene(c, left, y0 + m, left + w, y1 - m)
    left += w + g
    panel(c, left, y0 + m, left + w, y1 - m, (255, 245, 225))
    person(c, left + w * 0.5, y1 - m - 2, h * 0.6, SHIRT)
    balloon(c, left + w * 0.5, y0 + m + h * 0.18, w * 0.3, h * 0.1, left + w * 0.55, y0 + m + h * 0.34)
    left += w + g
    panel(c, left, y0 + m, left + w, y1 - m, (230, 240, 255))
    person(c, left + w * 0.35, y1 - m - 2, h * 0.55, SHIRT)
    person(c, left + w * 0.7, y1 - m - 2, h * 0.55, SHIRT2)


def speed_lines(c, x0, y0, x1, y1, count):
    for i in range(count):
        y = y0 + (y1 - y0) * (i + 0.5) / count
        c.line(x0 + 4, y, x1 - 4 - (i % 3) * (x1 - x0) * 0.12, y, 1, TONE_DARK)


def manga_page(c, x0, y0, x1, y1, busy=False):
    """Slanted panels in black and grey; a busy page lets art cross the borders."""
    page(c, x0, y0, x1, y1)
    m = 8
    L, R, T, B = x0 + m, x1 - m, y0 + m, y1 - m
    h, w = B - T, R - L
    cut1, cut2 = T + h * 0.34, T + h * 0.38
    top = [(L, T), (R, T), (R, cut1), (L, cut2)]
    c.polygon(top, TONE)
    speed_lines(c, L, T, R, cut1, 6)
    c.outline(top, 2, INK)
    g = 5
    a, b = T + h * 0.68, T + h * 0.62
    mid_left = [(L, cut2 + g), (L + w * 0.55, cut2 + g - (cut2 - cut1) * 0.55), (L + w * 0.45, a), (L, a)]
    mid_right = [(L + w * 0.55 + g, cut2 + g - (cut2 - cut1) * 0.55 - 1), (R, cut1 + g), (R, b),
                 (L + w * 0.45 + g, b + (a - b) * 0.45)]
    c.polygon(mid_left, PAPER)
    c.outline(mid_left, 2, INK)
    c.polygon(mid_right, PAPER)
    c.outline(mid_right, 2, INK)
    bottom = [(L, a + g), (L + w * 0.45 + g, b + (a - b) * 0.45 + g), (R, b + g), (R, B), (L, B)]
    c.polygon(bottom, (235, 235, 235))
    c.outline(bottom, 2, INK)
    person(c, L + w * 0.22, a - 2, h * 0.22, TONE_DARK)
    person(c, L + w * 0.75, b - 2, h * 0.2, (90, 90, 90))
    if busy:
        # A figure and a balloon spill over the panel borders.
        person(c, L + w * 0.5, B - 2, h * 0.55, (60, 60, 60))
        balloon(c, L + w * 0.72, cut1 - h * 0.02, w * 0.2, h * 0.07, L + w * 0.58, cut2 + h * 0.12)
        balloon(c, L + w * 0.25, T + h * 0.15, w * 0.18, h * 0.06, L + w * 0.2, T + h * 0.3)
    else:
        person(c, L + w * 0.5, B - 2, h * 0.25, (60, 60, 60))
        balloon(c, L + w * 0.3, T + h * 0.14, w * 0.2, h * 0.07, L + w * 0.4, T + h * 0.27)


def manga_spread(c, x0, y0, x1, y1):
    """Two facing pages sharing one picture across the fold."""
    mid = (x0 + x1) / 2
    page(c, x0, y0, x1, y1)
    m = 8
    scene = [(x0 + m, y0 + m), (x1 - m, y0 + m), (x1 - m, y0 + (y1 - y0) * 0.62), (x0 + m, y0 + (y1 - y0) * 0.55)]
    c.polygon(scene, TONE)
    speed_lines(c, x0 + m, y0 + m, x1 - m, y0 + (y1 - y0) * 0.55, 8)
    c.outline(scene, 2, INK)
    lower_y = y0 + (y1 - y0) * 0.62 + 5
    for left, right in ((x0 + m, mid - 4), (mid + 4, x1 - m)):
        box = [(left, lower_y if left > x0 + m else lower_y - 4), (right, lower_y), (right, y1 - m), (left, y1 - m)]
        c.polygon(box, PAPER)
        c.outline(box, 2, INK)
    person(c, mid - (x1 - x0) * 0.12, y1 - m - 2, (y1 - y0) * 0.3, (70, 70, 70))
    person(c, mid + (x1 - x0) * 0.12, y1 - m - 2, (y1 - y0) * 0.3, (110, 110, 110))
    person(c, mid, y0 + (y1 - y0) * 0.5, (y1 - y0) * 0.35, (60, 60, 60))
    c.line(mid, y0 + 1, mid, y1 - 1, 1, TONE_DARK)


DRAWINGS = {
    "c1.png": (180, 270, lambda c: comic_portrait(c, 6, 6, 172, 262)),
    "c2.png": (270, 180, lambda c: comic_landscape(c, 6, 6, 262, 172)),
    "m1.png": (120, 180, lambda c: manga_page(c, 5, 5, 113, 173)),
    "m2.png": (240, 180, lambda c: manga_spread(c, 5, 5, 233, 173)),
    "m3.png": (180, 120, lambda c: manga_page(c, 5, 5, 173, 113)),
    "m4.png": (180, 270, lambda c: manga_page(c, 6, 6, 172, 262, busy=True)),
}


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), os.pardir, "resources", "help")
    for name, (width, height, draw) in DRAWINGS.items():
        canvas = Canvas(width, height)
        draw(canvas)
        canvas.save(os.path.join(folder, name))


if __name__ == "__main__":
    main()
