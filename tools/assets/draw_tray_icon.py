#!/usr/bin/env python3
"""Draws the tray icon: a shield in near-black with a white rim, so it reads on light and
dark panels alike; grey values only (a template image on macOS, tinted by the system).
Writes assets/tray/tray_icon_template.png (18 px) and tray_icon_template@2x.png (36 px)."""

import math
import struct
import zlib
from pathlib import Path

OUT = Path(__file__).resolve().parents[2] / "assets" / "tray"


def shield(n: int = 64):
    # Outline in unit coordinates, clockwise from the top centre.
    pts = [(0.5, 0.05), (0.9, 0.19), (0.9, 0.47)]
    for i in range(1, n + 1):  # right flank curving into the bottom point
        t = i / n
        x = 0.9 + (0.5 - 0.9) * t
        y = 0.47 + (0.96 - 0.47) * math.sin(t * math.pi / 2)
        pts.append((x, y))
    right = pts[1:]
    left = [(1 - x, y) for (x, y) in reversed(right[:-1])]
    return pts + left


def inside(poly, x, y):
    hit = False
    j = len(poly) - 1
    for i in range(len(poly)):
        xi, yi = poly[i]
        xj, yj = poly[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            hit = not hit
        j = i
    return hit


def scaled(poly, k):
    return [(0.5 + (x - 0.5) * k, 0.5 + (y - 0.5) * k) for x, y in poly]


def render(size: int) -> bytes:
    outer = shield()
    inner = scaled(outer, 1 - 2.6 / 18)  # the white rim is about 1.3 px at 18 px
    ss = 6
    rows = []
    for py in range(size):
        row = bytearray([0])
        for px in range(size):
            o = i = 0
            for sy in range(ss):
                for sx in range(ss):
                    x = (px + (sx + 0.5) / ss) / size
                    y = (py + (sy + 0.5) / ss) / size
                    if inside(outer, x, y):
                        o += 1
                        if inside(inner, x, y):
                            i += 1
            total = ss * ss
            alpha = o / total
            dark = i / o if o else 0
            grey = round(255 * (1 - dark) + 0x1F * dark)
            row += bytes([grey, grey, grey, round(alpha * 255)])
        rows.append(bytes(row))
    raw = b"".join(rows)

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


OUT.mkdir(parents=True, exist_ok=True)
(OUT / "tray_icon_template.png").write_bytes(render(18))
(OUT / "tray_icon_template@2x.png").write_bytes(render(36))
