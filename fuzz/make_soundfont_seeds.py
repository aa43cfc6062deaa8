#!/usr/bin/env python3
"""Writes the soundfont fuzz target's seed corpus: small SF2 files laid out as a General MIDI font
is (preset data last), with one or a few presets, instruments and samples, each led by the byte
that picks a program of the tracks (the target's input).

    python3 fuzz/make_soundfont_seeds.py fuzz/corpus/soundfont
"""
import struct
import sys
from pathlib import Path


def chunk(name, data):
    return name + struct.pack("<I", len(data)) + data + (b"\0" if len(data) % 2 else b"")


def riff_list(kind, *chunks):
    return chunk(b"LIST", kind + b"".join(chunks))


def font(presets, samples=1):
    """presets: (bank, program, [instrument per zone]); instrument i plays sample i % samples."""
    instruments = sorted({i for _, _, zones in presets for i in zones})
    phdr, pbag, pgen = b"", b"", b""
    bags = gens = 0
    for bank, program, zones in presets:
        phdr += struct.pack("<20sHHHIII", b"preset", program, bank, bags, 0, 0, 0)
        for i in zones:
            pbag += struct.pack("<HH", gens, 0)
            pgen += struct.pack("<HH", 41, instruments.index(i))
            bags += 1
            gens += 1
    phdr += struct.pack("<20sHHHIII", b"EOP", 0, 0, bags, 0, 0, 0)
    pbag += struct.pack("<HH", gens, 0)
    pgen += struct.pack("<HH", 0, 0)
    inst, ibag, igen = b"", b"", b""
    for n, i in enumerate(instruments):
        inst += struct.pack("<20sH", b"instrument", n)
        ibag += struct.pack("<HH", n, 0)
        igen += struct.pack("<HH", 53, i % samples)
    inst += struct.pack("<20sH", b"EOI", len(instruments))
    ibag += struct.pack("<HH", len(instruments), 0)
    igen += struct.pack("<HH", 0, 0)
    shdr = b"".join(struct.pack("<20sIIIIIBbHH", b"sample", 16 * s, 16 * s + 8, 16 * s + 1, 16 * s + 7,
                                22050, 60, 0, 0, 1) for s in range(samples))
    shdr += struct.pack("<20sIIIIIBbHH", b"EOS", 0, 0, 0, 0, 0, 0, 0, 0, 0)
    body = b"sfbk" + riff_list(b"INFO", chunk(b"ifil", struct.pack("<HH", 2, 1))) \
        + riff_list(b"sdta", chunk(b"smpl", bytes(32 * samples))) \
        + riff_list(b"pdta", chunk(b"phdr", phdr), chunk(b"pbag", pbag), chunk(b"pmod", struct.pack("<10x")),
                    chunk(b"pgen", pgen), chunk(b"inst", inst), chunk(b"ibag", ibag),
                    chunk(b"imod", struct.pack("<10x")), chunk(b"igen", igen), chunk(b"shdr", shdr))
    return chunk(b"RIFF", body)


SEEDS = {
    "one-piano": font([(0, 0, [0])]),
    "two-banks": font([(0, 0, [0]), (0, 5, [1]), (128, 0, [2])], samples=3),
    "shared-instrument": font([(0, 40, [0, 1]), (8, 40, [1]), (0, 127, [0])], samples=2),
}

if __name__ == "__main__":
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    for name, data in SEEDS.items():
        (folder / name).write_bytes(bytes([5]) + data)
