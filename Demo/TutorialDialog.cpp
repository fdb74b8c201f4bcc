/*
 * Shows the tutor's overlay: a list of step titles that unfolds under the pointer, and a separate
 * box with the explanation of one step. SetSteps stores the steps and builds one title for each,
 * and Refresh then decides from the steps, the header and the two flags expanded_ and
 * openedByProgram_ which controls are visible. Doit polls the pointer, changes those flags and
 * opens or closes the box, while HandleEvent deals with mouse presses. The box keeps no copy of
 * the steps: it reads them, and highlights the titles, through the tutorial that
 * DemoRoom::GetTutorial returns.
 */
#include "Demo/TutorialDialog.h"
#include "Demo/CasinoPlayer.h"
#include "Demo/DemoRoom.h"
#include "Demo/DemoShell.h"
#include "Demo/shell/util.h"
#include "shell/Room.h"
#include "shell/RoomInterface.h"
#include "platform/sysfuncs.h"
#include "platform/trace.h"
#include "voklib/vokbutton.h"
#include "voklib/vokcheckbox.h"
#include "voklib/vokevent.h"
#include "voklib/vokrect.h"
#include "voklib/vokview.h"

namespace {
const int kPicture = 1227, kAdviceView = 3300222, kOptionView = 3300201, kCloseView = 1092, kHighlightView = 1055;
const int kTitleFont = 73, kLabelFont = 72, kPressedFont = 75, kDisabledFont = 74, kStepFont = 47, kSubStepFont = 103;
// Steps with these title numbers can still be opened, but Refresh keeps their titles off the list.
// Unlike a title number of 0, they do not end the count in GetProgressCel.
const int32_t kHiddenTitleA = 3208119, kHiddenTitleB = 3208121;
const int kInfoText = 1, kFirstPicture = 2, kSecondPicture = 3;
const uint8_t kFrameColours[6][3] = {{49, 55, 112}, {255, 255, 255}, {49, 55, 112},
                                     {255, 255, 255}, {49, 55, 112}, {230, 230, 255}};

// Null without a shell and also when the main player is not a CasinoPlayer. A non-null result
// proves that the shell exists, so callers use GetProductShell() without a further check.
CasinoPlayer *MainCasinoPlayer() {
  Shell *shell = GetProductShell();
  return shell ? dynamic_cast<CasinoPlayer *>(shell->GetMainPlayer()) : nullptr;
}

bool InGameRoom() {
  Shell *shell = GetProductShell();
  return shell && shell->IsGameRoom(-1);
}

const char *TitleTextOf(const TutorialStep &step) {
  return step.hasOwnTitle ? step.ownTitle.c_str() : GetStringById(static_cast<uint32_t>(step.titleText));
}
} // namespace

TutorialTitle::~TutorialTitle() { delete highlight_; }

// The marker sits on the overlay beside its title, and only beside a title that is shown
// (the advice button's and the option box's steps have hidden titles).
void TutorialTitle::SetHighlighted(bool on) {
  highlighted_ = on;
  if (on) {
    SetBackgroundColor(125, 198, 238);
    // The marker is made at the first highlight and afterwards only shown or hidden. Its place is
    // taken from the title once, which is enough because SetSteps builds new titles instead of
    // moving old ones.
    if (!highlight_) {
      highlight_ = new vokView;
      highlight_->SetPlane(GetPlane());
      highlight_->Init(kHighlightView, GetLeft() - 10, GetTop(), GetPriority() + 1, -1);
    }
    highlight_->SetVisible(IsShown());
  } else {
    SetBackgroundColor(0, 0, 0);
    if (highlight_)
      highlight_->Hide();
  }
}

TutorialInfoBox::TutorialInfoBox() : vokPlane(false, gShell ? gShell->GetMainPlane() : nullptr, 640, 480) {}

void TutorialInfoBox::CreateControls() {
  for (int k = 0; k < 6; ++k)
    AddRect(nullptr, 10 + k, 10, 10, 0, 0, 501 + k, kFrameColours[k][0], kFrameColours[k][1], kFrameColours[k][2],
            kFrameColours[k][0], kFrameColours[k][1], kFrameColours[k][2]);
  AddText(nullptr, kInfoText, "", kStepFont, 10, 10, 10, 6, 510, kAlignLeft | kAlignTop, -1);
  AddView(nullptr, kFirstPicture, 0, 10, 0, 511, 0, 255, false);
  AddView(nullptr, kSecondPicture, 0, 10, 0, 512, 0, 255, false);
  Hide();
}

