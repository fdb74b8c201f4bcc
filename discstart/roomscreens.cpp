// Reading and building a screen: the global record, a screen's section, its buttons.
#include "discstart/DiscstartButton.h"
#include "discstart/DiscstartRoom.h"
#include "discstart/InstallerButton.h"
#include "discstart/autorun.h"
#include "common/CopyText.h"
#include "platform/VApplication.h"
#include "platform/VIniFile.h"
#include "platform/VWindow.h"
#include "platform/WinOS/IniFile.h"
#include "platform/hostcalls.h"
#include "shell/Shell.h"
#include "voklib/vokplane.h"
#include "win32/files.h"
#include "win32/msgbox.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {
// Used by DatesFile both as the default it hands to the settings lookup and as the result when
// there are no settings to ask.
const char *const kDefaultDatesFile = "c:\\program files\\zan\\kelvo\\dates.ini";
const int kLabelFont = 72, kPressedFont = 75, kDisabledFont = 74;

// Takes the path from the application's settings. With no application, no settings file or an
// empty entry the buffer stays or ends up empty, and the default path is returned, so the result
// is never empty.
std::string DatesFile() {
  char path[MAX_PATH] = {};
  if (VIniFile *settings = gApplication ? gApplication->GetIniFile() : nullptr)
    settings->GetString("KelvoDatesFile", kDefaultDatesFile, path, sizeof path);
  return path[0] ? path : kDefaultDatesFile;
}

// Adds the description file's face-tool dates that "dates.ini" lacks; keeps the others.
// Without the face tool's folder there is nothing to date (and no failed save to report
// before the window shows).
void AddMissingDates(autorun::Section &globals) {
  const std::string file = DatesFile();
  const size_t cut = file.find_last_of('\\');
  // A name without a backslash has no folder part to check, so it counts as having one. For the
  // default path the folder tested is "c:\program files\zan\kelvo".
  const DWORD folder =
      cut == std::string::npos ? FILE_ATTRIBUTE_DIRECTORY : GetFileAttributesA(file.substr(0, cut).c_str());
  if (folder == INVALID_FILE_ATTRIBUTES || !(folder & FILE_ATTRIBUTE_DIRECTORY))
    return;
  IniFile dates(file.c_str(), "timestamps");
  // Pairs are numbered from 0 without gaps: KVIniKey0 with KVIniValue0, then 1, up to 99. The
  // first number lacking either half ends the work, so later pairs are not read.
  for (int n = 0; n < 100; ++n) {
    char key[autorun::kText], value[autorun::kText];
    if (!globals.Text("KVIniKey" + std::to_string(n), key, sizeof key) ||
        !globals.Text("KVIniValue" + std::to_string(n), value, sizeof value))
      return;
    // An entry that is present but empty reads the same as a missing one and is filled in.
    char existing[autorun::kText] = {};
    dates.GetString(key, "", existing, sizeof existing);
    if (!existing[0])
      dates.WriteString(key, value);
  }
}

void ErrorBox(const char *text) { ShowMessageBox(text, "Error", MB_OK); }
} // namespace

// Fills globals_, which LoadScreenSection copies as the starting point of every screen, so this
// has to run before a screen is loaded. The title and background are not checked here, because a
// screen may still supply its own. For sounds, music and background, -1 stands for "not given".
bool DiscstartRoom::LoadGlobals() {
  autorun::Section lundar("Lundar");
  debug_ = lundar.Flag("GlobalDebug", false);
  lundar.Text("Title", globals_.title, sizeof globals_.title);
  CopyText(globals_.name, "Lundar");
  lundar.Text("IdentFile", globals_.identFile, sizeof globals_.identFile);
  globals_.clickSound = lundar.Int("GlobalClick", -1);
  globals_.rolloverSound = lundar.Int("GlobalRollover", -1);
  globals_.music = lundar.Int("BackGroundMusic", -1);
  globals_.background = lundar.Int("BackGround", -1);
  globals_.landscape = lundar.Flag("Landscape", false);
  // The default colours go in first, so that the Colour calls below only have to replace them.
  autorun::ParseColour("255, 255, 255", globals_.lightColour);
  autorun::ParseColour("134, 147, 162", globals_.darkColour);
  lundar.Colour("LightHilite", globals_.lightColour);
  lundar.Colour("DarkHilite", globals_.darkColour);
  AddMissingDates(lundar);
  return true;
}

// Builds a screen's record by laying its section over the global values. On a missing title or
// background it shows a message and returns false, with the record already partly overwritten.
bool DiscstartRoom::LoadScreenSection(const char *name, ScreenRecord &record) {
  if (!name || !*name)
    return false;
  autorun::Section screen(autorun::ScreenSection(name));
  // Copying the globals first makes each lookup below fall back to them: with a global background
  // of 3, a screen without "BackGround" gets 3.
  record = globals_;
  CopyText(record.name, name);
  char title[autorun::kTitle];
  if (!screen.Text("Title", title, sizeof title))
    CopyText(title, globals_.title);
  std::string cat = screen.Text("TitleCat");
  // TitleCat is appended to whichever title was chosen: "Games" and " Two" give "Games Two", cut
  // to the size of the record's title. The emptiness test follows the join, so a TitleCat alone is
  // enough.
  std::snprintf(record.title, sizeof record.title, "%s%s", title, cat.c_str());
  if (!record.title[0]) {
    ErrorBox("Autorun.inf missing or does not contain the proper Title information.");
    return false;
  }
  record.background = screen.Int("BackGround", record.background);
  if (record.background == -1) {
    ErrorBox("Autorun.inf missing or does not contain the proper Background information.");
    return false;
  }
  record.clickSound = screen.Int("GlobalClick", record.clickSound);
  record.rolloverSound = screen.Int("GlobalRollover", record.rolloverSound);
  record.music = screen.Int("BackGroundMusic", record.music);
  record.landscape = screen.Flag("Landscape", record.landscape);
  screen.Colour("LightHilite", record.lightColour);
  screen.Colour("DarkHilite", record.darkColour);
  return true;
}

