// The table: the dice and their keeping row, the cup and its icon, the big sheet, the roll
// animation and the slide that closes a gap in the row of kept dice.
#include "yacht/rules/YachtGame.h"

#include <cmath>
#include <initializer_list>

using namespace yacht;

namespace {
struct Point {
  int16_t x, y;
};

// The cup's place by frame (its mouth, before the offset of the frame).
const Point kCupFrames[22] = {{68, 173}, {74, 169}, {83, 165}, {66, 164}, {58, 164}, {54, 159}, {60, 147}, {65, 134},
                              {51, 161}, {54, 141}, {48, 169}, {50, 147}, {50, 159}, {59, 166}, {54, 158}, {95, 161},
                              {108, 160}, {109, 162}, {94, 166}, {95, 167}, {109, 169}, {68, 173}};

// The eight throw paths from the cup's mouth.
const Point kPaths[kNumPaths][kPathPoints] = {
    {{227, 217}, {236, 210}, {246, 205}, {255, 202}, {265, 200}, {273, 197}, {280, 195}, {285, 192}, {290, 190},
     {294, 186}, {300, 184}, {296, 167}, {293, 150}, {295, 135}, {294, 120}, {298, 111}, {297, 95}, {296, 81},
     {298, 62}, {298, 51}, {298, 34}, {299, 23}, {298, 10}, {300, 0}, {300, 0}},
    {{227, 222}, {245, 219}, {253, 213}, {267, 209}, {276, 208}, {286, 204}, {297, 203}, {305, 202}, {315, 201},
     {324, 201}, {331, 198}, {336, 187}, {344, 171}, {355, 157}, {370, 148}, {378, 143}, {389, 132}, {401, 118},
     {410, 110}, {422, 100}, {432, 89}, {439, 84}, {448, 75}, {456, 67}, {461, 66}},
    {{227, 217}, {243, 218}, {256, 216}, {271, 220}, {283, 220}, {295, 224}, {306, 225}, {316, 225}, {324, 225},
     {332, 225}, {340, 224}, {350, 223}, {365, 223}, {385, 224}, {397, 222}, {408, 222}, {424, 221}, {440, 220},
     {454, 222}, {468, 220}, {482, 221}, {496, 223}, {510, 223}, {521, 222}, {526, 224}},
    {{227, 215}, {245, 219}, {257, 225}, {267, 231}, {278, 234}, {288, 237}, {297, 242}, {307, 246}, {316, 250},
     {323, 254}, {330, 254}, {335, 262}, {342, 272}, {355, 283}, {366, 295}, {377, 299}, {388, 312}, {399, 325},
     {409, 335}, {419, 346}, {428, 356}, {442, 363}, {451, 371}, {458, 378}, {461, 383}},
    {{227, 216}, {236, 219}, {244, 228}, {256, 233}, {262, 240}, {271, 246}, {280, 252}, {286, 256}, {290, 260},
     {293, 262}, {298, 264}, {294, 275}, {292, 292}, {294, 312}, {295, 323}, {300, 332}, {299, 348}, {298, 362},
     {296, 377}, {299, 389}, {298, 403}, {297, 419}, {298, 432}, {298, 442}, {300, 447}},
    {{227, 222}, {233, 226}, {240, 229}, {246, 231}, {250, 237}, {253, 239}, {258, 243}, {263, 247}, {266, 251},
     {269, 254}, {271, 256}, {258, 264}, {244, 272}, {230, 282}, {224, 293}, {219, 298}, {207, 311}, {198, 322},
     {187, 330}, {181, 340}, {171, 348}, {159, 363}, {150, 373}, {142, 380}, {140, 382}},
    {{227, 217}, {229, 218}, {236, 218}, {238, 219}, {242, 222}, {247, 225}, {252, 225}, {255, 225}, {255, 225},
     {256, 224}, {257, 224}, {240, 223}, {222, 223}, {207, 224}, {195, 222}, {190, 223}, {171, 223}, {154, 221},
     {141, 219}, {127, 221}, {113, 219}, {101, 223}, {88, 222}, {77, 221}, {72, 224}},
    {{227, 215}, {235, 216}, {237, 209}, {243, 210}, {249, 205}, {253, 203}, {259, 202}, {261, 201}, {266, 201},
     {270, 200}, {274, 198}, {261, 186}, {246, 171}, {231, 158}, {225, 152}, {222, 146}, {209, 134}, {196, 124},
     {186, 113}, {179, 106}, {169, 97}, {159, 82}, {151, 73}, {143, 67}, {140, 64}},
};

// Beyond any roll: five dice need a few dozen passes at most.
constexpr int kMaxSeparatePasses = 400;

// Clamps the frame to the table's 0 to 21. Frames after 17 shift left by a further 30 each: frame
// 19 gives x = 95 - (2 * 30 + 60) = -25.
void CupFramePosition(int frame, int *x, int *y) {
  const Point p = kCupFrames[frame < 0 ? 0 : frame > 21 ? 21 : frame];
  *x = frame <= 17 ? p.x - 60 : p.x - ((frame - 17) * 30 + 60);
  *y = p.y;
}
} // namespace

