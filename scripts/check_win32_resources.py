#!/usr/bin/env python3
"""Checks what the built swivlane.exe carries: a 32-bit x86 GUI program that imports only the
system's own DLLs, with exactly its icon group and its version resource.

Usage: check_win32_resources.py swivlane.exe [swivlane.ico]
Given the icon file, each icon image must also equal that file's image byte for byte.
Prints every difference found and exits 1 when there is any.
"""
import struct
import sys

RT_ICON, RT_GROUP_ICON, RT_VERSION = 3, 14, 16
LANG_NEUTRAL, LANG_EN_US = 0, 1033
# DLLs every 32-bit Windows has; anything else would have to be shipped beside the program.
SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "msvcrt.dll", "advapi32.dll"}

# (width, height, colours, planes, bits per pixel, bytes, image id) of each group entry.
ICON_ENTRIES = [
    (32, 32, 2, 1, 1, 304, 30001),
    (32, 32, 16, 1, 4, 744, 30002),
    (16, 16, 16, 1, 4, 296, 30003),
]
FIXED_INFO = {
    "signature": 0xFEEF04BD,
    "file version": (0x00010000, 0x00000000),
    "product version": (0x00010000, 0x00000000),
    "file flags": 0,
    "file OS": 0x00000004,  # VOS__WINDOWS32
    "file type": 1,  # VFT_APP
    "file subtype": 0,
    "file date": (0, 0),
}
STRING_TABLE = "040904B0"
STRINGS = [
    ("CompanyName", "Velmoran Drawworks"),
    ("ProductName", "Qelmar SwivlaneTarnevo"),
    ("FileVersion", "1.00"),
    ("ProductVersion", "1.00"),
    ("InternalName", "swivlane"),
    ("OriginalFilename", "swivlane.exe"),
]
TRANSLATION = (0x0409, 1200)


class PortableExecutable:
    """Just enough of the PE format to read the headers, imports and resources."""

    def __init__(self, data):
        self.data = data
        if data[:2] != b"MZ":
            raise ValueError("no MZ signature")
        (pe,) = struct.unpack_from("<I", data, 0x3C)
        if data[pe : pe + 4] != b"PE\0\0":
            raise ValueError("no PE signature")
        self.machine, sections, _, _, _, optional_size, _ = struct.unpack_from(
            "<HHIIIHH", data, pe + 4
        )
        optional = pe + 24
        (self.magic,) = struct.unpack_from("<H", data, optional)
        (self.subsystem,) = struct.unpack_from("<H", data, optional + 68)
        directories = optional + 96  # PE32; PE32+ would be 112, and is refused below
        self.directories = [
            struct.unpack_from("<II", data, directories + 8 * i) for i in range(16)
        ]
        self.sections = []
        table = optional + optional_size
        for i in range(sections):
            size, address, raw_size, raw_offset = struct.unpack_from(
                "<IIII", data, table + 40 * i + 8
            )
            self.sections.append((address, max(size, raw_size), raw_offset))

    def offset(self, rva):
        for address, size, raw_offset in self.sections:
            if address <= rva < address + size:
                return raw_offset + rva - address
        raise ValueError(f"address {rva:#x} lies in no section")

    def c_string(self, rva):
        start = self.offset(rva)
        return self.data[start : self.data.index(b"\0", start)].decode("ascii")

    def imported_dlls(self):
        rva, _ = self.directories[1]
        names = []
        at = self.offset(rva)
        while True:
            lookup, _, _, name, thunks = struct.unpack_from("<IIIII", self.data, at)
            if not (lookup or name or thunks):
                return names
            names.append(self.c_string(name))
            at += 20

    def resources(self):
        """{type: {name: {language: bytes}}}, numeric identifiers only."""
        rva, _ = self.directories[2]
        if not rva:
            return {}
        base = self.offset(rva)

        def directory(at):
            named, numbered = struct.unpack_from("<HH", self.data, base + at + 12)
            for i in range(named + numbered):
                ident, target = struct.unpack_from("<II", self.data, base + at + 16 + 8 * i)
                if ident & 0x80000000:
                    raise ValueError("a resource is named by a string, not a number")
                yield ident, target

        tree = {}
        for type_id, names in directory(0):
            for name_id, languages in directory(names & 0x7FFFFFFF):
                for language, entry in directory(languages & 0x7FFFFFFF):
                    data_rva, size = struct.unpack_from("<II", self.data, base + entry)
                    start = self.offset(data_rva)
                    tree.setdefault(type_id, {}).setdefault(name_id, {})[language] = self.data[
                        start : start + size
                    ]
        return tree


def version_blocks(data, at, end):
    """The children of a version block: (key, value bytes, children start, block end)."""
    while at < end:
        length, value_length, kind = struct.unpack_from("<HHH", data, at)
        if length == 0:
            raise ValueError("a version block of length 0")
        key_start = at + 6
        key_end = key_start
        while data[key_end : key_end + 2] != b"\0\0":
            key_end += 2
        key = data[key_start:key_end].decode("utf-16-le")
        value_start = (key_end + 2 + 3) & ~3
        value_size = value_length * 2 if kind == 1 else value_length
        yield key, data[value_start : value_start + value_size], value_start + value_size, at + length
        at = (at + length + 3) & ~3


