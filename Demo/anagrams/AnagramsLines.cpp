/*
 * Runs the conversation of the two skulls as a small state machine. Prompt, called repeatedly with
 * the current situation, first lets the script report an ended line, then moves the mouths, starts
 * a line, has it answered, or opens a follow-up exchange. The stage is held in talking_,
 * replyPending_ and speaker_ (-1 between exchanges, 0 for the opener, 1 for the answerer), and
 * ticksSinceLine_ spaces the lines. ChooseLine picks from the tables and plays the sound with the
 * script as its cue, which leads back to LineEnded.
 */
#include "Demo/anagrams/AnagramsLines.h"
#include "Demo/anagrams/AnagramsCounters.h"
#include "Demo/anagrams/AnagramsDeleteView.h"
#include "Demo/anagrams/AnagramsDisplay.h"
#include "Demo/anagrams/AnagramsRoom.h"
#include "voklib/voksound.h"

#include <cstring>
#include <iterator>

namespace {
// The first lines by category (0 to 5), the positions from bound c to bound c + 1 - 1.
const int16_t kLines[77] = {200, 201, 221, 222, 228, 229,                                    // 0 low time
                            215, 216, 220,                                                   // 1 low time, bananas
                            207, 208, 209, 210,                                              // 2 a word found
                            202,                                                             // 3 a wrong word
                            203, 205, 211, 212, 213, 214, 230, 231, 235, 136, 227, 204, 206, // 4 chatter
                            238, 401, 402, 403, 404, 405, 406, 407, 408, 409, 410, 411, 412, 413, 414, 415,
                            416, 417, 418, 419, 420, 421, 422, 423, 424, 425, 426, 427, 428, 429, 430,
                            431, 432, 433, 434, 435, 436, 437, 438, 439, 440, 441, 442, 443, 444, 445, 446, // 5
                            447, 448, 449};
const int16_t kBounds[7] = {0, 6, 9, 13, 14, 58, 77};

// A reply fits the lines from to to, both included. A reply for two separate ranges has two
// records, as 557 has for 414 to 416 and 419 to 420.
struct Reply {
  int16_t reply, from, to;
};
// Records 0-83 answer first lines, 84-95 are general replies, 96-111 answer follow-ups.
const Reply kReplies[] = {
    {500, 200, 200}, {501, 201, 201}, {502, 202, 202}, {503, 203, 203}, {504, 204, 204}, {579, 204, 204},
    {580, 204, 204}, {505, 205, 205}, {506, 206, 206}, {507, 207, 208}, {582, 207, 208}, {583, 207, 208},
    {508, 209, 210}, {581, 209, 210}, {509, 211, 212}, {510, 211, 212}, {511, 213, 214}, {512, 213, 214},
    {513, 215, 215}, {587, 215, 215}, {588, 215, 215}, {589, 215, 215}, {524, 220, 220}, {525, 221, 221},
    {584, 221, 222}, {585, 221, 222}, {586, 221, 222}, {598, 221, 222}, {599, 221, 222}, {584, 228, 228},
    {585, 228, 228}, {586, 228, 228}, {598, 228, 228}, {599, 228, 228}, {527, 227, 227}, {528, 227, 227},
    {529, 227, 227}, {530, 227, 227}, {531, 227, 227}, {516, 229, 229}, {517, 229, 229}, {592, 229, 229},
    {593, 229, 229}, {594, 229, 229}, {532, 230, 231}, {533, 230, 231}, {536, 235, 235}, {537, 238, 238},
    {538, 238, 238}, {552, 401, 401}, {539, 402, 403}, {547, 402, 403}, {562, 402, 403}, {563, 402, 403},
    {540, 404, 405}, {541, 404, 405}, {548, 404, 405}, {542, 406, 407}, {549, 406, 407}, {550, 406, 407},
    {543, 408, 409}, {544, 408, 409}, {546, 408, 409}, {551, 408, 409}, {553, 412, 413}, {557, 414, 416},
    {557, 419, 420}, {558, 414, 416}, {558, 419, 420}, {559, 414, 416}, {559, 419, 420}, {566, 414, 416},
    {566, 419, 420}, {567, 414, 416}, {567, 419, 420}, {564, 417, 418}, {565, 417, 418}, {545, 421, 422},
    {554, 422, 422}, {555, 422, 422}, {556, 422, 422}, {560, 423, 425}, {561, 423, 425}, {568, 429, 430},
    // general replies
    {569, 0, 0}, {570, 0, 0}, {571, 0, 0}, {572, 0, 0}, {573, 0, 0}, {574, 0, 0}, {575, 0, 0}, {576, 0, 0},
    {518, 0, 0}, {519, 0, 0}, {520, 0, 0}, {521, 0, 0},
    // replies to follow-ups
    {604, 431, 431}, {605, 442, 442}, {606, 440, 441}, {607, 437, 437}, {608, 437, 437}, {609, 436, 436},
    {610, 432, 433}, {611, 443, 443}, {612, 431, 449}, {613, 431, 449}, {614, 431, 449}, {615, 431, 449},
    {616, 431, 449}, {617, 431, 449}, {618, 431, 449}, {619, 431, 449}};
// Section s runs from kSections[s] to kSections[s + 1] - 1, so these bounds must move with any
// record added or removed.
const int16_t kSections[4] = {0, 84, 96, 112};
// Indexed by situation: a line starts with a chance of 1 in n on a Prompt. The size of n also
// selects the pause needed beforehand.
const int kChance[5] = {30, 50, 5, 5, 300};
// Skull 0 shows 11018 or 11016, skull 1 11015 or 11017.
const int kSkullViews[2][2] = {{11018, 11016}, {11015, 11017}};

bool TalkingOn() {
  AnagramsDisplay *display = AnagramsDisplay::Current();
  return display && display->TalkingSkulls();
}

int TicksLeft() {
  AnagramsDisplay *display = AnagramsDisplay::Current();
  return display && display->GetTimer() ? display->GetTimer()->GetTicks() : 0;
}
} // namespace

