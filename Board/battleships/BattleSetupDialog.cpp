/*
 * Lets a player arrange five ships on a ten by ten grid by dragging and turning them. The dialog's
 * grid_ holds the type of the ship on each square, or -1 for water. A ship is moved by lifting it
 * with RemoveShip, testing squares with CanPlaceShip and setting it down with PlaceShip; in any
 * other order it would block itself. The list keeps one ship selected and shows its name and
 * picture. The okay button prints the layout, queues state 1 of the room's script and hides the
 * dialog, which gives the table its own controls back.
 */
#include "battleships/BattleSetupDialog.h"
#include "battleships/BattleButtons.h"
#include "battleships/BattlePowerCell.h"
#include "battleships/BattleShellCalls.h"
#include "battleships/BattleShipsTable.h"
#include "battleships/RoomBattleShips.h"
#include "battleships/rules/BattleGeometry.h"
#include "platform/sysfuncs.h"
#include "platform/trace.h"
#include "voklib/vokevent.h"
#include "voklib/vokplane.h"
#include "voklib/vokscript.h"
#include "voklib/vokshell.h"
#include "voklib/voktext.h"

#include <initializer_list>

namespace {
const char kSource[] = "battling dialog";
const int kDialogView = 3007000, kOkView = 3007001, kRotateView = 3007002, kShipView = 28013, kPictureView = 28011;
const int kClickSound = 3007000;
const int kNewItem = 100008, kSaveItem = 100006, kRestoreItem = 100007;
const char *const kShipNames[5] = {"SID_BATTLING_SHIPNAME0", "SID_BATTLING_SHIPNAME1", "SID_BATTLING_SHIPNAME2",
                                   "SID_BATTLING_SHIPNAME3", "SID_BATTLING_SHIPNAME4"};
const char *const kShipTypes[5] = {"SID_BATTLING_SHIPTYPE0", "SID_BATTLING_SHIPTYPE1", "SID_BATTLING_SHIPTYPE2",
                                   "SID_BATTLING_SHIPTYPE3", "SID_BATTLING_SHIPTYPE4"};
int gBlinkCounter = 0; // shared by every set-up dialog

vokPlane *MainPlane() { return gShell ? gShell->GetMainPlane() : nullptr; }

// For example, -5 / 30 gives 0 and not -1, so a point slightly left of or above the grid still
// counts as the first square.
int FloorDiv(int a, int b) { return a / b; } // truncates toward zero, as the pick does
} // namespace

// ---- BattleSetupShip ----

BattleSetupShip::BattleSetupShip(int type, BattleSetupDialog *dialog, BattleSetupShipList *list)
    : type_(type), list_(list), dialog_(dialog) {}

int BattleSetupShip::GetLength() const { return BattleShipLength(type_); }

void BattleSetupShip::Attach() {
  SetView(kShipView);
  SetCel(type_);
  SetPixelHitTest(true);
  vokProp::Attach();
}

// Cels run in blocks of five by type: orientation 1 adds 5 and selection adds 10. Type 2, turned
// and selected, is 2 + 5 + 10 = 17.
void BattleSetupShip::ShowOrientationCel() { SetCel(type_ + (orientation_ ? 5 : 0) + (selected_ ? 10 : 0)); }

// Moves the picture and the stored square only; marking grid_ is left to PlaceShip.
void BattleSetupShip::SetLocation(int x, int y) {
  if (!IsBattleSquare(x, y)) {
    ReportAssert("x >= 0 && x < 10 && y >= 0 && y < 10", kSource, __LINE__);
    x = x < 0 ? 0 : x > 9 ? 9 : x;
    y = y < 0 ? 0 : y > 9 ? 9 : y;
  }
  // Orientation 0 runs down the y axis and 1 along x. A start too near the edge is pulled back
  // until the ship fits: length 4 at y = 8 becomes y = 6.
  if (orientation_ == 0 && y + GetLength() > 10)
    y = 10 - GetLength();
  if (orientation_ == 1 && x + GetLength() > 10)
    x = 10 - GetLength();
  x_ = x;
  y_ = y;
  const BattleGeometry::Point p = BattleGeometry::SetupShipPoint(type_, orientation_, x, y);
  SetPosition(dialog_->GetX() + p.x, dialog_->GetY() + p.y);
}

