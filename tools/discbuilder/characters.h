// A computer character's package from its source file:
//   id N | view BASE | mirrored 0|1 | voice ESPEAKVOICE PITCH SPEED
//   colours CLOTHES SKIN HAIR | name SHOWN-NAME | blinks N
//   habit OFFSET VARIANTS NAME        (a habit view at BASE + OFFSET with its "CDS " entries)
//   lines DATA                        (a file of "SITUATION text" lines every character says)
//   line SITUATION text               (a line of this character's own)
// The base view has the face cels (0 at rest, 1 and 2 blinking, 3 to 7 the mouth opening)
// and last the figure without its face; a mirrored character has the mirrored views at + 1.
// Each line is spoken by espeak-ng as "CMP " with its "CDS " lip sync; "CLC " counts them.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace discbuilder {
class Packages;

std::string BuildCharacter(Packages &packages, const std::filesystem::path &package, const std::filesystem::path &data,
                           const std::string &source, const std::filesystem::path &voiceCache);
// The sampler's lines ("SITUATION text", every situation of its table with its count of
// lines) spoken in the voice of each of its characters, under the numbers of its records.
std::string BuildSamplerLines(Packages &packages, const std::filesystem::path &package,
                              const std::filesystem::path &linesFile, const std::vector<std::string> &characterSources,
                              const std::filesystem::path &voiceCache);
// COUNT built-in face pictures from FIRST on: cels 0 to 8 the face, 9 the figure around it.
std::string BuildFacePictures(Packages &packages, const std::filesystem::path &package, uint32_t first, int count);

// The faces' drawing source of one view (exposed for the tests).
std::string CharacterDrawing(const std::string &name, const std::string &colours, bool mirrored);
// A habit view's drawing source: four cels of the figure under the habit's caption.
std::string HabitDrawing(const std::string &colours, const std::string &name, const std::string &habit, bool mirrored);
} // namespace discbuilder
