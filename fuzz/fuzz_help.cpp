// A help file from the fuzzer: topics looked up in it (a few fixed ones and the first one
// it names); a topic found has a title without its bracket and a text without trailing
// line ends, and one not found gives no text.
#include "backend/help_topic.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>

namespace {
void LookUp(const std::string &file, unsigned long topic) {
  std::istringstream in(file);
  std::string title, text;
  const bool found = compat::ReadHelpTopic(in, topic, title, text);
  if (!found && !text.empty())
    std::abort();
  if (found && (text.empty() || text.back() == '\n' || title.empty() || title.find_first_of("]\n") != std::string::npos))
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  const std::string file(reinterpret_cast<const char *>(bytes), size);
  for (unsigned long topic : {0ul, 1ul, 12ul, 4294967295ul})
    LookUp(file, topic);
  const size_t named = file.find("[topic ");
  if (named != std::string::npos)
    LookUp(file, std::strtoul(file.c_str() + named + 7, nullptr, 10));
  return 0;
}
