// The fleet set-up screen: five ships dragged onto a 10 x 10 grid (a right click or the
// rotate button turns the selected one), a ship list with the selected ship's name,
// picture and description, and OK.
#pragma once
#include "voklib/vokbutton.h"
#include "voklib/voklist.h"
#include "voklib/vokprop.h"

class BattleSetupDialog;
class BattleSetupShipList;
class vokText;
class vokView;

// Holds one ship's type, turn and grid place, which BattleShipsTable::GetFleetRecord reads when
// the fleet is accepted. It declares no destructor, so the list and dialog it points to are not
// its own to delete.
class BattleSetupShip : public vokProp {
public:
  BattleSetupShip(int type, BattleSetupDialog *dialog, BattleSetupShipList *list);
  void HandleEvent(vokEvent *event) override;
  void Attach() override;

  int GetType() const { return type_; }
  int GetLength() const;
  int GetLocationX() const { return x_; }
  int GetLocationY() const { return y_; }
  int GetOrientation() const { return orientation_; }
  // Folds every nonzero value to 1, so 2 or -1 is stored as 1. It changes the number alone:
  // neither the picture nor the dialog's grid is touched.
  void SetOrientation(int orientation) { orientation_ = orientation ? 1 : 0; }
  void SetLocation(int x, int y);
  void Select();
  void Deselect();
  bool IsSelected() const { return selected_; }
  bool Rotate();

private:
  void ShowOrientationCel();
  void CellUnder(int px, int py, int &column, int &row) const;

  // The fleet record takes the type from the ship's index in the dialog's ships_, not from this
  // field, so the two have to agree.
  int type_;
  int orientation_ = 0;
  // Column and row, each of which ends up as one unsigned byte in the fleet record, so a negative
  // value there would wrap: -1 becomes 255.
  int x_ = 0, y_ = 0;
  bool selected_ = false;
  BattleSetupShipList *list_;
  BattleSetupDialog *dialog_;
  int savedPriority_ = 0;
};

class BattleSetupShipList : public vokList {
public:
  ~BattleSetupShipList() override;
  void Init();
  void SelectType(int type);
  BattleSetupShip *GetSelectedShip() const;
  void ShowInfo();
  void HideInfo();

private:
  vokText *name_ = nullptr;
  vokView *picture_ = nullptr;
};

class BattleOkayButton : public vokButton {
public:
  explicit BattleOkayButton(BattleSetupDialog *dialog) : dialog_(dialog) {}
  void DoClick() override;

private:
  BattleSetupDialog *dialog_;
};

class RotateButton : public vokButton {
public:
  explicit RotateButton(BattleSetupShipList *list) : list_(list) {}
  void DoClick() override;

private:
  BattleSetupShipList *list_;
};

class BattleSetupDialog : public vokProp {
public:
  ~BattleSetupDialog() override;
  void Attach() override;
  void Hide() override;
  void Show() override;
  void Doit() override;

  void PlaceAllShipsDefault();
  void PlaceShip(BattleSetupShip *ship, int x, int y);
  void RemoveShip(BattleSetupShip *ship);
  bool CanPlaceShip(const BattleSetupShip *ship, int x, int y) const;
  void ClearGrid();
  void FinishSetup();
  // Does not check `type`, which must be 0 to 4. GetFleetRecord uses the result without a null
  // test, so the five ships must exist by then.
  BattleSetupShip *GetShip(int type) const { return ships_[type]; }
  vokText *GetDescription() const { return description_; }
  vokText *GetInstructions() const { return instructions_; }
  // Column first, then row, both from 0 to 9 and neither checked here.
  int GetCell(int x, int y) const { return grid_[x][y]; }
  BattleOkayButton *GetOkButton() const { return okButton_; }
  RotateButton *GetRotateButton() const { return rotateButton_; }

private:
  void ShowParts(bool shown);

  vokText *title_ = nullptr;
  vokText *instructions_ = nullptr;
  int grid_[10][10] = {};
  BattleSetupShip *ships_[5] = {};
  BattleSetupShipList *list_ = nullptr;
  vokText *description_ = nullptr;
  BattleOkayButton *okButton_ = nullptr;
  RotateButton *rotateButton_ = nullptr;
};
