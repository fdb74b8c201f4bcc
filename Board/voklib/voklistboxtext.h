// One visible row of a list box: a text refilled on every refresh, with a selection marker
// view under it that is made the first time the row shows the selected entry.
#pragma once
#include "voklib/voktext.h"

class vokListBox;
class vokProp;

class vokListBoxText : public vokText {
public:
  explicit vokListBoxText(vokListBox *owner) : owner_(owner) {}
  ~vokListBoxText() override;

  void OnLeftDown(vokEvent *event) override;
  void Hide() override; // the marker too
  // Background (0, 0, 0) is none; the row is shown only while its list box is.
  virtual void SetRow(const char *string, int font, vokColor background, int priority, bool marked);

  vokProp *GetMarker() const { return marker_; }
  void ForgetMarker() { marker_ = nullptr; }

private:
  vokListBox *owner_;
  vokProp *marker_ = nullptr;
};
