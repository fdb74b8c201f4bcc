/*
 * Shows a background with up to two lines of text on it: who begins, and the call to peek or the
 * blackout warning. The constructor makes all three views hidden, and they live as long as this
 * object, which deletes them. Show and Hide only switch them and set their text, so they can be
 * called again each round.
 */
#include "mahjong/MJMemoryMessageDisplay.h"
#include "mahjong/MahjongFamilyObjects.h"
#include "mahjong/rules/MJMemoryState.h"
#include "shell/Shell.h"
#include "voklib/vokview.h"
#include "voklib/voktext.h"

#include <cstdio>

namespace {
const int kFont = 12;
const vokColor kInk{1, 1, 1};
} // namespace

MJMemoryMessageDisplay::MJMemoryMessageDisplay() {
  background_ = new vokView;
  background_->Init(3005001, 80, 57, 10010, -1);
  background_->Hide();
  beginner_ = new vokText;
  beginner_->Init("", kFont, 186, 89, 305, 405, 10020, 48, -1);
  beginner_->SetFont(kFont, -1, kInk);
  beginner_->Hide();
  peek_ = new vokText;
  peek_->Init("", kFont, 186, 30, 305, 390, 10021, 48, -1);
  peek_->SetFont(kFont, -1, kInk);
  peek_->Hide();
}

MJMemoryMessageDisplay::~MJMemoryMessageDisplay() {
  delete background_;
  delete beginner_;
  delete peek_;
}

void MJMemoryMessageDisplay::Show(const char *name, int round) {
  Shell *shell = GetProductShell();
  background_->Show();
  if (name && shell) {
    char text[160];
    // The text is cut to 159 characters if the name is too long. The format string must take
    // exactly one text argument.
    std::snprintf(text, sizeof text, shell->GetString("SID_MEMORY_BEGINNER_FORMAT"), name);
    beginner_->SetPosition(305, 405);
    beginner_->SetText(text);
    beginner_->Show();
  } else {
    beginner_->Hide();
  }
  // Round 0 leaves the peek line as it was, shown or hidden; only Hide takes it away.
  if (round > 0 && shell) {
    const bool blackout = gMahjong.memoryState && gMahjong.memoryState->IsBlackoutRound();
    peek_->SetText(shell->GetString(blackout ? "SID_MEMORY_BLACKOUTROUND" : "SID_MEMORY_READYTOPEEK"));
    peek_->Show();
  }
}

void MJMemoryMessageDisplay::Hide() {
  background_->Hide();
  beginner_->Hide();
  peek_->Hide();
}

bool MJMemoryMessageDisplay::IsShown() const { return !background_->IsHidden(); }
bool MJMemoryMessageDisplay::IsBeginnerShown() const { return !beginner_->IsHidden(); }
bool MJMemoryMessageDisplay::IsPeekShown() const { return !peek_->IsHidden(); }
const char *MJMemoryMessageDisplay::GetBeginnerText() const { return beginner_->GetText(); }
const char *MJMemoryMessageDisplay::GetPeekText() const { return peek_->GetText(); }
