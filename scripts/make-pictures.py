#!/usr/bin/env python3
"""Draws the program's pictures and writes them to resources/.

Standard library only, so anyone can regenerate the PNGs without extra
packages. Run from anywhere: python3 scripts/make-pictures.py
"""

import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, os.pardir, "resources")

# The graph line colours, left to right; the palette picture must match the
# colours the program draws with.
LINE_COLORS = [
    (233, 100, 67),
    (241, 175, 0),
    (200, 189, 95),
    (230, 225, 0),
    (104, 192, 138),
    (118, 178, 225),
    (156, 135, 186),
    (230, 129, 171),
]


# ---------------------------------------------------------------- PNG output

def write_png(path, width, height, pixels, alpha):
    """pixels: rows of (r, g, b, a) tuples with 0..255 ints."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)  # filter type: none
        for r, g, b, a in row:
            raw += bytes((r, g, b, a)) if alpha else bytes((r, g, b))

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    color_type = 6 if alpha else 2
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, color_type, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


# ------------------------------------------------------------------- canvas

class Canvas:
    """Float RGBA canvas (straight alpha) with supersampled shape filling."""

    SS = 4  # subsamples per axis; enough for smooth edges on tiny icons

    def __init__(self, width, height, background=(0, 0, 0, 0)):
        self.w = width
        self.h = height
        r, g, b, a = background
        self.px = [[[r, g, b, a / 255.0] for _ in range(width)] for _ in range(height)]

    def blend(self, x, y, color, cover):
        if cover <= 0 or not (0 <= x < self.w and 0 <= y < self.h):
            return
        r, g, b = color[:3]
        ca = (color[3] / 255.0 if len(color) > 3 else 1.0) * min(cover, 1.0)
        p = self.px[y][x]
        da = p[3]
        oa = ca + da * (1 - ca)
        if oa <= 0:
            return
        for i, c in enumerate((r, g, b)):
            p[i] = (c * ca + p[i] * da * (1 - ca)) / oa
        p[3] = oa

    def fill(self, inside, bbox, color):
        """inside(x, y) -> bool in pixel coordinates (pixel centres at +0.5)."""
        x0, y0, x1, y1 = bbox
        x0 = max(0, int(math.floor(x0)) - 1)
        y0 = max(0, int(math.floor(y0)) - 1)
        x1 = min(self.w, int(math.ceil(x1)) + 1)
        y1 = min(self.h, int(math.ceil(y1)) + 1)
        n = self.SS
        offs = [(i + 0.5) / n for i in range(n)]
        for y in range(y0, y1):
            for x in range(x0, x1):
                hits = 0
                for oy in offs:
                    for ox in offs:
                        if inside(x + ox, y + oy):
                            hits += 1
                if hits:
                    self.blend(x, y, color, hits / (n * n))

    def rect(self, x0, y0, x1, y1, color):
        self.fill(lambda x, y: x0 <= x < x1 and y0 <= y < y1, (x0, y0, x1, y1), color)

    def polygon(self, pts, color):
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]

        def inside(x, y):
            c = False
            j = len(pts) - 1
            for i in range(len(pts)):
                xi, yi = pts[i]
                xj, yj = pts[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    c = not c
                j = i
            return c

        self.fill(inside, (min(xs), min(ys), max(xs), max(ys)), color)

    def circle(self, cx, cy, r, color):
        self.fill(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r,
                  (cx - r, cy - r, cx + r, cy + r), color)

    def ring(self, cx, cy, r_in, r_out, color, keep=None):
        """Annulus; keep(angle) may cut out an arc (angle in degrees, y down)."""
        def inside(x, y):
            d2 = (x - cx) ** 2 + (y - cy) ** 2
            if not (r_in * r_in <= d2 <= r_out * r_out):
                return False
            if keep is None:
                return True
            return keep(math.degrees(math.atan2(y - cy, x - cx)) % 360)

        self.fill(inside, (cx - r_out, cy - r_out, cx + r_out, cy + r_out), color)

    def line(self, ax, ay, bx, by, width, color):
        """Segment with round caps."""
        hw = width / 2.0
        dx, dy = bx - ax, by - ay
        ll = dx * dx + dy * dy

        def inside(x, y):
            t = 0.0 if ll == 0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / ll))
            qx, qy = ax + t * dx - x, ay + t * dy - y
            return qx * qx + qy * qy <= hw * hw

        self.fill(inside, (min(ax, bx) - hw, min(ay, by) - hw, max(ax, bx) + hw, max(ay, by) + hw),
                  color)

    def polyline(self, pts, width, color):
        """Joined segments drawn as one shape, so overlaps do not darken."""
        hw = width / 2.0
        segs = list(zip(pts, pts[1:]))

        def inside(x, y):
            for (ax, ay), (bx, by) in segs:
                dx, dy = bx - ax, by - ay
                ll = dx * dx + dy * dy
                t = 0.0 if ll == 0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / ll))
                qx, qy = ax + t * dx - x, ay + t * dy - y
                if qx * qx + qy * qy <= hw * hw:
                    return True
            return False

        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        self.fill(inside, (min(xs) - hw, min(ys) - hw, max(xs) + hw, max(ys) + hw), color)

    def pixels(self):
        out = []
        for row in self.px:
            out.append([tuple(int(round(max(0, min(255, v)))) for v in p[:3]) +
                        (int(round(p[3] * 255)),) for p in row])
        return out

    def save(self, name, alpha):
        write_png(os.path.join(OUT, name), self.w, self.h, self.pixels(), alpha)


# --------------------------------------------------------------- block font

# 5 x 7 capitals, drawn for the cover; "#" is ink.
FONT = {
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "C": [".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "F": ["#####", "#....", "#....", "####.", "#....", "#....", "#...."],
    "G": [".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"],
    "H": ["#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "I": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "M": ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
    "N": ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "P": ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "U": ["#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "V": ["#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "Y": ["#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."],
    "1": ["..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "2": [".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"],
    " ": [".....", ".....", ".....", ".....", ".....", ".....", "....."],
}


def text_width(text, scale, gap):
    return len(text) * 5 * scale + (len(text) - 1) * gap


def draw_text(c, text, x, y, scale, gap, color):
    for ch in text:
        glyph = FONT[ch]
        for gy, row in enumerate(glyph):
            for gx, bit in enumerate(row):
                if bit == "#":
                    c.rect(x + gx * scale, y + gy * scale,
                           x + (gx + 1) * scale, y + (gy + 1) * scale, color)
        x += 5 * scale + gap


def draw_text_centered(c, text, cx, y, scale, gap, color, shadow=None):
    x = int(round(cx - text_width(text, scale, gap) / 2.0))
    if shadow:
        draw_text(c, text, x + 1, y + 1, scale, gap, shadow)
    draw_text(c, text, x, y, scale, gap, color)


# ------------------------------------------------------------------- icons

def run_icon():
    c = Canvas(20, 20)
    tri = [(5.0, 2.5), (5.0, 17.5), (17.0, 10.0)]
    c.polygon(tri, (24, 110, 36))
    inner = [(6.3, 4.9), (6.3, 15.1), (14.6, 10.0)]
    c.polygon(inner, (58, 176, 72))
    # Light upper half gives the flat triangle a little depth.
    c.polygon([(6.3, 4.9), (6.3, 10.0), (14.6, 10.0)], (112, 206, 118, 150))
    c.save("168.png", alpha=True)


def reset_icon():
    c = Canvas(20, 20)
    cx, cy = 10.0, 10.5
    dark = (28, 78, 150)
    blue = (52, 120, 212)
    gap_from, gap_to = 290, 350  # the opening at the upper right, where the head sits

    def keep(a):
        return not (gap_from <= a <= gap_to)

    c.ring(cx, cy, 4.2, 8.0, dark, keep)
    c.ring(cx, cy, 5.2, 7.0, blue, keep)
    # Arrow head at the clockwise end of the arc, pointing along the turn.
    a = math.radians(gap_from)
    ex, ey = cx + 6.1 * math.cos(a), cy + 6.1 * math.sin(a)
    tx, ty = -math.sin(a), math.cos(a)   # tangent, clockwise in screen space
    nx, ny = math.cos(a), math.sin(a)    # outward normal
    tip = (ex + tx * 4.4, ey + ty * 4.4)
    base1 = (ex + nx * 4.4, ey + ny * 4.4)
    base2 = (ex - nx * 4.4, ey - ny * 4.4)
    c.polygon([tip, base1, base2], dark)
    # Lighter inner head, pulled back from the tip so the dark edge shows.
    c.polygon([(tip[0] - tx * 1.4, tip[1] - ty * 1.4),
               (ex + nx * 3.0 - tx * 0.7, ey + ny * 3.0 - ty * 0.7),
               (ex - nx * 3.0 - tx * 0.7, ey - ny * 3.0 - ty * 0.7)], blue)
    c.save("169.png", alpha=True)


def clear_icon():
    c = Canvas(20, 20)
    # A sheet of paper with a folded corner...
    sheet = [(3.5, 1.5), (12.5, 1.5), (16.5, 5.5), (16.5, 18.5), (3.5, 18.5)]
    c.polygon(sheet, (110, 110, 118))
    c.polygon([(4.5, 2.5), (12.0, 2.5), (15.5, 6.0), (15.5, 17.5), (4.5, 17.5)], (255, 255, 255))
    c.polygon([(12.0, 2.5), (15.5, 6.0), (12.0, 6.0)], (200, 200, 208))
    # ...with faint lines of writing...
    for y in (8.0, 10.5, 13.0):
        c.rect(6.0, y, 12.0, y + 1.0, (186, 196, 214))
    # ...crossed out by a red X.
    red = (214, 40, 36)
    c.line(7.0, 7.5, 17.0, 17.5, 3.0, red)
    c.line(17.0, 7.5, 7.0, 17.5, 3.0, red)
    c.save("171.png", alpha=True)


# ----------------------------------------------------------------- palette

def palette():
    w, h = 121, 16
    rows = []
    for _ in range(h):
        row = []
        for x in range(w):
            r, g, b = LINE_COLORS[min(x // 15, len(LINE_COLORS) - 1)]
            row.append((r, g, b, 255))
        rows.append(row)
    write_png(os.path.join(OUT, "174.png"), w, h, rows, alpha=False)


# ------------------------------------------------------------------- cover

def cover():
    w, h = 166, 204
    c = Canvas(w, h, (0, 0, 0, 255))
    # Deep teal board, a little lighter at the top.
    top, bottom = (30, 84, 96), (14, 46, 58)
    for y in range(h):
        t = y / (h - 1)
        col = tuple(int(round(top[i] + (bottom[i] - top[i]) * t)) for i in range(3))
        for x in range(w):
            c.px[y][x] = [col[0], col[1], col[2], 1.0]

    # Spine: darker strip with a highlight, so it reads as a bound book.
    c.rect(0, 0, 9, h, (8, 30, 38, 200))
    c.rect(9, 0, 10, h, (120, 170, 176, 90))

    gold = (222, 184, 96)
    cream = (246, 238, 214)

    # Thin gold frame inside the edges.
    fx0, fy0, fx1, fy1 = 15, 6, w - 6, h - 6
    for (a, b, cc, d) in ((fx0, fy0, fx1, fy0 + 1), (fx0, fy1 - 1, fx1, fy1),
                          (fx0, fy0, fx0 + 1, fy1), (fx1 - 1, fy0, fx1, fy1)):
        c.rect(a, b, cc, d, gold + (200,))

    cx = (fx0 + fx1) / 2.0

    # Title and subtitle.
    draw_text_centered(c, "VARNHOLT", cx, 16, 3, 2, cream, shadow=(6, 24, 30))
    c.rect(cx - 50, 44, cx + 50, 45, gold)
    draw_text_centered(c, "EVOLUTION", cx, 50, 1, 2, gold)
    c.rect(cx - 50, 60, cx + 50, 61, gold)

    # Illustration: a tree of life on a pale medallion.
    mcx, mcy, mr = cx, 118, 50
    c.circle(mcx, mcy, mr + 1.5, gold)
    c.circle(mcx, mcy, mr, (232, 226, 204))
    c.circle(mcx, mcy, mr - 3, (242, 238, 222))

    trunk = (92, 64, 44)
    tips = []

    def branch(x, y, angle, length, width, depth):
        ex = x + length * math.cos(math.radians(angle))
        ey = y - length * math.sin(math.radians(angle))
        c.line(x, y, ex, ey, width, trunk)
        if depth == 0:
            tips.append((ex, ey))
            return
        spread = (34, 26, 22, 26, 34)[depth]
        branch(ex, ey, angle + spread, length * 0.74, width * 0.68, depth - 1)
        branch(ex, ey, angle - spread, length * 0.74, width * 0.68, depth - 1)

    ground_y = mcy + mr - 10
    branch(mcx, ground_y, 90, 24, 5.0, 4)
    # Leaves at the tips cycle through the graph colours, so the book and the
    # program share one look.
    tips.sort(key=lambda p: math.atan2(-(p[1] - ground_y), p[0] - mcx), reverse=True)
    for i, (tx, ty) in enumerate(tips):
        col = LINE_COLORS[i % len(LINE_COLORS)]
        c.circle(tx, ty, 3.6, (60, 50, 40, 120))
        c.circle(tx, ty, 3.0, col)
    # Ground line under the trunk.
    c.line(mcx - 22, ground_y + 1, mcx + 22, ground_y + 1, 2.0, (120, 150, 96))

    # Allele frequency curves along the foot of the cover.
    base_y, top_y = 189, 174
    x0, x1 = fx0 + 12, fx1 - 10
    c.rect(x0 - 4, top_y - 3, x0 - 3, base_y + 3, gold)
    c.rect(x0 - 4, base_y + 2, x1 + 2, base_y + 3, gold)
    for k, mid in enumerate((0.3, 0.5, 0.7)):
        pts = []
        for i in range(41):
            t = i / 40.0
            p = 1.0 / (1.0 + math.exp(-14 * (t - mid)))
            pts.append((x0 + (x1 - x0) * t, base_y - (base_y - top_y) * p))
        c.polyline(pts, 1.6, LINE_COLORS[(k * 3) % len(LINE_COLORS)])

    c.save("175.png", alpha=False)


def main():
    os.makedirs(OUT, exist_ok=True)
    run_icon()
    reset_icon()
    clear_icon()
    palette()
    cover()


if __name__ == "__main__":
    main()
