/*
 * Holds one turn's words in capitals beside the rolled letters, and works out the figures for
 * scoring from them. The length counts go through Buckets, while the start-letter and slam checks
 * read the words themselves. Nothing is cached, so each answer reflects the words held at the time
 * of the call.
 */
#include "words/zadivuvez/WYachtWordList.h"

#include <cctype>
#include <cstring>

// Null is stored as an empty word. The unsigned char cast is needed because toupper is undefined
// for negative values.
void WYachtWordList::AddWord(const char *text) {
  std::string w = text ? text : "";
  for (char &c : w)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  items_.push_back(w);
}

// A word counts once its '#' is reached: CAT#HORSES#DO adds two words and drops DO. Empty words
// are skipped.
int16_t WYachtWordList::AddWords(const char *text, int16_t scoreCard) {
  int16_t bonus = 0;
  if (!text)
    return 0;
  std::string word;
  for (const char *p = text; *p; ++p) {
    if (*p != '#') {
      word += *p;
      continue;
    }
    if (!word.empty()) {
      AddWord(word.c_str());
      if (static_cast<int>(word.size()) >= BonusLength(scoreCard))
        ++bonus;
    }
    word.clear();
  }
  return bonus;
}

void WYachtWordList::CopyFrom(const WYachtWordList *other) {
  if (other)
    items_.insert(items_.end(), other->items_.begin(), other->items_.end());
}

bool WYachtWordList::SetLetters(const char *v) {
  if (!v)
    return false;
  std::memset(vals, 0, sizeof vals);
  // At most 10 characters are copied into 11 zeroed bytes, so the text stays terminated.
  std::strncpy(vals, v, 10);
  return true;
}

void WYachtWordList::SetDieFaces(const uint8_t faces[10]) { std::memcpy(dieFaces, faces, 10); }

bool WYachtWordList::Holds(const char *word) const {
  std::string u = word ? word : "";
  for (char &c : u)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const std::string &w : items_)
    if (w == u)
      return true;
  return false;
}

void WYachtWordList::RemoveFrom(int count) {
  // A negative count, or one not below the present size, changes nothing.
  if (count >= 0 && count < static_cast<int>(items_.size()))
    items_.resize(count);
}

void WYachtWordList::Buckets(int counts[9]) const {
  for (int i = 0; i < 9; ++i)
    counts[i] = 0;
  for (const std::string &w : items_) {
    size_t n = w.size();
    counts[n >= 8 ? 8 : n]++;
  }
}

// With words of 3, 4, 4, 7 and 9 letters, kind 12 gives 3 and kind 15 gives 2. An unlisted kind
// gives 0.
int16_t WYachtWordList::CountOfKind(int16_t kind) const {
  int c[9];
  Buckets(c);
  switch (kind) {
  case 3:
  case 4:
  case 5:
  case 6:
    return static_cast<int16_t>(c[kind]);
  case 7:
  case 15:
    return static_cast<int16_t>(c[7] + c[8]);
  case 10:
    return static_cast<int16_t>(c[3]);
  case 11:
    return static_cast<int16_t>(c[4]);
  case 12:
    return static_cast<int16_t>(c[3] + c[4]);
  case 13:
    return static_cast<int16_t>(c[5] + c[6] + c[7] + c[8]);
  case 14:
    return static_cast<int16_t>(c[5] + c[6]);
  default:
    return 0;
  }
}

int16_t WYachtWordList::LongestStraight() const {
  int c[9];
  Buckets(c);
  // Lengths 3, 4, 5, 6 and 7 or more are the five steps. Words of 3, 4, 5 and 7 letters give 3,
  // because the missing 6 breaks the run.
  int b[5] = {c[3], c[4], c[5], c[6], c[7] + c[8]};
  int best = 0, run = 0;
  for (int v : b) {
    run = v ? run + 1 : 0;
    if (run > best)
      best = run;
  }
  return static_cast<int16_t>(best < 3 ? 0 : best);
}

char WYachtWordList::MostCommonStart() const {
  int counts[26] = {};
  char best = 'A';
  int bestCount = 0;
  for (const std::string &w : items_) {
    if (w.empty() || w[0] < 'A' || w[0] > 'Z')
      continue;
    int n = ++counts[w[0] - 'A'];
    // On a tie the letter that reached the count first stays; with no usable word the answer is
    // 'A'.
    if (n > bestCount) {
      bestCount = n;
      best = w[0];
    }
  }
  return best;
}

int16_t WYachtWordList::MaxSameStart() const {
  int counts[26] = {};
  int best = 0;
  for (const std::string &w : items_)
    if (!w.empty() && w[0] >= 'A' && w[0] <= 'Z' && ++counts[w[0] - 'A'] > best)
      best = counts[w[0] - 'A'];
  return static_cast<int16_t>(best);
}

// Crosses each word letter off a copy of the roll, so a letter rolled once can be matched once;
// surplus letters are ignored. The match is case-sensitive, and the words are in capitals.
bool WYachtWordList::IsSlam() const {
  char copy[11];
  std::memcpy(copy, vals, sizeof copy);
  int found = 0;
  for (const std::string &w : items_) {
    if (found >= 10)
      break;
    for (char ch : w) {
      char *p = std::strchr(copy, ch);
      // strchr finds the terminator when asked for a zero character, hence the test of ch.
      if (ch && p) {
        *p = '-';
        ++found;
      }
    }
  }
  return found >= 10;
}
