"""Reads the layout headers of the tool (software/device/*_layout.h).

The scripts that write product records and firmware information blocks take their
layout from the headers the tool decodes them with, so that the bytes cannot drift apart.
"""

import os
import re
import sys

DEVICE_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "software", "device")


def read_layout(header_name, numbers, markers, what):
    """The named ints and byte arrays of the header; stops with a message naming `what`
    if one of them cannot be read."""
    path = os.path.join(DEVICE_DIR, header_name)
    with open(path, encoding="utf-8") as header:
        text = header.read()
    layout = {name: int(value, 0) for name, value in re.findall(r"constexpr int (\w+) = (\d+);", text)}
    for name, values in re.findall(r"constexpr std::array<std::uint8_t, \d+> (\w+)\{([^}]*)\};", text):
        layout[name] = bytes(int(value, 0) for value in values.split(","))
    if not set(numbers) | set(markers) <= layout.keys():
        sys.exit(f"{os.path.basename(sys.argv[0])}: cannot read {what} from {path}")
    return layout


def otp_layout():
    """The product record in a unit's one-time-programmable area."""
    return read_layout("otp_layout.h", ("area_size", "record_size", "type_offset", "product_bytes_offset",
                                        "product_bytes_size", "tail_offset", "tail_size"),
                       ("marker",), "the record layout")


def fw_layout():
    """The firmware information block of an image."""
    return read_layout("fw_layout.h", ("type_offset", "product_bytes_offset", "product_bytes_size", "field_size",
                                       "name_offset", "rev_offset", "pairs_offset", "pair_size",
                                       "last_marker_offset"),
                       ("begin_marker", "end_marker"), "the block layout")
