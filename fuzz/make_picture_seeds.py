#!/usr/bin/env python3
"""Writes the seed corpus of fuzz_picture: small PNG files of every colour
type the decoder meets (grey, grey and alpha, RGB, RGBA, a palette with
transparency, 16 bits a channel, interlaced), one cut short and one whose
picture data is damaged. Run from the repository: fuzz/make_picture_seeds.py"""
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "fuzz_picture")


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png(width, height, colour, depth, rows, extra=b"", interlace=0):
    header = struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, interlace)
    raw = b"".join(b"\x00" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + extra + chunk(b"IDAT", zlib.compress(raw)) +
            chunk(b"IEND", b""))


def rows(width, height, channels, depth=8):
    step = depth // 8
    return [bytes((x * 37 + y * 11 + c * 5) & 0xFF for x in range(width) for c in range(channels * step))
            for y in range(height)]


def main():
    os.makedirs(OUT, exist_ok=True)
    seeds = {
        "grey.png": png(5, 4, 0, 8, rows(5, 4, 1)),
        "grey_alpha.png": png(5, 4, 4, 8, rows(5, 4, 2)),
        "rgb.png": png(5, 4, 2, 8, rows(5, 4, 3)),
        "rgba.png": png(5, 4, 6, 8, rows(5, 4, 4)),
        "rgba16.png": png(3, 3, 6, 16, rows(3, 3, 4, 16)),
        "palette.png": png(4, 4, 3, 8, [bytes((x + y) % 3 for x in range(4)) for y in range(4)],
                           chunk(b"PLTE", bytes([255, 0, 0, 0, 255, 0, 0, 0, 255])) + chunk(b"tRNS", b"\x00\x80")),
        # Adam7 interlacing: a 1x1 picture has one pass of one row.
        "interlaced.png": png(1, 1, 6, 8, [b"\x10\x20\x30\x40"], interlace=1),
    }
    whole = seeds["rgba.png"]
    seeds["cut_short.png"] = whole[: len(whole) // 2]
    data = whole.find(b"IDAT")
    seeds["damaged_inside.png"] = whole[: data + 4] + b"\x00" + whole[data + 5 :]
    for name, data in seeds.items():
        with open(os.path.join(OUT, name), "wb") as out:
            out.write(data)


if __name__ == "__main__":
    main()
