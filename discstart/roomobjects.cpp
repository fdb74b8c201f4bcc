// Running a named object of a screen by its type, and group actions.
#include "discstart/DiscstartRoom.h"
#include "discstart/autorun.h"
#include "discstart/handheldinstall.h"
#include "discstart/programstart.h"
#include "platform/WinOS/Window.h"
#include "platform/VApplication.h"
#include "platform/globals.h"
#include "platform/FrameworkHost.h"
#include "platform/hostcalls.h"
#include "voklib/vokcheckbox.h"
#include "voklib/vokplane.h"
#include "voklib/vokradiobutton.h"
#include "voklib/vokshell.h"
#include "win32/msgbox.h"

#include <cctype>
#include <string>

namespace {
// Counts one level of objects running objects for as long as it lives.
class DepthGuard {
public:
  // Counts up before the test, so the level being entered is included: with a limit of 3, the
  // fourth nested level is refused. The destructor counts down again on whichever way the function
  // is left.
  explicit DepthGuard(int &depth) : depth_(depth) { ++depth_; }
  ~DepthGuard() { --depth_; }
  bool TooDeep() const { return depth_ > DiscstartRoom::kMaxObjectDepth; }

private:
  int &depth_;
};

// Group member of a group (by name) and a letter on a plane: check box or radio button.
vokCheckBox *FindMember(vokPlane *plane, const char *kind, const char *g, char letter) {
  // Uses the same ids as AddCheckBoxGroup and AddRadioGroup gave their members, and must change
  // together with them. Other kinds have no members and give null.
  if (autorun::SameName(kind, "CheckBoxGroup"))
    return plane->GetCheckBox(autorun::MemberId(g, letter));
  if (autorun::SameName(kind, "RadioGroup"))
    return plane->GetRadioButton(letter - 'A' + 1, autorun::Code(g) * 128);
  return nullptr;
}

HWND MainWindowHandle() {
  auto *window = gApplication ? dynamic_cast<Window *>(gApplication->GetWindow()) : nullptr;
  return window ? window->GetHandle() : nullptr;
}
} // namespace

// Entry for running an object by name. Objects can start one another through actions and answers,
// even in a circle, and the depth count shared with DoGroupAction breaks such a chain.
bool DiscstartRoom::ExecuteObject(const char *name, ScreenRecord *record, vokPlane *plane) {
  DebugBox("ExecuteObject", name);
  DepthGuard depth(depth_);
  record = Resolve(record);
  if (depth.TooDeep() || !name || !record->name[0] || !plane)
    return false;
  autorun::Section screen(autorun::ScreenSection(record->name));
  char type[autorun::kShort];
  if (!screen.Text(autorun::Key("Object", name), type, sizeof type))
    return false;
  return RunType(name, type, record, plane);
}

// The result does not mean the same for all types: "exit" returns false after asking to quit, and
// "Action" returns true even if no action ran.
bool DiscstartRoom::RunType(const char *name, const char *type, ScreenRecord *record, vokPlane *plane) {
  autorun::Section screen(autorun::ScreenSection(record->name));
  auto is = [type](const char *t) { return autorun::SameName(type, t); };
  if (is("exit")) {
    GetFrameworkHost().ConfirmQuit();
    return false;
  }
  if (is("screen")) {
    char target[autorun::kText];
    if (!screen.Text(autorun::Key("Screen", name), target, sizeof target))
      return false;
    // Loads into the current screen's record and onto the shell's main plane, whichever record and
    // plane the object came with.
    return LoadScreen(target, &current_, true, gShell ? gShell->GetMainPlane() : plane);
  }
  if (is("print")) {
    char target[autorun::kText];
    if (!screen.Text(autorun::Key("Screen", name), target, sizeof target))
      return false;
    // A refused print runs neither the "Done" nor the "Fail" object; a failed one runs "Fail".
    bool refused = false;
    const bool printed = PrintScreen(target, &refused);
    return refused ? false : RunOutcome(name, printed, record, plane);
  }
  if (is("Action")) {
    // The action without a letter is tried first, and the lettered ones follow only if it is
    // missing or fails. They run from A until one returns false.
    if (DoSingleAction(name, 0, record, plane))
      return true;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
      if (!DoSingleAction(name, letter, record, plane))
        break;
    return true;
  }
  if (is("checkboxgroup"))
    return AddCheckBoxGroup(name, record, plane);
  if (is("radiogroup"))
    return AddRadioGroup(name, record, plane);
  if (is("textitem"))
    return AddTextItem(name, record, plane);
  if (is("executable") || is("URL") || is("document")) {
    char target[autorun::kText];
    const char *prefix = is("executable") ? "Exename" : is("URL") ? "URL" : "Document";
    if (!screen.Text(autorun::Key(prefix, name), target, sizeof target))
      return false;
    return is("executable") ? RunCommand(target) : OpenDocumentOrUrl(MainWindowHandle(), target);
  }
  if (is("Installer") || is("LundarUp"))
    return RunProduct(name, is("LundarUp"), record, plane);
  if (is("CEInstall"))
    return RunCeInstall(name, record);
  if (is("PDAInstall")) {
    // Stays false while no installation was attempted, for example when the profile chooser was
    // opened instead; neither outcome object is run then.
    bool tried = false;
    const bool installed = RunPdaInstall(name, record, plane, &tried);
    return tried ? RunOutcome(name, installed, record, plane) : installed;
  }
  ShowMessageBox("Error: Unknown Object Type.", type, MB_OK);
  return false;
}

