/*
 * Shows the game's board as sprites and turns taps into requests to the game. BoardRebuilt deals
 * the stone sprites into one stack per board entry; after that, StoneMoved and StoneHit carry the
 * top sprite of a stack to another. A stack's order is its stones' level, which LayOut turns into
 * positions. A travelling stone holds its remaining stops in legs, and StartLeg and StoneLanded
 * alternate until none is left. LayOut does not touch travelling stones or the flashing one, so
 * their animations are not disturbed.
 */
#include "Palmgammon/program/board_display.h"

#include "Palmgammon/rules/board_geometry.h"
#include "Palmgammon/program/gammon_dialogs.h"
#include "handheld/kit/kit_window.h"
#include "wince/resources.h"
#include "wince/shell.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

namespace gammon {
namespace {

constexpr int16_t kRaisedDepth = 16384;
constexpr int kLegSpeed = 6; // a leg lasts its longer side / 6 frames
constexpr uint8_t kFlashFramesPerStep = 10;

struct Frame {
  uint16_t id;
  int8_t dx = 0, dy = 0;
};

// Frame table: frames per step, 0, then {id, dx, dy} per frame and an id of 0.
std::vector<uint8_t> FrameTable(std::initializer_list<Frame> frames) {
  std::vector<uint8_t> table{0, 0};
  // Ids are stored low byte first: 1400 becomes 120 and 5, since 5 * 256 + 120 = 1400. Negative
  // offsets are stored as their byte pattern, so -1 becomes 255.
  for (const Frame &f : frames)
    table.insert(table.end(), {uint8_t(f.id), uint8_t(f.id >> 8), uint8_t(f.dx), uint8_t(f.dy)});
  table.insert(table.end(), 4, 0);
  return table;
}

// Runs of bitmaps ten ids apart: {first id, count}.
std::vector<uint8_t> RunsTable(std::initializer_list<std::pair<uint16_t, int>> runs) {
  std::vector<uint8_t> table{0, 0};
  for (auto [first, count] : runs)
    for (int i = 0; i < count; ++i) {
      // The run {1500, 6} yields 1500, 1510 and so on up to 1550.
      uint16_t id = uint16_t(first + 10 * i);
      table.insert(table.end(), {uint8_t(id), uint8_t(id >> 8), 0, 0});
    }
  table.insert(table.end(), 4, 0);
  return table;
}

const std::vector<uint8_t> kWhiteStone = FrameTable({{1400}, {1420, -1, -1}});
const std::vector<uint8_t> kBlackStone = FrameTable({{1410}, {1430, -1, -1}});
// Frames 0 to 5 are the faces of a die still to be played and 6 to 11 those of a used one;
// DiceChanged relies on this order.
const std::vector<uint8_t> kWhiteDice = RunsTable({{1500, 6}, {1800, 6}});
const std::vector<uint8_t> kBlackDice = RunsTable({{1600, 6}, {1700, 6}});
const std::vector<uint8_t> kCube = RunsTable({{1900, 7}});
const std::vector<uint8_t> kRollButton = FrameTable({{1460}, {1440}, {1450}});
const std::vector<uint8_t> kMarkers = RunsTable({{1100, 6}});

int16_t I16(int v) { return int16_t(v); }

void PlaceAt(kit::MovableSprite &sprite, int index, int row) {
  StonePlace p = StackPlace(index, row);
  sprite.MoveTo(I16(p.x), I16(p.y), I16(p.depth));
}

} // namespace

bool StoneSprite::Tap(int16_t, int16_t) { return display && display->StoneTapped(*this); }

void StoneSprite::AnimationDone() {
  if (display) display->StoneLanded(*this);
}

bool ButtonSprite::Tap(int16_t, int16_t) {
  if (onTap) onTap();
  return true;
}

BoardDisplay::BoardDisplay(GammonGame &game, std::function<void()> save)
    : game_(game), save_(std::move(save)),
      pips_{kit::TextSprite{pipText_[0].data(), 3, kit::kAlignCentre,
                            {I16(kPipBoxComputer.x), I16(kPipBoxComputer.y), I16(kPipBoxComputer.width),
                             I16(kPipBoxComputer.height)}},
            kit::TextSprite{pipText_[1].data(), 2, kit::kAlignCentre,
                            {I16(kPipBoxHuman.x), I16(kPipBoxHuman.y), I16(kPipBoxHuman.width),
                             I16(kPipBoxHuman.height)}}} {
  // The sprites and tap callbacks keep a pointer to this object, so it must stay at the same
  // address while they are in use.
  for (StoneSprite &s : stones_) {
    s.display = this;
    s.transparent = 1; // stones are keyed on their top-left pixel
  }
  for (ButtonSprite &die : dice_)
    die.onTap = [this] { game_.RollRequest(); };
  rollButton_.onTap = [this] { game_.RollRequest(); };
  cube_.onTap = [this] { game_.RequestDouble(kHuman); };
}

const uint8_t *BoardDisplay::WhiteStoneFrames() { return kWhiteStone.data(); }
const uint8_t *BoardDisplay::BlackStoneFrames() { return kBlackStone.data(); }

const uint8_t *BoardDisplay::StoneFrames(int side) const {
  // True when the side and the setting agree: if the human plays black, the human's stones are
  // black and the computer's white, and with the setting off it is the reverse.
  bool black = (side == kHuman) == (game_.settings().humanPlaysBlack != 0);
  return black ? BlackStoneFrames() : WhiteStoneFrames();
}

void BoardDisplay::BoardRebuilt() {
  // Flashing ends first, while the selected stone's index and level still describe where it
  // belongs.
  StopFlashing();
  for (auto &stack : stacks_)
    stack.clear();
  const Board &b = game_.board();
  size_t next = 0;
  for (int index = 0; index < kEntries; ++index)
    for (int level = 0; level < b.Count(index) && next < stones_.size(); ++level) {
      StoneSprite &s = stones_[next++];
      // The position is provisional; LayOut gives each stone its real place once all stacks are
      // filled. Legs are cleared below because LayOut would otherwise skip a stone that was
      // travelling before the rebuild.
      kit::PlaceMovableSprite(&s, StoneFrames(int(b.entries[size_t(index)].owner)), 0, 0, 0);
      s.index = index, s.level = level;
      s.legs.clear();
      stacks_[size_t(index)].push_back(&s);
    }
  // Sprites beyond the stones on the board are hidden, so that none is left over from an earlier
  // position.
  for (; next < stones_.size(); ++next)
    stones_[next].Hide();
  for (int index = 0; index < kEntries; ++index)
    LayOut(index);
  for (int k = 0; k < 2; ++k)
    kit::PlaceSprite(&dice_[size_t(k)], kWhiteDice.data(), I16(kDiePlace[k].x), I16(kDiePlace[k].y), 1);
  kit::PlaceSprite(&cube_, kCube.data(), I16(kCubePlace.x), I16(kCubePlace.y), 1);
  kit::PlaceSprite(&rollButton_, kRollButton.data(), I16(kRollButtonPlace.x), I16(kRollButtonPlace.y), 1);
  bool humanBlack = game_.settings().humanPlaysBlack != 0;
  pips_[0].style = humanBlack ? 2 : 3;
  pips_[1].style = humanBlack ? 3 : 2;
  for (kit::MovableSprite &m : markers_)
    m.Hide();
  DiceChanged();
  CubeChanged();
  PipsChanged();
}

void BoardDisplay::LayOut(int index) {
  auto &stack = stacks_[size_t(index)];
  for (size_t level = 0; level < stack.size(); ++level) {
    StoneSprite &s = *stack[level];
    s.level = int(level);
    if (s.legs.empty() && &s != flashing_) PlaceAt(s, index, int(level));
  }
}

void BoardDisplay::HideStones() {
  StopFlashing();
  for (StoneSprite &s : stones_)
    s.Hide();
}

void BoardDisplay::DiceChanged() {
  const Board &b = game_.board();
  bool humanBlack = game_.settings().humanPlaysBlack != 0;
  for (int k = 0; k < 2; ++k) {
    // The opening roll shows each side's die in its colours; later both show the mover's.
    bool black = b.sideToMove == 0 ? k == 0 : b.sideToMove == kComputer;
    // The choice above assumes a human playing white; swapping it covers the other setting.
    if (humanBlack) black = !black;
    ButtonSprite &die = dice_[size_t(k)];
    die.frameTable = (black ? kBlackDice : kWhiteDice).data();
    // The clamp keeps a die value outside 1 to 6 from selecting a missing frame. A 4 gives frame 3
    // while it can be played and frame 9 once it is used up.
    int face = std::clamp(int(b.dice[size_t(k)]), 1, 6) - 1;
    die.SetFrame(b.uses[size_t(k)] > 0 ? face : face + 6);
  }
}

void BoardDisplay::CubeChanged() { cube_.SetFrame(game_.board().cubeExponent); }

void BoardDisplay::RollButtonChanged(int frame) {
  // An unchanged frame is not set again, which avoids needless redrawing.
  if (rollButton_.frame != frame) rollButton_.SetFrame(frame);
}

void BoardDisplay::PipsChanged() {
  const Board &b = game_.board();
  for (int i = 0; i < 2; ++i) {
    // Side 2's count on the left, side 1's on the right.
    std::string digits = std::to_string(b.pips[size_t(1 - i)] % 1000);
    std::copy(digits.begin(), digits.end() + 1, pipText_[size_t(i)].begin());
    kit::ShowTextSprite(&pips_[size_t(i)], pipText_[size_t(i)].data());
  }
}

// Ends the selected stone's animation and puts it back on its stack with the plain frame and its
// normal depth. It does nothing when no stone flashes, so callers need not check.
void BoardDisplay::StopFlashing() {
  if (!flashing_) return;
  StoneSprite &s = *flashing_;
  flashing_ = nullptr;
  kit::StopGlide(&s);
  s.step = 0;
  s.flags &= uint16_t(~kit::kSpriteKeepAnimating);
  kit::LeaveAnimationList(&s);
  s.SetFrame(0);
  PlaceAt(s, s.index, s.level);
}

void BoardDisplay::SelectionChanged() {
  StopFlashing();
  for (kit::MovableSprite &m : markers_)
    m.Hide();
  int selected = game_.selected();
  // A negative selection means that no stone is selected; the old flashing and markers are already
  // gone by then.
  if (selected < 0 || stacks_[size_t(selected)].empty()) return;
  StoneSprite &s = *stacks_[size_t(selected)].back();
  flashing_ = &s;
  // Raises the stone in place, so that it is drawn at the depth travelling stones use.
  s.MoveTo(s.x, s.y, kRaisedDepth);
  s.SetFrame(1);
  kit::StartAnimation(&s, 1, kit::kSpriteKeepAnimating, kFlashFramesPerStep);
  size_t next = 0;
  for (const DestinationMarker &d : game_.DestinationMarkers()) {
    // Destinations beyond the number of marker sprites are not shown.
    if (next == markers_.size()) break;
    kit::MovableSprite &m = markers_[next++];
    StonePlace p = StackPlace(d.index, d.row);
    kit::PlaceMovableSprite(&m, kMarkers.data(), I16(p.x), I16(p.y), I16(p.depth));
    m.MoveTo(I16(p.x), I16(p.y), I16(p.depth));
    // Faces count from 1 and frames from 0.
    m.SetFrame(d.face - 1);
  }
}

// Also tells the game whether the tapped stone is the one already flashing, so that it can tell a
// second tap from a new choice.
bool BoardDisplay::StoneTapped(StoneSprite &stone) { return game_.SelectStone(stone.index, &stone == flashing_); }

// Moves the sprite to its final stack at once, though it is still travelling on screen, so that
// later moves find the stacks as they will be. The stone must be in the stack of from, and legs
// must not be empty, since its last entry is the destination.
void BoardDisplay::SendAlong(StoneSprite &stone, int from, std::vector<int> legs) {
  auto &source = stacks_[size_t(from)];
  source.erase(std::find(source.begin(), source.end(), &stone));
  int to = legs.back();
  stone.index = to;
  // Taken before the stone is added, so the number of stones already there is its own level.
  stone.level = int(stacks_[size_t(to)].size());
  stacks_[size_t(to)].push_back(&stone);
  stone.legs = std::move(legs);
  LayOut(from);
  stone.MoveTo(stone.x, stone.y, kRaisedDepth);
  StartLeg(stone);
}

void BoardDisplay::StartLeg(StoneSprite &stone) {
  int target = stone.legs.front();
  // Stops on the way use the bottom row; only the final one uses the level reserved for the stone.
  StonePlace p = StackPlace(target, target == stone.index ? stone.level : 0);
  // The longer side sets the time: 48 across and 20 down takes 48 / 6 = 8 frames. Under 6 pixels
  // the division gives 0, so at least one frame is enforced.
  uint32_t frames = uint32_t(std::max(std::abs(p.x - stone.x), std::abs(p.y - stone.y)) / kLegSpeed);
  kit::StartGlide(&stone, I16(p.x), I16(p.y), kRaisedDepth, std::max(frames, 1u), 0);
}

void BoardDisplay::StoneLanded(StoneSprite &stone) {
  // A stone without legs is not on a journey, so the end of its animation calls for nothing.
  if (stone.legs.empty()) return;
  stone.legs.erase(stone.legs.begin());
  if (!stone.legs.empty()) {
    StartLeg(stone);
    return;
  }
  // The last leg ends at the raised depth; with legs now empty, LayOut lowers the stone into its
  // stack.
  LayOut(stone.index);
}

// Takes the top sprite of the point, so it has to be called before StoneMoved brings the hitting
// stone there; afterwards the top sprite would be the new arrival.
void BoardDisplay::StoneHit(int point, int side) {
  if (stacks_[size_t(point)].empty()) return;
  SendAlong(*stacks_[size_t(point)].back(), point, {BarOf(side)});
}

void BoardDisplay::StoneMoved(const Move &move) {
  auto &source = stacks_[size_t(move.from)];
  if (source.empty()) return;
  std::vector<int> legs;
  // Zero entries are unused. If 20 is the only hit on the way to 18, the legs are 20 and then 18,
  // so the stone visibly stops where it hits.
  for (uint8_t p : move.hitsOnWay)
    if (p != 0) legs.push_back(p);
  legs.push_back(move.to);
  SendAlong(*source.back(), move.from, std::move(legs));
}

// Asks the draw engine as a whole, so it does not tell a moving stone from other sprites being
// drawn.
bool BoardDisplay::Animating() const { return kit::GetDrawEngine().drawnCount > 0; }

void BoardDisplay::PlaySound(int id) {
  // The asynchronous flag returns at once, so the game does not wait for the sound to end.
  PlaySoundW(MAKEINTRESOURCEW(id), kit::GetKitInstance(), SND_RESOURCE | SND_ASYNC);
}

void BoardDisplay::Save() {
  // The callback may be empty, in which case saving is skipped.
  if (save_) save_();
}

int BoardDisplay::Alert(int dialog) {
  // The offer that allows a redouble has its own dialog function; other ids go to the general
  // alert.
  if (dialog == kDialogDoubleOfferRedouble) return ShowDoubleOfferWithRedouble();
  return ShowGameAlert(uint16_t(dialog));
}

void BoardDisplay::ShowResult(int code) { ShowStatistics(game_.prefs(), code); }

} // namespace gammon
