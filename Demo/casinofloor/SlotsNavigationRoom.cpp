/*
 * Runs the casino floor as a room with three modes, each with its own picture and controls.
 * SetMode swaps them through RemoveControls and AddControls, and ButtonPressed reads a button's id
 * according to the current mode. On the machine choice, two radio groups pick a machine and a
 * credit value, two views show the picks, and the play button turns both into command numbers for
 * HandleMenuCommand. The plane comes from the shell, so without a shell no controls are added or
 * removed.
 */
#include "Demo/casinofloor/SlotsNavigationRoom.h"
#include "Demo/DemoShell.h"
#include "shell/menutables.h"
#include "shell/samplermenutables.h"
#include "voklib/vokbutton.h"
#include "voklib/vokmenu.h"
#include "voklib/vokplane.h"
#include "voklib/vokradiobutton.h"
#include "voklib/vokradiobuttongroup.h"
#include "voklib/vokrolloverbutton.h"
#include "voklib/vokview.h"

SlotsNavigationRoom *gSlotsNavigationRoom = nullptr;

namespace {
// Indexed by mode, so the order must follow kFloor, kPicture and kMachineChoice.
const int kPictures[3] = {3200500, 3200515, 3200504};
constexpr int kFloorButtonViews[2] = {3200501, 3200502}, kFloorRolloverViews[2] = {3200576, 3200577};
constexpr int kFirstMachineView = 3200505, kMachines = 9, kMachineView = 3200514, kPlayView = 3200557,
              kMainScreenView = 3200558, kFirstDenominationView = 3200572, kDenominations = 4,
              kDenominationView = 3200571;
constexpr int kMachineGroup = 0, kDenominationGroup = 1, kMachineViewId = 0, kDenominationViewId = 1;
constexpr int kFloorSeparatorPlace = 3207012; // the command the file menu's separator follows
// Entry i belongs to the radio button kFirstMachine + i. The numbers are not in sequence, so the
// command can't be computed from the index.
const int kMachineCommands[kMachines] = {3208014, 3208020, 3208017, 3208016, 3208018,
                                         3208015, 3208019, 3208022, 3208021};
const int kDenominationCommands[kDenominations] = {3208023, 3208024, 3208025, 3208026};
// The cel of the credit-value view for each choice. They are not consecutive, which is why
// ButtonPressed looks them up here but uses the machine's index directly.
const int kDenominationCels[kDenominations] = {3, 4, 6, 8};

constexpr int kFirstRolloverViewId = 2; // clear of the machine choice's views 0 and 1

// Null without a shell, and every caller has to allow for that.
vokPlane *MainPlane() { return gShell ? gShell->GetMainPlane() : nullptr; }

// A floor button that shows its rollover view while the pointer is on it. The view is
// looked up by id, so a view already gone with the plane is never touched.
class FloorButton : public vokRolloverButton {
public:
  explicit FloorButton(int rolloverViewId) : vokRolloverButton(-1, -1, -1), rolloverViewId_(rolloverViewId) {}
  // The base class handles the state first; after that the rollover view is shown for highlighted
  // or pressed and hidden for any other state.
  void SetState(int state) override {
    vokRolloverButton::SetState(state);
    vokView *rollover = GetPlane() ? GetPlane()->GetView(rolloverViewId_) : nullptr;
    if (rollover)
      state == kHighlighted || state == kPressed ? rollover->Show() : rollover->Hide();
  }

private:
  int rolloverViewId_;
};
} // namespace

SlotsNavigationRoom::SlotsNavigationRoom() {
  gSlotsNavigationRoom = this;
  // mode_ is still -1 here, so SetMode finds no old controls to remove and builds the machine
  // choice.
  SetMode(kMachineChoice);
}

SlotsNavigationRoom::~SlotsNavigationRoom() {
  // Takes the current mode's controls off the plane, so that none of them outlives the room there.
  RemoveControls(mode_);
  if (gSlotsNavigationRoom == this)
    gSlotsNavigationRoom = nullptr;
}