// Does not deselect the others; SelectType of the list does that, so go through it to keep a
// single selection.
void BattleSetupShip::Select() {
  selected_ = true;
  ShowOrientationCel();
  if (vokText *description = dialog_->GetDescription())
    description->SetText(battleshell::Text(kShipTypes[type_]));
}

void BattleSetupShip::Deselect() {
  selected_ = false;
  ShowOrientationCel();
}

// Takes the ship's would-be top left corner. The 12 cancels the grab offset of 12 on the short
// axis, so there the square is the one under the pointer, while on the long axis it is the square
// under the ship's first segment.
void BattleSetupShip::CellUnder(int px, int py, int &column, int &row) const {
  column = FloorDiv(px + 12 - (dialog_->GetX() + BattleGeometry::kSetupGridX), BattleGeometry::kSetupPitchX);
  row = FloorDiv(py + 12 - (dialog_->GetY() + BattleGeometry::kSetupGridY), BattleGeometry::kSetupPitchY);
}

void BattleSetupShip::HandleEvent(vokEvent *event) {
  // A pressed ship goes on receiving events when the pointer is off its picture, which is common,
  // since the picture stays behind on its last legal square.
  if (!event || event->claimed || !(OnMe(event) || IsPressed()) || !IsShown())
    return;
  vokPlane *plane = GetPlane();
  switch (event->type) {
  case kEventMousePressed:
    battleshell::PlaySound(kClickSound);
    // The right button turns a ship only if it is already selected. On another ship it just clicks
    // and claims the event.
    if ((event->modifiers & kModRightButton) && !IsPressed() && selected_) {
      Rotate();
    } else if ((event->modifiers & kModLeftButton) && !IsPressed()) {
      pressed_ = true;
      if (plane)
        plane->SetDragging(this);
      savedPriority_ = GetPriority();
      // Keeps the distance from the pointer to the ship's first end along its length, so a ship
      // grabbed by its middle does not jump.
      if (orientation_ == 0) {
        grabX_ = 12;
        grabY_ = event->y - GetY();
      } else {
        grabX_ = event->x - GetX();
        grabY_ = 12;
      }
      list_->SelectType(type_);
      // Lifted off the grid for the whole drag, so its old squares count as water in CanPlaceShip.
      // The release puts it back.
      dialog_->RemoveShip(this);
    }
    event->claimed = true;
    break;
  case kEventMouseMoved:
    if (IsPressed()) {
      int column, row;
      CellUnder(event->x - grabX_, event->y - grabY_, column, row);
      column = column < 0 ? 0 : column;
      row = row < 0 ? 0 : row;
      // The highest start that keeps the whole ship on the board: with length 4 and orientation 0,
      // rows stop at 6 and columns at 9.
      const int maxColumn = orientation_ ? 10 - GetLength() : 9, maxRow = orientation_ ? 9 : 10 - GetLength();
      column = column > maxColumn ? maxColumn : column;
      row = row > maxRow ? maxRow : row;
      // Over a taken place the ship stays at the last square that fitted.
      if (dialog_->CanPlaceShip(this, column, row))
        SetLocation(column, row);
      event->claimed = true;
    }
    break;
  case kEventMouseReleased:
    if (IsPressed() && (event->modifiers & kModLeftButton)) {
      battleshell::PlaySound(kClickSound);
      // The picture always stands on a legal place: its own location.
      SetPriority(savedPriority_);
      dialog_->PlaceShip(this, x_, y_);
      pressed_ = false;
      if (plane)
        plane->SetDragging(nullptr);
      event->claimed = true;
    }
    break;
  default:
    break;
  }
}

