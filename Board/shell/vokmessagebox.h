// The program's own question box, drawn in the game's style: a caption, a message and
// one or two buttons. It alone waits for its answer, in a message loop of its own during
// which no tick runs.
#pragma once
#include "voklib/vokdialogbox.h"

#include <cstdint>

class vokMessageBox : public vokDialogBox {
public:
  // A null owner is the shell's main plane.
  explicit vokMessageBox(bool modal, vokPlane *owner = nullptr);
  ~vokMessageBox() override;

  void ButtonPressed(int id) override;
  // Styles: with 4 set Yes and No; else with 1 set OK and Cancel; else OK. Picture -1 is
  // the standard box. Returns when answered; the answer is GetAnswer's.
  virtual void Run(const char *caption, const char *text, unsigned int style, int picture);

  bool IsAnswered() const { return answered_; }
  int32_t GetAnswer() const { return answer_; }

private:
  void Build(const char *caption, const char *text, unsigned int style, int picture);
  void WaitForAnswer(const char *caption, const char *text, unsigned int style);

  bool answered_ = false;
  int32_t answer_ = 0;
  int32_t firstAnswer_ = 0, secondAnswer_ = 0;
};
