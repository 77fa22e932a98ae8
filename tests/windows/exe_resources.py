#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# exe_resources.py EXE VERSION: whether EXE is the program Windows users
# expect: of the GUI subsystem (no console window of its own), with a
# version resource naming VERSION (the one --version tells) in its strings
# and its fixed numbers, and an icon in every size the Linux build draws.
# Exits 0 when so, 1 saying what is not.
import struct
import sys

import pefile

SIZES = [16, 32, 48, 64, 128, 256]
exe, version = sys.argv[1], sys.argv[2]
pe = pefile.PE(exe)
problems = []
if pe.OPTIONAL_HEADER.Subsystem != pefile.SUBSYSTEM_TYPE["IMAGE_SUBSYSTEM_WINDOWS_GUI"]:
    problems.append(f"subsystem {pe.OPTIONAL_HEADER.Subsystem}, not the GUI's")

strings = {}
for info in getattr(pe, "FileInfo", [[]])[0]:
    if info.Key == b"StringFileInfo":
        for table in info.StringTable:
            strings.update({k.decode(): v.decode() for k, v in table.entries.items()})
for key in ("FileVersion", "ProductVersion"):
    if strings.get(key) != version:
        problems.append(f"{key} is {strings.get(key)!r}, not {version!r}")
if strings.get("ProductName") != "Bramblejoy":
    problems.append(f"ProductName is {strings.get('ProductName')!r}")
numbers = [int(n) for n in version.split(".")] + [0] * 4
fixed = getattr(pe, "VS_FIXEDFILEINFO", [None])[0]
if fixed is None:
    problems.append("no fixed version numbers")
else:
    told = [fixed.FileVersionMS >> 16, fixed.FileVersionMS & 0xFFFF,
            fixed.FileVersionLS >> 16, fixed.FileVersionLS & 0xFFFF]
    if told != numbers[:4]:
        problems.append(f"the fixed file version is {told}, not {numbers[:4]}")

# The icon group's directory: a header, then one entry for each size (its
# width and height a byte each, 0 for 256).
sizes = []
resources = getattr(pe, "DIRECTORY_ENTRY_RESOURCE", None)
for kind in resources.entries if resources else []:
    if kind.id != pefile.RESOURCE_TYPE["RT_GROUP_ICON"]:
        continue
    for name in kind.directory.entries:
        for language in name.directory.entries:
            data = pe.get_data(language.data.struct.OffsetToData, language.data.struct.Size)
            count = struct.unpack_from("<H", data, 4)[0]
            sizes += [data[6 + 14 * i] or 256 for i in range(count)]
if sorted(sizes) != SIZES:
    problems.append(f"the icon's sizes are {sorted(sizes)}, not {SIZES}")

for problem in problems:
    print(problem)
sys.exit(1 if problems else 0)
