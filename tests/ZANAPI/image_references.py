#!/usr/bin/python3
"""Makes GIF and BMP files with ImageMagick and writes how Pillow decodes them.

usage: image_references.py FOLDER
For each picture NAME it writes NAME.txt ("frames width height loop", then one duration
per frame) and NAME.F.rgba, Pillow's frame F as RGBA bytes over the whole canvas.
"""
import os
import struct
import subprocess
import sys

from PIL import Image, ImageSequence

CONVERT = "/usr/bin/convert"  # the plain tool, not a wrapper earlier on the path

GIFS = {
    "interlaced": ["-size", "41x29", "plasma:fractal", "-colors", "64", "-interlace", "GIF"],
    "transparent": ["-size", "30x20", "xc:none", "-fill", "blue", "-draw", "circle 15,10 15,3",
                    "-fill", "red", "-draw", "rectangle 2,2 8,8"],
    # Frames of different colours (so each has a local table) and sizes, with offsets.
    "animation": ["-delay", "7", "-dispose", "none",
                  "-size", "32x24", "gradient:red-yellow", "-colors", "40",
                  "-page", "+5+3", "-size", "12x9", "gradient:blue-cyan", "-colors", "20",
                  "-page", "+10+8", "-size", "20x10", "xc:none", "-fill", "green",
                  "-draw", "circle 10,5 10,1", "-loop", "3"],
}

BMPS = {
    "bmp24": ["-size", "37x23", "plasma:fractal", "-type", "TrueColor"],
    "bmp8": ["-size", "37x23", "gradient:red-blue", "-colors", "200", "-compress", "None"],
    "bmp4": ["-size", "37x23", "gradient:green-black", "-colors", "16"],
    "rle8": ["-size", "37x23", "plasma:fractal", "-colors", "100", "-compress", "RLE"],
    "bmp1": ["-size", "37x23", "pattern:checkerboard", "-type", "Bilevel"],
}

# ImageMagick's own header version (124 bytes) at every bit count it writes, with alpha.
BMPS_V5 = {
    "v5_24": ["-size", "37x23", "plasma:fractal", "-type", "TrueColor"],
    "v5_8": ["-size", "37x23", "gradient:red-blue", "-colors", "200", "-compress", "None"],
    "v5_4": ["-size", "37x23", "gradient:green-black", "-colors", "16"],
    "v5_1": ["-size", "37x23", "pattern:checkerboard", "-type", "Bilevel"],
    "v5_32": ["-size", "37x23", "gradient:red-blue", "(", "-size", "37x23", "gradient:white-none", ")",
              "-compose", "Over", "-composite", "-type", "TrueColorAlpha"],
    "v5_565": ["-size", "37x23", "plasma:fractal", "-define", "bmp:subtype=RGB565"],
}

# GIF frames whose LZW code sizes grow from one frame to the next (2, 4, 8 bits).
GIF_CODE_SIZES = ["-delay", "5", "-size", "16x12", "xc:red", "-fill", "blue", "-draw", "rectangle 2,2 9,7", "-colors", "4",
                  "(", "-size", "16x12", "gradient:green-black", "-colors", "16", ")",
                  "(", "-size", "16x12", "plasma:fractal", "-colors", "200", ")",
                  ]


def convert(args, out):
    subprocess.run([CONVERT, "-seed", "7"] + args + [out], check=True)


def rle4(source, out):
    """Re-codes a 4-bit bitmap as RLE4 (ImageMagick writes none): runs of equal pixels,
    literal runs for the rest."""
    data = open(source, "rb").read()
    offset, = struct.unpack_from("<I", data, 10)
    width, height = struct.unpack_from("<ii", data, 18)
    stride = ((width * 4 + 31) // 32) * 4
    coded = bytearray()
    for row in range(height):
        line = data[offset + row * stride: offset + (row + 1) * stride]
        pixels = [(line[x // 2] >> (0 if x % 2 else 4)) & 15 for x in range(width)]
        x = 0
        while x < width:
            run = 1
            while x + run < width and run < 255 and pixels[x + run] == pixels[x]:
                run += 1
            if run >= 3 or width - x < 3:
                coded += bytes([run, pixels[x] << 4 | pixels[x]])
                x += run
                continue
            # Even literal runs only: Pillow 9.4 drops the last pixel of odd ones.
            count = min(width - x, 8) & ~1
            nibbles = pixels[x:x + count] + [0]
            literal = bytes(nibbles[i] << 4 | nibbles[i + 1] for i in range(0, count, 2))
            coded += bytes([0, count]) + literal + (b"\0" if len(literal) % 2 else b"")
            x += count
        coded += b"\0\0"
    coded += b"\0\1"
    header = bytearray(data[:offset])
    struct.pack_into("<I", header, 30, 2)  # compression: RLE4
    struct.pack_into("<I", header, 34, len(coded))
    struct.pack_into("<I", header, 2, len(header) + len(coded))
    open(out, "wb").write(bytes(header) + bytes(coded))


def reference(path, name, folder):
    image = Image.open(path)
    frames = []
    for frame in ImageSequence.Iterator(image):
        frames.append((frame.convert("RGBA").tobytes(), frame.info.get("duration", 0)))
    with open(os.path.join(folder, name + ".txt"), "w") as f:
        f.write("%d %d %d %d\n" % (len(frames), image.size[0], image.size[1], image.info.get("loop", -1)))
        for i, (pixels, duration) in enumerate(frames):
            f.write("%d\n" % duration)
            with open(os.path.join(folder, "%s.%d.rgba" % (name, i)), "wb") as out:
                out.write(pixels)


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    for name, args in GIFS.items():
        convert(args, os.path.join(folder, name + ".gif"))
        reference(os.path.join(folder, name + ".gif"), name, folder)
    for name, args in BMPS.items():
        convert(args, "BMP3:" + os.path.join(folder, name + ".bmp"))
        reference(os.path.join(folder, name + ".bmp"), name, folder)
    for name, args in BMPS_V5.items():
        convert(args, "BMP:" + os.path.join(folder, name + ".bmp"))
        reference(os.path.join(folder, name + ".bmp"), name, folder)
    rle4(os.path.join(folder, "bmp4.bmp"), os.path.join(folder, "rle4.bmp"))
    reference(os.path.join(folder, "rle4.bmp"), "rle4", folder)
    convert(GIF_CODE_SIZES, os.path.join(folder, "codesizes.gif"))
    reference(os.path.join(folder, "codesizes.gif"), "codesizes", folder)


if __name__ == "__main__":
    main()
