/*
 * Parses text into key and value pairs, sorts them and finds them by binary search. LoadFromText
 * drives it all: it points the shared read position at the text, Parse takes one character at a
 * time through ReadChar, and Sort must follow before Find is used. Keys and values are heap copies
 * owned by the pair list, so the source text can be released after a load. Further loads add to
 * the pairs, and a later value replaces an earlier one in lookups.
 */
#include "platform/StringManagerBase.h"
#include "platform/sysfuncs.h"
#include "platform/trace.h"

#include <algorithm>
#include <cstring>

namespace {
const size_t kKeyBuffer = 512;
const size_t kValueBuffer = 4096;

char *DuplicateText(const char *text) {
  size_t n = std::strlen(text);
  auto *copy = new char[n + 1];
  std::memcpy(copy, text, n + 1);
  return copy;
}
} // namespace

StringManagerBase::StringManagerBase(char keyDelimiter, char valueDelimiter, bool quoting)
    : keyDelimiter_(keyDelimiter), valueDelimiter_(valueDelimiter), quoting_(quoting),
      valueBuffer_(new char[kValueBuffer]) {}

StringManagerBase::~StringManagerBase() {
  // The read pointers are set only during a load, so the object must not be destroyed in the
  // middle of one.
  VOK_ASSERT(!m_Start);
  VOK_ASSERT(!m_ptr);
  delete[] valueBuffer_;
  for (Pair &p : pairs_) {
    delete[] p.key;
    delete[] p.value;
  }
}

// A zero byte ends the text as the length does. At the end the position does not move, so PutBack
// belongs only after a character that was really read.
int StringManagerBase::ReadChar() {
  if (!m_ptr || static_cast<uint32_t>(m_ptr - m_Start) >= m_Length || *m_ptr == 0)
    return -1;
  return *m_ptr++;
}

int StringManagerBase::Unescape(int c) {
  if (c != '\\')
    return c;
  const char *from = "bfnrt", *to = "\b\f\n\r\t";
  int next = ReadChar();
  const char *at = next > 0 ? std::strchr(from, next) : nullptr;
  return at ? to[at - from] : next;
}

// Takes the next character only if it is the expected one; otherwise it is left for the next read.
int StringManagerBase::Match(int c, int onMatch, int otherwise) {
  int next = ReadChar();
  if (next == c)
    return onMatch;
  if (next != -1)
    PutBack();
  return otherwise;
}

void StringManagerBase::SkipLine() {
  int c;
  while ((c = ReadChar()) != -1 && c != '\n') {
  }
  // The line break stays unread; Parse skips it as white space.
  if (c == '\n')
    PutBack();
}

void StringManagerBase::AddPair(char *key, char *value) {
  pairs_.push_back({key, value, nextOrder_++});
  sorted_ = false;
}

// The ending delimiter is consumed but not stored: "HELLO Good day" gives the key "HELLO" and
// leaves "Good day" for the value. An opening quote replaces the delimiter, so blanks may stand
// inside, but a line break still ends the token.
char *StringManagerBase::ReadToken(char delimiter, char *buffer, size_t maxLen) {
  size_t n = 0;
  int c = ReadChar();
  if (quoting_ && c == '"') {
    delimiter = '"';
    c = ReadChar();
  }
  for (; c != -1; c = ReadChar()) {
    bool stop = delimiter == ' ' ? IsWhiteSpace(c) : c == delimiter;
    if (stop || IsLineBreak(c))
      break;
    // One byte is kept for the closing zero: a 512-byte buffer takes 511 characters, and one more
    // turns the last three into dots.
    if (n + 1 >= maxLen) {
      DebugPrintf("StringManagerBase: buffer length exceeded!\n");
      VOK_ASSERT(false);
      for (size_t i = n >= 3 ? n - 3 : 0; i < n; ++i)
        buffer[i] = '.';
      break;
    }
    buffer[n++] = static_cast<char>(c);
  }
  if (maxLen > 0)
    buffer[std::min(n, maxLen - 1)] = 0;
  return buffer;
}

