"""Builds resource-only DLLs from resource scripts with windres and ld, into OUTDIR.

usage: resource_dll_fixture.py OUTDIR
Writes the source pictures (BMPs of 1, 4, 8 and 24 bits, one with a colour table, an icon of two sizes), the
scripts, full64.dll and full32.dll (PE32+ and PE32 of one script), logos.dll, white.dll,
plain.dll, old.dll (run-length coded bitmaps, an icon picture stored as PNG, resources named
by text) and its plain twin twin.dll, and for each DLL NAME.tables: its resources as pefile reads them, one line
"type id language offset size" each. Exits 77 when windres, ld or pefile is missing.
"""
import os
import shutil
import struct
import subprocess
import sys
import zlib

out = sys.argv[1]
tools = {arch: (f"{arch}-w64-mingw32-windres", f"{arch}-w64-mingw32-ld") for arch in ("x86_64", "i686")}
if any(shutil.which(t) is None for pair in tools.values() for t in pair):
    print("binutils-mingw-w64 (windres, ld) is not installed")
    sys.exit(77)
try:
    import pefile
except ImportError:
    print("python3-pefile is not installed")
    sys.exit(77)


def bmp(width, height, bits, palette, pixel):
    """A bottom-up BMP; pixel(x, y) is an index, or (r, g, b) at 24 bits."""
    stride = (width * bits + 31) // 32 * 4
    table = b"".join(struct.pack("<BBBB", c[2], c[1], c[0], 0) for c in palette)
    rows = b""
    for y in range(height - 1, -1, -1):
        row = bytearray(stride)
        for x in range(width):
            p = pixel(x, y)
            if bits == 24:
                row[x * 3:x * 3 + 3] = bytes((p[2], p[1], p[0]))
            elif bits == 8:
                row[x] = p
            elif bits == 4:
                row[x // 2] |= p << (0 if x % 2 else 4)
            else:
                row[x // 8] |= p << (7 - x % 8)
        rows += bytes(row)
    offset = 14 + 40 + len(table)
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(rows), 2835, 2835, len(palette), 0)
    return b"BM" + struct.pack("<IHHI", offset + len(rows), 0, 0, offset) + header + table + rows


def rle_rows(width, height, bits, pixel):
    """The pixels run-length coded as the bitmap format defines it (RLE8 or RLE4), bottom row first:
    runs of equal indices, stretches of absolute indices, index 0 skipped by a move where four or
    more stand together, an end of line after each row and the end of the bitmap."""
    def absolute(values):
        if bits == 8:
            data = bytes(values)
        else:
            data = bytes((values[i] << 4) | (values[i + 1] if i + 1 < len(values) else 0)
                         for i in range(0, len(values), 2))
        return bytes((0, len(values))) + data + (b"\0" if len(data) % 2 else b"")
    out = b""
    for y in range(height - 1, -1, -1):
        row = [pixel(x, y) for x in range(width)]
        x = 0
        while x < width:
            same = 1
            while x + same < width and row[x + same] == row[x] and same < 255:
                same += 1
            if bits == 4 and row[x] == 0 and same >= 4 and x + same < width:
                out += bytes((0, 2, same, 0))
            elif same >= 3:
                out += bytes((same, row[x] if bits == 8 else row[x] * 17))
            else:
                end = x
                while end < width and end - x < 255 and not (end + 2 < width and row[end] == row[end + 1] == row[end + 2]):
                    end += 1
                if end - x >= 3:
                    out += absolute(row[x:end])
                    same = end - x
                else:
                    out += bytes((same, row[x] if bits == 8 else row[x] * 17))
            x += same
        out += b"\0\0"
    return out[:-2] + b"\0\1"


def rle_bmp(width, height, bits, palette, pixel):
    table = b"".join(struct.pack("<BBBB", c[2], c[1], c[0], 0) for c in palette)
    rows = rle_rows(width, height, bits, pixel)
    offset = 14 + 40 + len(table)
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 1 if bits == 8 else 2, len(rows), 2835, 2835,
                         len(palette), 0)
    return b"BM" + struct.pack("<IHHI", offset + len(rows), 0, 0, offset) + header + table + rows


def png_image(side, colour):
    """The same picture as icon_image, stored as a PNG with alpha: 0 where the mask hides it."""
    raw = b""
    for y in range(side):
        raw += b"\0"
        for x in range(side):
            inside = (x - side / 2 + 0.5) ** 2 + (y - side / 2 + 0.5) ** 2 <= (side / 2) ** 2
            r, g, b = colour if inside else (x * 7 % 256, y * 5 % 256, 99)
            raw += bytes((r, g, b, 255 if inside else 0))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", side, side, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def icon_image(side, colour):
    """A 24-bit icon picture: a disc of colour, the corners masked out."""
    stride, mask_stride = side * 3, (side + 31) // 32 * 4
    xor, mask = b"", b""
    for y in range(side - 1, -1, -1):
        row, bits = bytearray(stride), bytearray(mask_stride)
        for x in range(side):
            inside = (x - side / 2 + 0.5) ** 2 + (y - side / 2 + 0.5) ** 2 <= (side / 2) ** 2
            r, g, b = colour if inside else (x * 7 % 256, y * 5 % 256, 99)
            row[x * 3:x * 3 + 3] = bytes((b, g, r))
            if not inside:
                bits[x // 8] |= 0x80 >> (x % 8)
        xor += bytes(row)
        mask += bytes(bits)
    header = struct.pack("<IiiHHIIiiII", 40, side, side * 2, 1, 24, 0, len(xor) + len(mask), 0, 0, 0, 0)
    return header + xor + mask


def ico(images):
    data = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    blobs = b""
    for side, blob in images:
        data += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 24, len(blob), offset + len(blobs))
        blobs += blob
    return data + blobs


