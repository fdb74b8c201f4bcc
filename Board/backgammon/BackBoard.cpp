#include "backgammon/BackBoard.h"

#include "backgammon/BackGeometry.h"
#include "backgammon/BackgammonGame.h"
#include "backgammon/BackgammonRoom.h"
#include "backgammon/BackgmnPoint.h"
#include "backgammon/Stone.h"
#include "backgammon/rules/BackMoves.h"
#include "platform/sysfuncs.h"
#include "voklib/vokview.h"

#include <algorithm>

using namespace backgammon;

namespace {
const int kMarkerPriority = 1000, kMarkerAlpha = 196;

BackgammonGame *Game() { return roomBack ? roomBack->theGame : nullptr; }
} // namespace

BackBoard::BackBoard() {
  picture_ = new vokView;
  picture_->Init(views::kBoard, 0, 0, 1, -1);
  picture_->Show();
  for (int p = 0; p < 28; ++p) points[static_cast<std::size_t>(p)] = new BackgmnPoint(p);
  for (int i = 0; i < 30; ++i) {
    auto *stone = new Stone;
    stone->vokView::Init(views::kFirstStoneColumn, 0, 0, 100, -1);
    stone->Init(i < 15 ? 1 : 0, -1);
    stones[static_cast<std::size_t>(i)] = stone;
  }
  trays_[0] = new vokView;
  trays_[0]->Init(views::kTrayLight, StackSlots(kTrayLight)[0].x, StackSlots(kTrayLight)[0].y, 50, -1);
  trays_[1] = new vokView;
  trays_[1]->Init(views::kTrayDark, StackSlots(kTrayDark)[0].x, StackSlots(kTrayDark)[0].y, 50, -1);
  for (vokView *&marker : markers_) {
    marker = new vokView;
    marker->Init(views::kMarkers, 0, 0, kMarkerPriority, -1);
    marker->SetAlpha(kMarkerAlpha);
    marker->Hide();
  }
}

// The plane owns its cast; the board takes its features out of it.
BackBoard::~BackBoard() {
  for (Stone *stone : stones) delete stone;
  for (BackgmnPoint *point : points) delete point;
  for (vokView *view : trays_) delete view;
  for (vokView *view : markers_) delete view;
  delete picture_;
}

void BackBoard::Place(const BackPosition &position) {
  movingStone = nullptr;
  HideMarkers();
  for (BackgmnPoint *point : points) point->Clear();
  int next[2] = {15, 0}; // colour 0's stones from 15, colour 1's from 0
  for (int p = 0; p < kPointCount; ++p)
    for (int colour = 0; colour < 2; ++colour)
      for (int n = position.StonesOf(colour, p); n > 0; --n) {
        Stone *stone = stones[static_cast<std::size_t>(next[colour]++)];
        stone->Init(colour, p);
        points[static_cast<std::size_t>(p)]->Add(stone);
      }
  // Stones that are nowhere (never in a whole game) stay out of sight.
  for (int colour = 0; colour < 2; ++colour)
    for (int i = next[colour]; i < (colour == 0 ? 30 : 15); ++i) stones[static_cast<std::size_t>(i)]->Hide();
  ArrangeAll();
}

void BackBoard::ArrangeAll() {
  if (BackgammonGame *game = Game()) swapColours_ = game->ShownColour(1) != 1;
  for (BackgmnPoint *point : points) {
    const int n = point->GetNumber();
    point->Arrange(n == kTrayLight ? trays_[0] : n == kTrayDark ? trays_[1] : nullptr, swapColours_);
  }
}

bool BackBoard::PickUp(Stone *stone) {
  BackgammonGame *game = Game();
  if (!game || !game->AwaitingHumanMove() || movingStone) return false;
  const BackPosition &p = game->match.Position();
  const int from = stone->GetOwnerPnt();
  if (stone->GetOwner() != p.mover || from < 0 || from > kBarDark || Point(from)->Top() != stone) return false;
  movingStone = stone;
  if (game->Options().showDestinations) ShowMarkers(from);
  return true;
}

