/*
 * Shows the game's dialogs from one set of parts that is built once and reused. Each Show method
 * starts with Frame, which hides the parts and puts up a background, then adds the numbers, marks
 * and button it needs. Most end in Finish, which stops the song or plays a sound through the
 * current room. A click or a continue key hides the dialog and cues the room to go on.
 */
#include "Demo/ravuro/PRDialog.h"
#include "Demo/ravuro/PRRoom.h"
#include "platform/VWindow.h"
#include "platform/sysfuncs.h"
#include "voklib/vokevent.h"
#include "voklib/vokplane.h"
#include "voklib/voktext.h"
#include "voklib/vokview.h"

#include <string>

namespace {
const int kFrameView = 2515, kCaptionView = 2518, kMarkView = 2517, kButtonView = 2519;
const int kPausePicture = 2502, kSingleRoundPicture = 2504, kSingleResultPicture = 2525;
const int kWinnerCel = 8, kRoundWonCel = 7, kMatchWonCel = 9, kOneRoundCel = 10;
const int kBackgroundPriority = 9000, kButtonPriority = 9010, kCaptionPriority = 9020, kTextPriority = 9030,
          kMarkPriority = 9100, kWinnerPriority = 9200;
const int kButtonX = 270, kButtonY = 316;
const int kLargeFont = 38, kSmallFont = 41;
const uint32_t kCentred = kAlignCenter | kAlignMiddle;
// Other input devices' continue events (the framework sends none of these here).
const int kDeviceEventA = 13, kDeviceEventB = 15;
const int kPressMilliseconds = 100;

PRRoom *CurrentRoom() { return PRRoom::Current(); }
} // namespace

void PRDialogButton::DoClick() {
  // Hiding comes first so that a dialog opened by Cue is not hidden again.
  if (owner_)
    owner_->HideAll();
  if (PRRoom *room = CurrentRoom())
    room->Cue();
}

// The fire keys of keyboard players continue too: board 0's, and board 1's with two players.
void PRDialogButton::Show() {
  vokButton::Show();
  PRRoom *room = CurrentRoom();
  PRGame *game = room ? room->GetGame() : nullptr;
  PRBoard *b0 = game ? game->GetBoard(0) : nullptr;
  // Board 1 counts only in a game for two; a missing board gives key 0.
  PRBoard *b1 = game && game->numPlayers == 2 ? game->GetBoard(1) : nullptr;
  // Replaces the 13 set by the constructor, which is why HandleEvent tests for Enter itself.
  SetHotkey(char(b0 ? b0->GetFireKey() : 0));
  SetHotkey2(char(b1 ? b1->GetFireKey() : 0));
}

void PRDialogButton::HandleEvent(vokEvent *event) {
  if (!event || !IsEnabled() || IsHidden())
    return;
  // The base class gets the event first, and if it claims it, the continue keys are not looked at.
  vokFeature::HandleEvent(event);
  const bool enter = event->type == kEventKeyTyped && event->key == 13;
  if (event->claimed || !(enter || event->type == kDeviceEventA || event->type == kDeviceEventB))
    return;
  if (plane_)
    plane_->SetDragging(nullptr);
  pressed_ = false;
  ChangeState(kPressed);
  // The redraw is needed because the sleep below blocks: without it the pressed button would not
  // appear before it springs back.
  if (plane_ && plane_->GetWindow())
    plane_->GetWindow()->RedrawAll();
  SleepMilliseconds(kPressMilliseconds);
  ChangeState(kNormal);
  event->claimed = true;
  DoClick();
}

void PRDialogWinner::Show() {
  blinkCount_ = 0;
  SetAlpha(255);
  vokProp::Show();
}

void PRDialogWinner::Doit() {
  vokProp::Doit();
  if (IsHidden())
    return;
  // One blink takes 40 calls: the mark dims to 32 at count 20, and at count 40 it returns to full
  // and starts over.
  if (++blinkCount_ == 20) {
    SetAlpha(32);
  } else if (blinkCount_ > 39) {
    SetAlpha(255);
    blinkCount_ = 0;
  }
}

