// A plane for dialogs: hangs off a parent plane (the main plane unless given), starts at
// 640 x 480, carries an optional title and etched lines and builds its controls in
// CreateControls. Controls' reports reach it through the plane's notifications.
#pragma once
#include "voklib/vokplane.h"

class vokText;

class vokDialogBox : public vokPlane {
public:
  explicit vokDialogBox(bool modal, vokPlane *parent = nullptr);
  ~vokDialogBox() override;

  void HandleEvent(vokEvent *event) override;
  // A button's key code (Enter on OK, Escape on Cancel, the face tool's arrows) reports a
  // right press; in a dialog it is the button's press, never a report to the room beneath.
  void ButtonRightPressed(int id) override { ButtonPressed(id); }
  virtual void CreateControls() {}

  void Center(int16_t dx, int16_t dy); // on the main plane
  void SetTitle(const char *string, int font, int dx, int dy);
  vokText *GetTitle() const { return title_; }
  void AddHorizontalLine(int x, int y, int length); // shadow line, light line below it
  void AddVerticalLine(int x, int y, int length);   // shadow line, light line right of it
  void SetClaimsAllEvents(bool claims) { claimsAllEvents_ = claims; }
  bool ClaimsAllEvents() const { return claimsAllEvents_; }

private:
  vokText *title_ = nullptr;
  bool claimsAllEvents_ = false;
};