// Rebuilds the sprites with their views and priorities. The dice go through ResetDice, so their
// faces and keeps are lost.
void YachtGame::CreateDisplay() {
  for (int s = 0; s < kNumSeats; ++s)
    players_[s].seat = int16_t(s);
  cup = YachtSprite{kCupView + 5, 0, 0, 0, 910, false};
  cupIcon = YachtSprite{host_.FullCopy() ? kFullCopyIconView : kCupIconView, 0, 0, 0, 800, false};
  for (YachtSprite &f : flying)
    f = YachtSprite{kFlyingView, 0, 0, 0, 900, false};
  ResetDice();
  // The right-hand side is built from the old sprite before the assignment, so the anchor keeps
  // its place. The sheet, its foot and the highlight carry values over in the same way.
  keepAnchor = YachtSprite{kKeepAnchorView, 0, keepAnchor.x, keepAnchor.y, 10, false};
  bigSheet = YachtSprite{kBigSheetView, 0, kSheetX, kSheetY, 1, bigSheet.shown};
  sheetFoot = YachtSprite{kSheetFootView, 0, sheetFoot.x, sheetFoot.y, 1, sheetFoot.shown};
  highlight = YachtSprite{kHighlightView, 0, highlight.x, highlight.y, 100, false};
}

// Puts the dice in a hidden row, 70 pixels apart, with no face, slot or landing place. keptCount_
// isn't touched here.
void YachtGame::ResetDice() {
  for (int d = 0; d < kNumDice; ++d) {
    YachtDie &die = dice_[d];
    die.face = 0;
    die.index = int16_t(d);
    die.x = 100 + 70 * d;
    die.y = 212;
    die.landedX = die.landedY = 0;
    die.keepSlot = -1;
    die.kept = 0;
    die.landedView = 0;
    die.view = kNearView;
    die.cel = 0;
    die.priority = 900;
    die.shown = false;
  }
}

// A slot counts as taken only while its die is flagged kept. ToggleKeep uses this to find a place
// and ShiftScriptState to find the gap.
bool YachtGame::IsKeepSlotFree(int slot) const {
  for (const YachtDie &d : dice_)
    if (d.kept && d.keepSlot == slot)
      return false;
  return true;
}

