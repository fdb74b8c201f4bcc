/*
 * Keeps up to ten dice by spot, with null for an empty one. The area holds plain pointers and
 * deletes no die, so clearing it merely forgets them. Word, count and letter search run over the
 * spots from left to right.
 */
#include "words/WYachtArea.h"
#include "platform/sysfuncs.h"
#include "words/WYachtDie.h"
#include "words/WYachtRoom.h"

#include <cctype>

namespace {
void Assert(const char *expression, int line) { ReportAssert(expression, "wytdisp", line); }
} // namespace

// With option 9 on, a die outside the work area goes to its home spot. If that is taken, it is
// reported and the first free spot is used. A full area returns 10, which is not a valid spot.
int16_t WYachtArea::AddDie(WYachtDie *die) {
  if (!IsWorkArea() && WYachtRoom::Option(9) && die && die->GetHomeSpot() >= 0 && die->GetHomeSpot() < 10) {
    const int16_t home = die->GetHomeSpot();
    if (m_dice[home])
      Assert("!m_dice[ii]", __LINE__);
    else {
      m_dice[home] = die;
      return home;
    }
  }
  for (int16_t i = 0; i < 10; ++i)
    if (!m_dice[i]) {
      m_dice[i] = die;
      return i;
    }
  Assert("false", __LINE__);
  return 10;
}

void WYachtArea::PutDieAt(WYachtDie *die, int16_t spot) {
  if (spot < 0 || spot >= 10) {
    Assert("spot >= 0 && spot < WYACHT_NUMDICE", __LINE__);
    return;
  }
  if (m_dice[spot]) {
    Assert("false", __LINE__);
    return;
  }
  m_dice[spot] = die;
}

void WYachtArea::ClearDice() {
  for (WYachtDie *&die : m_dice)
    die = nullptr;
}

// Gaps close up: C, empty, A, T gives "CAT". The result lives in the area's own buffer and changes
// with the next call.
const char *WYachtArea::GetWord() {
  int n = 0;
  for (WYachtDie *die : m_dice)
    if (die && die->GetLetter())
      m_word[n++] = die->GetLetter();
  m_word[n] = 0;
  return m_word;
}

int16_t WYachtArea::CountDice() const {
  int16_t n = 0;
  for (WYachtDie *die : m_dice)
    n += die != nullptr;
  return n;
}

// Only the argument is upper-cased, so dice must carry capitals to be found. The lowest matching
// spot wins, or -1.
int16_t WYachtArea::FindLetter(char letter) const {
  const char wanted = char(std::toupper(static_cast<unsigned char>(letter)));
  for (int16_t i = 0; i < 10; ++i)
    if (m_dice[i] && m_dice[i]->GetLetter() == wanted)
      return i;
  return -1;
}

void WYachtArea::ShowDice() {
  for (WYachtDie *die : m_dice)
    if (die)
      die->ShowFace();
}

void WYachtArea::HideDice() {
  for (WYachtDie *die : m_dice)
    if (die)
      die->HideFace();
}
