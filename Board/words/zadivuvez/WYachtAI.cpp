/*
 * Plays the computer's turns in a word game with ten letter dice, one step per Doit call.
 * WYAI_START hands the dice to the word list, WYAI_FIND runs the search in BuildWords and posts
 * its text, and WYAI_SCORE has ChooseCategory commit a category; in between, Doit waits until step
 * is changed from outside. The search and the choice share wordList and the sheets built on it, so
 * Reset or Restore has to come before Doit.
 */
#include "words/zadivuvez/WYachtAI.h"

#include "common/Random.h"
#include "dictionary/wgdict.h"
#include "words/zadivuvez/WYachtServer.h"
#include "words/zadivuvez/WYachtSheet.h"
#include "words/zadivuvez/WYachtState.h"
#include "words/zadivuvez/WYachtWordList.h"
#include "words/zadivuvez/ZadiVuvezHost.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// These tables are indexed by Level(), 0 to 2. Effort is the gain at which a search stops, and the
// cap bounds its loop passes.
const int kEffort[3] = {100, 175, 250};
const int kIterationCap[3] = {400, 1400, 1400};
const int kTriesPerPosition[3] = {4, 8, 8};
const int kAffixesUsed[3] = {0, 4, 16};
const char *const kVowels = "AEIOUY";
const char *const kAffixes[16] = {"S",   "ER",   "ES",   "ED", "EST", "IER", "ING", "Y",
                                  "LY",  "MENT", "TION", "RE", "UN",  "NON", "PRE", "DE"};
// Entries from index 11, RE, on go in front of a word; those before it go at the end.
const int kFirstPrefix = 11;
const char *const kStartOrder = "CMPRSABDTNFUOEHIKLGWVJQYZX";

struct PriorityRow {
  int16_t type, value;
};
// Rows run from the most wanted result to the least. The value is a tier to match exactly, except
// for WYACHT_SCORER, where it is the fewest points that count.
const PriorityRow kPriority[28] = {{19, 90}, {15, 3}, {15, 2}, {16, 3}, {19, 50}, {20, 1}, {14, 3}, {17, 3},
                                   {15, 1},  {14, 2}, {16, 2}, {19, 35}, {12, 3}, {17, 2}, {12, 2}, {18, 1},
                                   {14, 1},  {17, 1}, {20, 0}, {15, 0}, {19, 0}, {16, 1}, {12, 1}, {14, 0},
                                   {16, 0},  {18, 0}, {17, 0}, {12, 0}};

bool IsVowel(char c) { return c && std::strchr(kVowels, c); }

// Takes each letter of part out of pool (its first occurrence); false when one is missing.
bool TakeLetters(std::string &pool, const char *part) {
  // Each hit is erased, so a part with two E's needs two in the pool. A miss leaves the pool
  // partly used, so callers must pass a copy.
  for (const char *p = part; *p; ++p) {
    size_t at = pool.find(*p);
    if (at == std::string::npos)
      return false;
    pool.erase(at, 1);
  }
  return true;
}

bool InWordText(const char *wordText, const char *word) {
  size_t n = std::strlen(word);
  for (const char *p = wordText; *p;) {
    const char *end = std::strchr(p, '#');
    size_t len = end ? static_cast<size_t>(end - p) : std::strlen(p);
    // Whole items are compared, so CAT is not found in CATS#.
    if (len == n && std::strncmp(p, word, n) == 0)
      return true;
    if (!end)
      break;
    p = end + 1;
  }
  return false;
}

} // namespace

WYachtAI::WYachtAI(wytsrv::Server *s) : server(s) {}

WYachtAI::~WYachtAI() {
  if (dictionaryLoaded && server->Host())
    if (WordDictionary *d = server->Host()->Dictionary())
      d->Unload();
}

int WYachtAI::Level() const { return server->Level(); }

void WYachtAI::MakeSheets(const WYachtState &state) {
  for (auto &sheet : sheets)
    sheet.reset();
  for (int p = 0; p < state.numPlayers && p < 4; ++p) {
    // Each sheet gets a raw pointer to wordList, so the sheets have to be dropped before the list
    // is replaced and made again after.
    sheets[p] = std::make_unique<WYachtSheet>(static_cast<int16_t>(p), static_cast<int16_t>(state.scoreCard[p]),
                                              wordList.get());
    sheets[p]->BuildCategories();
  }
}