static_assert(sizeof kReplies / sizeof kReplies[0] == 112, "the reply table holds 112 records");

int AnagramsLines::LineAt(int position) { return position >= 0 && position < 77 ? kLines[position] : -1; }
int AnagramsLines::CategoryBound(int category) { return category >= 0 && category < 7 ? kBounds[category] : -1; }

// Looks in the specific sections alone; the general replies, which fit any line, are not found
// here.
bool AnagramsLines::CanReply(int reply, int line, bool followUp) {
  const int from = followUp ? kSections[2] : kSections[0], to = followUp ? kSections[3] : kSections[1];
  for (int i = from; i < to; ++i)
    if (kReplies[i].reply == reply && line >= kReplies[i].from && line <= kReplies[i].to)
      return true;
  return false;
}

// State 0 marks the end of a line. Clearing linePlaying_ through LineEnded is what lets Prompt go
// on to the answer.
void AnagramsLinesScript::ChangeState(int state) {
  vokScript::ChangeState(state);
  if (state == 0) {
    if (AnagramsDisplay *display = AnagramsDisplay::Current())
      if (AnagramsLines *lines = display->GetSkulls())
        lines->LineEnded();
    SetNextState(0);
  }
}

AnagramsLines::AnagramsLines() { std::memset(used_, '-', sizeof used_); }

// The sound was given script_ in Play, so it is stopped and deleted before the script goes.
AnagramsLines::~AnagramsLines() {
  if (sound_)
    sound_->Stop(false);
  delete sound_;
  for (vokView *&skull : skulls_)
    DeleteView(skull);
  delete script_;
}

// Can be called again: existing skulls, script and sound are kept, and a playing line is merely
// marked as ended.
void AnagramsLines::Attach() {
  for (int k = 0; k < 2; ++k)
    if (!skulls_[k]) {
      skulls_[k] = new vokView;
      skulls_[k]->Init(kSkullViews[k][0], 0, 0, 45, -1);
      skulls_[k]->Attach();
      variant_[k] = 0;
    }
  UpdateSkulls();
  if (!script_) {
    script_ = new AnagramsLinesScript;
    script_->Init(this);
  }
  linePlaying_ = false;
  if (!sound_)
    sound_ = new vokSound;
}

void AnagramsLines::ResetForGame() {
  lowTimeSaid_ = false;
  std::memset(used_, '-', sizeof used_);
}

// used_ has no places for positions 0 to 13, whose lines may repeat within a game; hence the
// offset of 14.
bool AnagramsLines::IsUsed(int position) const {
  return position >= 14 && position < 77 && used_[position - 14] == 'X';
}

