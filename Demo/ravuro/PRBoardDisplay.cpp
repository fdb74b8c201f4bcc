/*
 * Redraws the board from a pool of views that is refilled from the start on each Update. Next
 * hands out views in call order, growing the pool when it runs out, and Put makes the view match
 * what is asked. Whatever was not handed out this time is then hidden. A view therefore belongs to
 * a place in the drawing order and not to a particular piece. Outlines work the same way in a pool
 * of their own.
 */
#include "Demo/ravuro/PRBoardDisplay.h"
#include "Demo/ravuro/rules/PRBoard.h"
#include "voklib/vokrect.h"
#include "voklib/vokview.h"

namespace {
const int kBoardViews[2] = {2449, 2521};
const int kShooterView = 2469, kFlashView = 2453, kLightView = 2522;
} // namespace

PRBoardDisplay::PRBoardDisplay(const PRBoard &board) : board_(board) {}

PRBoardDisplay::~PRBoardDisplay() = default;

// A reused view still carries its last look, so Put has to bring each property up to date.
vokView *PRBoardDisplay::Next(int view, int x, int y, int priority) {
  if (used_ == int(pool_.size())) {
    auto v = std::make_unique<vokView>();
    v->Init(view, x, y, priority, -1);
    pool_.push_back(std::move(v));
  }
  return pool_[size_t(used_++)].get();
}

void PRBoardDisplay::Put(int view, int cel, int x, int y, int priority, int alpha) {
  // Nothing to draw takes no slot from the pool.
  if (view <= 0 || alpha <= 0)
    return;
  vokView *v = Next(view, x, y, priority);
  // Setters run only for values that differ, so a sprite that has not changed is just shown again.
  if (v->GetView() != view)
    v->SetView(view);
  if (v->GetCel() != cel)
    v->SetCel(cel);
  if (v->GetX() != x || v->GetY() != y)
    v->SetPosition(x, y);
  if (v->GetPriority() != priority)
    v->SetPriority(priority);
  // Clamped before narrowing, because 300 cut to 8 bits would become 44.
  const uint8_t a = uint8_t(alpha > 255 ? 255 : alpha);
  if (v->GetAlpha() != a)
    v->SetAlpha(a);
  v->Show();
}

void PRBoardDisplay::Update() {
  used_ = 0;
  const int x = board_.GetX(), y = board_.GetY();
  const int boardView = kBoardViews[board_.boardStyle == 1 ? 1 : 0];
  const int ceilingY = board_.pusher.CeilingY();
  Put(boardView, 0, x, y, 1000, 255);
  for (int level = 0; level <= board_.pusher.level; level++) // the ceiling's back fills what it came down
    Put(boardView, 1, x, y + 27 * level, 2000, 255);
  Put(boardView, 2, x, y, 4000, 255);
  Put(boardView, 3, x, ceilingY, 5000, 255);
  Put(boardView, 4, x, y, 6000, 255);
  for (int i = 0; i < 5; i++)
    if (board_.pusher.LightShown(i))
      Put(kLightView, 0, x + 60 * i, ceilingY, 5001, 255);
  const PRShooter &s = board_.shooter;
  Put(kShooterView, s.cel, x + 105, y + 332, 1011, 255);
  if (s.flashShown)
    Put(kFlashView, 0, x + 105, y + 332, 1010, 255);
  // A label view of 0 means that there is no label.
  if (const int label = s.ModeLabelView()) // 10 right of and 70 below the shooter
    Put(label, 0, x + 115, y + 402, 1012, 255);
  board_.ForEachSprite([&](const PRPiece &p) { Put(p.view, p.cel, p.x, p.y, p.priority, p.alpha); });
  // If the last pass used 40 views and this one 35, those at 35 to 39 are hidden here.
  for (size_t i = size_t(used_); i < pool_.size(); i++)
    pool_[i]->Hide();
  outlinesUsed_ = 0;
  board_.ForEachOutline([&](const PRBoard::Outline &o) {
    if (outlinesUsed_ == int(outlines_.size())) {
      outlines_.push_back(std::make_unique<vokRect>());
      outlines_.back()->Init(o.width, o.height, o.x, o.y, o.priority, -1);
    }
    vokRect &r = *outlines_[size_t(outlinesUsed_++)];
    r.SetSize(o.width, o.height);
    r.SetPosition(o.x, o.y);
    r.SetPriority(o.priority);
    // The colour is packed as red, green, blue, and the casts keep the low 8 bits: 0xFF8000 gives
    // 255, 128 and 0.
    r.SetFrameColor(uint8_t(o.rgb >> 16), uint8_t(o.rgb >> 8), uint8_t(o.rgb));
    r.Show();
  });
  for (size_t i = size_t(outlinesUsed_); i < outlines_.size(); i++)
    outlines_[i]->Hide();
}

void PRBoardDisplay::Hide() {
  for (auto &v : pool_)
    v->Hide();
  for (auto &r : outlines_)
    r->Hide();
}