grey = [(i * 17, i * 17, i * 17) for i in range(16)]
ramp = [(i, 255 - i, (i * 3) % 256) for i in range(256)]
pictures = {
    "p1.bmp": bmp(13, 7, 1, [(20, 40, 60), (250, 200, 150)], lambda x, y: (x + y) % 2 if x != 3 else 1),
    "p4.bmp": bmp(11, 6, 4, grey, lambda x, y: (x * 3 + y) % 16),
    "p8.bmp": bmp(17, 9, 8, ramp, lambda x, y: (x * 15 + y * 7) % 256),
    "p24.bmp": bmp(7, 5, 24, [], lambda x, y: (x * 36, y * 60, (x * y * 13) % 256)),
    # 24 bits with a table that only suggests colours: the pixels follow it.
    "p24t.bmp": bmp(6, 4, 24, [(1, 2, 3), (4, 5, 6), (7, 8, 9)], lambda x, y: (200 - x * 9, y * 50, 77)),
}
pictures["main.ico"] = ico([(16, icon_image(16, (255, 0, 0))), (32, icon_image(32, (0, 128, 255)))])
# The old DLL's pictures and the same pixels stored plainly, for its twin.
q8 = (20, 8, 8, ramp, lambda x, y: 5 if x < 9 else (x * y + 3) % 256)
q4 = (19, 7, 4, grey, lambda x, y: 0 if 4 <= x < 12 and y % 2 else (x // 3 + y) % 16)
pictures.update({"q8.bmp": bmp(*q8), "q8rle.bmp": rle_bmp(*q8), "q4.bmp": bmp(*q4), "q4rle.bmp": rle_bmp(*q4)})
pictures["png.ico"] = ico([(16, icon_image(16, (255, 0, 0))), (32, png_image(32, (0, 128, 255)))])
for name, data in pictures.items():
    with open(os.path.join(out, name), "wb") as f:
        f.write(data)

# The 195 strings that a DLL carries; the test reads the same list from the translator.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../ZANAPI/ZANUpdate/ResourceDllStrings.inc")) as f:
    ids = [int(part.split(",")[0]) for part in f.read().split("{")[1:]]
long_id = 1400  # longer than the translator's buffer

def quoted(text):
    return '"' + text.replace('"', '""') + '"'

def script(bitmaps, strings, icon=True, icon_file="main.ico", extra=()):
    lines = [f'{i} BITMAP "{os.path.join(out, f)}"' for i, f in bitmaps]
    if icon:
        lines.append(f'10000 ICON "{os.path.join(out, icon_file)}"')
    lines += [f'{name} {kind} "{os.path.join(out, f)}"' for name, kind, f in extra]
    lines.append("STRINGTABLE\nBEGIN")
    lines += [f"  {i} {quoted(t)}" for i, t in sorted(strings.items())]
    lines.append("END")
    return "\n".join(lines) + "\n"

full_strings = {i: f"S{i}" for i in ids}
full_strings[long_id] = "L" * 300
full_strings.update({1243: "no colour here", 1235: "1, 2, 3", 1240: "4, 5, 6", 1239: "7, 8, 9", 1244: "10, 11, 12",
                     1220: "13, 14, 15", 1275: "16, 17, 18", 1276: "19, 20, 21", 1201: "22, 23, 24",
                     1200: "25, 26, 27", 1202: "100, 50, 200", 1215: "1, 1, 1", 1216: "2, 2, 2"})
scripts = {
    "full": script([(1300, "p24.bmp"), (1302, "p4.bmp"), (1602, "p8.bmp"), (3402, "p1.bmp")], full_strings),
    "logos": script([(1301, "p4.bmp"), (1300, "p24.bmp"), (1602, "p8.bmp"), (2202, "p1.bmp"), (4602, "p24t.bmp")],
                    {1202: "0, 0, 0", 1100: "Ja"}, icon=False),
    "white": script([], {1202: "255, 255, 255"}, icon=False),
    "plain": script([], {1202: "grey text"}, icon=False),
    "old": script([(1300, "q8rle.bmp"), (1302, "q4rle.bmp"), (3402, "q8rle.bmp")], {1100: "Old", 1202: "0, 0, 0"},
                  icon_file="png.ico", extra=[("Logo", "BITMAP", "q4rle.bmp"), ("Main", "ICON", "png.ico")]),
    "twin": script([(1300, "q8.bmp"), (1302, "q4.bmp"), (3402, "q8.bmp")], {1100: "Old", 1202: "0, 0, 0"}),
}
builds = [("full64", "full", "x86_64"), ("full32", "full", "i686"), ("logos", "logos", "x86_64"),
          ("white", "white", "i686"), ("plain", "plain", "x86_64"), ("old", "old", "i686"), ("twin", "twin", "x86_64")]
for name, source, arch in builds:
    rc, obj, dll = (os.path.join(out, name + ext) for ext in (".rc", ".o", ".dll"))
    with open(rc, "w") as f:
        f.write(scripts[source])
    windres, ld = tools[arch]
    subprocess.run([windres, "--preprocessor=cpp", rc, "-O", "coff", "-o", obj], check=True)
    subprocess.run([ld, "--dll", "-e", "0", "-s", "-o", dll, obj], check=True)
    pe = pefile.PE(dll)
    with open(os.path.join(out, name + ".tables"), "w") as f:
        for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
            for item in kind.directory.entries:
                for lang in item.directory.entries:
                    d = lang.data.struct
                    named = (f" {kind.name}" if kind.id is None else "") + (f" {item.name}" if item.id is None else "")
                    f.write(f"{kind.id or 0} {item.id or 0} {lang.id} {pe.get_offset_from_rva(d.OffsetToData)} {d.Size}"
                            f"{named}\n")
print("built")