// Turns the ship and sets it down on the nearest place the search finds, or leaves it as it was
// and returns false.
bool BattleSetupShip::Rotate() {
  const int x = x_, y = y_, n = GetLength(), old = orientation_;
  // Must come before the flip, because RemoveShip works out the squares from the current
  // orientation.
  dialog_->RemoveShip(this);
  orientation_ = 1 - old;
  int foundX = -1, foundY = -1;
  // Keeps the first fit and ignores later calls, so the inner loops may run on after a success.
  // CanPlaceShip already sees the new orientation here.
  auto tryAt = [&](int cx, int cy) {
    if (foundX < 0 && dialog_->CanPlaceShip(this, cx, cy)) {
      foundX = cx;
      foundY = cy;
    }
  };
  if (orientation_ == 1) {
    // Each row is tried with starts x, x - 1 and so on for the ship's length, so the turned ship
    // still covers column x. With length 3 at (5, 2) that is (5, 2), (4, 2), (3, 2), then row 3.
    // Rows below are exhausted before those above.
    for (int r = y; r <= 9 && foundX < 0; ++r)
      for (int k = 0; k < n; ++k)
        tryAt(x - k, r);
    for (int r = y; r >= 0 && foundX < 0; --r)
      for (int k = 0; k < n; ++k)
        tryAt(x - k, r);
  } else {
    // The same search with the axes swapped: columns to the right first, then to the left, always
    // covering row y.
    for (int c = x; c <= 9 && foundX < 0; ++c)
      for (int k = 0; k < n; ++k)
        tryAt(c, y - k);
    for (int c = x; c >= 0 && foundX < 0; --c)
      for (int k = 0; k < n; ++k)
        tryAt(c, y - k);
  }
  if (foundX < 0) {
    // The old orientation goes back before PlaceShip, so the very squares cleared above are marked
    // again.
    orientation_ = old;
    dialog_->PlaceShip(this, x, y);
    return false;
  }
  ShowOrientationCel();
  dialog_->PlaceShip(this, foundX, foundY);
  return true;
}

// ---- BattleSetupShipList ----

BattleSetupShipList::~BattleSetupShipList() {
  Clear();
  delete name_;
  delete picture_;
}

void BattleSetupShipList::Init() {
  // Made once; a later Init keeps the text and picture it finds.
  if (!name_) {
    name_ = new vokText;
    name_->Init("", 31, 200, 18, 345, 88, 510, kAlignLeft | kAlignTop, -1);
    name_->SetFont(31, -1, vokColor{1, 1, 1});
  }
  if (!picture_) {
    picture_ = new vokView;
    picture_->Init(kPictureView, 336, 107, 510, -1);
    picture_->SetCel(0);
  }
}

void BattleSetupShipList::SelectType(int type) {
  // Deselects first and selects after, so the chosen ship has the last word. A type that matches
  // no ship leaves all of them deselected and the name and picture unchanged.
  for (int i = 0; i < Size(); ++i) {
    auto *ship = static_cast<BattleSetupShip *>(At(i));
    if (ship->GetType() != type)
      ship->Deselect();
  }
  for (int i = 0; i < Size(); ++i) {
    auto *ship = static_cast<BattleSetupShip *>(At(i));
    if (ship->GetType() == type)
      ship->Select();
  }
  if (type >= 0 && type < 5 && name_ && picture_) {
    name_->SetText(battleshell::Text(kShipNames[type]));
    picture_->SetCel(type);
    ShowInfo();
  }
}

// Null when nothing is selected, which the rotate button tests for.
BattleSetupShip *BattleSetupShipList::GetSelectedShip() const {
  for (int i = 0; i < Size(); ++i)
    if (auto *ship = static_cast<BattleSetupShip *>(At(i)); ship->IsSelected())
      return ship;
  return nullptr;
}

void BattleSetupShipList::ShowInfo() {
  if (name_)
    name_->Show();
  if (picture_)
    picture_->Show();
}

void BattleSetupShipList::HideInfo() {
  if (name_)
    name_->Hide();
  if (picture_)
    picture_->Hide();
}

// ---- the buttons ----

void BattleOkayButton::DoClick() {
  if (dialog_)
    dialog_->FinishSetup();
  // Hiding the dialog hides this button too, so it is put back to normal first.
  SetState(kNormal);
  if (dialog_)
    dialog_->Hide();
}

void RotateButton::DoClick() {
  if (BattleSetupShip *ship = list_ ? list_->GetSelectedShip() : nullptr)
    ship->Rotate();
}

// ---- BattleSetupDialog ----

BattleSetupDialog::~BattleSetupDialog() {
  // The list goes before the ships it points to. The buttons and the title were added to the plane
  // and are not deleted here.
  delete instructions_;
  delete list_;
  for (BattleSetupShip *&ship : ships_) {
    delete ship;
    ship = nullptr;
  }
  delete description_;
}

