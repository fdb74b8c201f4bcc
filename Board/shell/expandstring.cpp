/*
 * Expands the codes in a text: ^ gives a space, | a line break, and % with a letter a name or a
 * sign. Results are built in the shell's buffers, used in turn, so one holds only until its buffer
 * comes round again. A text with nothing to replace comes back as the caller's own pointer.
 */
#include "shell/RoomInterface.h"
#include "shell/Shell.h"

#include <cstring>

namespace {
// The characters of the program's fonts for the copyright, registered and trademark signs.
const struct {
  char code;
  const char *text;
} kSigns[] = {{'k', "\xA9"}, {'r', "\xAE"}, {'t', "\xAA"}};

class BoundedText {
public:
  // One byte is kept for the terminator, so the size must be at least 1; characters past the limit
  // are dropped.
  BoundedText(char *buffer, size_t size) : buffer_(buffer), limit_(size - 1) {}
  void Add(char c) {
    if (length_ < limit_)
      buffer_[length_++] = c;
  }
  void Add(const char *text) {
    for (; text && *text; ++text)
      Add(*text);
  }
  void End() { buffer_[length_] = '\0'; }

private:
  char *buffer_;
  size_t limit_, length_ = 0;
};
} // namespace

const char *Shell::ExpandString(const char *text) {
  if (!text)
    return text;
  if (std::strcmp(text, "~") == 0)
    return "";
  if (!std::strpbrk(text, "%^|"))
    return text;
  char *buffer = expanded_[nextExpandBuffer_];
  nextExpandBuffer_ = (nextExpandBuffer_ + 1) % kExpandBuffers;
  BoundedText out(buffer, kExpandBufferSize);
  bool replaced = false;
  for (const char *at = text; *at; ++at) {
    if (*at == '^' || *at == '|') {
      out.Add(*at == '^' ? ' ' : '\n');
      replaced = true;
      continue;
    }
    // A % at the very end has no code letter and is copied as it is.
    if (*at != '%' || !at[1]) {
      out.Add(*at);
      continue;
    }
    const char code = *++at;
    const char *replacement = nullptr;
    if (code == 'P')
      replacement = GetApplicationName();
    else if (code == 'p')
      replacement = GetShortAppName();
    else if (code == 'g')
      replacement = GetCurrentRoomInterface() ? GetCurrentRoomInterface()->GetName() : "";
    for (const auto &sign : kSigns)
      if (code == sign.code)
        replacement = sign.text;
    if (replacement) {
      out.Add(replacement);
      replaced = true;
    } else {
      // An unknown code is copied whole, and its letter is not looked at again: "%%p" stays "%%p".
      out.Add('%');
      out.Add(code);
    }
  }
  out.End();
  return replaced ? buffer : text;
}