// Fills the box for one step, sizes it to fit and moves the highlight to that step's title. It
// does not choose the box's position; ShowStepBeside does that first.
void TutorialInfoBox::ShowStep(int step) {
  // Showing comes before the range checks on purpose of the call with -1: that brings the box back
  // with its last contents and leaves step_ and the highlights alone.
  if (IsHidden())
    Show();
  if (step < 0)
    return;
  TutorialDialog *tutorial = DemoRoom::GetTutorial();
  if (!tutorial || step >= static_cast<int>(tutorial->GetSteps().size()))
    return;
  const TutorialStep &data = tutorial->GetSteps()[step];
  step_ = step;
  for (size_t i = 0; i < tutorial->GetSteps().size(); ++i)
    if (TutorialTitle *title = tutorial->GetTitle(static_cast<int>(i)))
      title->SetHighlighted(static_cast<int>(i) == step);
  // With boxHeight -1 the text first gets a provisional height of 640, so that it can be measured
  // at its final width. The width must be set before the text is measured, as the wrapping depends
  // on it.
  int width = data.boxWidth, height = data.boxHeight == -1 ? 640 : data.boxHeight;
  vokText *text = GetText(kInfoText);
  text->SetWidth(width - 20);
  text->SetHeight(height);
  text->SetText(data.hasOwnInfo ? data.ownInfo.c_str() : GetStringById(static_cast<uint32_t>(data.infoText)));
  text->Show();
  // The whole text, wrapped to the width, is measured, and the text is made that high.
  const int textHeight = data.boxHeight == -1 ? text->GetWrappedHeight() : text->GetTextHeight();
  if (data.boxHeight == -1)
    text->SetHeight(textHeight);
  int pictureHeight = 0;
  vokView *first = GetView(kFirstPicture), *second = GetView(kSecondPicture);
  first->Hide();
  second->Hide();
  if (data.firstPicture) {
    first->SetView(data.firstPicture);
    first->SetPosition(10, textHeight + 20);
    first->Show();
    pictureHeight = first->GetHeight();
  }
  // The second picture is placed relative to the first one's position and adds nothing to a fitted
  // height. A step whose second picture reaches lower than the first needs its own boxHeight.
  if (data.secondPicture) {
    second->SetView(data.secondPicture);
    second->SetPosition(data.secondDx + 10, textHeight + 20 + data.secondDy);
    second->Show();
  }
  // For a text 80 high and a picture 120 high the picture starts at 100 and the box becomes 80 +
  // 30 + 120 = 230 high, which leaves 10 below the picture. Without a picture the box is 100 high,
  // 10 above and below the text.
  if (data.boxHeight == -1)
    height = data.firstPicture ? textHeight + 30 + pictureHeight : textHeight + 20;
  if (width > 640 || height > 480) {
    VOK_ASSERT_AS(false, "false");
    DebugPrintf("iWidth: %d, iHeight: %d\n", width, height);
  }
  SetSize(width, height);
  // The black backing (seen as the box's outer line) is sized to this step's box: one
  // kept from a larger step would paint a black band over the table below a smaller box.
  SetBackgroundColor(0, 0, 0);
  // Each rectangle is one smaller than the one before, and the offset grows at every second one:
  // 1, 1, 2, 2, 3, 3. In a box 200 wide the widths run from 199 down to 194, so a thin edge of
  // each colour stays visible on alternating sides and gives the frame its raised look.
  for (int k = 0; k < 6; ++k)
    if (vokRect *frame = GetRect(10 + k)) {
      frame->SetSize(width - (k + 1), height - (k + 1));
      frame->SetPosition((k + 2) / 2, (k + 2) / 2);
      frame->Show();
    }
}

// Besides hiding the box this clears every title's highlight and sets step_ to -1, the value by
// which Doit knows that no step is open.
void TutorialInfoBox::HideStep() {
  Hide();
  if (TutorialDialog *tutorial = DemoRoom::GetTutorial())
    for (size_t i = 0; i < tutorial->GetSteps().size(); ++i)
      if (TutorialTitle *title = tutorial->GetTitle(static_cast<int>(i)))
        title->SetHighlighted(false);
  step_ = -1;
}

void TutorialInfoBox::HandleEvent(vokEvent *event) {
  if (event && event->type == kEventMousePressed && IsShown() && OnMe(event)) {
    HideStep();
    if (TutorialDialog *tutorial = DemoRoom::GetTutorial())
      tutorial->Refresh();
  }
  vokPlane::HandleEvent(event);
}

