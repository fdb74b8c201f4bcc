// The computer opponents' remarks on Zadi Vuvez: what to comment on after a roll, a word, a
// category and at the end, who says it, and the hand-over to the talker's character.
#include "common/Random.h"
#include "shell/Character.h"
#include "shell/Shell.h"
#include "words/WYachtDisplay.h"
#include "words/WYachtLinesScript.h"
#include "words/WYachtMiniSheet.h"
#include "words/WYachtPlayer.h"
#include "words/WYachtRoom.h"
#include "words/WYachtRoomScript.h"
#include "words/WYachtSheetDisp.h"
#include "words/zadivuvez/WYachtCategory.h"

#include <cctype>
#include <cstring>

namespace {
// Each value is a bit position in the kinds mask of ChooseSituation, so the order matters: 0x88
// stands for WYT_LUCK (bit 3) and WYT_ROLL (bit 7).
enum CommentKind { WYT_SCORE, WYT_STANDINGS, WYT_MY_SCORE, WYT_LUCK, WYT_SILENT, WYT_GAME_RESULT, WYT_WAITING, WYT_ROLL };

// SayLine copies a matching row into its report: id becomes the situation, fallback the
// alternative, chance the alternative's probability.
struct Specific {
  int32_t id, fallback;
  double chance, importance;
};
const Specific kSpecific[] = {{3110, 1063, 0.25, 0.75}, {3111, 1063, 0.25, 0.75}, {3112, 1063, 0.25, 0.75},
                              {3113, 1063, 0.25, 0.75}, {3114, 1098, 0.25, 0.75}, {3115, 1098, 0.25, 0.75},
                              {3116, 1046, 0.25, 0.75}, {3117, 1063, 0.25, 0.75}, {3118, -1, 0, 1.0},
                              {3119, 1064, 0.25, 0.75}, {3120, 1064, 0.25, 0.75}, {3121, 1064, 0.25, 0.75},
                              {3122, 1064, 0.25, 0.75}, {3123, 1170, 0.25, 0.75}, {3124, 1170, 0.25, 0.75},
                              {3125, 1047, 0.25, 0.75}, {3126, 1064, 1.0, 0.75},  {3127, -1, 0, 1.0}};
// Both tables are indexed by the numbers that case 9 of ChooseEventSituation puts in its list, so
// they must keep the same order. Entry 0 is a filler.
const int32_t kComputerCategory[7] = {-1, 3110, 3118, 3116, 1046, 3117, 3111};
const int32_t kHumanCategory[7] = {-1, 3119, 3127, 3125, 1047, 3126, 3120};

// A second letter of 0 marks a rule about one letter; otherwise a good rule needs both.
struct LetterRule {
  char first, second;
  bool good;
};
const LetterRule kLetterRules[] = {{'E', 0, true},  {'A', 0, true},   {'S', 0, true},   {'Q', 0, false},
                                   {'X', 0, false}, {'E', 'R', true}, {'E', 'D', true}, {'T', 0, true}};

// Falls back to 0 with no room or an empty range, so callers can use the result as an index into
// the first entry.
uint32_t Pick(uint32_t n) {
  return n == 0 || !wYachtRoom ? 0 : wYachtRoom->Host()->Generator().Next(n);
}
bool SpeechOn() {
  Shell *shell = GetProductShell();
  return shell && shell->IsSpeechOn(false);
}
// The test of c matters because strchr finds the terminator when asked for 0.
bool Has(const char *letters, char c) { return c && std::strchr(letters, c) != nullptr; }
} // namespace

int WYachtDisplay::CountVowels(const char *letters) {
  int n = 0;
  // The loop stops before the terminator, so strchr is not asked for 0 and can't count it as a
  // vowel. Y counts as a consonant.
  for (const char *c = letters; c && *c; ++c)
    n += std::strchr("AEIOU", std::toupper(static_cast<unsigned char>(*c))) != nullptr;
  return n;
}

// Picks out lopsided rolls, vowels first: AEIOUBC has 5 vowels and gives 3115 on a computer's
// turn, 3124 on a human's. A null or ordinary roll gives -1.
int32_t WYachtDisplay::RollSituation(const char *letters, bool computerTurn) {
  const int vowels = CountVowels(letters), consonants = int(letters ? std::strlen(letters) : 0) - vowels;
  if (vowels >= 5)
    return computerTurn ? 3115 : 3124;
  if (consonants >= 7)
    return computerTurn ? 3114 : 3123;
  return -1;
}

