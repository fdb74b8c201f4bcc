// The verbs of an action list: objects, group actions, pauses, message boxes, questions
// and the buttons and group members they change.
#include "discstart/DiscstartRoom.h"
#include "discstart/autorun.h"
#include "platform/VIniFile.h"
#include "platform/VWindow.h"
#include "discstart/handheldinstall.h"
#include "discstart/pdaprofiles.h"
#include "discstart/programstart.h"
#include "platform/hostcalls.h"
#include "voklib/vokbutton.h"
#include "voklib/vokcheckbox.h"
#include "voklib/vokplane.h"
#include "voklib/vokradiobutton.h"
#include "voklib/vokshell.h"
#include "win32/files.h"
#include "win32/msgbox.h"
#include "win32/time.h"

#include <string>

namespace {
struct BoxStyle {
  const char *type;
  unsigned int style;
};
// A type that is not in this table shows no box, yet the verb still counts as done.
const BoxStyle kBoxStyles[] = {{"OK", MB_OK}, {"OKCANCEL", MB_OKCANCEL}, {"YESNO", MB_YESNO}};

// The result is the front part of the key that holds the object to run for that answer. Null, also
// for a box that could not be shown, means that nothing is run.
const char *AnswerKey(int answer) {
  switch (answer) {
  case IDOK:
    return "OK";
  case IDCANCEL:
    return "CANCEL";
  case IDYES:
    return "YES";
  case IDNO:
    return "NO";
  default:
    return nullptr;
  }
}

bool FileThere(const std::string &path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }
} // namespace

// Reads the verb of one action and runs it. False for a missing key is what ends a lettered list
// in RunType, so it need not be an error.
bool DiscstartRoom::DoSingleAction(const char *name, char letter, ScreenRecord *record, vokPlane *plane) {
  DebugBox("DoSingleAction", name);
  record = Resolve(record);
  if (!name || !record->name[0] || !plane)
    return false;
  // The id is the common ending of the action's keys: with an id of "X" the verb is in "ActionX",
  // and a message box reads "MessageX", "TitleX" and "TypeX" and answers through "OKX".
  const std::string id = autorun::Key("", name, letter);
  autorun::Section screen(autorun::ScreenSection(record->name));
  char verb[autorun::kShort];
  if (!screen.Text("Action" + id, verb, sizeof verb))
    return false;
  return RunVerb(id.c_str(), verb, record, plane);
}

// An answer without a key is allowed and does nothing. The result is true either way and the
// object's own result is dropped, so the action list goes on. The record must already be resolved.
bool DiscstartRoom::RunAnswer(const char *answerKey, ScreenRecord *record, vokPlane *plane) {
  autorun::Section screen(autorun::ScreenSection(record->name));
  char object[autorun::kText];
  if (screen.Text(answerKey, object, sizeof object))
    ExecuteObject(object, record, plane);
  return true;
}

void DiscstartRoom::Pause(int milliseconds) {
  // Converts milliseconds to ticks at 60 a second: 1000 * 3 / 50 is 60. Less than 17 milliseconds
  // rounds down to 0 and does not wait.
  const int32_t end = vokShell::GetSystemTicks() + (milliseconds * 3) / 50;
  vokPlane *main = gShell ? gShell->GetMainPlane() : nullptr;
  // The caller is held here, so the main window's changed areas are painted from inside the loop.
  // Sleep(0) hands the rest of the time slice to other threads.
  while (end > vokShell::GetSystemTicks()) {
    if (main && main->GetWindow())
      main->GetWindow()->FlushDirtyRects();
    Sleep(0);
  }
}

