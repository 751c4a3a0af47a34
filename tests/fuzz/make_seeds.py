#!/usr/bin/env python3
"""Writes the binary seeds of a fuzz target into a corpus directory.

Product records and firmware information blocks are bytes, so their seeds are made
here, readable, instead of being committed as opaque files. Usage:

    make_seeds.py TARGET DIRECTORY

A target with text seeds only (they are committed under corpus/TARGET/) gets nothing.
"""

import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
FIRMWARE_DIR = os.path.join(HERE, "..", "..", "tools", "firmware")
FIRMWARE_TOOL = os.path.join(FIRMWARE_DIR, "make_firmware_image.py")

# The layouts come from the headers the tool decodes with, read by the image generator's
# helper; the source tree stays as it is.
sys.dont_write_bytecode = True
sys.path.insert(0, FIRMWARE_DIR)
from layout_header import fw_layout, otp_layout  # noqa: E402

OTP = otp_layout()
OTP_MARKER = OTP["marker"]
FW = fw_layout()
FW_BEGIN = FW["begin_marker"]
FW_END = FW["end_marker"]


def erased(size):
    return bytearray(b"\xff" * size)


def placed(base, offset, piece):
    base = bytearray(base)
    base[offset:offset + len(piece)] = piece
    return bytes(base)


def otp_record(product_type):
    record = placed(bytes(OTP["record_size"]), 0, OTP_MARKER)
    record = placed(record, OTP["type_offset"], bytes([product_type]))
    record = placed(record, OTP["product_bytes_offset"], b"\xff" * OTP["product_bytes_size"])
    return placed(record, OTP["tail_offset"], bytes(range(OTP["tail_size"])))


def field(text):
    return text.encode("utf-8")[:FW["field_size"] - 1].ljust(FW["field_size"], b"\0")


def fw_block(product_type=30, name="Wren", rev="C2", pairs=()):
    block = placed(bytes(FW["pairs_offset"] + FW["pair_size"] * len(pairs)), 0, FW_BEGIN)
    block = placed(block, FW["type_offset"], bytes([product_type]))
    block = placed(block, FW["product_bytes_offset"], b"\xff" * FW["product_bytes_size"])
    block = placed(block, FW["name_offset"], field(name))
    block = placed(block, FW["rev_offset"], field(rev))
    for i, (key, value) in enumerate(pairs):
        block = placed(block, FW["pairs_offset"] + FW["pair_size"] * i, field(key) + field(value))
    return block + FW_END


def otp_seeds():
    size, record = OTP["area_size"], OTP["record_size"]
    area = erased(size)
    return {
        "erased": bytes(area),
        "wren-at-0": placed(area, 0, otp_record(0x1E)),
        "last-of-two-decides": placed(placed(area, record, otp_record(0x1E)), 3 * record, otp_record(0x24)),
        "musk-at-the-last-offset": placed(area, size - record, otp_record(0x84)),
        "okapi-alias": placed(area, 0, otp_record(0x23)),
        "unlisted-type": placed(area, 0, otp_record(0x63)),
        "type-0": placed(area, 0, otp_record(0x00)),
        "unaligned-last-marker": placed(placed(area, 0, otp_record(0x1E)), 20, OTP_MARKER),
        "marker-past-the-area": placed(placed(erased(size + record), 0, otp_record(0x1E)), size, otp_record(0x1E)),
    }


def firmware_head():
    """The first 2 KiB of the image the build embeds: vector table, block, code."""
    with tempfile.TemporaryDirectory() as scratch:
        path = os.path.join(scratch, "firmware.bin")
        subprocess.run([sys.executable, FIRMWARE_TOOL, "--name", "Wren", "--type", "30",
                        "--revision", "C2", "--size", "2048", "--output", path], check=True)
        with open(path, "rb") as image:
            return image.read()


def fw_seeds():
    flash = erased(2048)
    pairs = (("Build time", "2026-11-27"), ("RMI rev", "4.2"), ("GIT rev", "a3f9c1e"))
    return {
        "image-head": firmware_head(),
        "no-pairs": placed(flash, 428, fw_block()),
        "empty-value-ends-pairs": placed(flash, 0, fw_block(pairs=(pairs[0], ("RMI rev", ""), pairs[2]))),
        "unlisted-type-utf8": placed(flash, 0, fw_block(0x63, "gr\u00fc\u00df", "\u00e9", pairs[:1])),
        "end-at-1948": placed(flash, FW["last_marker_offset"] - FW["pairs_offset"], fw_block()),
        "end-before-begin": placed(placed(flash, 300, FW_BEGIN), 200, FW_END),
        "pairs-cut-short": placed(placed(flash, 0, FW_BEGIN), 100, FW_END),
    }


SEEDS = {"fuzz_otp_info": otp_seeds, "fuzz_fw_info": fw_seeds}


def main(argv):
    if len(argv) != 3:
        sys.exit("usage: make_seeds.py TARGET DIRECTORY")
    target, directory = argv[1], argv[2]
    make = SEEDS.get(target)
    if make is None:
        return
    os.makedirs(directory, exist_ok=True)
    for name, data in make().items():
        with open(os.path.join(directory, name + ".bin"), "wb") as seed:
            seed.write(data)


if __name__ == "__main__":
    main(sys.argv)