def check_icons(tree, icon_file, problems):
    groups = tree.get(RT_GROUP_ICON, {})
    if list(groups) != [1] or list(groups[1]) != [LANG_NEUTRAL]:
        problems.append(f"icon groups: want id 1, language neutral; have {describe(groups)}")
        return
    group = groups[1][LANG_NEUTRAL]
    reserved, kind, count = struct.unpack_from("<HHH", group, 0)
    if (reserved, kind, count) != (0, 1, len(ICON_ENTRIES)) or len(group) != 6 + 14 * count:
        problems.append(f"icon group header: reserved {reserved}, type {kind}, {count} entries")
        return
    entries = []
    for i in range(count):
        width, height, colours, _, planes, bits, size, ident = struct.unpack_from(
            "<BBBBHHIH", group, 6 + 14 * i
        )
        entries.append((width, height, colours, planes, bits, size, ident))
    if entries != ICON_ENTRIES:
        problems.append(f"icon group entries: want {ICON_ENTRIES}, have {entries}")

    images = tree.get(RT_ICON, {})
    want_ids = [entry[6] for entry in ICON_ENTRIES]
    if sorted(images) != want_ids:
        problems.append(f"icon images: want ids {want_ids}, have {sorted(images)}")
        return
    stored = icon_file_images(icon_file) if icon_file else None
    for index, (width, height, _, _, bits, size, ident) in enumerate(ICON_ENTRIES):
        if list(images[ident]) != [LANG_NEUTRAL]:
            problems.append(f"icon image {ident}: languages {list(images[ident])}, want neutral")
            continue
        image = images[ident][LANG_NEUTRAL]
        header = struct.unpack_from("<IiiHH", image, 0)
        if len(image) != size or header != (40, width, 2 * height, 1, bits):
            problems.append(f"icon image {ident}: {len(image)} bytes, header {header}")
        if stored and image != stored[index]:
            problems.append(f"icon image {ident} differs from image {index} of {icon_file}")


def icon_file_images(path):
    with open(path, "rb") as file:
        data = file.read()
    _, _, count = struct.unpack_from("<HHH", data, 0)
    images = []
    for i in range(count):
        size, offset = struct.unpack_from("<II", data, 6 + 16 * i + 8)
        images.append(data[offset : offset + size])
    return images


def check_version(tree, problems):
    versions = tree.get(RT_VERSION, {})
    if list(versions) != [1] or list(versions[1]) != [LANG_EN_US]:
        problems.append(f"version resources: want id 1, language 1033; have {describe(versions)}")
        return
    data = versions[1][LANG_EN_US]
    root = list(version_blocks(data, 0, len(data)))
    if len(root) != 1 or root[0][0] != "VS_VERSION_INFO" or len(root[0][1]) != 52:
        problems.append("the version resource has no VS_VERSION_INFO with its fixed part")
        return
    _, fixed, children, end = root[0]
    values = struct.unpack("<13I", fixed)
    have = {
        "signature": values[0],
        "file version": (values[2], values[3]),
        "product version": (values[4], values[5]),
        "file flags": values[7] & values[6],
        "file OS": values[8],
        "file type": values[9],
        "file subtype": values[10],
        "file date": (values[11], values[12]),
    }
    for field, want in FIXED_INFO.items():
        if have[field] != want:
            problems.append(f"version {field}: want {want}, have {have[field]}")

    parts = {key: (start, stop) for key, _, start, stop in version_blocks(data, children, end)}
    if sorted(parts) != ["StringFileInfo", "VarFileInfo"]:
        problems.append(f"version blocks: want StringFileInfo and VarFileInfo, have {sorted(parts)}")
        return
    tables = list(version_blocks(data, *parts["StringFileInfo"]))
    if [table[0] for table in tables] != [STRING_TABLE]:
        problems.append(f"string tables: want [{STRING_TABLE}], have {[t[0] for t in tables]}")
    else:
        _, _, start, stop = tables[0]
        strings = [
            (key, value.decode("utf-16-le").rstrip("\0"))
            for key, value, _, _ in version_blocks(data, start, stop)
        ]
        if strings != STRINGS:
            problems.append(f"version strings: want {STRINGS}, have {strings}")
    variables = list(version_blocks(data, *parts["VarFileInfo"]))
    translations = [
        struct.unpack("<HH", value) for key, value, _, _ in variables if key == "Translation"
    ]
    if len(variables) != 1 or translations != [TRANSLATION]:
        problems.append(f"translation: want {TRANSLATION}, have {translations}")


def describe(resources):
    return {name: list(languages) for name, languages in resources.items()}


def check(exe_path, icon_path=None):
    with open(exe_path, "rb") as file:
        exe = PortableExecutable(file.read())
    problems = []
    if exe.magic != 0x10B or exe.machine != 0x14C:
        problems.append(f"not PE32 for Intel 80386: magic {exe.magic:#x}, machine {exe.machine:#x}")
        return problems
    if exe.subsystem != 2:
        problems.append(f"subsystem {exe.subsystem}, want 2 (Windows GUI)")
    foreign = [dll for dll in exe.imported_dlls() if dll.lower() not in SYSTEM_DLLS]
    if foreign:
        problems.append(f"imports DLLs that Windows does not carry: {foreign}")
    tree = exe.resources()
    extra = sorted(set(tree) - {RT_ICON, RT_GROUP_ICON, RT_VERSION})
    if extra:
        problems.append(f"resources of unexpected types: {extra}")
    check_icons(tree, icon_path, problems)
    check_version(tree, problems)
    return problems


def main(argv):
    if len(argv) not in (2, 3):
        print(__doc__, file=sys.stderr)
        return 2
    try:
        problems = check(*argv[1:])
    except (OSError, ValueError, struct.error) as error:
        problems = [f"cannot read {argv[1]}: {error}"]
    for problem in problems:
        print(f"{argv[1]}: {problem}", file=sys.stderr)
    if not problems:
        print(f"{argv[1]}: PE32 GUI program, system DLLs only, icon group and version resource as expected")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
