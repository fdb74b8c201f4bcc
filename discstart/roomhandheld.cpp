// The handheld profiles' objects and verbs: "PDAInstall" and "PDAGetUser" with the chooser.
#include "discstart/DiscstartRoom.h"
#include "discstart/GetPDAProfile.h"
#include "discstart/autorun.h"
#include "discstart/launcherglobals.h"
#include "discstart/pdaprofiles.h"
#include "discstart/programstart.h"
#include "voklib/vokshell.h"

#include <string>

bool DiscstartRoom::ChooseOnlyProfile(const char *suffix, vokPlane *plane) {
  const bool named = GetPdaProfileName(0, gLauncher.chosenProfile, sizeof gLauncher.chosenProfile);
  if (!named)
    gLauncher.chosenProfile[0] = 0;
  autorun::Section screen(autorun::ScreenSection(current_.name));
  char object[autorun::kText];
  if (!screen.Text(std::string(named ? "OK" : "CANCEL") + suffix, object, sizeof object))
    return false;
  return ExecuteObject(object, &current_, gShell ? gShell->GetMainPlane() : plane);
}

bool DiscstartRoom::RunPdaInstall(const char *name, ScreenRecord *record, vokPlane *plane, bool *tried) {
  *tried = false;
  if (!gLauncher.chosenProfile[0]) {
    // With several profiles the files go to the one chosen, once the chooser's OK chose it.
    if (GetPdaProfileCount() > 1) {
      OpenProfileChooser("", false, name);
      return false;
    }
    if (!ChooseOnlyProfile(name, plane))
      return false;
  }
  *tried = true;
  const std::string profile = gLauncher.chosenProfile;
  // A file of the description file that climbs out of the current folder is refused.
  auto install = [&profile](const char *file) { return StaysInFolder(file) && InstallPdaFile(profile.c_str(), file); };
  autorun::Section screen(autorun::ScreenSection(record->name));
  char file[autorun::kText];
  if (screen.Text(autorun::Key("Exename", name), file, sizeof file))
    return install(file);
  bool any = false;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if (!screen.Text(autorun::Key("Exename", name, letter), file, sizeof file))
      break;
    if (!install(file))
      return false;
    any = true;
  }
  return any;
}

bool DiscstartRoom::RunPdaGetUser(const char *id, ScreenRecord *record, vokPlane *plane) {
  autorun::Section screen(autorun::ScreenSection(record->name));
  const bool debug = screen.Int(std::string("Debug") + id, 0) != 0;
  if (debug || GetPdaProfileCount() > 1)
    OpenProfileChooser(id, debug, "");
  else
    ChooseOnlyProfile(id, plane);
  return true;
}