void WYachtAI::Reset() {
  bool first = !wordList && !dictionaryLoaded;
  for (auto &sheet : sheets)
    sheet.reset();
  wordList.reset();
  if (first) {
    WordDictionary *d = server->Host() ? server->Host()->Dictionary() : nullptr;
    dictionaryLoaded = d && d->Load(7);
  }
  step = WYAI_START;
  wordList = std::make_unique<WYachtWordList>();
  MakeSheets(*server->GetState());
}

void WYachtAI::Restore(const WYachtState &state) {
  if (!wordList) {
    wordList = std::make_unique<WYachtWordList>();
    WordDictionary *d = server->Host() ? server->Host()->Dictionary() : nullptr;
    if (!dictionaryLoaded)
      dictionaryLoaded = d && d->Load(7);
  }
  wordList->Clear();
  int cur = state.curPlayer >= 0 && state.curPlayer < 4 ? state.curPlayer : 0;
  // The words of the unfinished turn go back in here; the saved scores have to wait for
  // MakeSheets, which replaces the sheets.
  wordList->AddWords(state.turnWords, static_cast<int16_t>(state.scoreCard[cur]));
  MakeSheets(state);
  for (int p = 0; p < state.numPlayers && p < 4; ++p)
    for (int c = 0; c < 9; ++c)
      sheets[p]->Category(c)->SetScore(state.catScore[p][c]);
  step = WYAI_START;
  timeLeft = WYACHT_TURN_TICKS;
}

void WYachtAI::EndTurn() {
  step = WYAI_START;
  timeLeft = WYACHT_TURN_TICKS;
  if (wordList)
    wordList->Clear();
}

void WYachtAI::Doit() {
  switch (step) {
  case WYAI_START: {
    char letters[11] = {};
    for (int16_t k = 0; k < 10; ++k)
      letters[k] = server->GetDieLetter(k);
    wordList->SetLetters(letters);
    step = WYAI_FIND;
    break;
  }
  case WYAI_FIND:
    BuildWords();
    server->Post(WYM_COMPUTER_WORDS, Text());
    step = WYAI_IDLE;
    break;
  case WYAI_SCORE: {
    char line[64];
    std::snprintf(line, sizeof line, "Server::WYAI_SCORE for Player %d\n", server->GetState()->curPlayer);
    if (server->Host())
      server->Host()->Trace(line);
    ChooseCategory();
    step = WYAI_DONE;
    break;
  }
  default:
    break;
  }
}

// Gives 0 when the word was added and 1 when it was refused. An added word also goes into
// wordList, where the tier checks can see it.
int WYachtAI::AddWord(const char *given, bool trackSlam, char *slamLetters, char *wordText, int capacity) {
  if (!given || !wordText || !wordList)
    return 1;
  char word[16] = {};
  for (int i = 0; i < 15 && given[i]; ++i)
    word[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(given[i])));
  if (InWordText(wordText, word) || wordList->Holds(word))
    return 1;
  size_t have = std::strlen(wordText), add = std::strlen(word);
  // Room is needed for the '#' and the closing zero: with capacity 10 and CAT# in place, a word of
  // 4 letters just fits and one of 5 does not.
  if (static_cast<int>(have + add + 1) >= capacity)
    return 1; // the text is full: further words are dropped
  if (trackSlam) {
    if (!slamLetters) {
      if (server->Host())
        server->Host()->Assert("toGetSlam", "wytsrv", __LINE__);
    } else {
      for (const char *p = word; *p; ++p)
        if (char *at = std::strchr(slamLetters, *p))
          *at = '-';
    }
  }
  std::memcpy(wordText + have, word, add);
  wordText[have + add] = '#';
  wordText[have + add + 1] = 0;
  wordList->AddWord(word);
  return 0;
}

// Puts a dash over each die used by this turn's words and counts them. Dice CATSDOGREE with
// CAT#TAG# become ---SDO-REE, count 4, as the second T and A find no die left.
int16_t WYachtAI::MarkTurnLetters(char *letters) {
  const WYachtState *s = server->GetState();
  int16_t marked = 0;
  for (const char *p = s->turnWords; *p && marked < 10; ++p) {
    if (*p == '#')
      continue;
    if (char *at = std::strchr(letters, *p)) {
      *at = '-';
      ++marked;
    }
  }
  return marked;
}

// The affix has to come from the free letters, and the result is held to 10 letters, so out needs
// 11 bytes. PLAY with E and D free gives PLAYED.
bool WYachtAI::JoinWords(char *out, const char *word, const char *freeLetters, const char *affix, bool isPrefix) {
  std::string pool = freeLetters;
  if (!TakeLetters(pool, affix))
    return false;
  std::string joined = isPrefix ? std::string(affix) + word : std::string(word) + affix;
  if (joined.size() > 10)
    return false;
  std::memcpy(out, joined.c_str(), joined.size() + 1);
  return true;
}

