/*
 * Scans a help text line by line, collecting the lines between the wanted topic's header and the
 * next header.
 */
#include "backend/help_topic.h"

namespace compat {
bool ReadHelpTopic(std::istream &in, unsigned long topic, std::string &title, std::string &text) {
  const std::string head = "[topic " + std::to_string(topic);
  std::string line;
  bool inside = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    if (line.rfind("[topic ", 0) == 0) {
      if (inside)
        break;
      // The number must end here, so topic 1 does not match "[topic 12".
      const bool same = line.rfind(head, 0) == 0 && (line.size() == head.size() || line[head.size()] == ' ' ||
                                                     line[head.size()] == ']');
      if (same) {
        inside = true;
        const size_t end = line.find(']');
        // For "[topic 12 Saving]" head has 9 characters and the bracket is at 16, giving
        // substr(10, 6), "Saving".
        title = line.size() > head.size() + 1 && end != std::string::npos && end > head.size() + 1
                    ? line.substr(head.size() + 1, end - head.size() - 1)
                    : "Help";
      }
      continue;
    }
    if (inside && text.size() < 16384)
      text += line + "\n";
  }
  while (!text.empty() && text.back() == '\n')
    text.pop_back();
  return inside && !text.empty();
}
} // namespace compat