// Runs one verb with the keys that end in the id. False, for a missing key, a missing button or an
// unknown verb, stops a lettered action list; what a started object or group action returns does
// not.
bool DiscstartRoom::RunVerb(const char *id, const char *verb, ScreenRecord *record, vokPlane *plane) {
  autorun::Section screen(autorun::ScreenSection(record->name));
  auto is = [verb](const char *v) { return autorun::SameName(verb, v); };
  auto key = [id](const char *prefix) { return std::string(prefix) + id; };
  auto unknown = [verb]() {
    ShowMessageBox("Error: Unknown Action.", verb, MB_OK);
    return false;
  };
  char value[autorun::kText];
  if (is("DoObject")) {
    if (!screen.Text(key("DoObject"), value, sizeof value))
      return false;
    ExecuteObject(value, record, plane);
    return true;
  }
  if (is("GroupAction")) {
    if (!screen.Text(key("Group"), value, sizeof value))
      return false;
    DoGroupAction(value, record, plane);
    return true;
  }
  if (is("Pause")) {
    Pause(screen.Int(key("Pause"), 0));
    return true;
  }
  if (is("MessageBox")) {
    char message[autorun::kText], title[autorun::kShort], type[autorun::kShort];
    // All three texts must be there, or no box appears.
    if (!screen.Text(key("Message"), message, sizeof message) || !screen.Text(key("Title"), title, sizeof title) ||
        !screen.Text(key("Type"), type, sizeof type))
      return false;
    for (const BoxStyle &s : kBoxStyles)
      if (autorun::SameName(type, s.type)) {
        if (const char *answer = AnswerKey(ShowMessageBox(message, title, s.style)))
          RunAnswer(key(answer).c_str(), record, plane);
        break;
      }
    return true;
  }
  if (is("IsWithMainObject")) {
    // Loaded just to find out whether the "Initial" screen exists; the values themselves are read
    // from its section below.
    ScreenRecord initial;
    if (!LoadScreenSection("Initial", initial))
      return false;
    autorun::Section first(autorun::ScreenSection("Initial"));
    const std::string main = first.Text("MainObject");
    const std::string program = first.Text(autorun::Key("ExeName", main.c_str()));
    return RunAnswer(key(!program.empty() && FileThere(program) ? "YES" : "NO").c_str(), record, plane);
  }
  if (is("IsInstalled")) {
    DebugBox("IsGameInstalled", id);
    if (!screen.Text(key("Installer"), value, sizeof value))
      return false;
    char registry[autorun::kText], exeName[autorun::kText], installer[autorun::kText];
    // GetInstallerInfo has to come first, as it fills the names that FindProgram uses. If it
    // fails, the answer is "NO" and not an error.
    const bool installed =
        GetInstallerInfo(value, registry, exeName, installer, record) && FindProgram(registry, exeName);
    return RunAnswer(key(installed ? "YES" : "NO").c_str(), record, plane);
  }
  if (is("CEInstalled"))
    return RunAnswer(key(IsCeServicesInstalled() ? "YES" : "NO").c_str(), record, plane);
  if (is("PDAInstalled"))
    return RunAnswer(key(HasPdaProfiles() ? "YES" : "NO").c_str(), record, plane);
  if (is("PDAGetUser"))
    return RunPdaGetUser(id, record, plane);
  if (is("IsSelected")) {
    screen.Text(key("Item"), value, sizeof value);
    // Group members are sought on the current screen and the shell's main plane, even if the
    // action came with another record or plane.
    vokCheckBox *member = GetGroupButton(value, &current_, gShell ? gShell->GetMainPlane() : plane);
    if (!member)
      return unknown();
    return RunAnswer(key(member->IsChecked() ? "YES" : "NO").c_str(), record, plane);
  }
  const struct {
    const char *verb;
    void (*apply)(vokButton *);
  } kButtonVerbs[] = {{"EnableButton", [](vokButton *b) { b->Enable(); }},
                      {"DisableButton", [](vokButton *b) { b->Disable(); }},
                      {"ShowButton", [](vokButton *b) { b->Show(); }},
                      {"HideButton", [](vokButton *b) { b->Hide(); }}};
  for (const auto &v : kButtonVerbs)
    if (is(v.verb)) {
      if (!screen.Text(key("Item"), value, sizeof value))
        return false;
      // A plain button is given by its number and sought on the plane of the action, unlike group
      // members.
      vokButton *button = plane->GetButton(VIniFile::ParseInt(value));
      if (!button)
        return false;
      v.apply(button);
      return true;
    }
  const bool enable = is("EnableGroupButton"), disable = is("DisableGroupButton");
  const bool select = is("SelectButton"), unselect = is("UnselectButton");
  if (enable || disable || select || unselect) {
    if (!screen.Text(key("Item"), value, sizeof value))
      return false;
    vokCheckBox *member = GetGroupButton(value, &current_, gShell ? gShell->GetMainPlane() : plane);
    if (!member)
      return false;
    // The pointer may be a check box or a radio button, and the first three changes apply to both.
    // Only unselecting has to tell them apart.
    if (enable)
      member->Enable();
    else if (disable)
      member->Disable();
    else if (select)
      member->Check();
    else if (dynamic_cast<vokRadioButton *>(member))
      return false; // a radio button stays checked
    else
      member->Uncheck();
    return true;
  }
  return unknown();
}