// Adds or takes one point per rule, then one off for Q without U and one off for neither E nor A.
// EAT scores 2: E, A, T and the absent Q and X give 5, while the missing S, ER and ED take 3.
// Empty or null text scores -5.
int WYachtDisplay::RollQuality(const char *text) {
  // Ten letters at most are read; the eleventh, zeroed element keeps the string terminated for
  // Has.
  char letters[11] = {};
  for (int i = 0; i < 10 && text && text[i]; ++i)
    letters[i] = char(std::toupper(static_cast<unsigned char>(text[i])));
  int q = 0;
  for (const LetterRule &r : kLetterRules) {
    if (Has(letters, r.first))
      q += r.good && (!r.second || Has(letters, r.second)) ? 1 : -1;
    else
      q += r.good ? -1 : 1;
  }
  if (Has(letters, 'Q') && !Has(letters, 'U'))
    --q;
  if (!Has(letters, 'E') && !Has(letters, 'A'))
    --q;
  return q;
}

// Draws one kind from the mask and turns it into a situation number, or -1 for no remark. The
// meaning of points depends on the caller: roll quality, word length or category score. A talker
// of -1 leaves the choice of speaker to SayLine.
int32_t WYachtDisplay::ChooseSituation(uint8_t kinds, int16_t points, int16_t *talker) {
  int computers = 0;
  for (int i = 0; i < m_numPlayers && i < 4; ++i)
    computers += m_players[i] && !IsHumanSeat(i);
  if (computers == 0)
    return -1;
  const bool computerTurn = m_curPlayer >= 0 && !IsHumanSeat(m_curPlayer);
  int set[8], count = 0;
  for (int k = 0; k < 8; ++k)
    if (kinds & (1 << k))
      set[count++] = k;
  if (count == 0)
    return -1;
  // With two kinds set, a draw of 150 out of 200 gives 150 / 100 = 1, the second kind in the set.
  const int kind = set[Pick(uint32_t(count * 100)) / 100];
  int16_t any = -1, current = m_curPlayer;
  auto by = [&](int16_t seat, int32_t situation) {
    if (talker)
      *talker = seat;
    return situation;
  };
  switch (kind) {
  case WYT_SCORE:
    if (points < 2)
      return computerTurn ? by(current, 1046) : by(any, 1047);
    return computerTurn ? by(current, 1063) : by(any, 1064);
  case WYT_STANDINGS:
  case WYT_GAME_RESULT: {
    int leader = -1, last = -1, best = -1, worst = 1 << 30;
    bool tie = false;
    int tied[4], tiedCount = 0;
    for (int i = 0; i < m_numPlayers && i < 4; ++i) {
      const int score = m_players[i] ? m_players[i]->m_score : 0;
      if (score > best) {
        best = score;
        leader = i;
        // A higher score voids a tie found at the old best: 40, 40, 60 ends with seat 2 leading
        // and no tie.
        tie = false;
        tiedCount = 0;
      } else if (score == best) {
        tie = true;
        if (!IsHumanSeat(i))
          tied[tiedCount++] = i;
      }
      if (score < worst) {
        worst = score;
        last = i;
      }
    }
    if (kind == WYT_GAME_RESULT) {
      // WYachtLinesScript reads this flag after the last line to decide on the win animation, so
      // it is cleared before each result and set just for a sole human winner among two or more
      // players.
      m_winnerIsHuman = 0;
      if (!tie) {
        if (leader >= 0 && IsHumanSeat(leader)) {
          if (m_numPlayers >= 2) {
            m_winnerIsHuman = 1;
            m_winner = leader;
          }
          return by(any, 1167);
        }
        return by(int16_t(leader), 1091);
      }
      if (tiedCount == 0)
        return -1;
      return by(int16_t(tied[Pick(uint32_t(tiedCount))]), 1126);
    }
    // Standings say nothing while the top is shared, nobody has points or the first round is still
    // on.
    if (tie || best == 0 || m_round == 0)
      return by(any, -1);
    // The draw picks the leader or the last seat, and a remark follows only if that seat is on
    // turn. When the leader is playing and the last seat is drawn, the result is -1.
    const bool drawnLeader = Pick(2) == 1;
    const int seat = drawnLeader ? leader : last;
    if (seat != m_curPlayer)
      return -1;
    if (drawnLeader)
      return computerTurn ? by(current, 1069) : by(any, 1150);
    return computerTurn ? by(current, 1070) : by(any, 1151);
  }
  case WYT_MY_SCORE:
    // The current seat speaks about itself here, which is why ChooseEventSituation sets this bit
    // only on a computer's turn.
    return by(current, points >= 1 ? 1063 : 1046);
  case WYT_LUCK:
    return computerTurn ? by(current, 1012) : by(any, 1037);
  case WYT_WAITING:
    return computerTurn ? by(current, 1086) : by(any, 1178);
  case WYT_ROLL:
    if (points <= 0)
      return computerTurn ? by(current, 1098) : by(any, 1170);
    return computerTurn ? by(current, 1103) : by(any, 1175);
  default:
    // WYT_SILENT ends here; putting its bit in a mask gives silence a share of the draw.
    return by(any, -1);
  }
}

