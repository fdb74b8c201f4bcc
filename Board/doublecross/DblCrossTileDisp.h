// One tile of the Double Cross table: a letter or a bomb in a rack, a letter or a special
// space on the board. The body is the view itself, the letter face or the space's symbol an
// owned view over it. A person drags a pickable tile (or clicks it to pick it up and clicks a
// cell); the room judges the drop.
#pragma once
#include "doublecross/rules/DblCrossTile.h"
#include "voklib/vokactor.h"
#include "voklib/vokview.h"

class DblCrossTileDisp : public vokActor, public DblCrossTile {
public:
  static constexpr int kUnstableBody = 30034, kStableBody = 30035, kSpecialBody = 30036, kUnstableFace = 30002, kBonusDigits = 30042,
                       kStableFace = 30005;
  static constexpr int kBlastMark = 30062;
  static constexpr int kRestLayer = 5, kRackLayer = 600, kHeldLayer = 602;

  explicit DblCrossTileDisp(char letter = 0);
  ~DblCrossTileDisp() override;
  DblCrossTileDisp(const DblCrossTileDisp &) = delete;
  DblCrossTileDisp &operator=(const DblCrossTileDisp &) = delete;

  bool WantsEvent(vokEvent *event) override;
  void OnLeftDown(vokEvent *event) override;
  void OnMouseMove(vokEvent *event) override;
  void OnLeftUp(vokEvent *event) override;

  void SetHome(int x, int y);
  int HomeX() const { return homeX_; }
  int HomeY() const { return homeY_; }
  void SetKind(int kind);
  // Where the face or symbol is drawn: the home for letters and the plain spaces, a bomb's
  // symbol 1 right and 2 up of it.
  void PlaceSymbol(int x, int y);
  int SymbolX() const { return symbolX_; }
  int SymbolY() const { return symbolY_; }
  int GetKind() const { return kind_; }
  bool IsDirectionalBomb() const { return kind_ >= 30047 && kind_ <= 30049; }
  void SetLayer(int priority);
  void SetRackSlot(int slot) { rackSlot_ = slot; }
  int GetRackSlot() const { return rackSlot_; }
  void SetPickable(bool on) { pickable_ = on; }
  bool IsPickable() const { return pickable_; }
  void SetLit(bool on) { lit_ = on; }
  bool IsLit() const { return lit_; }
  // Shows the body and the face for the kind, colour, letter and stable flag.
  virtual void Refresh();
  virtual void HideAll();
  // Lit in the colour given (a word being scored).
  void ShowInColour(int colour);
  // The mark of a tile a blast takes (view 30062, one of four shapes), shown with the tile.
  void ShowBlast();
  void HideBlast();
  // Body, face and blast mark at one alpha.
  void SetTileAlpha(uint8_t alpha);
  bool HasBlastMark() const { return blast_ && !blast_->IsHidden(); }
  const vokView *BlastMark() const { return blast_; }
  const vokView *FaceView() const { return symbol_; } // the letter face or the space's symbol
  int SymbolView() const;
  int SymbolCel() const;

  bool dragging = false, moved = false, returning = false; // returning: sliding back to its slot

protected:
  vokView *Symbol() const { return symbol_; }

private:
  vokView *symbol_ = nullptr, *blast_ = nullptr;
  int homeX_ = 0, homeY_ = 0, symbolX_ = 0, symbolY_ = 0, rackSlot_ = -1, kind_ = 0;
  bool pickable_ = false, lit_ = false;
  int pressX_ = -1, pressY_ = -1;
};
