// The sign-in dialog's face of the selected person: a built-in face or a made one, one at a
// time, its selection written into the person's row.
#pragma once
#include "shell/facepicturescroll.h"

class LoginDialog;

class LoginPictureScroll : public FacePictureScroll {
public:
  static const int kId = 123;
  explicit LoginPictureScroll(LoginDialog &dialog);
  void DeleteSelectedFace();

protected:
  void Selected(int index) override;
  void Shown(int index) override;

private:
  LoginDialog &dialog_;
};