// Maps a game event to a remark: 2 is a roll, 3 and 8 are words, 9 is a scored category. The
// chosen talker is left in the script's m_commentSeat; the early returns leave that seat as it
// was.
int32_t WYachtDisplay::ChooseEventSituation(int16_t event, const char *word, const int16_t record[3], int16_t) {
  WYachtRoomScript *script = wYachtRoom ? wYachtRoom->Script() : nullptr;
  int computers = 0;
  for (int i = 0; i < m_numPlayers && i < 4; ++i)
    computers += m_players[i] && !IsHumanSeat(i);
  if (!SpeechOn() || computers == 0 || m_curPlayer < 0)
    return -1;
  int16_t talker = -1;
  const bool computerTurn = !IsHumanSeat(m_curPlayer);
  const int16_t current = m_curPlayer;
  int32_t situation = -1;
  switch (event) {
  case 2: {
    const char *letters = GetDiceLetters();
    situation = RollSituation(letters, computerTurn);
    if (situation != -1) {
      talker = computerTurn ? current : -1;
    } else {
      // A roll that isn't lopsided draws between luck and roll quality (0x88).
      situation = ChooseSituation(0x88, int16_t(RollQuality(letters)), &talker);
    }
    break;
  }
  case 3:
  case 8: {
    const int len = word ? int(std::strlen(word)) : 0;
    const int card = m_players[m_curPlayer]->m_sheet->GetScoreCard();
    if (len >= 7) {
      // Card 1 asks for seven letters, the others for eight. A bonus word draws evenly between two
      // situations; a seven-letter word on card 2 takes 3113 or 3122 without a draw.
      const bool bonus = (card == 1 && len >= 7) || (card != 1 && len >= 8);
      const uint32_t pick = bonus ? Pick(2) : 0;
      situation = pick ? (computerTurn ? 3112 : 3121) : (computerTurn ? 3113 : 3122);
      talker = computerTurn ? current : -1;
    }
    // Shorter words get a chance of one in five, and only when the word count is a multiple of
    // five. On a human's turn the mask is empty or holds just the silent kind, so no remark comes
    // of it.
    if (situation == -1 && script && script->m_wordCount % 5 == 0 && Pick(5) == 1) {
      uint8_t mask = computerTurn ? 0x04 : 0;
      if (Pick(20) == 1)
        mask |= 0x10;
      if (mask)
        situation = ChooseSituation(mask, int16_t(len), &talker);
    }
    break;
  }
  case 9: {
    // The record holds the points first and the row second; without one, row -1 keeps the category
    // lookup from running.
    const int16_t points = record ? record[0] : 0, row = record ? record[1] : -1;
    if (m_round == 7 && m_curPlayer == m_numPlayers - 1)
      return -1;
    int list[6], count = 0;
    WYachtMiniSheet *sheet = m_sheet ? m_sheet->GetSheet() : nullptr;
    WYachtCategory *category = sheet && row >= 0 && row < 8 ? sheet->Category(row) : nullptr;
    const int tier = category && points > 0 ? category->TierForScore(points) : 0;
    if (row == 3 && tier > 1)
      list[count++] = 1;
    // A good sheet overrides whatever the list has gathered, so this break skips the draw.
    if (m_round == 7 && AllCategoriesGood()) {
      situation = computerTurn ? 3118 : 3127;
      talker = computerTurn ? current : -1;
      break;
    }
    if (points == 0)
      list[count++] = 3;
    // Row 6 is judged by its points instead of its tier. A tier 3 score in row 3 has put 1 in the
    // list already and now adds 5, so a computer draws between 3110 and 3117.
    if ((tier == 1 && row != 5 && row != 6 && row != 7) || (row == 6 && points < 15))
      list[count++] = 4;
    else if ((tier == 3 && row != 6) || (row == 6 && points > 50))
      list[count++] = 5;
    if (row == 7 && points > 0)
      list[count++] = 6;
    // Draws of 21 to 99 take a remark from the list, 79 in 100; the rest, and an empty list, fall
    // back to general score or standings talk.
    if (count > 0 && Pick(100) > 20) {
      const int index = list[Pick(uint32_t(count))];
      situation = computerTurn ? kComputerCategory[index] : kHumanCategory[index];
      talker = computerTurn ? current : -1;
    } else {
      situation = ChooseSituation(computerTurn ? 0x07 : 0x03, points, &talker);
    }
    break;
  }
  default:
    return -1;
  }
  if (script)
    script->m_commentSeat = talker;
  return situation;
}