bool SlotsNavigationRoom::Init() {
  const bool ok = DemoRoom::Init();
  Shell *shell = GetProductShell();
  // With no human player signed in, the login dialog is opened before the script is set.
  if (shell && shell->HasNoHumans())
    OpenLoginDialog(true, false, -1, -1, false);
  SetScript(new SlotsNavigationRoomScript);
  return ok;
}

void SlotsNavigationRoom::SetMode(int mode) {
  if (mode == mode_ || mode < kFloor || mode > kMachineChoice)
    return;
  // The old controls must go before the new ones come, because floor and machine choice both use
  // the button ids 100 and 101. mode_ changes between the two steps, and an unknown or unchanged
  // mode does nothing. The second picture has no controls, so neither helper has a branch for it.
  SetPicture(kPictures[mode]);
  RemoveControls(mode_);
  mode_ = mode;
  AddControls(mode);
}

void SlotsNavigationRoom::RemoveControls(int mode) {
  vokPlane *plane = MainPlane();
  if (!plane)
    return;
  if (mode == kFloor) {
    plane->RemoveButton(nullptr, 100);
    plane->RemoveButton(nullptr, 101);
    for (int i = 0; i < 2; ++i)
      plane->RemoveView(nullptr, kFirstRolloverViewId + i);
  } else if (mode == kMachineChoice) {
    plane->RemoveRadioButtonGroup(machines_, -1);
    plane->RemoveRadioButtonGroup(denominations_, -1);
    plane->RemoveView(machineView_, -1);
    plane->RemoveView(denominationView_, -1);
    plane->RemoveButton(nullptr, kPlayButton);
    plane->RemoveButton(nullptr, kMainScreenButton);
    // The pointers are cleared once their objects are off the plane, so the getters give null and
    // the next AddControls starts new groups.
    machines_ = denominations_ = nullptr;
    machineView_ = denominationView_ = nullptr;
  }
}

void SlotsNavigationRoom::AddControls(int mode) {
  vokPlane *plane = MainPlane();
  if (!plane)
    return;
  if (mode == kFloor) {
    for (int i = 0; i < 2; ++i) {
      // The view is added hidden and before its button, which knows it only by id: button 100 goes
      // with view 2, button 101 with view 3.
      if (vokView *rollover = plane->AddView(nullptr, kFirstRolloverViewId + i, kFloorRolloverViews[i], 0, 0, 2, 0,
                                             255, false))
        rollover->Hide();
      plane->AddButton(new FloorButton(kFirstRolloverViewId + i), 100 + i, kFloorButtonViews[i], 0, 0, 1, nullptr,
                       31, 69, 66, 31, 0);
    }
  } else if (mode == kMachineChoice) {
    // The first call passes a null group, and each result is passed to the next call so that all
    // nine buttons end up in one group.
    for (int i = 0; i < kMachines; ++i)
      machines_ = plane->AddRadioButton(nullptr, machines_, kFirstMachine + i, kMachineGroup, kFirstMachineView + i,
                                        0, 0, 4, "", 31, 69, 66, 31, 0, 0);
    machineView_ = plane->AddView(nullptr, kMachineViewId, kMachineView, 0, 0, 2000, 0, 255, false);
    plane->AddButton(nullptr, kPlayButton, kPlayView, 112, 310, 4, nullptr, 31, 69, 66, 31, 0);
    plane->AddButton(nullptr, kMainScreenButton, kMainScreenView, 112, 370, 4, nullptr, 31, 69, 66, 31, 0);
    for (int i = 0; i < kDenominations; ++i)
      denominations_ = plane->AddRadioButton(nullptr, denominations_, kFirstDenomination + i, kDenominationGroup,
                                             kFirstDenominationView + i, 0, 0, 4, "", 31, 69, 66, 31, 0, 0);
    // Both views start on the cel of the first choice, 0 for the machine and 3 for the credit
    // value, in step with the SelectIndex(0) calls below.
    denominationView_ = plane->AddView(nullptr, kDenominationViewId, kDenominationView, 93, 217, 2000,
                                       kDenominationCels[0], 255, false);
    if (machines_)
      machines_->SelectIndex(0);
    if (denominations_)
      denominations_->SelectIndex(0);
  }
}

