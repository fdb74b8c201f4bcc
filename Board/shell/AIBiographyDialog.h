// A computer character's biography: its face beside one or two texts, and OK. Opened from
// the players page's Bio button; any button closes it through the settings dialog.
#pragma once
#include "voklib/vokdialogbox.h"

class Player;

class AIBiographyDialog : public vokDialogBox {
public:
  explicit AIBiographyDialog(int characterId);
  ~AIBiographyDialog() override;

  void ButtonPressed(int id) override;
  void CreateControls() override;
  int GetCharacterId() const { return characterId_; }

private:
  int characterId_;
  Player *face_; // only shows the character's face
};

// Where a character's two biography texts stand: text 0 at (131, 43), text 1 as given
// (width 0: none). False for an id without a biography.
struct BiographyLayout {
  int firstWidth, firstHeight;
  int secondX, secondY, secondWidth, secondHeight;
};
bool GetBiographyLayout(int characterId, BiographyLayout &layout);