// Moves a die between the table and the current seat's keeping row. Keeping needs a rolled face,
// because the cel is face - 1, and an anchor already placed for this seat. An index outside the
// five dice is ignored without a sound.
void YachtGame::ToggleKeep(int index) {
  if (index < 0 || index >= kNumDice)
    return;
  PlaySound(kKeepSound);
  YachtDie &die = dice_[index];
  if (!die.kept) {
    int slot = 0;
    // The lowest free slot is taken. The search can stop at the last slot without testing it,
    // since at most four other dice are kept.
    while (slot < kNumDice - 1 && !IsKeepSlotFree(slot))
      ++slot;
    int aw = 0, ah = 0;
    host_.ViewSize(kKeepAnchorView, &aw, &ah);
    die.keepSlot = int16_t(slot);
    // Left seats fill the row rightwards from the anchor's left edge, right seats leftwards from
    // its right edge. Slot 2 lies at keepAnchor.x + 50 or at keepAnchor.x + aw - 75.
    die.x = IsLeftSeat(currentSeat_) ? keepAnchor.x + 25 * slot : keepAnchor.x + aw - 25 * (slot + 1);
    die.y = keepAnchor.y + 8;
    die.view = KeptView(currentSeat_);
    die.cel = die.face - 1;
    die.kept = 1;
    ++keptCount_;
    return;
  }
  die.view = die.landedView;
  die.cel = die.face - 1;
  die.x = die.landedX;
  die.y = die.landedY;
  // The flag must be cleared before the calls below: SeparateDice skips kept dice, and the slide
  // finds the gap by looking for a slot no kept die holds.
  die.kept = 0;
  die.keepSlot = -1;
  --keptCount_;
  Trace("doing reposition\n");
  // Loose dice may have come to rest on this die's old place while it was kept, because kept dice
  // take no part in separating.
  SeparateDice();
  Trace("did reposition\n");
  host_.StartShiftScript();
}

// Pushes overlapping loose dice apart pixel by pixel, repeating until a whole pass finds nothing
// to move. Both orders of a pair are visited, so one overlap can be treated twice in a pass.
void YachtGame::SeparateDice() {
  int passes = 0;
  for (bool moved = true; moved; ++passes) {
    if (passes >= kMaxSeparatePasses) {
      host_.Assert("SeparateDice passes", __LINE__);
      break;
    }
    moved = false;
    for (int a = 0; a < kNumDice; ++a)
      for (int b = 0; b < kNumDice; ++b) {
        YachtDie &A = dice_[a], &B = dice_[b];
        if (a == b || A.kept || B.kept)
          continue;
        const int ax = A.x, ay = A.y, bx = B.x, by = B.y;
        int aw = 0, ah = 0, bw = 0, bh = 0;
        host_.ViewSize(A.view, &aw, &ah);
        host_.ViewSize(B.view, &bw, &bh);
        int dax = 0, day = 0;
        // The comparisons include the edges, so dice that merely touch are still moved. A die at
        // (100,100) and another at (110,105), both 30 by 30, go to (99,99) and (111,106). Dice at
        // exactly the same point separate too, because the first test that matches picks a
        // direction.
        if ((bx <= ax && ax <= bx + bw) || (ax <= bx && bx <= ax + aw)) {
          if (ay <= by && by <= ay + ah)
            day = -1;
          else if (by <= ay && ay <= by + bh)
            day = 1;
        }
        if ((by <= ay && ay <= by + bh) || (ay <= by && by <= ay + ah)) {
          if (ax <= bx && bx <= ax + aw)
            dax = -1;
          else if (bx <= ax && ax <= bx + bw)
            dax = 1;
        }
        if (dax == 0 && day == 0)
          continue;
        moved = true;
        A.x += dax, A.y += day, B.x -= dax, B.y -= day;
        // The landing place follows the die, so that keeping and later releasing it returns it to
        // the separated position.
        A.landedX = int16_t(A.x), A.landedY = int16_t(A.y);
        B.landedX = int16_t(B.x), B.landedY = int16_t(B.y);
      }
  }
  // The count includes the final pass without movement: 1 means that nothing overlapped.
  lastSeparatePasses_ = passes;
}

// Top seats get the row below their plaque, the others above their character's point; right seats
// align it with the plaque's right edge. The sprite stays hidden, and ToggleKeep uses its position
// as the origin of the slots.
void YachtGame::PlaceKeepAnchor() {
  int cx = 0, cy = 0, px = 0, py = 0, pw = 0, ph = 0, aw = 0, ah = 0;
  host_.CharacterPoint(currentSeat_, &cx, &cy);
  host_.PlaqueRect(currentSeat_, &px, &py, &pw, &ph);
  host_.ViewSize(kKeepAnchorView, &aw, &ah);
  keepAnchor.y = IsTopSeat(currentSeat_) ? py + ph + 5 : cy - (ah + 5);
  keepAnchor.x = IsLeftSeat(currentSeat_) ? px : px + pw - aw;
  keepAnchor.shown = false;
}

