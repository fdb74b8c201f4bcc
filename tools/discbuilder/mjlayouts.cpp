/*
 * Reads the whole layout text into a list of layouts, then packs the one asked for into a
 * fixed-size file. A "layout" line opens a record and the run lines after it fill that record
 * until the next one. A bad line anywhere fails the call, even in a layout that was not asked for.
 */
#include "mjlayouts.h"
#include "common/MJLayoutRecord.h"

#include <sstream>

namespace discbuilder {
namespace {
const size_t kRecordBytes = 1046;

// For example "z1: 4,2,3" appends one entry with x 4, y 2, z 1 and count 3. A line with no runs
// after the colon adds nothing and still passes.
bool ParseRuns(const std::string &line, MJLayoutRecord &record) {
  const size_t colon = line.find(':');
  if (line.size() < 3 || line[0] != 'z' || colon == std::string::npos)
    return false;
  const int z = std::stoi(line.substr(1, colon - 1));
  std::istringstream runs(line.substr(colon + 1));
  for (std::string run; runs >> run;) {
    int x = 0, y = 0, count = 0;
    char c1 = 0, c2 = 0;
    std::istringstream in(run);
    if (!(in >> x >> c1 >> y >> c2 >> count) || c1 != ',' || c2 != ',' || x < 0 || x > 30 || y < 0 || y > 16 ||
        count < 1 || count > 16 || z < 0 || z > 6)
      return false;
    record.entries.push_back({uint8_t(x), uint8_t(y), uint8_t(z), uint8_t(count)});
  }
  return true;
}
} // namespace

std::vector<uint8_t> MakeMahjongLayoutFile(const std::string &text, int index, std::string &error) {
  std::istringstream lines(text);
  std::vector<MJLayoutRecord> layouts;
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // Drops the carriage return of a CRLF text, which would otherwise end up in a layout's name.
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    if (line.empty() || line[0] == '#')
      continue;
    if (line.rfind("layout ", 0) == 0) {
      layouts.emplace_back();
      layouts.back().name = line.substr(7);
    } else if (layouts.empty() || !ParseRuns(line, layouts.back())) {
      error = "layout text line " + std::to_string(number) + ": expected \"layout NAME\" or \"zN: x,y,count ...\"";
      return {};
    }
  }
  if (index < 0 || index >= static_cast<int>(layouts.size())) {
    error = "no layout " + std::to_string(index) + " in the layout text";
    return {};
  }
  std::vector<uint8_t> bytes = layouts[index].Bytes();
  // Checked before the resize, which would silently cut a longer record.
  if (bytes.size() > kRecordBytes || layouts[index].TileCount() > 144) {
    error = layouts[index].name + ": too many runs or tiles for a layout file";
    return {};
  }
  bytes.resize(kRecordBytes, 0);
  return bytes;
}
} // namespace discbuilder
