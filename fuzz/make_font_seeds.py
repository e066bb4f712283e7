#!/usr/bin/env python3
"""Writes the seed corpus of fuzz_font: small TrueType fonts that take each
path of the font check and the metrics reader (character map formats 4, 6 and
12, the kern table, pair positioning by glyph pairs and by classes), and a few
cut-short ones. Usage: fuzz/make_font_seeds.py [folder] (default fuzz/corpus/fuzz_font)."""
import os
import struct
import sys

GLYPHS = 6  # .notdef, A, V, T, o, W


def u16(*values):
    return b"".join(struct.pack(">H", v & 0xFFFF) for v in values)


def segment_map(segments):
    """Format 4 map; segments are (first, last, delta) with the 0xFFFF end segment added."""
    segments = list(segments) + [(0xFFFF, 0xFFFF, 1)]
    count = len(segments)
    power = 1
    while power * 2 <= count:
        power *= 2
    body = u16(*[s[1] for s in segments]) + u16(0) + u16(*[s[0] for s in segments])
    body += u16(*[s[2] for s in segments]) + u16(*([0] * count))
    header = u16(4, 14 + len(body), 0, 2 * count, 2 * power, power.bit_length() - 1, 2 * count - 2 * power)
    return header + body


def trimmed_map():
    """Format 6: a run of characters from 'A'."""
    glyphs = [1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 3, 0, 2, 5]
    return u16(6, 10 + 2 * len(glyphs), 0, 0x41, len(glyphs)) + u16(*glyphs)


def group_map():
    """Format 12: two groups of characters, one beyond the basic plane."""
    groups = [(0x41, 0x41, 1), (0x1F3E8, 0x1F3EC, 1)]
    body = b"".join(struct.pack(">III", *g) for g in groups)
    return struct.pack(">HHIII", 12, 0, 16 + len(body), 0, len(groups)) + body


def cmap(subtable):
    return u16(0, 1) + u16(3, 1) + struct.pack(">I", 12) + subtable


def kern_table():
    pairs = sorted([(1, 2, -150), (2, 1, -150), (3, 4, -200)])
    body = b"".join(struct.pack(">HHh", *p) for p in pairs)
    sub = u16(0, 14 + len(body), 1, len(pairs), 12, 2, 6) + body
    return u16(0, 1) + sub


def gpos_table():
    """One pair-adjustment lookup with a glyph-pair subtable and a class subtable."""
    # Glyph pairs: coverage (format 1) of A and T, one pair set each.
    pair_sets = [[(2, -150)], [(4, -200)]]
    cov1 = u16(1, 2, 1, 3)
    sets = b""
    offsets = []
    base = 10 + 2 * len(pair_sets)
    for pairs in pair_sets:
        offsets.append(base + len(sets))
        sets += u16(len(pairs)) + b"".join(struct.pack(">Hh", g, x) for g, x in pairs)
    cov1_at = base + len(sets)
    pairs1 = u16(1, cov1_at, 4, 0, len(pair_sets)) + u16(*offsets) + sets + cov1
    # Classes: coverage (format 2) of V and W, class defs of formats 1 and 2.
    cov2 = u16(2, 2, 2, 2, 0, 5, 5, 1)
    class1 = u16(1, 2, 4, 1, 0, 0, 1)  # V and W in class 1
    class2 = u16(2, 1, 1, 1, 1)  # A in class 1
    records = struct.pack(">hhhh", 0, 0, 0, -120)  # class1 1 with class2 1 kerns
    head = 16
    cov2_at = head + len(records)
    class1_at = cov2_at + len(cov2)
    class2_at = class1_at + len(class1)
    pairs2 = u16(2, cov2_at, 4, 0, class1_at, class2_at, 2, 2) + records + cov2 + class1 + class2
    lookup_head = 6 + 2 * 2
    lookup = u16(2, 0, 2, lookup_head, lookup_head + len(pairs1)) + pairs1 + pairs2
    lookup_list = u16(1, 4) + lookup
    return u16(1, 0, 10, 10, 10) + lookup_list


def font(tables):
    tags = sorted(tables)
    count = len(tags)
    power = 1
    while power * 2 <= count:
        power *= 2
    out = struct.pack(">IHHHH", 0x00010000, count, 16 * power, power.bit_length() - 1, 16 * (count - power))
    offset = 12 + 16 * count
    directory = b""
    data = b""
    for tag in tags:
        body = tables[tag]
        directory += struct.pack(">4sIII", tag.encode(), 0, offset + len(data), len(body))
        data += body + b"\0" * (-len(body) % 4)
    return out + directory + data


def base_tables(character_map):
    head = struct.pack(">IIIIHHQQhhhhHHhhh", 0x00010000, 0x00010000, 0, 0x5F0F3CF5, 0, 2048, 0, 0, 0, -431, 1933,
                       1854, 0, 8, 2, 0, 0)
    hhea = struct.pack(">Ihhh", 0x00010000, 1854, -434, 67) + b"\0" * 24 + u16(GLYPHS)
    widths = [1536, 1366, 1366, 1251, 1139, 1933]
    return {
        "head": head,
        "hhea": hhea,
        "maxp": struct.pack(">IH", 0x00005000, GLYPHS),
        "hmtx": b"".join(struct.pack(">Hh", w, 0) for w in widths),
        "cmap": cmap(character_map),
        "loca": u16(*([0] * (GLYPHS + 1))),
        "glyf": b"",
    }


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "corpus", "fuzz_font")
    os.makedirs(folder, exist_ok=True)
    letters = segment_map([(0x41, 0x41, 1 - 0x41), (0x54, 0x54, 3 - 0x54), (0x56, 0x56, 2 - 0x56), (0x57, 0x57, 5 - 0x57),
                           (0x6F, 0x6F, 4 - 0x6F)])
    seeds = {
        "kern.ttf": font({**base_tables(letters), "kern": kern_table()}),
        "gpos.ttf": font({**base_tables(letters), "GPOS": gpos_table()}),
        "trimmed_map.ttf": font(base_tables(trimmed_map())),
        "group_map.ttf": font(base_tables(group_map())),
    }
    seeds["gpos_cut.ttf"] = seeds["gpos.ttf"][:-40]
    seeds["kern_cut.ttf"] = seeds["kern.ttf"][: len(seeds["kern.ttf"]) // 2]
    seeds["directory_only.ttf"] = seeds["kern.ttf"][:12 + 16 * 8]
    for name, data in seeds.items():
        with open(os.path.join(folder, name), "wb") as out:
            out.write(data)


if __name__ == "__main__":
    main()