// Hands a situation to a computer's character and returns whether a line was started. It refuses
// while another line runs, with speech off or with no computer seated; m_talking stays set until
// WYachtLinesScript reaches state 1.
bool WYachtDisplay::SayLine(int32_t situation, int16_t talker) {
  int computers[4], count = 0;
  for (int i = 0; i < m_numPlayers && i < 4; ++i)
    if (m_players[i] && !IsHumanSeat(i))
      computers[count++] = i;
  if (m_talking || situation == -1 || !SpeechOn() || count == 0)
    return false;
  if (talker < 0 || talker > 3)
    talker = int16_t(computers[Pick(uint32_t(count))]);
  SituationReport report{talker, -1, -1, 1.0, 0.5};
  // Numbers below 3110 travel as the alternative with no specific situation. Higher ones are
  // looked up in kSpecific, and an unlisted one leaves both at -1 and fails below.
  if (situation < 3110) {
    report.alternative = situation;
    const bool weighty = situation == 1178 || situation == 1086 || situation == 1167 || situation == 1091 ||
                         situation == 1126;
    report.importance = weighty ? 1.0 : 0.5;
  } else {
    for (const Specific &s : kSpecific)
      if (s.id == situation) {
        report.situation = s.id;
        report.alternative = s.fallback;
        report.alternativeProbability = s.chance;
        report.importance = s.importance;
      }
  }
  if (WYachtRoomScript *script = wYachtRoom ? wYachtRoom->Script() : nullptr) {
    script->m_commentLine = -1;
    script->m_commentSeat = -1;
  }
  Shell *shell = GetProductShell();
  Character *character = shell ? shell->GetCharacter(talker) : nullptr;
  if (!character || (report.situation == -1 && report.alternative == -1)) {
    if (m_lines)
      m_lines->SetTicks(0);
    return false;
  }
  // Set before the call, so that a script state reached during it can clear the flag without its
  // being set again afterwards.
  m_talking = 1;
  character->DoLipSyncComplete(&report, m_lines, 0, -1, true);
  return true;
}

// Needs all eight rows scored and a positive balance. Tier 1 in rows 0 to 4 costs 5, rows 5 and 7
// add 4, and 30 points in row 6 add nothing: -1, not good. Raising one of those rows to tier 2
// makes it 1, which passes.
bool WYachtDisplay::AllCategoriesGood() {
  if (m_round != 7)
    return false;
  WYachtMiniSheet *sheet = m_sheet ? m_sheet->GetSheet() : nullptr;
  if (!sheet)
    return false;
  int sum = 0;
  for (int r = 0; r < 8; ++r) {
    WYachtCategory *c = sheet->Category(r);
    const int score = c ? c->GetScore() : -1;
    // A missing category also counts as -1, so c can't be null past this point.
    if (score < 0)
      return false;
    const int tier = score > 0 ? c->TierForScore(int16_t(score)) : 0;
    if (r <= 4) {
      if (tier == 0)
        return false;
      sum += tier == 1 ? -1 : tier == 2 ? 1 : 2;
    } else if (r == 5) {
      if (score == 0)
        return false;
      sum += 2;
    } else if (r == 6) {
      if (score == 0)
        return false;
      sum += score < 21 ? -2 : score > 50 ? 2 : 0;
    } else {
      if (tier == 0)
        return false;
      sum += 2;
    }
  }
  return sum > 0;
}
