// A launcher button that stands for a product: the installed cels when the product is
// there, and a click that starts it or its installer.
#pragma once
#include "discstart/DiscstartButton.h"

class InstallerButton : public DiscstartButton {
public:
  void DoClick() override; // OnClick
  bool OnClick();
  void Setup(const char *registry, const char *exeName, const char *installer, int clickSound, int rolloverSound);

  const char *GetRegistry() const { return registry_; }
  const char *GetExeName() const { return exeName_; }
  const char *GetInstaller() const { return installer_; }

private:
  static const char *GetIdentFile();
  char registry_[260] = {}, exeName_[260] = {}, installer_[260] = {};
};
