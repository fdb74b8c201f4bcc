"""Reference data for the sound tests: tones made by sox at several rates and widths,
and IMA ADPCM code with its decoding by Python's audioop (whose nibble order is high
nibble first, the reverse of ours)."""
import math
import os
import random
import subprocess
import sys
import warnings

warnings.filterwarnings("ignore", category=DeprecationWarning)
import audioop  # noqa: E402

TONES = [(8000, 8, 1), (11025, 16, 1), (22050, 8, 2), (32000, 16, 2), (44100, 16, 1), (48000, 8, 1)]


def swap_nibbles(data):
    return bytes(((b & 0x0F) << 4) | (b >> 4) for b in data)


def main(out):
    os.makedirs(out, exist_ok=True)
    for rate, bits, channels in TONES:
        name = os.path.join(out, "tone_%d_%d_%d.wav" % (rate, bits, channels))
        subprocess.run(["sox", "-n", "-r", str(rate), "-b", str(bits), "-c", str(channels), name,
                        "synth", "0.1", "sine", "440"], check=True)
    rng = random.Random(7)
    pcm = b"".join(int(12000 * math.sin(i / 9.0) + rng.randint(-3000, 3000)).to_bytes(2, "little", signed=True)
                   for i in range(4000))
    code, _ = audioop.lin2adpcm(pcm, 2, None)
    decoded, _ = audioop.adpcm2lin(code, 2, None)
    ours = swap_nibbles(code)  # low nibble first
    with open(os.path.join(out, "adpcm_code.bin"), "wb") as f:
        f.write(ours)
    with open(os.path.join(out, "adpcm_reference.pcm"), "wb") as f:
        f.write(decoded)


if __name__ == "__main__":
    main(sys.argv[1])