// Setting y and view afresh also undoes the lowered, finished icon that the roll script leaves
// after a third roll.
void YachtGame::PlaceCupIcon() {
  int x = 0, y = 0;
  host_.CharacterPoint(currentSeat_, &x, &y);
  cupIcon.x = IsLeftSeat(currentSeat_) ? x + 100 : x - 50;
  cupIcon.y = y + 30;
  cupIcon.view = host_.FullCopy() ? kFullCopyIconView : kCupIconView;
  cupIcon.shown = true;
  cup.shown = false;
}

void YachtGame::PlaceSeats() { host_.PlaceSeats(gameOver_); }

void YachtGame::SetupTurnDisplay(bool over) {
  highlight.shown = false;
  // Roll number 1 means nothing has been rolled this turn. Later in a turn the dice are left as
  // they are, so the display can be set up again around them.
  if (over || rollNumber_ == 1)
    ResetDice();
  if (over) {
    host_.ShowColumns(-1);
    cup.shown = cupIcon.shown = keepAnchor.shown = bigSheet.shown = sheetFoot.shown = false;
    return;
  }
  int w = 0, h = 0;
  host_.ViewSize(kBigSheetView, &w, &h);
  bigSheet.x = kSheetX, bigSheet.y = kSheetY, bigSheet.shown = true;
  sheetFoot.x = 395, sheetFoot.y = h + 30, sheetFoot.shown = true;
  host_.ShowColumns(currentSeat_);
  cup.shown = false;
  PlaceCupIcon();
  PlaceKeepAnchor();
}

// Measures from the point (320,220) and drops the fraction before comparing. At (400,280) the
// distance is sqrt(6400 + 3600) = 100, which is class 1.
int YachtGame::GetDistanceClass(int x, int y) {
  const int d = int(std::sqrt(double(x - 320) * (x - 320) + double(y - 220) * (y - 220)));
  return d < 100 ? 0 : d < 200 ? 1 : 2;
}

// Turns a flying sprite into a resting die at the same spot. The face must be set beforehand, as
// it selects the cel. Setting shown also marks the die as landed, which keeps the roll script from
// landing it again.
void YachtGame::LandDie(int d) {
  YachtDie &die = dice_[d];
  YachtSprite &f = flying[d];
  die.landedX = int16_t(f.x);
  die.landedY = int16_t(f.y);
  die.x = f.x;
  die.y = f.y;
  die.priority = 900;
  const int base[3] = {kNearView, kMiddleView, kFarView};
  // The distance class picks the base view and the throw path the offset within it; CheckRecord
  // accepts just these combinations.
  die.landedView = int16_t(base[GetDistanceClass(f.x, f.y)] + paths_[d]);
  die.view = die.landedView;
  die.cel = die.face - 1;
  die.shown = true;
  f.shown = false;
}

void YachtGame::PlayLandingSound() {
  PlaySound(diceInPlay_ == 1 ? kLandOne : diceInPlay_ == 2 ? kLandTwo : kLandMany);
}

