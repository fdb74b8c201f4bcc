// Dedudu Rudoz' round announcement: who begins (in a challenge) and the call to get ready
// to peek, or the blackout round's warning, over a panel of its own.
#pragma once
#include "voklib/vokobject.h"

class vokText;
class vokView;

class MJMemoryMessageDisplay : public vokObject {
public:
  MJMemoryMessageDisplay();
  ~MJMemoryMessageDisplay() override;
  void Show(const char *name, int round); // no name: no beginner line; round 0 keeps the peek line
  void Hide();
  bool IsShown() const;
  const char *GetBeginnerText() const;
  const char *GetPeekText() const;
  bool IsBeginnerShown() const;
  bool IsPeekShown() const;

private:
  vokView *background_ = nullptr;
  vokText *beginner_ = nullptr, *peek_ = nullptr;
};
