// The Bumper board: every view of the board on the room's main plane, the pieces placed from
// the position, the deck and the drawn card, the marks of the picked piece and of the legal
// destination under the pointer, the swap-or-bump choice of a 7, and a person's clicks
// turned into moves (or into the message of a refused one).
#pragma once
#include "bumper/rules/BumperTrack.h"

class BumperPlayerDisplay;
class BumperTicketDisplay;
class vokActor;
class vokButton;
class vokEvent;
class vokView;

class BumperDisplay {
public:
  enum { kDeckButton = 1000, kSwapButton = 1001, kBumpButton = 1002, kCancelButton = 1003, kFirstDebugCard = 2000 };

  BumperDisplay() = default;
  ~BumperDisplay();
  void Init();
  void Refresh();
  void RefreshPieces();
  void RefreshAllPanels();
  void StopAnimations();
  void ButtonPressed(int id);
  void HandleEvent(vokEvent *event);
  void HandleKey(vokEvent *event);
  void ShowIllegalMove(int reason);
  void HideDiscard();
  void DisableDeck();
  bool IsDeckEnabled() const;

  static BumperPoint GetPanelPosition(int player);
  // The point of a piece (x, y), with its view and heading cel.
  static BumperPoint GetPiecePoint(int player, int pieceIndex, int space, int lane, int point, int *view = nullptr);

  BumperPlayerDisplay *GetPanel(int seat) const { return seat >= 0 && seat < 4 ? panels_[seat] : nullptr; }
  BumperTicketDisplay *GetTickets() const { return tickets_; }
  vokActor *GetTurnIndicator() const { return turnIndicator_; }
  vokView *GetBumpEffect() const { return bumpEffect_; }
  vokActor *GetFinishEffect() const { return finishEffect_; }
  vokView *GetSwapEffect(int i) const { return swapEffects_[i & 1]; }
  vokView *GetHighlight(int index) const { return index >= 0 && index < 80 ? highlights_[index] : nullptr; }
  vokButton *GetDeckButton() const { return deckButton_; }

private:
  bool IsPersonsTurn() const;
  int SpaceUnderPointer(const vokEvent *event, bool *onPiece);
  int SpaceOfHitArea(const vokEvent *event) const;
  void ShowMarks(int picked, int pointer);
  void TryMove(int from, int to);

  BumperPlayerDisplay *panels_[4] = {};
  vokActor *turnIndicator_ = nullptr;
  BumperTicketDisplay *tickets_ = nullptr;
  vokButton *deckButton_ = nullptr;
  vokButton *debugCardButtons_[13] = {};
  vokView *hitAreas_[80] = {};
  vokView *highlights_[80] = {};
  vokView *cornerViews_[4] = {};
  vokView *turboMarkers_[4] = {};
  vokView *bumpEffect_ = nullptr;
  vokActor *finishEffect_ = nullptr;
  vokView *swapEffects_[2] = {};
  vokView *choicePanel_ = nullptr;
  vokButton *swapButton_ = nullptr, *bumpButton_ = nullptr, *cancelButton_ = nullptr;
};