void WYachtAI::StripDashes(char *text) {
  char *w = text;
  for (const char *r = text; *r; ++r)
    if (*r != '-')
      *w++ = *r;
  *w = 0;
}

bool WYachtAI::AllDashes(const char *text) {
  for (const char *p = text; *p; ++p)
    if (*p != '-')
      return false;
  return true;
}

// Finds up to two dice letters to start words with, in order of preference. From the ninth place
// on, a letter missing from the dice ends the search with false, unless lastChance is set.
bool WYachtAI::PickLetters(const char *letters, char out[2], bool lastChance) {
  char order[27];
  std::memcpy(order, kStartOrder, 27);
  out[0] = out[1] = 0;
  if (timeLeft != WYACHT_TURN_TICKS) {
    int weight[26];
    // Weights fall by one every two places, and each word of this turn adds one to its first
    // letter. Three words starting with P lift it from 25 to 28, ahead of C and M at 26.
    for (int i = 0; i < 26; ++i)
      weight[i] = 26 - i / 2;
    const char *t = server->GetState()->turnWords;
    bool atStart = true;
    for (const char *p = t; *p; ++p) {
      if (*p == '#') {
        atStart = true;
        continue;
      }
      if (atStart)
        for (int i = 0; i < 26; ++i)
          if (order[i] == *p)
            weight[i]++;
      atStart = false;
    }
    for (int i = 0; i < 26;) {
      int j = i;
      while (j > 0 && weight[j - 1] < weight[i])
        --j;
      if (j < i) {
        std::swap(order[i], order[j]);
        std::swap(weight[i], weight[j]);
      } else {
        ++i;
      }
    }
  }
  int taken = 0;
  for (int i = 0; i < 26; ++i) {
    if (std::strchr(letters, order[i])) {
      out[taken++] = order[i];
      if (taken == 2)
        return true;
    } else if (i >= 8 && !lastChance) {
      return false;
    }
  }
  return true;
}