// May run again on the same dialog: existing parts are kept, but the ships return to their default
// places.
void BattleSetupDialog::Attach() {
  vokProp::Attach();
  SetView(kDialogView);
  SetPriority(500);
  SetPosition(0, 0);
  if (!instructions_) {
    instructions_ = new vokText;
    instructions_->Init("", 31, 640, 60, 0, 360, 504, 0x30, -1);
    instructions_->SetFont(31, -1, vokColor{1, 1, 1});
    instructions_->Show();
  }
  ClearGrid();
  if (!description_) {
    description_ = new vokText;
    description_->SetLineHeight(12);
    description_->Init("", 4, 200, 143, 343, 183, 504, kAlignLeft | kAlignTop, -1);
    description_->SetFont(4, -1, vokColor{1, 1, 1});
  }
  // Needed before the loop, since each new ship is given this pointer.
  if (!list_)
    list_ = new BattleSetupShipList;
  list_->Init();
  for (int type = 0; type < 5; ++type) {
    if (!ships_[type])
      ships_[type] = new BattleSetupShip(type, this, list_);
    ships_[type]->SetPriority(504);
    ships_[type]->Attach();
    // Keeps a second Attach from listing a ship twice.
    if (!list_->Contains(ships_[type]))
      list_->AddToEnd(ships_[type]);
  }
  PlaceAllShipsDefault();
  if (vokPlane *plane = MainPlane()) {
    if (!okButton_)
      okButton_ = static_cast<BattleOkayButton *>(
          plane->AddButton(new BattleOkayButton(this), -1, kOkView, 0, 0, 510, nullptr, -1, -1, -1, -1, 0));
    if (!rotateButton_)
      rotateButton_ = static_cast<RotateButton *>(
          plane->AddButton(new RotateButton(list_), -1, kRotateView, 0, 0, 510, nullptr, -1, -1, -1, -1, 0));
    if (!title_)
      title_ = plane->AddText(nullptr, -1, battleshell::Text("SID_BATTLING_STRATEGICCOMMANDCENTER"), 31, 180, 20, 235,
                              48, 510, 5, -1);
  }
}

void BattleSetupDialog::PlaceAllShipsDefault() {
  ClearGrid();
  for (int n = 0; n < 5; ++n)
    if (ships_[n]) {
      // Upright in columns 0 to 4 from row 0, the five ships cannot overlap, so no test is needed.
      // The orientation is set first because PlaceShip reads it.
      ships_[n]->SetOrientation(0);
      PlaceShip(ships_[n], n, 0);
    }
  if (list_)
    list_->SelectType(0);
}

// Does not check whether the squares are taken and would overwrite another ship's marks, so
// callers test with CanPlaceShip first.
void BattleSetupDialog::PlaceShip(BattleSetupShip *ship, int x, int y) {
  if (!ship) {
    ReportAssert("false", kSource, __LINE__);
    return;
  }
  ship->SetLocation(x, y);
  for (int i = 0; i < ship->GetLength(); ++i) {
    // Marks from the stored location rather than x and y, because SetLocation may have pulled the
    // ship back to fit.
    const int cx = ship->GetOrientation() ? ship->GetLocationX() + i : ship->GetLocationX();
    const int cy = ship->GetOrientation() ? ship->GetLocationY() : ship->GetLocationY() + i;
    if (IsBattleSquare(cx, cy))
      grid_[cx][cy] = ship->GetType();
  }
}

// Call it while the ship still has the location and orientation it was placed with. A square that
// does not hold this ship's type is reported and left alone.
void BattleSetupDialog::RemoveShip(BattleSetupShip *ship) {
  for (int i = 0; i < ship->GetLength(); ++i) {
    const int cx = ship->GetOrientation() ? ship->GetLocationX() + i : ship->GetLocationX();
    const int cy = ship->GetOrientation() ? ship->GetLocationY() : ship->GetLocationY() + i;
    if (!IsBattleSquare(cx, cy) || grid_[cx][cy] != ship->GetType()) {
      ReportAssert(ship->GetOrientation() ? "grid[location.x + i][location.y] == theShip->GetType()"
                                          : "grid[location.x][location.y + i] == theShip->GetType()",
                   kSource, __LINE__);
      continue;
    }
    grid_[cx][cy] = -1;
  }
}