// Runs the object named for the outcome but returns the outcome itself, so a failing "Done" object
// does not turn success into failure.
bool DiscstartRoom::RunOutcome(const char *name, bool done, ScreenRecord *record, vokPlane *plane) {
  RunAnswer(autorun::Key(done ? "Done" : "Fail", name).c_str(), record, plane);
  return done;
}

// An installed product is started and a missing one is sought as an installer. For the updater the
// object only links to the product, whose name is read from "LundarUpLink".
bool DiscstartRoom::RunProduct(const char *name, bool updater, ScreenRecord *record, vokPlane *plane) {
  autorun::Section screen(autorun::ScreenSection(record->name));
  std::string product = name;
  if (updater) {
    product = screen.Text(autorun::Key("LundarUpLink", name));
    if (product.empty())
      return false;
  }
  char registry[autorun::kText], exeName[autorun::kText], installer[autorun::kText];
  if (!GetInstallerInfo(product.c_str(), registry, exeName, installer, record))
    return false;
  if (updater) {
    // The updater is started from the product's own folder, and only if the product's program is
    // found there.
    if (FindProgram(registry, exeName) && RunProgramInFolder(registry, "LundarUp.exe"))
      return true;
    const std::string fail = screen.Text(autorun::Key("LundarUpFail", name));
    // Without a "Fail" object the step counts as done; with one, that object's result is returned.
    return fail.empty() || ExecuteObject(fail.c_str(), record, plane);
  }
  if (!FindProgram(registry, exeName))
    return FindInstallerOnCd(installer, globals_.identFile);
  // The launcher closes only once the product runs, as its button does.
  const bool started = RunProgramInFolder(registry, exeName);
  if (started)
    GetFrameworkHost().ConfirmQuit();
  return started;
}

// Takes either one file or a list lettered from A. RunCeAppManager waits for the manager, so the
// packages go in one by one. The first failure ends the list, and a list without files returns
// false.
bool DiscstartRoom::RunCeInstall(const char *name, ScreenRecord *record) {
  if (!IsCeServicesInstalled())
    return false;
  autorun::Section screen(autorun::ScreenSection(record->name));
  char file[autorun::kText];
  if (screen.Text(autorun::Key("Exename", name), file, sizeof file))
    return RunCeAppManager(file);
  bool any = false;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if (!screen.Text(autorun::Key("Exename", name, letter), file, sizeof file))
      break;
    if (!RunCeAppManager(file))
      return false;
    any = true;
  }
  return any;
}

// Runs the action objects of the group's checked members in letter order, up to the first letter
// without a member. The plane must be the one that holds the group.
bool DiscstartRoom::DoGroupAction(const char *g, ScreenRecord *record, vokPlane *plane) {
  DebugBox("DoGroupAction", g);
  DepthGuard depth(depth_);
  record = Resolve(record);
  if (depth.TooDeep() || !g || !*g || !record->name[0] || !plane)
    return false;
  autorun::Section screen(autorun::ScreenSection(record->name));
  const std::string kindKey = autorun::Key("Object", g);
  const std::string kind = screen.Text(kindKey, autorun::kShort);
  if (!autorun::SameName(kind.c_str(), "CheckBoxGroup") && !autorun::SameName(kind.c_str(), "RadioGroup")) {
    ShowMessageBox("Error: Group Action called on Non-Group.", kindKey.c_str(), MB_OK);
    return false;
  }
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    vokCheckBox *member = FindMember(plane, kind.c_str(), g, letter);
    if (!member)
      break;
    char object[autorun::kText];
    // The object's result is ignored, so one failure does not keep the remaining members from
    // running.
    if (member->IsChecked() && screen.Text(autorun::Key("Action", g, letter), object, sizeof object))
      ExecuteObject(object, record, plane);
  }
  return true;
}

// The item is a group's name with the member's letter at its end: "Toolsb" is member B of the
// group "Tools". Fewer than two characters cannot hold both and give null.
vokCheckBox *DiscstartRoom::GetGroupButton(const char *item, ScreenRecord *record, vokPlane *plane) {
  DebugBox("GetGroupButton", item);
  record = Resolve(record);
  const std::string whole = item ? item : "";
  if (whole.size() < 2 || !record->name[0] || !plane)
    return nullptr;
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char can have.
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(whole.back())));
  const std::string g = whole.substr(0, whole.size() - 1);
  if (!autorun::IsLetter(letter))
    return nullptr;
  autorun::Section screen(autorun::ScreenSection(record->name));
  // The group's kind is read from the record's section while the member comes from the plane, so
  // the two must belong to the same screen.
  const std::string kind = screen.Text(autorun::Key("Object", g.c_str()), autorun::kShort);
  return FindMember(plane, kind.c_str(), g.c_str(), letter);
}