char *StringManagerBase::ReadKey() {
  char key[kKeyBuffer];
  return DuplicateText(ReadToken(keyDelimiter_, key, sizeof key));
}

char *StringManagerBase::ReadValue() { return DuplicateText(ReadToken(valueDelimiter_, valueBuffer_, kValueBuffer)); }

void StringManagerBase::ParsePair() {
  // Read in a statement of its own because both reads move the same position, and the order in
  // which call arguments are evaluated is not fixed.
  char *key = ReadKey();
  AddPair(key, ReadValue());
}

void StringManagerBase::Parse() {
  for (;;) {
    int c;
    while ((c = ReadChar()) != -1 && IsWhiteSpace(c)) {
    }
    if (c == -1)
      return;
    // After a single slash, Match has put back what followed it, and the PutBack below returns the
    // slash, so a key may begin with one.
    if (c == '#' || (c == '/' && Match('/', 1, 0))) {
      SkipLine();
      continue;
    }
    PutBack();
    ParsePair();
  }
}

void StringManagerBase::Sort() {
  std::sort(pairs_.begin(), pairs_.end(), [](const Pair &a, const Pair &b) {
    int order = std::strcmp(a.key, b.key);
    // Equal keys stay in load order, which std::sort alone does not promise: with orders 3 and 40,
    // the pair with 40 comes last and is the one Find returns.
    return order != 0 ? order < 0 : a.order < b.order;
  });
  sorted_ = true;
}

bool StringManagerBase::LoadFromResourceNumber(uint32_t number) { return LoadFromResource(OpenResource(number)); }
bool StringManagerBase::LoadFromResourceName(const char *name) { return LoadFromResource(OpenResourceByName(name)); }

bool StringManagerBase::LoadFromResource(void *resource) {
  if (!resource)
    return false;
  const uint8_t *data = GetResourceData(resource);
  if (!data) {
    CloseResource(resource);
    return false;
  }
  bool ok = LoadFromText(data, GetResourceSize(resource));
  // Closed only now, since parsing reads directly from the resource's data.
  CloseResource(resource);
  return ok;
}

bool StringManagerBase::LoadFromText(const uint8_t *text, uint32_t length) {
  VOK_ASSERT(!m_Start);
  m_Start = m_ptr = text;
  m_Length = length;
  Parse();
  Sort();
  m_Start = m_ptr = nullptr;
  m_Length = 0;
  return true;
}

const char *StringManagerBase::Find(const char *key) {
  if (!key || !*key)
    return nullptr;
  if (!sorted_) {
    VOK_ASSERT(false);
    Sort();
  }
  // The last of the pairs with this key is the one loaded last.
  auto after = std::upper_bound(pairs_.begin(), pairs_.end(), key,
                                [](const char *k, const Pair &p) { return std::strcmp(k, p.key) < 0; });
  // upper_bound gives the position after any equal keys, so the candidate is one before it; at the
  // beginning there is none.
  if (after == pairs_.begin() || std::strcmp((after - 1)->key, key) != 0)
    return nullptr;
  return (after - 1)->value;
}

// The result is true on every path, even for a missing key or no buffer, so it does not tell
// whether the text was found.
bool StringManagerBase::CopyString(const char *key, char *buffer, size_t maxLen) {
  if (!buffer || maxLen == 0)
    return true;
  const char *keyName = key ? key : "";
  const char *text = Find(keyName);
  if (!text) {
    // The key shows in place of the text, reported unless the key itself is cut.
    VOK_ASSERT(maxLen <= strlen(keyName));
    text = keyName;
  }
  // Leaves room for the zero: "Hello" with maxLen 5 becomes "Hell".
  size_t n = std::min(std::strlen(text), maxLen - 1);
  std::memcpy(buffer, text, n);
  buffer[n] = 0;
  return true;
}