// With talking off nothing advances, not even ticksSinceLine_.
void AnagramsLines::Prompt(int situation) {
  if (!TalkingOn())
    return;
  // Runs before the tests below, so that a line which has just ended is seen as ended in this same
  // call.
  if (script_)
    script_->Doit();
  if (IsTalking()) {
    UpdateSkulls();
  } else if (replyPending_) {
    // The counter is set to -1 because the increment at the end of Prompt then makes it 0. In this
    // branch speaker_ goes from -1 to 0 for the follow-up, then to 1 for its answer, and the next
    // pass closes the exchange.
    ticksSinceLine_ = -1;
    if (speaker_ == 1) {
      replyPending_ = talking_ = false;
      speaker_ = -1;
      UpdateSkulls();
    } else {
      ++speaker_;
      ChooseLine(kFollowUp);
    }
  } else if (talking_) {
    // Once the answer is over, one exchange in five goes on: talking_ stays true and replyPending_
    // sends the next Prompt into the branch above.
    if (speaker_ == 1) {
      if (AnagramsRoom::RandomBelow(5) == 1)
        replyPending_ = true;
      else
        replyPending_ = talking_ = false;
      speaker_ = -1;
      ticksSinceLine_ = -1;
      UpdateSkulls();
    } else if (speaker_ == 0 && ticksSinceLine_ > 20) {
      talking_ = true;
      speaker_ = 1;
      ChooseLine(situation);
      ticksSinceLine_ = -1;
    }
  } else if (situation >= 0 && situation <= 4) {
    const int n = kChance[situation];
    // Situations with n above 10 need more than 300 ticks of quiet, the word comments with n = 5
    // more than 120. With 300 timer ticks or fewer left, no new exchange starts.
    if (((ticksSinceLine_ > 300 && n > 10) || (ticksSinceLine_ > 120 && n < 10)) && TicksLeft() > 300 &&
        AnagramsRoom::RandomBelow(n) == 1) {
      talking_ = true;
      speaker_ = 0;
      ChooseLine(situation);
      ticksSinceLine_ = -1;
    }
  }
  ++ticksSinceLine_;
}

// Relies on speaker_ being set first: 0 picks an opening line from the situation's category, 1 an
// answer to currentLine_.
void AnagramsLines::ChooseLine(int situation) {
  int line = -1;
  if (speaker_ == 0) {
    if (situation == kLowTime || situation == kLowTimeBananas)
      lowTimeSaid_ = true;
    const int first = kBounds[situation], end = kBounds[situation + 1];
    if (situation == kChatter || situation == kFollowUp) {
      // Chatter and follow-up lines are said once a game. Drawing from the list of unused
      // positions gives them equal chances; when none is left, the exchange is dropped.
      int free[77], count = 0;
      for (int p = first; p < end; ++p)
        if (used_[p - 14] != 'X')
          free[count++] = p;
      if (count == 0) {
        StopTalking();
        ticksSinceLine_ = -1;
        return;
      }
      const int p = free[AnagramsRoom::RandomBelow(count)];
      used_[p - 14] = 'X';
      line = kLines[p];
    } else {
      line = kLines[first + AnagramsRoom::RandomBelow(end - first)];
    }
  } else if (!replyPending_ && AnagramsRoom::RandomBelow(4) == 1) {
    // One answer in four is a general reply from records 84 to 95. Follow-ups skip this draw, as
    // replyPending_ is set.
    line = kReplies[kSections[1] + AnagramsRoom::RandomBelow(kSections[2] - kSections[1])].reply;
  } else {
    const int from = replyPending_ ? kSections[2] : kSections[0], to = replyPending_ ? kSections[3] : kSections[1];
    int16_t candidates[20];
    int count = 0;
    for (int i = from; i < to && count < 20; ++i)
      if (currentLine_ >= kReplies[i].from && currentLine_ <= kReplies[i].to)
        candidates[count++] = kReplies[i].reply;
    // Some lines have no specific answer: no record covers 410, so the second skull stays silent
    // and the exchange ends.
    if (count == 0) {
      StopTalking();
      ticksSinceLine_ = -1;
      return;
    }
    line = candidates[AnagramsRoom::RandomBelow(count)];
  }
  currentLine_ = static_cast<int16_t>(line);
  if (speaker_ == 0 || speaker_ == 1)
    variant_[speaker_] = static_cast<int16_t>(AnagramsRoom::RandomBelow(2));
  if (sound_)
    sound_->Play(line, -1, script_, -1);
  linePlaying_ = true;
}

// Both skulls share mouthCel_, but the one not speaking gets cel 0. The mouth flips when the
// counter is a multiple of 15, at ticks 0, 15, 30 of a line, so calling this has a side effect.
int AnagramsLines::GetMouthCel(int skull) {
  if (skull != speaker_)
    return 0;
  if (talking_ && linePlaying_ && ticksSinceLine_ % 15 == 0)
    mouthCel_ = static_cast<int16_t>(1 - mouthCel_);
  return mouthCel_;
}

void AnagramsLines::UpdateSkulls() {
  for (int k = 0; k < 2; ++k)
    if (skulls_[k]) {
      skulls_[k]->SetView(kSkullViews[k][variant_[k] & 1]);
      skulls_[k]->SetCel(GetMouthCel(k));
      skulls_[k]->Show();
    }
}

void AnagramsLines::HideSkulls() {
  for (vokView *skull : skulls_)
    if (skull)
      skull->Hide();
}

// Does nothing outside an exchange. The state is cleared before UpdateSkulls, so with speaker_ at
// -1 both mouths are drawn closed at cel 0.
void AnagramsLines::StopTalking() {
  if (!talking_)
    return;
  talking_ = replyPending_ = false;
  speaker_ = -1;
  if (sound_)
    sound_->Stop(true);
  linePlaying_ = false;
  UpdateSkulls();
}
