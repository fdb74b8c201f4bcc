// The board's effect scripts, counted in ticks: a removed group and its falling pieces, a
// single removed piece, a bomb, a wild card taking a colour, a wipe-out sweeping its row,
// pieces dropped in from the other board, and the fade-in of a newly dealt piece. Each owns
// the pieces and overlays it animates; the display draws them from ForEachSprite.
#pragma once
#include "Demo/ravuro/rules/PRBall.h"

#include <functional>
#include <memory>
#include <vector>

class PRBoard;
class PRGrid;

using PRSpriteVisitor = std::function<void(const PRPiece &)>;

class PREffect {
public:
  virtual ~PREffect() = default;
  // One tick; false once the effect has ended (the board deletes it).
  bool Doit(PRBoard &board);
  virtual void ForEachSprite(const PRSpriteVisitor &) const {}

protected:
  // Runs the current state; gives false to end.
  virtual bool ChangeState(PRBoard &board, int state) = 0;
  void Queue(int nextState, int ticks) { next_ = nextState, wait_ = ticks; }

private:
  int next_ = 0;
  int wait_ = 1;
};

class RemoveFromBoard : public PREffect {
public:
  RemoveFromBoard(PRBoard &board, const std::vector<PRGrid *> &matched, const std::vector<PRGrid *> &falling);
  void ForEachSprite(const PRSpriteVisitor &visit) const override;
  int MatchedCount() const { return int(matched_.size()); }
  int FallingCount() const { return int(falling_.size()); }

protected:
  bool ChangeState(PRBoard &board, int state) override;

private:
  int step_ = 0;
  std::vector<PRPiece> overlays_;
  std::vector<std::unique_ptr<PRPiece>> matched_, falling_;
};

class RemoveSinglePieceFromBoard : public PREffect {
public:
  RemoveSinglePieceFromBoard(PRBoard &board, PRGrid *cell);
  void ForEachSprite(const PRSpriteVisitor &visit) const override;

protected:
  bool ChangeState(PRBoard &board, int state) override;

private:
  int step_ = 0;
  std::unique_ptr<PRPiece> piece_;
  PRPiece overlay_;
};

class BombExplosion : public PREffect {
public:
  static constexpr int kExplosionCels = 8, kExplosionCelSpeed = 3;
  BombExplosion(PRGrid *centre, PRBoard &board);
  void ForEachSprite(const PRSpriteVisitor &visit) const override;
  int PieceCount() const { return int(pieces_.size()); }

protected:
  bool ChangeState(PRBoard &board, int state) override;

private:
  int alpha_ = 255;
  int centreLeft_, centreTop_;
  int explosionTicks_ = 0;
  std::vector<std::unique_ptr<PRPiece>> pieces_;
  PRPiece explosion_;
};

class WildCardTransform : public PREffect {
public:
  WildCardTransform(int colourKind, PRGrid *wildCell, PRBoard &board);
  void ForEachSprite(const PRSpriteVisitor &visit) const override;

protected:
  bool ChangeState(PRBoard &board, int state) override;

private:
  std::unique_ptr<PRPiece> wild_;
  PRPiece *newPiece_ = nullptr;
  PRGrid *wildCell_;
  int alpha_ = 255;
};

class WipeOut : public PREffect {
public:
  WipeOut(PRBoard &board, PRGrid *landing, PRGrid *wipeCell);
  void ForEachSprite(const PRSpriteVisitor &visit) const override;
  bool SweepsLeft() const { return left_; }
  int TakenCount() const;

protected:
  bool ChangeState(PRBoard &board, int state) override;

private:
  int step_ = 0;
  bool left_ = false;
  std::unique_ptr<PRPiece> wipe_;
  std::unique_ptr<PRPiece> pieces_[8];
};

// The pieces sent by the other player, dropped into random columns at once.
class PRQueueScript : public PREffect {
public:
  PRQueueScript(int &incoming, PRBoard &board);
  ~PRQueueScript() override;
  void ForEachSprite(const PRSpriteVisitor &visit) const override;
  int Dropped() const { return int(pieces_.size()); }

protected:
  bool ChangeState(PRBoard &board, int state) override;

private:
  struct Drop {
    PRGrid *cell;
    PRPiece *piece;
  };
  PRPiece *Live(const Drop &d) const;
  PRBoard &board_;
  int step_ = 1;
  int alpha_ = 0;
  std::vector<Drop> pieces_;
  std::vector<PRPiece> sparkles_;
};

// A newly dealt third piece fades in while the appear flash plays and fades out.
class PRAppearScript {
public:
  static constexpr int kFlashTicks = 13 * 2; // the flash's 14 cels at cel speed 2
  explicit PRAppearScript(PRBoard &board);
  bool Doit(); // false once the piece is fully shown
private:
  PRBoard &board_;
  int ticks_ = 0;
  int state_ = 0;
};