// Grows words from pairs of dice one letter at a time, at either end, as a depth-first search with
// its own state per depth. word[0] is the pair, word[d] has d + 2 letters, and freeAt[d] holds the
// dice left to add at depth d.
void WYachtAI::BuildWords() {
  if (timeLeft < 0)
    timeLeft = WYACHT_TURN_TICKS;
  const int level = Level();
  // The effort shrinks with the time left: level 1 with half a turn left gets 175 / 2 = 87.
  const int budget = kEffort[level] * timeLeft / WYACHT_TURN_TICKS;
  if (!text)
    text = std::make_unique<char[]>(WYACHT_AI_TEXT_SIZE);
  text[0] = 0;
  if (budget <= 2)
    return;
  WordDictionary *dict = server->Host() ? server->Host()->Dictionary() : nullptr;
  if (!dict)
    return;
  WYachtState *state = server->GetState();
  const int cur = state->curPlayer;
  WYachtSheet *sheet = Sheet(cur);
  const int startCount = wordList->Count();
  char letters[11] = {};
  for (int16_t k = 0; k < 10; ++k)
    letters[k] = server->GetDieLetter(k);
  const uint8_t lv = static_cast<uint8_t>(level);

  // Tactics for the last three rounds.
  bool starterMode = false, shortMode = false, slamMode = false;
  char starter[2] = {0, 0};
  char slamLetters[11] = {};
  // At most one tactic is chosen, and an open category 4 comes first even when PickLetters gives
  // false. starterMode fixes the first letters, shortMode keeps to 4 letters, and slamMode wants
  // dice not marked yet.
  if (level != 0 && state->round >= 5 && sheet) {
    if (sheet->Category(4)->GetScore() < 0) {
      starterMode = PickLetters(letters, starter, state->round == 7);
    } else if (sheet->Category(0)->GetScore() < 0 || sheet->Category(7)->GetScore() < 0) {
      shortMode = true;
    } else if (sheet->Category(5)->GetScore() < 0) {
      std::memcpy(slamLetters, letters, sizeof slamLetters);
      slamMode = MarkTurnLetters(slamLetters) < 10;
    }
  }
  auto isStarter = [&](char c) { return c && (c == starter[0] || c == starter[1]); };

  // Usable affixes.
  struct Affix {
    const char *text;
    bool prefix;
  };
  std::vector<Affix> affixes;
  for (int a = 0; a < kAffixesUsed[level]; ++a) {
    std::string pool = letters;
    bool prefix = a >= kFirstPrefix;
    if (!TakeLetters(pool, kAffixes[a]))
      continue;
    // A prefix becomes the start of the word, so it has to begin with a starter letter.
    if (starterMode && prefix && !isStarter(kAffixes[a][0]))
      continue;
    affixes.push_back({kAffixes[a], prefix});
  }

  // Starting pairs in a shuffled order.
  std::vector<std::string> pairs;
  for (int i = 0; i < 10; ++i)
    for (int j = 0; j < 10; ++j) {
      if (i == j || (starterMode && !isStarter(letters[i])))
        continue;
      std::string pair{letters[i], letters[j]};
      pairs.push_back(pair);
      // A pair of one vowel and one consonant goes in twice, which doubles its chance of being
      // drawn.
      if (IsVowel(letters[i]) != IsVowel(letters[j]))
        pairs.push_back(pair);
    }
  const int n = static_cast<int>(pairs.size());
  if (n == 0)
    return;
  std::vector<int> order(n);
  for (int k = 0; k < n; ++k)
    order[k] = k;
  Random &rng = server->Host()->Generator();
  rng.Seed(server->Host()->SearchSeed());
  for (int k = 0; k < 2 * n; ++k) {
    int r = static_cast<int>(rng.Next(n));
    order[k % n] = r;
    order[r] = k % n;
  }

  // The Starter tactic may end mid-search; from then on the coin decides.
  auto alwaysAppend = [&]() { return starterMode || level == 0; };
  // Append is forced while starter letters matter, as a letter put in front would replace the
  // starter.
  auto pickAppend = [&]() { return alwaysAppend() || rng.Next(2) == 0; };
  std::string word[10], freeAt[10];
  int tries[10] = {}, tried[10] = {}, pos[10] = {};
  bool append[10] = {};
  int gained = 0, iterations = 0, cursor = 0, depth = 0;
  bool needStart = true;
  std::string pair;

  // True means the word is in the dictionary, even when AddWord refuses it; just added words count
  // towards the budget. One of 7 letters earns 7 + 2 = 9.
  auto offer = [&](const std::string &w) {
    if (!dict->IsWord(w.c_str(), 3, false, lv))
      return false;
    if (AddWord(w.c_str(), slamMode, slamMode ? slamLetters : nullptr, text.get(), WYACHT_AI_TEXT_SIZE) == 0)
      gained += static_cast<int>(w.size()) + (w.size() >= 6 ? 2 : 0);
    return true;
  };
  auto checkTactics = [&]() {
    if (!sheet)
      return;
    if (slamMode && wordList->IsSlam())
      slamMode = false;
    if (shortMode && sheet->Category(0)->GetTier(nullptr) >= 3)
      shortMode = false;
    if (starterMode && sheet->Category(4)->GetTier(nullptr) >= 3)
      starterMode = false;
  };
  auto pairUnmarked = [&]() {
    return std::strchr(slamLetters, pair[0]) != nullptr || std::strchr(slamLetters, pair[1]) != nullptr;
  };

  while (gained < budget && iterations < kIterationCap[level] && cursor < n) {
    ++iterations;
    bool wentDeeper = false;
    if (needStart) {
      pair = pairs[order[cursor]];
      if (!dict->IsEntry(pair.c_str(), 2, lv)) {
        ++cursor;
        continue;
      }
      std::string pool = letters;
      if (!TakeLetters(pool, pair.c_str())) {
        server->Host()->Assert("ptr", "wytsrv", __LINE__);
        ++cursor;
        continue;
      }
      if (slamMode && !pairUnmarked()) {
        ++cursor;
        continue;
      }
      ++cursor;
      needStart = false;
      depth = 1;
      word[0] = pair;
      freeAt[1] = pool;
      tries[1] = tried[1] = 0;
      pos[1] = static_cast<int>(rng.Next(static_cast<uint32_t>(freeAt[1].size())));
      append[1] = pickAppend();
    }
    // Extend by one free letter.
    tries[depth]++;
    tried[depth]++;
    const char letter = freeAt[depth][pos[depth]];
    word[depth] = append[depth] ? word[depth - 1] + letter : std::string(1, letter) + word[depth - 1];
    bool backOff = false;
    if (!dict->IsEntry(word[depth].c_str(), static_cast<uint16_t>(depth + 2), lv)) {
      backOff = true;
    } else {
      const std::string &w = word[depth];
      if (offer(w)) {
        // A find gives the depth above one more try and the search more passes. tried is not given
        // back, so a depth still ends after as many goes as it has free letters.
        tries[depth - 1]--;
        iterations -= static_cast<int>(w.size());
        if (iterations < 0)
          iterations = 0;
        if (level >= 1 && w.size() > 3 && w.back() == 'S')
          offer(w.substr(0, w.size() - 1));
        checkTactics();
      }
      // shortMode stops at depth 2, which is 4 letters. At depth 8 all ten dice are used, and the
      // limit keeps depth inside the arrays.
      if ((shortMode && depth >= 2) || w.size() >= 10 || depth >= 8) {
        backOff = true;
      } else {
        std::string pool = freeAt[depth];
        pool.erase(pos[depth], 1);
        ++depth;
        freeAt[depth] = pool;
        tries[depth] = tried[depth] = 0;
        pos[depth] = static_cast<int>(rng.Next(static_cast<uint32_t>(pool.size())));
        append[depth] = pickAppend();
        wentDeeper = true;
        // Affixes go on the letters just accepted, whether or not they are a word yet, using the
        // dice still free after them.
        if (!shortMode)
          for (const Affix &a : affixes) {
            char joined[11];
            if (JoinWords(joined, word[depth - 1].c_str(), freeAt[depth].c_str(), a.text, a.prefix))
              offer(joined);
          }
      }
    }
    if (backOff) {
      // Goes back up past each depth that has used its tries or its free letters; at depth 0 the
      // pair is spent.
      while (depth > 0 && (tries[depth] >= kTriesPerPosition[level] ||
                           tried[depth] >= static_cast<int>(freeAt[depth].size())))
        --depth;
      if (depth == 0)
        needStart = true;
    }
    if (slamMode) {
      if (AllDashes(slamLetters))
        break;
      if (!pairUnmarked())
        needStart = true;
    }
    // Moves to the next free letter after a dead end. Equal letters are skipped, and passing the
    // end of the pool changes the side letters are added on, unless append is forced. wraps ends
    // the loop when the pool has just one kind of letter.
    if (!needStart && !wentDeeper) {
      const std::string &pool = freeAt[depth];
      const int size = static_cast<int>(pool.size());
      const char justTried = pool[pos[depth]];
      for (int wraps = 0;;) {
        if (++pos[depth] >= size) {
          pos[depth] = 0;
          append[depth] = alwaysAppend() ? true : !append[depth];
          if (++wraps == 2)
            break;
        }
        if (pool[pos[depth]] != justTried)
          break;
      }
    }
  }
  // Takes the words of this search out of wordList again; text still has them.
  wordList->RemoveFrom(startCount);
}