// The pointer is taken relative to the box, and its outermost left and top positions (0) do not
// count. While the box is dragged the answer is false.
bool TutorialInfoBox::ContainsMouse() const {
  return !IsDragging() && GetMouseX() > 0 && GetMouseY() > 0 && GetMouseX() < GetWidth() && GetMouseY() < GetHeight();
}

TutorialDialog::TutorialDialog() : vokDialogBox(false) {}

// The titles go first, each with the marker it owns, then the box, which is a plane of its own and
// belongs to this dialog.
TutorialDialog::~TutorialDialog() {
  DeleteTitles();
  delete infoBox_;
}

// The advice button, option box, lines and current text start hidden, because only Refresh knows
// whether the steps call for them. The box is made once, so a second call keeps the existing one.
void TutorialDialog::CreateControls() {
  SetPicture(kPicture, 0);
  AddText(nullptr, -1, GetStringById(108), kTitleFont, GetWidth() - 30, 25, 3, 3, 1, kAlignLeft | kAlignMiddle, -1);
  etched_[0] = AddRect(nullptr, -1, 120, 1, 2, 119, 1, 112, 158, 196, 112, 158, 196);
  etched_[1] = AddRect(nullptr, -1, 120, 1, 2, 120, 1, 242, 246, 252, 242, 246, 252);
  for (vokRect *line : etched_)
    line->Hide();
  AddButton(nullptr, kAdviceButton, kAdviceView, 20, 42, 1, GetStringById(3208118), kLabelFont, kPressedFont,
            kDisabledFont, kLabelFont, 0)
      ->Hide();
  vokCheckBox *option = AddCheckBox(nullptr, kOptionBox, kOptionView, 14, 100, 1, GetStringById(3208121), 31, 69, 66,
                                    31, 20, 0);
  CasinoPlayer *player = MainCasinoPlayer();
  if (player && player->IsTutorialOptionOn(-1))
    option->Check();
  option->Hide();
  AddButton(nullptr, kCloseButton, kCloseView, 104, 3, 1, nullptr, kLabelFont, kPressedFont, kDisabledFont, kLabelFont,
            0);
  AddText(nullptr, kCurrentText, "", kStepFont, GetWidth() - 50, 15, 15, 128, 1, kAlignLeft | kAlignTop, -1)->Hide();
  if (!infoBox_) {
    infoBox_ = new TutorialInfoBox;
    infoBox_->CreateControls();
  }
}

void TutorialDialog::DeleteTitles() {
  for (TutorialTitle *title : titles_) {
    RemoveText(title, -1);
  }
  titles_.clear();
}

TutorialTitle *TutorialDialog::GetTitle(int step) const {
  return step >= 0 && step < static_cast<int>(titles_.size()) ? titles_[step] : nullptr;
}

// Replaces the whole situation. titles_ and steps_ must stay the same length and order, since
// Refresh uses one index for both; that is why the old titles go before the new steps are stored.
// The new titles are empty until Refresh gives them their texts.
void TutorialDialog::SetSteps(const TutorialHeader &header, const std::vector<TutorialStep> &steps) {
  DeleteTitles();
  header_ = header;
  steps_ = steps;
  for (int i = 0; i < static_cast<int>(steps_.size()); ++i) {
    const bool top = i < 2;
    // The first two titles stand at 68 and 83, the third at 143 and the next at 158. The gap after
    // the second leaves room for the option box and the etched lines.
    const int y = top ? 68 + 15 * i : 68 + 60 + 15 * (i - 1);
    auto *title = new TutorialTitle(i);
    AddText(title, 100 + i, "", top ? kStepFont : kSubStepFont, GetWidth() - (top ? 25 : 35), 15, top ? 15 : 25, y,
            501, kAlignLeft | kAlignMiddle, -1);
    titles_.push_back(title);
  }
  UpdateAdviceMenu();
}

// Replaces the texts of one step; a null or empty argument keeps what the step has. The title
// number still decides in Refresh whether the title is listed, so an own title on a step numbered
// 0 stays hidden. The texts last until SetSteps or ClearSteps replaces the steps.
void TutorialDialog::SetStepTexts(int step, const char *title, const char *info) {
  if (step < 0 || step >= static_cast<int>(steps_.size()))
    return;
  if (title && *title) {
    steps_[step].ownTitle = title;
    steps_[step].hasOwnTitle = true;
  }
  if (info && *info) {
    steps_[step].ownInfo = info;
    steps_[step].hasOwnInfo = true;
  }
  DemoShell *shell = GetDemoShell();
  if (shell && shell->IsTutorialOn(-1))
    Show();
}

