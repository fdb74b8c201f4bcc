// The sampler's Environment dialog: the shell's, with the background-music switch in its
// row although the sampler names no music to choose from. The samples' own songs follow
// the switch, and the set-up wizard sends a person here to turn them on again.
#pragma once
#include "shell/EnvironmentDialog.h"

class SamplerEnvironmentDialog : public EnvironmentDialog {
public:
  void CreateControls() override;
  void AfterApply() override; // the switch is stored with the other choices
};

// The Environment item of every room: opens the one Environment dialog (gEnvironmentDialog).
void OpenSamplerEnvironmentDialog();
