/*
 * Draws a tile as a body view with a symbol view over it, and turns mouse events into picks and
 * drops on the global display. A press starts a drag, each move carries the home position along,
 * and the release either toggles the held tile or hands the drop to the display. The kind steers
 * the drawing: 0 is a letter, whose look then depends on the stable flag, and other kinds use the
 * special body.
 */
#include "doublecross/DblCrossTileDisp.h"
#include "doublecross/DblCrossDisplay.h"
#include "shell/Character.h"
#include "platform/hostcalls.h"
#include "voklib/vokevent.h"
#include "voklib/vokview.h"

DblCrossTileDisp::DblCrossTileDisp(char letter) : DblCrossTile(letter) {}

DblCrossTileDisp::~DblCrossTileDisp() {
  // The display is told first, while the tile and its views are still whole.
  if (DblCrossDisplay *display = gDblCrossDisplay)
    display->ForgetTile(this);
  delete symbol_;
  delete blast_;
  symbol_ = blast_ = nullptr;
}

bool DblCrossTileDisp::WantsEvent(vokEvent *event) {
  DblCrossDisplay *display = gDblCrossDisplay;
  if (!event || event->claimed || !display || !display->AcceptsTileInput())
    return false;
  // During a drag the tile takes moves and releases wherever the pointer is, so a quick movement
  // that leaves its outline does not lose it.
  if (event->type == kEventMouseMoved || event->type == kEventMouseReleased)
    return dragging;
  return pickable_ && vokActor::WantsEvent(event);
}

void DblCrossTileDisp::OnLeftDown(vokEvent *event) {
  if (!OnMe(event) || event->claimed || !pickable_ || IsStable() || dragging)
    return;
  event->claimed = true;
  TrackMouseDown(event);
  dragging = true;
  moved = false;
  pressX_ = event->x;
  pressY_ = event->y;
  SetLayer(kHeldLayer);
}

void DblCrossTileDisp::OnMouseMove(vokEvent *event) {
  if (!dragging)
    return;
  event->claimed = true;
  // Events at the press point are ignored until the first real movement, so a plain click leaves
  // the tile where it was; after that, coming back to the point is followed too.
  if (!moved && event->x == pressX_ && event->y == pressY_)
    return;
  // The pointer sits 13 pixels inside the tile's corner, and the clamp keeps the home within 0 to
  // 600 by 0 to 450: a pointer at x 5 gives -8, which becomes 0.
  int x = event->x - 13, y = event->y - 13;
  x = x < 0 ? 0 : x > 600 ? 600 : x;
  y = y < 0 ? 0 : y > 450 ? 450 : y;
  SetHome(x, y);
  moved = true;
  if (DblCrossDisplay *display = gDblCrossDisplay; display && !IsDirectionalBomb())
    display->DragOver(event->x, event->y);
}

void DblCrossTileDisp::OnLeftUp(vokEvent *event) {
  if (!dragging || event->claimed)
    return;
  TrackMouseUp(event);
  event->claimed = true;
  dragging = false;
  DblCrossDisplay *display = gDblCrossDisplay;
  if (!display)
    return;
  const int dx = event->x - pressX_, dy = event->y - pressY_;
  // Up to two pixels from the press still counts as a click: dx 2, dy 0 gives 4, a click, while dx
  // 2, dy 1 gives 5, a drop.
  if (!moved || dx * dx + dy * dy <= 4) { // a click: picks the tile up, or puts it down
    display->PickUp(display->HeldTile() == this ? nullptr : this, event->x, event->y);
    return;
  }
  display->DropTile(this, event->x, event->y);
}

void DblCrossTileDisp::SetHome(int x, int y) {
  homeX_ = x;
  homeY_ = y;
  SetPosition(x, y);
  PlaceSymbol(x, y);
}

void DblCrossTileDisp::SetKind(int kind) {
  kind_ = kind;
  PlaceSymbol(homeX_, homeY_);
}

