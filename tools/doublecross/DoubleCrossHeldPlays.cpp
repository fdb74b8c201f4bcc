/*
 * Finds the words the seat to move could lay, in two passes over a saved game. Find restores the
 * save, walks the rows and columns of a copied state and gathers candidates from rack letters and
 * letters already on the board. MakesWord then restores the save again for a candidate, lays its
 * tiles through the server and accepts it if a report names a word between the same two end
 * squares. Both passes share one client and host, so Restore must come before either: laying tiles
 * changes that client's game.
 */
#include "tools/doublecross/DoubleCrossHeldPlays.h"

#include "common/Random.h"
#include "dictionary/wgdict.h"
#include "doublecross/rules/DblCrossClient.h"
#include "doublecross/rules/DblCrossHost.h"
#include "doublecross/rules/DblCrossReport.h"
#include "doublecross/rules/DblCrossServer.h"
#include "doublecross/rules/DblCrossSettings.h"
#include "doublecross/rules/DblCrossState.h"

#include <cstring>
#include <functional>

// A host of its own, so that the copy's dictionary and generator leave the game's alone.
class DoubleCrossHeldPlays::Host : public DblCrossHost {
public:
  WordDictionary *Dictionary() override { return &dictionary; }
  Random &Generator() override { return random; }
  uint8_t *MainPlayerSettings() override { return settings; }
  uint8_t *SeatSettings(int) override { return nullptr; }
  // The clock counts its own reads, so nothing here depends on real time.
  uint32_t Ticks() override { return ++ticks; }
  // Counted and not shown: MakesWord takes a count above zero as the server's refusal of a tile.
  void Assert(const char *, const char *, int) override { ++asserts; }

  Random random{1};
  WordDictionary dictionary{&random};
  uint8_t settings[DBLCROSS_SETTINGS_SIZE] = {};
  uint32_t ticks = 0;
  int asserts = 0;
};

namespace {

// The step along a play's line: direction 2 moves x, direction 1 moves y.
int Dx(int dir) { return dir == 2 ? 1 : 0; }
int Dy(int dir) { return dir == 1 ? 1 : 0; }

} // namespace

DoubleCrossHeldPlays::DoubleCrossHeldPlays(const uint8_t *settings) : host_(std::make_unique<Host>()) {
  std::memcpy(host_->settings, settings, DBLCROSS_SETTINGS_SIZE);
  client_ = std::make_unique<DblCrossClient>(host_.get());
}

DoubleCrossHeldPlays::~DoubleCrossHeldPlays() = default;

bool DoubleCrossHeldPlays::Restore(const uint8_t *saved) {
  const bool restored = client_->RestoreGame(saved, DBLCROSS_SAVED_SIZE);
  // Clears what the restore left queued and counted, so that MakesWord reads the reports and
  // refusals of its own tiles.
  client_->FlushMessages();
  host_->asserts = 0;
  return restored;
}

