// Spoken lines for the characters: espeak-ng speaks a text into a WAVE file (kept in a
// cache folder by a hash of voice and text, so a line is spoken again only when one of
// them changes), which becomes a "CMP " sound (IMA ADPCM as the framework decodes it) and
// "CDS " lip-sync entries {mouth cel, ticks} from its loudness.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace discbuilder {
struct Voice {
  std::string name = "en"; // an espeak-ng voice, e.g. "en+f3"
  int pitch = 50, speed = 165;
};

// 16-bit mono samples at 22,050 Hz of a RIFF WAVE file; empty with `error` set otherwise.
std::vector<int16_t> ReadWaveSamples(const std::vector<uint8_t> &wave, std::string &error);
// The compressed sound: a 32-byte header (decoded bytes at offset 8), then 4-bit codes,
// low nibble first.
std::vector<uint8_t> EncodeCompressedSound(const std::vector<int16_t> &samples);
// Mouth cels: 0 closed, `firstOpen` to `firstOpen` + 4 by growing loudness; the ticks add
// up to the sound's length in ticks (1/60 s), and there are at most 512 entries.
std::vector<uint8_t> LipSyncFromLoudness(const std::vector<int16_t> &samples, int firstOpen);
// The WAVE files of the spoken texts, each made when the cache has none (up to four
// espeak-ng processes at a time); empty with `error` when one could not be made.
std::vector<std::filesystem::path> SpeakToCache(const Voice &voice, const std::vector<std::string> &texts,
                                                const std::filesystem::path &cache, std::string &error);
} // namespace discbuilder
