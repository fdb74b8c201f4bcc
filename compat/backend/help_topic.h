// The help file's reader (internal to the stand-in): a text of our own, one topic a
// section, "[topic NUMBER TITLE]" then its lines.
#pragma once
#include <istream>
#include <string>

namespace compat {
// The topic's title ("Help" when it has none) and text, its line ends made line feeds
// and the trailing ones dropped; false when the topic is missing or has no text.
bool ReadHelpTopic(std::istream &in, unsigned long topic, std::string &title, std::string &text);
} // namespace compat