void BackBoard::Drop(Stone *stone, int x, int y) {
  BackgammonGame *game = Game();
  HideMarkers();
  movingStone = nullptr;
  const int from = stone->GetOwnerPnt();
  const int to = PointAt(x, y);
  if (game && to >= 0 && to != from && game->PostMove(from, to)) return;
  const bool fromBar = from == BarOf(stone->GetOwner());
  const int sound = fromBar ? sounds::kBackToBar : Point(from)->Count() > 1 ? sounds::kBackOnStack : sounds::kBackToPoint;
  stone->RestorePriority();
  stone->ReturnToPoint();
  if (game) game->PlaySound(sound);
}

bool BackBoard::AutoMove(Stone *stone) {
  BackgammonGame *game = Game();
  if (!game || !game->AwaitingHumanMove() || movingStone || stone->GetOwner() != game->match.Position().mover)
    return false;
  const int from = stone->GetOwnerPnt();
  if (from < 0 || from > kBarDark) return false;
  const PointMarks &marks = game->match.Marks()[static_cast<std::size_t>(from)];
  for (int to : marks.dest)
    if (IsRealPoint(to) && game->PostMove(from, to, true)) return true;
  return false;
}

void BackBoard::ChooseMove() {
  BackgammonGame *game = Game();
  if (!game) return;
  for (Stone *stone : stones)
    if (stone->IsShown() && (stone->GetOwnerPnt() < 0 || stone->GetOwnerPnt() > 27))
      ReportAssert("stones[i]->GetOwnerPnt() < 28 && stones[i]->GetOwnerPnt() > -1", "Board/backgammonstuff", 0);
  game->PlayComputerMove();
}

namespace {
int MoverColour() {
  BackgammonGame *game = Game();
  return game ? game->match.Position().mover : 0;
}
} // namespace

int BackBoard::RelIndex(int r, int colour) const {
  const int c = colour < 0 ? MoverColour() : colour;
  if (r >= 0 && r < kBoardPoints) return Relative(c, r);
  if (r == 24) return BarOf(c);
  if (r == 26) return TrayOf(c);
  return -1;
}

BackgmnPoint *BackBoard::RelPoint(int r, int colour) const {
  const int point = RelIndex(r, colour);
  return point < 0 ? nullptr : Point(point);
}

Stone *BackBoard::MoverStone(int i) const {
  if (i < 0 || i > 14) return nullptr;
  return MoverColour() == 1 ? stones[static_cast<std::size_t>(i)] : stones[static_cast<std::size_t>(29 - i)];
}

int BackBoard::GetLeader() const {
  BackgammonGame *game = Game();
  return game ? game->match.Strategy().leader : -1;
}

// A die face at each destination the held stone may reach now; both faces' sum shows the
// larger die's face, a double's steps its own die.
void BackBoard::ShowMarkers(int from) {
  BackgammonGame *game = Game();
  HideMarkers();
  if (!game) return;
  const BackPosition &p = game->match.Position();
  const PointMarks &marks = game->match.Marks()[static_cast<std::size_t>(from)];
  std::size_t used = 0;
  for (int slot = 0; slot < 5 && used < markers_.size(); ++slot) {
    const int to = marks.dest[static_cast<std::size_t>(slot)];
    if (!IsRealPoint(to) || LegalSlot(p, game->match.Marks(), from, to) < 0) continue;
    bool seen = false;
    for (std::size_t k = 0; k < used; ++k)
      seen |= markers_[k]->GetX() == Point(to)->NextPosition().x && markers_[k]->GetY() == Point(to)->NextPosition().y;
    if (seen) continue;
    const int pips = MoveDistance(p, game->match.Marks(), from, to);
    const int face = p.doubles ? (p.dieOne ? p.dieOne : p.dieTwo) : (pips >= 1 && pips <= 6 ? pips : std::max(p.dieOne, p.dieTwo));
    const ScreenPoint at = Point(to)->NextPosition();
    vokView *marker = markers_[used++];
    marker->SetPosition(at.x, at.y);
    marker->SetCel(face >= 1 && face <= 6 ? face - 1 : 0);
    marker->Show();
    marker->Invalidate();
  }
}

void BackBoard::HideMarkers() {
  for (vokView *marker : markers_)
    if (marker->IsShown()) {
      marker->Invalidate();
      marker->Hide();
    }
}