std::vector<DoubleCrossHeldPlay> DoubleCrossHeldPlays::Find(const uint8_t *saved) {
  std::vector<DoubleCrossHeldPlay> plays;
  if (!Restore(saved))
    return plays;
  DblCrossServer *server = client_->GetServer();
  const DblCrossState s = *server->GetState();
  WordDictionary &dict = host_->dictionary;
  const int player = s.curPlayer, minSize = server->minWordSize;
  // Skills 1 to 3 become levels 0 to 2; a skill outside that range is taken as level 1.
  const int level = s.skill[player] >= 1 && s.skill[player] <= 3 ? s.skill[player] - 1 : 1;
  struct Found {
    std::string word;
    std::vector<int> slots;
    int x0, y0, dir;
  };
  std::vector<Found> found;
  for (int dir : {2, 1})
    for (int line = 0; line < 15; ++line)
      for (int st = 0; st < 15; ++st) {
        const int dx = Dx(dir), dy = Dy(dir);
        const int x0 = dir == 2 ? st : line, y0 = dir == 2 ? line : st;
        std::string word;
        std::vector<int> slots;
        // Fills the squares from i on; every beginning of a word is an entry of the lists.
        std::function<void(int, unsigned, bool, int)> extend = [&](int i, unsigned used, bool stable, int tiles) {
          const int len = i - st;
          // Cuts the branch as soon as two or more letters begin no entry; a single letter passes
          // unasked.
          if (len >= 2 && !dict.IsEntry(word.c_str(), 0, 2))
            return;
          const int x = x0 + len * dx, y = y0 + len * dy;
          // The square after the word must hold no letter, or the word would run on into it. The
          // square before the start is not looked at here: MakesWord settles that by comparing the
          // reported first square.
          if (len >= minSize && tiles > 0 && stable && !s.IsLetter(x, y) &&
              dict.IsWord(word.c_str(), static_cast<uint16_t>(minSize), true, 2))
            found.push_back({word, slots, x0, y0, dir});
          if (i >= 15 || len >= 15 || s.Cell(x, y) == DBL_BLOCK_SPACE)
            return;
          // A letter on the board has to be used as it stands. Slot -1 marks it as not coming from
          // the rack, and the return keeps rack letters off its square.
          if (s.IsLetter(x, y)) {
            word.push_back(s.Letter(x, y));
            slots.push_back(-1);
            extend(i + 1, used, stable || s.IsStable(x, y), tiles);
            word.pop_back();
            slots.pop_back();
            return;
          }
          bool tried[26] = {};
          for (int slot = 0; slot < 6; ++slot) {
            const char c = s.rack[player][slot];
            // Equal letters give the same word, so one free slot for each letter is enough at a
            // square. With A in slots 0 and 1, slot 0 is tried here and slot 1 stays free for a
            // later A.
            if ((used & 1u << slot) || c < 'A' || c > 'Z' || tried[c - 'A'])
              continue;
            tried[c - 'A'] = true;
            word.push_back(c);
            slots.push_back(slot);
            extend(i + 1, used | 1u << slot, stable, tiles + 1);
            word.pop_back();
            slots.pop_back();
          }
        };
        extend(st, 0, false, 0);
      }
  for (const Found &f : found)
    if (MakesWord(saved, f.word, f.slots, f.x0, f.y0, f.dir))
      plays.push_back({f.word, f.x0, f.y0, f.dir,
                       dict.IsWord(f.word.c_str(), static_cast<uint16_t>(minSize), false, static_cast<uint8_t>(level))});
  return plays;
}

bool DoubleCrossHeldPlays::MakesWord(const uint8_t *saved, const std::string &word, const std::vector<int> &slots,
                                     int x0, int y0, int dir) {
  // The candidate before this one may have left its tiles on the board, so each starts from the
  // save.
  if (!Restore(saved))
    return false;
  DblCrossServer *server = client_->GetServer();
  DblCrossState &s = *server->GetState();
  const int player = s.curPlayer, dx = Dx(dir), dy = Dy(dir), len = static_cast<int>(word.size());
  // Laid as the computer lays a word: back from its first stable letter, then on from it.
  int anchor = 0;
  // With the stable letter at index 2 of a five-letter word and tiles elsewhere, the order becomes
  // 1, 0, 3, 4.
  while (anchor < len && !(s.IsLetter(x0 + anchor * dx, y0 + anchor * dy) &&
                           s.IsStable(x0 + anchor * dx, y0 + anchor * dy)))
    ++anchor;
  std::vector<int> order;
  for (int i = anchor - 1; i >= 0; --i)
    if (slots[static_cast<size_t>(i)] >= 0)
      order.push_back(i);
  for (int i = anchor + 1; i < len; ++i)
    if (slots[static_cast<size_t>(i)] >= 0)
      order.push_back(i);
  bool made = false;
  for (size_t k = 0; k < order.size(); ++k) {
    const int i = order[k], x = x0 + i * dx, y = y0 + i * dy;
    const char letter = word[static_cast<size_t>(i)];
    int slot = slots[static_cast<size_t>(i)];
    if (s.rack[player][slot] != letter) { // a rack filler moved the letters
      slot = -1;
      for (int j = 0; j < 6 && slot < 0; ++j)
        slot = s.rack[player][j] == letter ? j : -1;
      if (slot < 0)
        return false;
    }
    server->PlayTile(letter, x, y, static_cast<int16_t>(player), static_cast<int16_t>(slot));
    if (host_->asserts || s.Letter(x, y) != letter)
      return false; // refused, or taken off again
    // The turn closed with tiles still to lay, so the word cannot be completed in it.
    if (k + 1 < order.size() && server->GetServerState() == DSS_NEXT_TURN)
      return false;
    while (auto m = client_->PopMessage()) {
      const DblCrossPlayReport *r = m->GetReport();
      if (!r)
        continue;
      int pos = 0;
      DblCrossStep step;
      // The end squares decide, not the text: a word of five across from (3,7) must be reported as
      // ending at (7,7).
      while (ReadStep(r->steps.data(), r->length, &pos, &step))
        made = made || (step.kind == DCS_WORD && step.x == x0 && step.y == y0 && step.x2 == x0 + (len - 1) * dx &&
                        step.y2 == y0 + (len - 1) * dy);
    }
  }
  return made;
}
