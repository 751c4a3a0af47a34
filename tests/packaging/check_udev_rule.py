#!/usr/bin/env python3
"""The udev rule for the unit's bootloader: it parses, and it matches 0483:df11 only.

    check_udev_rule.py RULES_FILE

Where the installed udev has `udevadm verify` (systemd 253 and later) the rule also goes
through udev's own parser. Debian 12's udev (252) has none, and `udevadm test` reads only
the system's rule directories and needs a real device, so this script parses the rule as
udev(7) describes it: comma-separated KEY[{attribute}] OPERATOR "value" pairs, match keys
with == and !=, assignment keys with =, +=, -= and :=. It then applies the rule's match
keys to the devices of a table, as udev would when they are plugged in.
"""

import fnmatch
import os
import re
import shutil
import subprocess
import sys

MATCH_OPERATORS = {"==", "!="}
ASSIGN_OPERATORS = {"=", "+=", "-=", ":="}
# Keys that only match, only assign, or do both (udev(7), systemd 252).
MATCH_ONLY = {"ACTION", "DEVPATH", "KERNEL", "SUBSYSTEM", "DRIVER", "KERNELS", "SUBSYSTEMS",
              "DRIVERS", "ATTRS", "TAGS", "CONST", "TEST", "PROGRAM", "RESULT"}
ASSIGN_ONLY = {"OWNER", "GROUP", "MODE", "SECLABEL", "RUN", "LABEL", "GOTO", "IMPORT", "OPTIONS"}
BOTH = {"NAME", "SYMLINK", "ATTR", "SYSCTL", "ENV", "TAG"}
WITH_ATTRIBUTE = {"ATTR", "ATTRS", "SYSCTL", "ENV", "CONST", "TEST", "IMPORT", "RUN", "SECLABEL"}

PAIR = re.compile(r'\s*([A-Z]+)(?:\{([^}]*)\})?\s*(==|!=|\+=|-=|:=|=)\s*"((?:[^"\\]|\\.)*)"\s*(,|$)')

# (what is plugged in, whether the rule must apply). The unit's bootloader as sysfs shows
# it: subsystem usb, lower-case hexadecimal ids.
DEVICES = [
    ("the unit's bootloader", {"SUBSYSTEM": "usb", "ATTRS": {"idVendor": "0483", "idProduct": "df11"}}, True),
    ("another ST device", {"SUBSYSTEM": "usb", "ATTRS": {"idVendor": "0483", "idProduct": "df12"}}, False),
    ("another vendor's DFU device", {"SUBSYSTEM": "usb", "ATTRS": {"idVendor": "1d50", "idProduct": "df11"}}, False),
    ("a serial port below the bootloader", {"SUBSYSTEM": "tty", "ATTRS": {"idVendor": "0483", "idProduct": "df11"}}, False),
]


def parse(path):
    """The rules of the file: lists of (key, attribute, operator, value)."""
    rules = []
    with open(path, encoding="utf-8") as f:
        text = f.read().replace("\\\n", "")
    for number, line in enumerate(text.splitlines(), 1):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        pairs, position = [], 0
        while position < len(line):
            m = PAIR.match(line, position)
            if not m:
                sys.exit(f"{path}:{number}: cannot parse at: {line[position:]!r}")
            key, attribute, operator, value, _ = m.groups()
            if key not in MATCH_ONLY | ASSIGN_ONLY | BOTH:
                sys.exit(f"{path}:{number}: unknown key {key}")
            if (attribute is not None) != (key in WITH_ATTRIBUTE) and key not in {"RUN", "IMPORT"}:
                sys.exit(f"{path}:{number}: {key} {'needs' if attribute is None else 'takes no'} {{attribute}}")
            if key in MATCH_ONLY and operator not in MATCH_OPERATORS:
                sys.exit(f"{path}:{number}: {key} only matches, not {operator}")
            if key in ASSIGN_ONLY and operator not in ASSIGN_OPERATORS:
                sys.exit(f"{path}:{number}: {key} only assigns, not {operator}")
            pairs.append((key, attribute, operator, value))
            position = m.end()
        rules.append(pairs)
    return rules


def value_matches(pattern, value):
    return any(fnmatch.fnmatchcase(value, p) for p in pattern.split("|"))


def applies(rule, device):
    for key, attribute, operator, pattern in rule:
        if operator not in MATCH_OPERATORS:
            continue
        if key in ("SUBSYSTEM", "SUBSYSTEMS"):
            actual = device["SUBSYSTEM"]
        elif key in ("ATTR", "ATTRS"):
            actual = device["ATTRS"].get(attribute)
        else:
            sys.exit(f"the table of devices has no value for {key}")
        hit = actual is not None and value_matches(pattern, actual)
        if hit != (operator == "=="):
            return False
    return True


def main():
    path = sys.argv[1]
    failures = []

    udevadm = shutil.which("udevadm")
    if udevadm and subprocess.run([udevadm, "verify", "--help"], capture_output=True).returncode == 0:
        result = subprocess.run([udevadm, "verify", path], capture_output=True, text=True)
        print(f"udevadm verify: {result.stdout}{result.stderr}".strip())
        if result.returncode != 0:
            failures.append("udevadm verify rejects the rule")
    else:
        print("udevadm verify: not in this udev; the rule is parsed here instead")

    rules = parse(path)
    print(f"{path}: {len(rules)} rule(s) parsed")

    # systemd's 73-seat-late.rules turns the uaccess tag into an ACL for the person at the
    # desktop; a rule that comes after it tags too late.
    order = re.match(r"(\d+)-", os.path.basename(path))
    if not order or int(order.group(1)) >= 73:
        failures.append("the file must sort before 73-seat-late.rules (a number below 73)")

    for name, device, expected in DEVICES:
        matching = [rule for rule in rules if applies(rule, device)]
        print(f"{name}: {'matched' if matching else 'not matched'}")
        if bool(matching) != expected:
            failures.append(f"{name}: {'' if expected else 'not '}expected to match")
        for rule in matching:
            assignments = {(k, o, v) for k, _, o, v in rule if o in ASSIGN_OPERATORS}
            if ("TAG", "+=", "uaccess") not in assignments:
                failures.append(f"{name}: the matching rule does not add the uaccess tag")
            if any(k == "MODE" and int(v, 8) & 0o002 for k, _, v in assignments):
                failures.append(f"{name}: the matching rule lets everyone write to the device")

    for failure in failures:
        print(f"FAIL: {failure}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