void TutorialDialog::ClearSteps() {
  DeleteTitles();
  steps_.clear();
  header_ = {};
  expanded_ = openedByProgram_ = false;
  if (infoBox_)
    infoBox_->HideStep();
  Refresh();
}

// Opens the list without waiting for the pointer, with the box at step index 1. With fewer than
// two steps the list opens without a box.
void TutorialDialog::OpenAtFirstStep() {
  DemoShell *shell = GetDemoShell();
  if (!shell || !shell->IsTutorialOn(-1))
    return;
  if (DemoRoom *room = DemoShell::GetCurrentSampleRoom())
    room->RequestAdvice();
  // openedByProgram_ keeps the list open while the pointer is elsewhere. Doit drops it once the
  // pointer reaches the overlay or the open box, and from then on the usual pointer rules apply.
  expanded_ = openedByProgram_ = true;
  Show();
  if (TutorialTitle *title = GetTitle(1))
    ShowStepBeside(1, title->GetLeft() + title->GetWidth(), title->GetTop() - 4);
  Refresh();
}

// The background picture's cel follows the number of listed steps. It is 0 while the list is
// closed or empty; otherwise it is the index before the first 0 title from index 2 on. With titles
// at 0 to 3 and a 0 at index 4 the result is 3; with five steps and no 0 it is 4.
int TutorialDialog::GetProgressCel() const {
  if (!(expanded_ || openedByProgram_) || steps_.empty() || steps_[0].titleText == 0)
    return 0;
  for (size_t i = 2; i < steps_.size(); ++i)
    if (steps_[i].titleText == 0)
      return static_cast<int>(i) - 1;
  return static_cast<int>(steps_.size()) - 1;
}

// Brings all controls in line with the current state without changing the flags, so it can be
// called after any change and as often as needed.
void TutorialDialog::Refresh() {
  const bool flag = expanded_ || openedByProgram_;
  const bool hasSteps = !steps_.empty() && steps_[0].titleText != 0;
  SetPicture(kPicture, GetProgressCel());
  for (vokRect *line : etched_)
    if (line)
      line->SetVisible(flag && hasSteps);
  if (vokButton *advice = GetButton(kAdviceButton))
    advice->SetVisible(!steps_.empty() && header_.adviceAvailable && flag);
  UpdateAdviceMenu();
  // InGameRoom has established that there is a shell, so it is used unchecked here. Outside a game
  // room the option box keeps the visibility it had.
  if (InGameRoom()) {
    RoomInterface *game = GetProductShell()->GetCurrentRoomInterface();
    const bool allowed = game && game->HasTutorialOption();
    if (vokCheckBox *option = GetCheckBox(kOptionBox))
      option->SetVisible(allowed && !steps_.empty() && flag);
  }
  if (vokText *current = GetText(kCurrentText)) {
    if (header_.currentText != 0 && flag) {
      current->SetText(GetStringById(static_cast<uint32_t>(header_.currentText)));
      current->Show();
    } else {
      current->Hide();
    }
  }
  for (size_t i = 0; i < titles_.size(); ++i) {
    const int32_t number = steps_[i].titleText;
    const bool hidden = !flag || number == 0 || number == kHiddenTitleA || number == kHiddenTitleB;
    if (hidden) {
      titles_[i]->Hide();
    } else {
      titles_[i]->SetText(TitleTextOf(steps_[i]));
      titles_[i]->Show();
    }
  }
}

void TutorialDialog::HideAll() {
  if (infoBox_)
    infoBox_->HideStep();
  Hide();
}

// The menu item follows the header, but a sample room that is busy disables it. In a game room
// that is not a DemoRoom only the header counts.
void TutorialDialog::UpdateAdviceMenu() {
  Room *room = gCurrentShellRoom;
  auto *sample = dynamic_cast<DemoRoom *>(room);
  if (!room || !InGameRoom())
    return;
  room->EnableMenuItem(DemoShell::kAdviceCommand, header_.adviceAvailable && !(sample && sample->IsBusy()));
}

void TutorialDialog::ButtonPressed(int id) {
  if (id == kAdviceButton) {
    if (DemoRoom *room = DemoShell::GetCurrentSampleRoom())
      room->RequestAdvice();
  } else if (id == kCloseButton) {
    // The choice is stored and saved before UpdateTutorial runs, so that the update finds the new
    // setting.
    if (CasinoPlayer *player = MainCasinoPlayer()) {
      player->SetTutorialOn(false, -1);
      GetProductShell()->SaveMainPlayer();
    }
    DemoRoom::UpdateTutorial();
  }
}