PRDialog::PRDialog()
    : background_(std::make_unique<vokView>()), caption_(std::make_unique<vokView>()),
      secondCaption_(std::make_unique<vokView>()), button_(std::make_unique<PRDialogButton>(this)),
      winner_(std::make_unique<PRDialogWinner>()) {
  background_->Init(kFrameView, 0, 0, kBackgroundPriority, -1);
  caption_->Init(kCaptionView, 0, 0, kCaptionPriority, -1);
  secondCaption_->Init(kCaptionView, 0, 0, kCaptionPriority, -1);
  for (auto &mark : marks_) {
    mark = std::make_unique<vokView>();
    mark->Init(kMarkView, 0, 0, kMarkPriority, -1);
  }
  for (auto &text : texts_) {
    text = std::make_unique<vokText>();
    text->Init("", kSmallFont, 10, 10, 0, 0, kTextPriority, kCentred, -1);
  }
  button_->Init(kButtonView, kButtonX, kButtonY, kButtonPriority, -1);
  button_->SetHotkey(13);
  winner_->Init(kMarkView, 0, 0, kWinnerPriority, -1);
  winner_->SetCel(kWinnerCel);
  // The parts start hidden, so IsShown is false until a Show method runs.
  HideAll();
}

PRDialog::~PRDialog() = default;

void PRDialog::HideAll() {
  background_->Hide();
  caption_->Hide();
  secondCaption_->Hide();
  for (auto &mark : marks_)
    mark->Hide();
  for (auto &text : texts_)
    text->Hide();
  button_->Hide();
  winner_->Hide();
}

bool PRDialog::HasButton() const { return !button_->IsHidden(); }

// Frame shows the background for each dialog, so it stands for the whole.
bool PRDialog::IsShown() const { return !background_->IsHidden(); }

// An index outside 0 to 5, a hidden text or a missing string gives an empty string.
std::string PRDialog::TextOf(int i) const {
  const vokText *text = i >= 0 && i < 6 ? texts_[i].get() : nullptr;
  return text && !text->IsHidden() && text->GetText() ? text->GetText() : "";
}

// Everything hidden, then the background (the frame or a picture) and the caption (-1: none).
void PRDialog::Frame(int background, int caption) {
  HideAll();
  background_->SetView(background);
  background_->SetCel(0);
  background_->Show();
  if (caption >= 0) {
    caption_->SetCel(caption);
    caption_->Show();
  }
}

// A number centred across and down its box.
void PRDialog::Text(int i, int number, int font, int width, int height, int x, int y) {
  vokText &text = *texts_[i];
  text.SetFont(font);
  text.SetWidth(width);
  text.SetHeight(height);
  text.SetPosition(x, y);
  text.SetText(std::to_string(number).c_str());
  text.Show();
}

void PRDialog::Button(int normal, int pressed) {
  // Only the second cel differs; the other states share the normal one.
  button_->SetCels(normal, pressed, normal, normal);
  button_->SetState(vokButton::kNormal);
  button_->UpdateCels();
  button_->Show();
}

void PRDialog::Mark(int player, int cel, int x, int y) {
  // The mask keeps the index at 0 or 1.
  vokView &mark = *marks_[player & 1];
  mark.SetCel(cel);
  mark.SetPosition(x, y);
  mark.Show();
}

void PRDialog::WinnerAt(int x, int y) {
  winner_->SetPosition(x, y);
  winner_->Show();
}

// The song stops when asked; the sound (0: none) plays on board 0's shot channel.
void PRDialog::Finish(bool stopSong, int sound) {
  PRRoom *room = CurrentRoom();
  if (!room)
    return;
  if (stopSong)
    room->StopRoundSong();
  if (sound)
    room->PlaySound(kShotChannel, sound);
}

void PRDialog::ShowPause() { Frame(kPausePicture, -1); }

void PRDialog::ShowRoundIntro(int round) {
  Frame(kFrameView, kRound);
  Text(0, round, kLargeFont, 640, 58, 0, 181);
  Button(0, 1);
  // Sound 0 plays nothing, so this only stops the song. ShowMatchRoundIntro leaves the song alone.
  Finish(true, 0);
}