// Looks at the open ones among the first eight categories, a score below 0 meaning open. Score
// card 1 takes the most points, the earlier category winning a tie; other cards go by kPriority.
void WYachtAI::ChooseCategory() {
  WYachtState *s = server->GetState();
  const int cur = s->curPlayer;
  WYachtSheet *sheet = Sheet(cur);
  int chosen = -1;
  if (sheet) {
    const bool beginner = sheet->GetScoreCard() == 1;
    int bestPoints = -1, bestRow = 28;
    for (int i = 0; i < 8; ++i) {
      WYachtCategory *c = sheet->Category(i);
      if (c->GetScore() >= 0)
        continue;
      int16_t points = c->ComputeScore(nullptr), type = c->GetType(), tier = c->GetTier(nullptr);
      if (type == WYACHT_SLAM)
        tier = points == 20 ? 1 : 0;
      if (beginner) {
        if (points > bestPoints) {
          bestPoints = points;
          chosen = i;
        }
        continue;
      }
      // Stopping at bestRow means a category must match a better row to replace the choice: after
      // a hit in row 2, rows 0 and 1 alone can still win.
      for (int r = 0; r < bestRow; ++r) {
        const PriorityRow &row = kPriority[r];
        bool match = row.type == type && (type == WYACHT_SCORER ? points >= row.value : tier == row.value);
        if (match) {
          bestRow = r;
          chosen = i;
          break;
        }
      }
      if (chosen < 0 && bestRow == 28)
        chosen = i; // a category no row names still beats none
    }
  }
  if (chosen < 0) {
    // Nothing open: the turn passes on without a score.
    server->ScoreCategory(-1, -1);
    return;
  }
  int16_t points = sheet->Category(chosen)->Commit();
  // A stored score below 0 would read as open again after Restore.
  if (points < 0)
    points = 0;
  s->catScore[cur][chosen] = points;
  s->total[cur] = static_cast<int16_t>(s->total[cur] + points);
  // The state already has the new scores when the post goes out. result lives on the stack, so its
  // pointer is good just until this method ends.
  WYachtScoreResult result{points, static_cast<int16_t>(chosen), static_cast<int16_t>(cur)};
  server->Post(WYM_COMPUTER_SCORED, &result);
}
