/*
 * Puts a seat's character and name plate where the virtual getters of the derived panel say. The
 * name text is created by the first ShowCharacterAndName and reused later. The destructor deletes
 * it, while the character is fetched from the shell and only shown or hidden here.
 */
#include "mahjong/MahjongPlayerDisplay.h"
#include "shell/Character.h"
#include "shell/Shell.h"
#include "voklib/voktext.h"

MahjongPlayerDisplay::~MahjongPlayerDisplay() {
  delete extra_;
  delete name_;
}

void MahjongPlayerDisplay::ShowCharacterAndName() {
  Shell *shell = GetProductShell();
  if (!shell)
    return;
  if (Character *character = shell->GetCharacter(seat_)) {
    character->SetPriority(1010);
    const Point at = GetCharacterPosition();
    character->SetPosition(at.x, at.y);
    character->Show(false, 0);
  }
  const Point at = GetNamePosition(), size = GetNameSize();
  if (!name_) {
    name_ = new vokText;
    name_->Init("", 72, size.x, size.y, at.x, at.y, 1015, 0x30, -1);
  }
  // Text, place and size are set again on each call, since the seat or the getters' answers may
  // have changed.
  name_->SetTextToFit(shell->GetPlayerName(seat_));
  name_->SetAlignment(static_cast<uint32_t>(GetNameAlignment()));
  name_->SetPosition(at.x, at.y);
  name_->SetWidth(size.x);
  name_->SetHeight(size.y);
  if (at.x < 0)
    name_->Hide();
  else
    name_->Show();
}

void MahjongPlayerDisplay::HideCharacterAndName() {
  Shell *shell = GetProductShell();
  if (Character *character = shell ? shell->GetCharacter(seat_) : nullptr)
    character->Hide(true);
  if (extra_)
    extra_->Hide();
  if (name_)
    name_->Hide();
}