int SlotsNavigationRoom::GetMachineCommand() const {
  const int index = machines_ ? machines_->GetSelectedIndex() : -1;
  // No selection gives 0, which ButtonPressed takes as "nothing to play".
  return index >= 0 && index < kMachines ? kMachineCommands[index] : 0;
}

int SlotsNavigationRoom::GetDenominationCommand() const {
  const int index = denominations_ ? denominations_->GetSelectedIndex() : -1;
  // Unlike the machine, a missing credit value falls back to the first one.
  return index >= 0 && index < kDenominations ? kDenominationCommands[index] : kDenominationCommands[0];
}

void SlotsNavigationRoom::ButtonPressed(int id) {
  // Tested before the mode, so the way back to the main room works in any mode.
  if (id == kMainScreenButton) {
    if (Shell *shell = GetProductShell())
      shell->NewRoom(shell->GetMainRoom());
    return;
  }
  // Ids below 100 belong to the base room; the room's own begin at 100.
  if (id < 100) {
    DemoRoom::ButtonPressed(id);
    return;
  }
  // The mode decides what 100 and 101 mean: here they are the two floor buttons, on the machine
  // choice the first two machines.
  if (mode_ == kFloor) {
    if (id == 100)
      SetMode(kPicture);
    else if (id == 101)
      SetMode(kMachineChoice);
    return;
  }
  if (mode_ != kMachineChoice)
    return;
  // Radio buttons arrive here through CheckBoxChanged. Picking only changes the view; the groups
  // hold the choice until play is pressed. Ids 102 and 501 show cels 2 and 4, and play then sends
  // 3208024 with 3208017.
  if (id >= kFirstMachine && id < kFirstMachine + kMachines) {
    if (machineView_)
      machineView_->SetCel(id - kFirstMachine);
  } else if (id >= kFirstDenomination && id < kFirstDenomination + kDenominations) {
    if (denominationView_)
      denominationView_->SetCel(kDenominationCels[id - kFirstDenomination]);
  } else if (id == kPlayButton) {
    const int machine = GetMachineCommand();
    if (machine != 0)
      HandleMenuCommand(GetDenominationCommand(), machine);
  }
}

// The floor's file menu keeps exit, its options menu loses the game's pages with the bar
// before them, and its help menu loses getting started and the game's rules.
bool SlotsNavigationRoom::UpdateMenu(vokMenu *menu, int menuId) {
  using namespace samplermenu;
  if (menu) {
    switch (menuId) {
    case kGameFileMenu:
      menu->RemoveItem(shellmenu::kSeparator, 0);
      menu->RemoveItem(kNew, 0);
      menu->RemoveItem(kSave, 0);
      menu->RemoveItem(kRestore, 0);
      // Placed after a command this menu does not hold: the separator is not added.
      menu->AddItemById(shellmenu::kSeparator, -1, kFloorSeparatorPlace, true);
      break;
    case kGameOptionsMenu:
      menu->RemoveItem(shellmenu::kSeparator, 2);
      menu->RemoveItem(kGamePlayers, 0);
      menu->RemoveItem(kGameSettings, 0);
      break;
    case kGameHelpMenu:
      menu->RemoveItem(shellmenu::kSeparator, 0);
      menu->RemoveItem(kGettingStarted, 0);
      menu->RemoveItem(kGameRules, 0);
      // The separator's place, the set-up wizard, is not in this menu, so no separator is
      // added; About is placed by the separator's id, which is the place "at the end".
      menu->AddItemById(shellmenu::kSeparator, -1, kSetupWizard, true);
      menu->AddItemById(kAbout, -1, shellmenu::kSeparator, true);
      break;
    default: break;
    }
  }
  // The base room sees the menu after these changes, and is called for a null menu or another id
  // too.
  return DemoRoom::UpdateMenu(menu, menuId);
}
