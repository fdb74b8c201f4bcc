// The base of Double Cross's own dialogs, and the OK and Cancel buttons that hand their clicks
// to the dialog they serve.
#pragma once
#include "voklib/vokbutton.h"
#include "voklib/vokdialogbox.h"

class DblCrossDisplay;
class vokCheckBox;

class DblCrossDialog : public vokDialogBox {
public:
  DblCrossDialog(DblCrossDisplay *owner, bool modal);
  ~DblCrossDialog() override;

  void CreateControls() override {}
  virtual void OnCancel() {}
  virtual void OnOK() {}

  DblCrossDisplay *GetOwner() const { return owner_; }

protected:
  // A button with a label in the dialog fonts (72 normal, 75 pressed, 74 disabled), shown.
  vokButton *AddLabelledButton(vokButton *button, int view, int x, int y, int priority, const char *label,
                               char hotkey = 0);
  // A check box with its label beside it, checked and enabled as asked, shown.
  vokCheckBox *AddLabelledCheckBox(vokCheckBox *box, const char *label, int view, int x, int y, int priority, bool on,
                                   bool enabled);

private:
  DblCrossDisplay *owner_;
};

class DblCrossOKBtn : public vokButton {
public:
  explicit DblCrossOKBtn(DblCrossDialog *dialog) : dialog_(dialog) {}
  void DoClick() override;

private:
  DblCrossDialog *dialog_;
};

class DblCrossCancelBtn : public vokButton {
public:
  explicit DblCrossCancelBtn(DblCrossDialog *dialog) : dialog_(dialog) {}
  void DoClick() override;

private:
  DblCrossDialog *dialog_;
};