// Loads the record, clears the plane, then adds the numbered buttons and, if asked, runs the
// lettered objects. PrintScreen passes its own plane and runObjects false, so printing builds the
// picture without running those objects.
bool DiscstartRoom::LoadScreen(const char *name, ScreenRecord *record, bool runObjects, vokPlane *plane) {
  DebugBox("LoadScreen", name);
  record = Resolve(record);
  if (!name || !*name || !plane || !LoadScreenSection(name, *record))
    return false;
  // Cleared only once the section has loaded, so a screen that fails to load leaves the plane's
  // present controls in place.
  plane->DeleteAllControls();
  plane->InvalidateAll();
  SetPicture(record->background);
  auto *shell = static_cast<Shell *>(gShell);
  // Window title and music belong to the main plane alone; building a screen on another plane
  // leaves both as they are. A screen whose music is -1 stops a song still playing from the screen
  // before.
  if (shell && plane == shell->GetMainPlane()) {
    if (VWindow *window = plane->GetWindow())
      window->SetTitle(record->title);
    if (record->music != -1)
      shell->PlaySong(record->music);
    else if (shell->IsSongPlaying())
      shell->StopSong();
  }
  // Buttons count from 1, and the first number for which LoadButton returns false ends the list,
  // so a gap hides those after it.
  for (int i = 1; LoadButton(i, record, plane); ++i) {
  }
  if (runObjects)
    for (char object[2] = "a"; object[0] <= 'z'; ++object[0])
      if (!ExecuteObject(object, record, plane))
        break;
  return true;
}

// The result tells LoadScreen's loop whether to go on, not whether a button was made: false when
// there is no such object, true also for a faulty entry that is reported and skipped.
bool DiscstartRoom::LoadButton(int index, ScreenRecord *record, vokPlane *plane) {
  DebugBox("LoadButton", "");
  record = Resolve(record);
  if (!plane || !record->name[0])
    return false;
  autorun::Section screen(autorun::ScreenSection(record->name));
  const std::string i = std::to_string(index);
  char kind[autorun::kText];
  if (!screen.Text("Object" + i, kind, sizeof kind))
    return false;
  if (autorun::SameName(kind, "CheckBoxGroup"))
    return AddCheckBoxGroup(i.c_str(), record, plane);
  if (autorun::SameName(kind, "RadioGroup"))
    return AddRadioGroup(i.c_str(), record, plane);
  const int view = screen.Int("Button" + i, -1);
  if (view == -1) {
    ShowMessageBox("Error: Missing button information.", ("Button" + i).c_str(), MB_OK);
    return true;
  }
  const std::string label = screen.Text("ButtonText" + i);
  // Lets an installer button use another number's installer entries: button 4 with
  // ButtonReference4 set to 2 looks them up under "2". Without it the button's own number is used.
  const int reference = screen.Int("ButtonReference" + i, index);
  const int x = screen.Int("ButtonX" + i, 0), y = screen.Int("ButtonY" + i, 0);
  // The screen's sounds, themselves inherited from the globals, apply unless the button names its
  // own.
  const int click = screen.Int("Click" + i, record->clickSound);
  const int rollover = screen.Int("RollOver" + i, record->rolloverSound);
  if (autorun::SameName(kind, "Installer")) {
    char registry[autorun::kText], exeName[autorun::kText], installer[autorun::kText];
    if (!GetInstallerInfo(std::to_string(reference).c_str(), registry, exeName, installer, record))
      return true;
    auto *button = new InstallerButton;
    plane->AddButton(button, index, view, x, y, 1, label.c_str(), kLabelFont, kPressedFont, kDisabledFont, -1, 0);
    button->Setup(registry, exeName, installer, click, rollover);
    return true;
  }
  auto *button = new DiscstartButton;
  plane->AddButton(button, index, view, x, y, 1, label.c_str(), kLabelFont, kPressedFont, kDisabledFont, -1, 0);
  // The object name is the button's number as text, such as "3".
  button->SetObjectName(i.c_str());
  button->SetSounds(click, rollover);
  return true;
}

// The three output buffers come without sizes, so each must hold autorun::kText bytes, as
// LoadButton's do. The first missing key is reported and ends the search, leaving the buffers
// after it unfilled.
bool DiscstartRoom::GetInstallerInfo(const char *name, char *registry, char *exeName, char *installer,
                                     ScreenRecord *record) {
  DebugBox("GetInstallerInfo", name);
  record = Resolve(record);
  autorun::Section screen(autorun::ScreenSection(record->name));
  struct {
    const char *prefix;
    char *out;
  } keys[] = {{"Registry", registry}, {"ExeName", exeName}, {"Installer", installer}};
  for (auto &k : keys) {
    const std::string key = autorun::Key(k.prefix, name);
    if (!screen.Text(key, k.out, autorun::kText)) {
      ShowMessageBox("Error: Missing button information.", key.c_str(), MB_OK);
      return false;
    }
  }
  return true;
}
