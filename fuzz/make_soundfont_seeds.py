#!/usr/bin/env python3
"""Writes the soundfont fuzz target's seed corpus: small SF2 files laid out as a General MIDI font
is (preset data last), with one or a few presets, instruments and samples, each led by the byte
that picks the program the target's notes play (the target's input is that byte and the font).

    python3 fuzz/make_soundfont_seeds.py fuzz/corpus/soundfont

The corpus also keeps what the fuzzer found and this script does not write: wild-tuning-loop, a
zone tuned so high that each output frame stepped millions of times over its short loop;
sample-data-claimed-past-the-file, whose sample data claims gigabytes the file does not hold; and
sample-data-size-wrapping, whose sample data's size made the step to the next sub-chunk none.
"""
import struct
import sys
from pathlib import Path


def chunk(name, data):
    return name + struct.pack("<I", len(data)) + data + (b"\0" if len(data) % 2 else b"")


def riff_list(kind, *chunks):
    return chunk(b"LIST", kind + b"".join(chunks))


MOD = "<HHhHH"  # source, destination, amount, amount source, transform


def font(presets, samples=1, looped=False):
    """presets: (bank, program, [instrument per zone]); instrument i plays sample i % samples.
    looped: each instrument zone loops its sample and has a modulator of its own (velocity to the
    filter), and each preset zone one that adds to a default (the modulation wheel's vibrato)."""
    instruments = sorted({i for _, _, zones in presets for i in zones})
    phdr, pbag, pmod, pgen = b"", b"", b"", b""
    bags = gens = mods = 0
    for bank, program, zones in presets:
        phdr += struct.pack("<20sHHHIII", b"preset", program, bank, bags, 0, 0, 0)
        for i in zones:
            pbag += struct.pack("<HH", gens, mods)
            if looped:
                pmod += struct.pack(MOD, 0x0081, 6, 30, 0, 0)
                mods += 1
            pgen += struct.pack("<HH", 41, instruments.index(i))
            bags += 1
            gens += 1
    phdr += struct.pack("<20sHHHIII", b"EOP", 0, 0, bags, 0, 0, 0)
    pbag += struct.pack("<HH", gens, mods)
    pmod += struct.pack("<10x")
    pgen += struct.pack("<HH", 0, 0)
    inst, ibag, imod, igen = b"", b"", b"", b""
    gens = mods = 0
    for n, i in enumerate(instruments):
        inst += struct.pack("<20sH", b"instrument", n)
        ibag += struct.pack("<HH", gens, mods)
        if looped:
            imod += struct.pack(MOD, 0x0102, 8, -2400, 0, 0)
            igen += struct.pack("<HH", 54, 1)
            mods += 1
            gens += 1
        igen += struct.pack("<HH", 53, i % samples)
        gens += 1
    inst += struct.pack("<20sH", b"EOI", len(instruments))
    ibag += struct.pack("<HH", gens, mods)
    imod += struct.pack("<10x")
    igen += struct.pack("<HH", 0, 0)
    shdr = b"".join(struct.pack("<20sIIIIIBbHH", b"sample", 16 * s, 16 * s + 8, 16 * s + 1, 16 * s + 7,
                                22050, 60, 0, 0, 1) for s in range(samples))
    shdr += struct.pack("<20sIIIIIBbHH", b"EOS", 0, 0, 0, 0, 0, 0, 0, 0, 0)
    body = b"sfbk" + riff_list(b"INFO", chunk(b"ifil", struct.pack("<HH", 2, 1))) \
        + riff_list(b"sdta", chunk(b"smpl", bytes(32 * samples))) \
        + riff_list(b"pdta", chunk(b"phdr", phdr), chunk(b"pbag", pbag), chunk(b"pmod", pmod),
                    chunk(b"pgen", pgen), chunk(b"inst", inst), chunk(b"ibag", ibag),
                    chunk(b"imod", imod), chunk(b"igen", igen), chunk(b"shdr", shdr))
    return chunk(b"RIFF", body)


# Each seed's program, and its font: the target's notes play that program (or its fall-back).
SEEDS = {
    "one-piano": (5, font([(0, 0, [0])])),
    "two-banks": (5, font([(0, 0, [0]), (0, 5, [1]), (128, 0, [2])], samples=3)),
    "shared-instrument": (40, font([(0, 40, [0, 1]), (8, 40, [1]), (0, 127, [0])], samples=2)),
    "looped-modulated": (5, font([(0, 0, [0]), (128, 0, [1])], samples=2, looped=True)),
}

if __name__ == "__main__":
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    for name, (program, data) in SEEDS.items():
        (folder / name).write_bytes(bytes([program]) + data)