void DblCrossTileDisp::PlaceSymbol(int x, int y) {
  symbolX_ = x;
  symbolY_ = y;
  // These kinds and the bombs below follow the home and ignore the coordinates passed in; the rest
  // are drawn at x, y.
  if (kind_ == kSpecialBody || kind_ == 30038 || kind_ == 30039) {
    symbolX_ = homeX_;
    symbolY_ = homeY_;
  } else if (kind_ >= 30043 && kind_ <= 30049) {
    symbolX_ = homeX_ + 1;
    symbolY_ = homeY_ - 2;
  }
  if (symbol_)
    symbol_->SetPosition(symbolX_, symbolY_);
}

void DblCrossTileDisp::SetLayer(int priority) {
  SetPriority(priority);
  if (symbol_)
    symbol_->SetPriority(priority + 1);
}

int DblCrossTileDisp::SymbolView() const {
  if (kind_ == kSpecialBody)
    return kBonusDigits; // a bonus space shows its plus sign
  if (kind_ != 0)
    return kind_;
  // A colour outside 0 to 4 falls back to the first stable face; colour 3 gives view 30008.
  return IsStable() ? kStableFace + (GetColour() >= 0 && GetColour() <= 4 ? GetColour() : 0) : kUnstableFace;
}

int DblCrossTileDisp::SymbolCel() const {
  const char l = GetLetter();
  if (kind_ == kSpecialBody)
    return 10;
  return kind_ == 0 && l >= 'A' && l <= 'Z' ? l - 'A' : 0;
}

void DblCrossTileDisp::Refresh() {
  const int colour = GetColour() >= 1 && GetColour() <= 4 ? GetColour() : 1;
  if (kind_ != 0) {
    if (GetView() != kSpecialBody)
      SetView(kSpecialBody);
    SetCel(0);
  } else if (IsStable()) {
    if (GetView() != kStableBody)
      SetView(kStableBody);
    SetCel(0);
  } else {
    if (GetView() != kUnstableBody)
      SetView(kUnstableBody);
    // Each colour has two neighbouring cels, unlit then lit: colour 3 uses 4 or 5.
    SetCel(colour * 2 - 2 + (lit_ ? 1 : 0));
  }
  // The symbol is made at the first Refresh; positions set before that were kept in symbolX_ and
  // symbolY_ and take effect here.
  if (!symbol_) {
    symbol_ = new vokView;
    ReleaseFromRoomChange(symbol_);
    symbol_->Init(SymbolView(), symbolX_, symbolY_, GetPriority() + 1, -1);
  }
  Show();
  if (symbol_) {
    if (symbol_->GetView() != SymbolView())
      symbol_->SetView(SymbolView());
    symbol_->SetCel(SymbolCel());
    symbol_->SetPosition(symbolX_, symbolY_);
    symbol_->SetPriority(GetPriority() + 1);
    symbol_->Show();
  }
}

void DblCrossTileDisp::ShowInColour(int colour) {
  if (kind_ != 0)
    return;
  if (GetView() != kUnstableBody)
    SetView(kUnstableBody);
  // Picks the lit cel without touching lit_ or the tile's own colour, so the next Refresh brings
  // the normal look back. Colour 2 gives cel 3.
  SetCel((colour >= 1 && colour <= 4 ? colour : 1) * 2 - 1);
  Show();
}

void DblCrossTileDisp::ShowBlast() {
  if (!blast_) {
    blast_ = new vokView;
    ReleaseFromRoomChange(blast_);
    blast_->Init(kBlastMark, homeX_, homeY_, GetPriority() + 1, -1);
    // The shape is drawn at random only when the mark is made, so a tile keeps the same one each
    // time it is shown again.
    blast_->SetCel(RandomNumber(4));
  }
  blast_->SetPosition(homeX_, homeY_);
  blast_->SetPriority(GetPriority() + 1);
  blast_->Show();
}

void DblCrossTileDisp::SetTileAlpha(uint8_t alpha) {
  SetAlpha(alpha);
  if (symbol_)
    symbol_->SetAlpha(alpha);
  if (blast_)
    blast_->SetAlpha(alpha);
}

void DblCrossTileDisp::HideBlast() {
  if (blast_)
    blast_->Hide();
}

void DblCrossTileDisp::HideAll() {
  Hide();
  if (symbol_)
    symbol_->Hide();
  HideBlast();
}