void TutorialDialog::CheckBoxChanged(int id) {
  CasinoPlayer *player = MainCasinoPlayer();
  vokCheckBox *option = GetCheckBox(kOptionBox);
  if (id != kOptionBox || !player || !option)
    return;
  player->SetTutorialOptionOn(option->IsChecked(), -1);
  GetProductShell()->SaveMainPlayer();
}

void TutorialDialog::ShowStepBeside(int step, int x, int y) {
  if (!infoBox_)
    return;
  // Hiding first clears the old step and its highlight. The box is not part of the overlay's
  // plane, so x and y, which are relative to the overlay, are shifted by its position.
  infoBox_->HideStep();
  infoBox_->MoveTo(GetLeft() + x, GetTop() + y);
  infoBox_->ShowStep(step);
}

void TutorialDialog::HandleEvent(vokEvent *event) {
  if (event && event->type == kEventMousePressed) {
    const bool inStrip = event->x >= 0 && event->x <= GetWidth() - 3 && event->y >= 0 && event->y <= 33;
    vokButton *close = GetButton(kCloseButton);
    // The close button is handled here and the press goes no further, so the base class does not
    // act on it as well.
    if (inStrip && close && close->Contains(event->x, event->y)) {
      ButtonPressed(kCloseButton);
      return;
    }
    if (inStrip) {
      if (infoBox_)
        infoBox_->HideStep();
      Refresh();
    } else if (infoBox_ && infoBox_->IsShown()) {
      infoBox_->HideStep();
      infoBox_->ShowStep(-1);
    }
  }
  vokDialogBox::HandleEvent(event);
}

// The list opens while the pointer rests on the overlay; a title, the advice button or
// the option box under the pointer opens that step's box beside it.
void TutorialDialog::Doit() {
  vokDialogBox::Doit();
  if (IsHidden() || !infoBox_)
    return;
  const int x = GetMouseX(), y = GetMouseY();
  const bool inside = x >= 1 && x <= GetWidth() - 3 && y >= 1 && y <= GetHeight() - 3;
  // This only ends the forced opening; expanded_ stays true, so the list does not fold up at that
  // moment.
  if ((openedByProgram_ && inside) || (infoBox_->GetStep() >= 0 && infoBox_->ContainsMouse())) {
    openedByProgram_ = false;
    Refresh();
  }
  if (IsDragging())
    return;
  // By position, the last step belongs to the advice button and the one before it to the option
  // box. With six steps these are 5 and 4. The comparisons with GetStep keep a box that is already
  // open from being rebuilt at every call.
  const int last = static_cast<int>(steps_.size()) - 1;
  if (expanded_) {
    vokButton *advice = GetButton(kAdviceButton);
    vokCheckBox *option = GetCheckBox(kOptionBox);
    if (advice && advice->Contains(x, y) && last >= 0) {
      if (infoBox_->GetStep() != last)
        ShowStepBeside(last, advice->GetLeft() + advice->GetWidth(), advice->GetTop());
      Refresh();
      return;
    }
    if (option && option->Contains(x, y) && last >= 1) {
      if (infoBox_->GetStep() != last - 1)
        ShowStepBeside(last - 1, option->GetLeft() + option->GetWidth(), option->GetTop());
      Refresh();
      return;
    }
    for (TutorialTitle *title : titles_)
      if (title->Contains(x, y)) {
        if (infoBox_->GetStep() != title->GetStep())
          ShowStepBeside(title->GetStep(), title->GetLeft() + title->GetWidth(), title->GetTop() - 4);
        Refresh();
        return;
      }
  }
  if (openedByProgram_)
    return;
  // Leaving the overlay for the box keeps both open, so a person can move across to read or press
  // it. Only a pointer outside both folds the list, and changed avoids a Refresh at every call
  // while nothing happens.
  if (!inside) {
    bool changed = false;
    if (infoBox_->GetStep() >= 0 && !infoBox_->ContainsMouse()) {
      infoBox_->HideStep();
      changed = true;
    }
    if (expanded_ && !infoBox_->ContainsMouse()) {
      expanded_ = false;
      changed = true;
    }
    if (changed)
      Refresh();
  } else if (!expanded_) {
    expanded_ = true;
    infoBox_->HideStep();
    Refresh();
  }
}