// One step of the roll, run by the child script, with the next state and its delay requested
// through ChildNext. State 0 prepares, 1 and 2 alternate while the cup shakes, 2 and 3 alternate
// while the dice fly, 4 updates the icon, 5 may comment, and the last hands the turn back. Faces,
// paths and scales must be ready before state 0.
void YachtGame::RollScriptState(int state) {
  switch (state) {
  case 0: {
    animated_ = host_.AnimationsOn() && !host_.FullCopy();
    // Starting at frame 22 without animation skips the shaking, and state 2 goes straight to the
    // landing sound and the final places.
    cupFrame_ = int16_t(animated_ ? 0 : 22);
    pathStep_ = 0;
    diceInPlay_ = 0;
    for (const YachtDie &d : dice_)
      diceInPlay_ += !d.kept;
    if (diceInPlay_ == 0) {
      host_.Assert("numDice > 0", __LINE__);
      diceInPlay_ = 5;
    }
    if (animated_)
      cup.view = kCupView + diceInPlay_;
    for (int p = 0; p < kNumPaths; ++p) {
      const double hs = hScale_[p], vs = vScale_[p];
      const Point o = kPaths[p][0];
      for (int k = 0; k < kPathPoints; ++k) {
        const Point q = kPaths[p][k];
        // Offsets from the path's first point are scaled, then x is shifted by 40. With both
        // scales 0.5, the end of path 2 becomes 227 + 149.5 + 40, cut to 416, and 217 + 3.5, cut
        // to 220.
        scaled_[p][k][0] = int32_t(std::trunc(o.x + (q.x - o.x) * hs)) + 40;
        scaled_[p][k][1] = int32_t(std::trunc(o.y + (q.y - o.y) * vs));
      }
      double d = std::sqrt(hs * hs + vs * vs);
      if (!(d > 0 && d <= 1.5))
        host_.Assert("distance > 0 && distance <= 1.5", __LINE__);
      // Short throws lose points from the end, and a zeroed point marks the path as over. Scales
      // of 0.5 and 0.5 give d = 0.707, so four points go before d reaches 0.907. Point 0 is kept,
      // so a path has at least its start.
      for (int k = kPathPoints - 1; k > 0 && d < 0.9; --k, d += 0.05)
        scaled_[p][k][0] = scaled_[p][k][1] = 0;
    }
    for (int d = 0; d < kNumDice; ++d) {
      flying[d].view = kFlyingView + paths_[d];
      flying[d].priority = 900;
      flying[d].shown = false;
      // Hiding the loose dice also clears their landed mark for this roll; kept dice stay visible
      // in their row.
      if (!dice_[d].kept)
        dice_[d].shown = false;
    }
    host_.ChildNext(1, 5);
    return;
  }
  case 1:
    if (animated_) {
      cup.cel = cupFrame_;
      CupFramePosition(cupFrame_, &cup.x, &cup.y);
      cup.shown = true;
    }
    host_.ChildNext(2, 0);
    return;
  case 2: {
    if ((diceInPlay_ == 1 && cupFrame_ == 4))
      PlaySound(kShakeOne);
    else if (diceInPlay_ == 2 && cupFrame_ == 4)
      PlaySound(kShakeTwo);
    else if (diceInPlay_ >= 3 && cupFrame_ == 5)
      PlaySound(kShakeMany);
    // Up to frame 17 the script returns to state 1. At 17 it falls through, and the dice start to
    // fly in this same call.
    if (cupFrame_ < 17 && !hurry_) {
      ++cupFrame_;
      host_.ChildNext(1, 4);
      return;
    }
    // In an animated throw the frame rises by one while pathStep_ rises by two, so frame 22 comes
    // with path point 10.
    if (cupFrame_ == 22 || hurry_)
      PlayLandingSound();
    if (!animated_ || hurry_) {
      for (int d = 0; d < kNumDice; ++d) {
        if (dice_[d].kept)
          continue;
        const int p = paths_[d];
        // Without animation, or when hurried, each loose die jumps to the last point of its path
        // that wasn't zeroed.
        for (int k = kPathPoints - 1; k >= 0; --k)
          if (scaled_[p][k][0] != 0 || scaled_[p][k][1] != 0) {
            flying[d].x = scaled_[p][k][0];
            flying[d].y = scaled_[p][k][1];
            break;
          }
      }
      // State 3 adds 2, which takes the step past the last point, so it lands the dice instead of
      // continuing the flight.
      pathStep_ = 24;
      host_.ChildNext(3, 0);
      return;
    }
    for (int d = 0; d < kNumDice; ++d) {
      if (dice_[d].kept)
        continue;
      const int32_t *pt = scaled_[paths_[d]][pathStep_ < kPathPoints ? pathStep_ : kPathPoints - 1];
      // At the end mark the die lands where its flying sprite was last put. The shown test matters
      // because later steps of a short path read zeros again.
      if (pt[0] == 0 && pt[1] == 0) {
        if (!dice_[d].shown)
          LandDie(d);
      } else {
        flying[d].cel = pathStep_;
        flying[d].x = pt[0];
        flying[d].y = pt[1];
        flying[d].shown = true;
      }
    }
    host_.ChildNext(3, 4);
    return;
  }
  case 3:
    pathStep_ += 2;
    if (pathStep_ < kPathPoints && !hurry_) {
      ++cupFrame_;
      if (cupFrame_ < 22) {
        cup.cel = cupFrame_;
        CupFramePosition(cupFrame_, &cup.x, &cup.y);
        cup.shown = true;
      } else {
        cup.shown = false;
      }
      host_.ChildNext(2, 2);
      return;
    }
    // Paths of full length meet no end mark, so their dice land here. Separation waits until all
    // the loose dice are down, since it compares each with the others.
    for (int d = 0; d < kNumDice; ++d)
      if (!dice_[d].kept && !dice_[d].shown)
        LandDie(d);
    SeparateDice();
    host_.ChildNext(4, 2);
    return;
  case 4:
    if (cupFrame_ < 22 && hurry_)
      PlayLandingSound();
    // The roll number has already moved on: 2 means the first roll was just made, 3 the second,
    // and after the third the icon drops 25 pixels and shows as done.
    if (rollNumber_ == 2) {
      cupIcon.view = host_.FullCopy() ? kFullCopyIconView + 1 : kCupIcon2View;
    } else if (rollNumber_ == 3) {
      cupIcon.view = host_.FullCopy() ? kFullCopyIconView + 2 : kCupIcon3View;
    } else {
      cupIcon.y += 25;
      cupIcon.view = IsLeftSeat(currentSeat_) ? kCupIconDoneLeft : kCupIconDoneRight;
    }
    cup.shown = false;
    cupIcon.shown = true;
    // When a computer rolls without animation, a pause based on the speed setting stands in for
    // the time the animation would have taken.
    host_.ChildNext(5, animated_ || IsHumanTurn() ? 0 : host_.GetSpeed(0) * 20);
    return;
  case 5:
    if (IsHumanTurn())
      MakeComment(1, -1, false);
    host_.ChildNext(6, 0);
    return;
  default:
    ContinueTurn(kStateAfterRoll, 0);
    host_.DropChildScript(); // deletes the script that runs this state: nothing may follow
    return;
  }
}

