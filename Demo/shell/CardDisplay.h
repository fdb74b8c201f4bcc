// One card on screen: its view and cel follow the card, the shell's card back and the
// current game's card front; it can be dragged with the left button.
#pragma once
#include "Demo/shell/card.h"
#include "voklib/vokactor.h"

class vokPlane;

class CardDisplay : public vokActor {
public:
  CardDisplay(int32_t owner, vokPlane *plane); // the shell's main plane when none is given
  ~CardDisplay() override = default;

  virtual bool CanClick() { return false; }
  virtual void OnRightClick() {}
  virtual void OnRelease() {}
  virtual int GetCardView();
  virtual int GetCardCel();
  virtual int GetDragPriority() { return 500; }

  void OnLeftDown(vokEvent *event) override;
  void OnRightDown(vokEvent *event) override;
  void OnLeftUp(vokEvent *event) override;
  void OnRightUp(vokEvent *) override {}
  void OnMouseMove(vokEvent *event) override;
  bool AcceptsLeftDown(vokEvent *event) override;
  bool AcceptsRightDown(vokEvent *event) override;
  void Show() override; // an empty card hides

  Card card = CARD_BACK;
  int32_t owner;
  bool faceDown = false;
  int dragStartX = 0, dragStartY = 0, dragStartPriority = 0;
  static bool cardPressed;
};

// The joker view's offset for a card front setting (the pair of suit 2, suit 1); an
// unknown front is an assertion and gives the first pair.
int JokerViewOffset(int cardFront, int suit);
