#include "backgammon/BackBoard.h"

#include "backgammon/BackGeometry.h"
#include "backgammon/BackgammonGame.h"
#include "backgammon/BackgammonRoom.h"
#include "backgammon/BackgmnPoint.h"
#include "backgammon/Stone.h"
#include "backgammon/rules/BackMoves.h"
#include "platform/sysfuncs.h"
#include "platform/tsprite.h"
#include "voklib/vokplane.h"
#include "voklib/vokview.h"

#include <algorithm>
#include <vector>

using namespace backgammon;

namespace {
const int kMarkerPriority = 1000, kMarkerAlpha = 196, kBoardPriority = 2, kTrayPriority = 3;
const std::size_t kDieMarkers = 4;
// Step marker cels: the step between two dice's faces; one to four steps of a double from 7.
const int kStepBetweenFaces = 6, kFirstDoubleStep = 7, kStepAbove = 12, kLeftFace = 10, kRightFace = 12,
          kBetweenFaces = 3;

BackgammonGame *Game() { return roomBack ? roomBack->theGame : nullptr; }
} // namespace

BackBoard::BackBoard() {
  picture_ = new vokView;
  picture_->Init(views::kBoard, 0, 0, kBoardPriority, -1);
  picture_->Show();
  for (int p = 0; p < 28; ++p) points[static_cast<std::size_t>(p)] = new BackgmnPoint(p);
  for (int i = 0; i < 30; ++i) {
    auto *stone = new Stone;
    stone->vokView::Init(views::kFirstStoneColumn, 0, 0, 100, -1);
    stone->Init(i < 15 ? 1 : 0, -1);
    stones[static_cast<std::size_t>(i)] = stone;
  }
  trays_[0] = new vokView;
  trays_[0]->Init(views::kTrayLight, StackSlots(kTrayLight)[0].x, StackSlots(kTrayLight)[0].y, kTrayPriority, -1);
  trays_[1] = new vokView;
  trays_[1]->Init(views::kTrayDark, StackSlots(kTrayDark)[0].x, StackSlots(kTrayDark)[0].y, kTrayPriority, -1);
  for (std::size_t i = 0; i < markers_.size(); ++i) {
    vokView *&marker = markers_[i];
    marker = new vokView;
    marker->Init(views::kMarkers, 0, 0, kMarkerPriority, -1);
    if (i < kDieMarkers) marker->SetAlpha(kMarkerAlpha);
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
  trays_[0]->SetView(swapColours_ ? views::kTrayLightSwapped : views::kTrayLight);
  trays_[1]->SetView(swapColours_ ? views::kTrayDarkSwapped : views::kTrayDark);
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
  if (stone->GetOwner() != p.mover || from < 0 || from > kBarDark) return false;
  // The lifted stone becomes its point's top stone, the one a move takes, and the rest of
  // the stack closes up beneath it; it stays under the mouse.
  if (Point(from)->Top() != stone) {
    const int x = stone->GetX(), y = stone->GetY();
    Point(from)->Raise(stone);
    Point(from)->Arrange(nullptr, swapColours_);
    stone->SetPosition(x, y);
  }
  movingStone = stone;
  return true;
}

namespace {
// A pixel the view draws: inside its box where its cel is opaque.
bool Draws(const vokView *view, int x, int y) {
  if (!view->IsShown() || !view->vokFeature::Contains(x, y)) return false;
  const TSprite *sprite = view->GetSprite();
  return !sprite || sprite->HitTest(view->GetLoop(), view->GetCel(), x - view->GetLeft(), y - view->GetTop(), 255);
}
} // namespace

// A marker's right face, or a marker at a tray, may lie over the next point's shape or over
// no shape at all: a drop on a drawn marker plays the move it shows, the topmost marker first.
int BackBoard::DropPoint(const Stone *stone, int x, int y) const {
  if (markersFrom_ >= 0 && markersFrom_ == stone->GetOwnerPnt())
    if (const vokPlane *plane = markers_[0]->GetPlane())
      for (int i = 0; i < plane->GetCastSize(); ++i) {
        const vokFeature *feature = plane->GetCastMember(i);
        const auto marker = std::find(markers_.begin(), markers_.end(), feature);
        if (marker != markers_.end() && Draws(*marker, x, y))
          return markerTo_[static_cast<std::size_t>(marker - markers_.begin())];
      }
  const int to = PointAt(x, y);
  return to >= 0 ? to : TrayBeside(stone->GetX(), stone->GetY(), stone->GetWidth(), stone->GetHeight());
}

// A drop outside every point's shape may still be beside a tray, the stone over it.
void BackBoard::Drop(Stone *stone, int x, int y) {
  BackgammonGame *game = Game();
  if (movingStone != stone) return;
  const int to = DropPoint(stone, x, y);
  HideMarkers();
  movingStone = nullptr;
  const int from = stone->GetOwnerPnt();
  if (game && to >= 0 && to != from && game->PostMove(from, to, true)) return; // carried on from the drop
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
  // Without a double two dice that reach different points leave the choice to the person;
  // a double, or the last move, plays the single step.
  const BackPosition &p = game->match.Position();
  const auto &d = game->match.Marks()[static_cast<std::size_t>(from)].dest;
  const auto legal = [&](int to) { return IsRealPoint(to) && LegalSlot(p, game->match.Marks(), from, to) >= 0; };
  int to = -1;
  if (!p.doubles && p.movesLeft > 1) {
    if (d[0] != -1 && d[1] == -1) to = d[0];
    else if (d[1] != -1 && d[0] == -1) to = d[1];
    else if (d[0] != -1 && d[0] == d[1]) to = d[0];
  } else {
    to = d[1] != -1 && legal(d[1]) ? d[1] : d[0];
  }
  return legal(to) && game->PostMove(from, to, true);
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

// The die faces of each destination the held stone may reach now: one face for a single
// die (a bear-off that both dice allow shows the die it takes), both faces with the step
// cel between them for a move of both dice, and for a double its face with the count of its
// steps above it.
void BackBoard::ShowDestinations(Stone *stone) {
  BackgammonGame *game = Game();
  if (!game || !game->Options().showDestinations || !game->IsHumanToMove() || game->match.Position().movesLeft == 0)
    return;
  const int from = stone->GetOwnerPnt();
  if (stone->GetOwner() != game->match.Position().mover || from < 0 || from > kBarDark) return;
  ShowMarkers(from);
}

// The stone the mouse left hides every marker, whichever stone they were shown for.
void BackBoard::HideDestinations() { HideMarkers(); }

void BackBoard::ShowMarkers(int from) {
  BackgammonGame *game = Game();
  HideMarkers();
  if (!game) return;
  const BackPosition &p = game->match.Position();
  const PointMarks &marks = game->match.Marks()[static_cast<std::size_t>(from)];
  std::size_t dice = 0, steps = kDieMarkers;
  markersFrom_ = from;
  const auto show = [&](std::size_t i, int to, int x, int y, int cel) {
    vokView *marker = markers_[i];
    markerTo_[i] = to;
    marker->SetPosition(x, y);
    marker->SetCel(cel);
    marker->Show();
    marker->Invalidate();
  };
  const auto face = [](int die) { return die >= 1 && die <= 6 ? die - 1 : 0; };
  std::vector<int> done;
  for (int slot = 0; slot < 5; ++slot) {
    const int to = marks.dest[static_cast<std::size_t>(slot)];
    if (!IsRealPoint(to) || LegalSlot(p, game->match.Marks(), from, to) < 0) continue;
    if (std::find(done.begin(), done.end(), to) != done.end()) continue;
    done.push_back(to);
    int dieSteps[4] = {};
    const int n = MoveSteps(p, game->match.Marks(), from, to, dieSteps);
    const ScreenPoint at = MarkerPlace(to);
    if (n == 1 && !p.doubles) {
      if (dice < kDieMarkers) show(dice++, to, at.x, at.y, face(dieSteps[0]));
    } else if (n == 2 && !p.doubles) {
      if (dice + 2 > kDieMarkers || steps >= markers_.size()) continue;
      // Die one's face on the left, whichever die the move plays first.
      show(dice++, to, at.x - kLeftFace, at.y, face(p.dieOne));
      show(dice++, to, at.x + kRightFace, at.y, face(p.dieTwo));
      show(steps++, to, at.x + kBetweenFaces, at.y, kStepBetweenFaces);
    } else if (n >= 1) {
      if (dice >= kDieMarkers || steps >= markers_.size()) continue;
      show(dice++, to, at.x, at.y, face(dieSteps[0]));
      show(steps++, to, at.x, at.y - kStepAbove, kFirstDoubleStep + std::min(n, 4) - 1);
    }
  }
}

void BackBoard::HideMarkers() {
  markersFrom_ = -1;
  for (vokView *marker : markers_)
    if (marker->IsShown()) {
      marker->Invalidate();
      marker->Hide();
    }
}