// Closes the gap left by a released die. Kept dice above the gap move one pixel a step for 25
// steps, the width of a slot, towards the end of the row where slot 0 lies.
void YachtGame::ShiftScriptState(int state) {
  if (state == 0) {
    // With slots 0 to 2 filled and slot 1 released, the gap is 1 and the die in slot 2 slides into
    // it. If all five slots are taken the gap becomes 5, and nothing lies above it.
    gapSlot_ = 0;
    while (gapSlot_ < kNumDice && !IsKeepSlotFree(gapSlot_))
      ++gapSlot_;
    bool above = false;
    for (const YachtDie &d : dice_)
      above = above || (d.kept && d.keepSlot > gapSlot_);
    // Starting at 25 when no die lies above the gap makes the next call move nothing and end the
    // script.
    slideStep_ = int16_t(above ? 1 : 25);
    slideDirection_ = int16_t(IsLeftSeat(currentSeat_) ? -1 : 1);
    host_.ChildNext(1, 1);
    return;
  }
  for (YachtDie &d : dice_)
    if (d.kept && d.keepSlot > gapSlot_) {
      d.x += slideDirection_;
      // The slot number changes only on the last step. Lowered sooner, a die next to the gap would
      // no longer pass the test above and would stop partway.
      if (slideStep_ == 25)
        --d.keepSlot;
    }
  if (slideStep_ < 25) {
    ++slideStep_;
    host_.ChildNext(1, 1);
    return;
  }
  host_.DropChildScript();
}