void PRDialog::ShowMatchRoundIntro(int number) {
  Frame(kFrameView, kMatchRound);
  Text(0, number, kLargeFont, 640, 58, 0, 181);
  Button(0, 1);
}

void PRDialog::ShowSingleRoundIntro() {
  Frame(kSingleRoundPicture, -1);
  Button(0, 1);
}

void PRDialog::ShowRoundCleared(int round, int shots, int minutes, int seconds) {
  Frame(kFrameView, kRoundCleared);
  Text(0, round, kSmallFont, 145, 28, 91, 172);
  Text(1, shots, kSmallFont, 144, 30, 397, 132);
  // Each digit has its own box on the picture. 12 minutes 5 seconds gives 1, 2, 0, 5, while 7
  // minutes leaves the tens box blank.
  if (minutes > 9)
    Text(2, minutes / 10, kSmallFont, 35, 31, 298, 273);
  Text(3, minutes % 10, kSmallFont, 33, 31, 334, 273);
  // Seconds must stay below 100 to fit one digit per box.
  Text(4, seconds / 10, kSmallFont, 34, 31, 378, 273);
  Text(5, seconds % 10, kSmallFont, 34, 31, 413, 273);
  PRRoom *room = CurrentRoom();
  if (!room)
    return;
  room->StopRoundSong();
  // These rounds earn a credit. The count is raised before ShowCredits so that the new token can
  // be shown.
  if (round == 7 || round == 10 || round == 13 || round == 16) {
    room->credits++;
    room->ShowCredits();
    room->PlaySound(kCreditChannel, 3014406);
  }
  // Round 13 both earns a credit and has the special sound; separate channels carry the two.
  room->PlaySound(kShotChannel, round == 4 || round == 13 ? 3014426 : 3014424);
}

void PRDialog::ShowGameOver(int round) {
  Frame(kFrameView, kGameOver);
  // This dialog needs two captions, so the second one names the round number below it.
  secondCaption_->SetCel(kReachedRound);
  secondCaption_->Show();
  Text(0, round, kSmallFont, 640, 31, 0, 222);
  Button(2, 3);
  Finish(true, 3014429);
}

void PRDialog::ShowRoundResult(int x0, int y0, int wins0, int x1, int y1, int wins1, int winner) {
  Frame(kFrameView, kRoundResult);
  const int x[2] = {x0, x1}, y[2] = {y0, y1}, wins[2] = {wins0, wins1};
  for (int p = 0; p < 2; ++p) {
    // A player without a won round gets no mark, and no blinking winner mark either.
    if (wins[p] == 0)
      continue;
    Mark(p, kRoundWonCel, x[p], y[p]);
    if (p == winner)
      WinnerAt(x[p], y[p]);
  }
  Button(4, 5);
  Finish(true, 3014428);
}

void PRDialog::ShowMatchResult(int x0, int y0, int wins0, int x1, int y1, int wins1, int winner) {
  Frame(kFrameView, kGameOver);
  const int x[2] = {x0, x1}, y[2] = {y0, y1}, wins[2] = {wins0, wins1};
  // Any other winner value shows the frame and button without marks.
  if (winner == 0 || winner == 1) {
    Mark(winner, kMatchWonCel, x[winner], y[winner]);
    WinnerAt(x[winner], y[winner]);
    // Flipping the lowest bit turns 0 into 1 and 1 into 0.
    const int loser = winner ^ 1;
    if (wins[loser] == 1)
      Mark(loser, kOneRoundCel, x[loser], y[loser]);
  }
  Button(2, 3);
  Finish(true, 3014405);
}

void PRDialog::ShowSingleRoundResult(int x0, int y0, int x1, int y1, int winner) {
  Frame(kSingleResultPicture, -1);
  // Any value other than 0 puts the mark at the second player's place.
  if (winner == 0)
    WinnerAt(x0, y0);
  else
    WinnerAt(x1, y1);
  Button(2, 3);
  Finish(true, 3014405);
}

// Needs no marks or numbers, as the caption says it all.
void PRDialog::ShowDraw() {
  Frame(kFrameView, kDraw);
  Button(6, 7);
  Finish(true, 3014030);
}