// Only the ship's own squares are tested, so ships may touch. A ship still marked on the grid
// blocks itself.
bool BattleSetupDialog::CanPlaceShip(const BattleSetupShip *ship, int x, int y) const {
  if (!IsBattleSquare(x, y))
    return false;
  for (int i = 0; i < ship->GetLength(); ++i) {
    const int cx = ship->GetOrientation() ? x + i : x, cy = ship->GetOrientation() ? y : y + i;
    if (!IsBattleSquare(cx, cy) || grid_[cx][cy] != -1)
      return false;
  }
  return true;
}

// Water is -1 because 0 is a ship type.
void BattleSetupDialog::ClearGrid() {
  for (auto &column : grid_)
    for (int &cell : column)
      cell = -1;
}

void BattleSetupDialog::FinishSetup() {
  DebugPrintf("\n\n  0123456789\n +----------\n");
  for (int y = 0; y < 10; ++y) {
    char line[32];
    int at = std::snprintf(line, sizeof line, "%i|", y);
    for (int x = 0; x < 10; ++x)
      line[at++] = "ABDSP "[grid_[x][y] >= 0 && grid_[x][y] < 5 ? grid_[x][y] : 5];
    line[at] = 0;
    DebugPrintf("%s\n", line);
  }
  DebugPrintf("\n\n");
  // The layout stays in grid_ and the ships; from here the room's script carries on.
  if (vokScript *script = gRoomBattleShips ? gRoomBattleShips->GetScript() : nullptr)
    script->QueueState(1, 0);
}

void BattleSetupDialog::ShowParts(bool shown) {
  for (vokFeature *f : {static_cast<vokFeature *>(title_), static_cast<vokFeature *>(okButton_),
                        static_cast<vokFeature *>(description_), static_cast<vokFeature *>(rotateButton_),
                        static_cast<vokFeature *>(instructions_)})
    if (f)
      shown ? f->Show() : f->Hide();
  for (BattleSetupShip *ship : ships_)
    if (ship)
      shown ? ship->Show() : ship->Hide();
  if (list_)
    shown ? list_->ShowInfo() : list_->HideInfo();
  BattleShipsTable *table = gBattleShipsTable;
  if (table) {
    // These go the opposite way from the dialog's own parts, so the missile cell, clear and fire
    // controls are away while ships are being placed.
    for (vokFeature *f : {static_cast<vokFeature *>(table->GetMissileCell(0)),
                          static_cast<vokFeature *>(table->GetClearAllButton()),
                          static_cast<vokFeature *>(table->GetFireButton())})
      if (f)
        shown ? f->Hide() : f->Show();
  }
  if (gRoomBattleShips)
    for (int item : {kNewItem, kSaveItem, kRestoreItem})
      gRoomBattleShips->EnableMenuItem(item, !shown);
}

void BattleSetupDialog::Show() {
  vokView::Show();
  ShowParts(true);
  BattleShipsTable *table = gBattleShipsTable;
  if (instructions_) {
    if (table && table->IsTwoHumans()) {
      char line[256];
      // The first name is the player whose turn it is, the second the opponent. Against the
      // computer the text is left empty.
      const int seat = table->GetTurn() ? 1 : 0;
      battleshell::Format(line, sizeof line, "SID_BATTLING_SETUPINSTRUCTIONS_FORMAT", battleshell::PlayerName(seat),
                          battleshell::PlayerName(1 - seat));
      instructions_->SetText(line);
    } else {
      instructions_->SetText("");
    }
  }
}

void BattleSetupDialog::Hide() {
  vokView::Hide();
  ShowParts(false);
}

void BattleSetupDialog::Doit() {
  vokProp::Doit();
  if (!IsShown())
    return;
  // The 60th call with the dialog shown resets the counter and flips the instructions between
  // shown and hidden. They blink only in a hot-seat game.
  if (++gBlinkCounter > 59) {
    gBlinkCounter = 0;
    BattleShipsTable *table = gBattleShipsTable;
    if (table && table->IsTwoHumans() && instructions_)
      instructions_->IsShown() ? instructions_->Hide() : instructions_->Show();
  }
}
