// A headless run of the updater's core: reads the configuration, runs the five online
// steps, prints their texts and the update list, and can validate and run an update file.
//   lundarup_check [--validate FILE] [--answer yes|no|ok ...] [--limit SECONDS] -- PARAMETERS
// PARAMETERS are the updater's own command line (keys such as ProductName or ConfigFile).
#include "ZANAPI/GUI/WindowManager.h"
#include "ZANAPI/ZANAPICore.h"
#include "ZANAPI/ZANUpdate/ConfigReader.h"
#include "ZANAPI/ZANUpdate/MessageBox.h"
#include "ZANAPI/ZANUpdate/PatchCore.h"
#include "ZANAPI/ZANUpdate/ResourceIds.h"
#include "ZANAPI/ZANUpdate/TextUtils.h"
#include "ZANAPI/ZANUpdate/UpdaterConfig.h"
#include "win32/cmdline.h"
#include "win32/version.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

COMPAT_FILE_VERSION(1, 0, 0, 0);

using namespace ZANUpdate;

namespace {
std::string Text(const GUIString &g) { return g.ToStdString(); }

class StepPrinter : public PatchCoreCallback {
public:
  explicit StepPrinter(const char *name) : name_(name) {}
  void StepDone(PatchCore::Step &step) override {
    printf("step %s: %s\n", name_, Text(step.statusText).c_str());
    fflush(stdout);
  }

private:
  const char *name_;
};

bool Busy(const PatchCore::Step &s) { return s.op && (s.op->IsPending() || s.op->IsCompletionDue()); }

const char *ResultName(int r) {
  switch (r) {
  case NotChecked: return "not checked";
  case UpToDate: return "up to date";
  case UpdateRequired: return "update required";
  case OptionalUpdate: return "optional update";
  case CheckFailed: return "check failed";
  case NoUpdatePath: return "no update path";
  default: return "?";
  }
}
} // namespace

int main(int argc, char **argv) {
  std::string validate;
  std::deque<std::string> answers;
  int limitSeconds = 60;
  std::string parameters = "lundarup_check.exe";
  int i = 1;
  for (; i < argc && std::string(argv[i]) != "--"; ++i) {
    std::string a = argv[i];
    if (a == "--validate" && i + 1 < argc)
      validate = argv[++i];
    else if (a == "--answer" && i + 1 < argc)
      answers.push_back(argv[++i]);
    else if (a == "--limit" && i + 1 < argc)
      limitSeconds = atoi(argv[++i]);
    else {
      fprintf(stderr, "usage: lundarup_check [--validate FILE] [--answer yes|no|ok] [--limit SECONDS] -- PARAMETERS\n");
      return 2;
    }
  }
  for (++i; i < argc; ++i)
    parameters += std::string(" ") + argv[i];
  compat::SetCommandLine(parameters);

  ZANAPI::ZANAPICore core(false, true, false);
  ZANAPI::SmartPtr<ZANAPI::WindowManager> windows = new ZANAPI::WindowManager;
  SetMessageBoxAnswerer([&](const GUIString &text, const GUIString &title, int32_t type) {
    printf("box (%d) %s: %s\n", type & 0xF, Text(title).c_str(), Text(text).c_str());
    if ((type & 0xF) == 5)
      return kWaitForEnd;
    std::string answer = answers.empty() ? "" : answers.front();
    if (!answers.empty())
      answers.pop_front();
    return answer == "no" ? 2 : answer == "cancel" ? 3 : 1;
  });

  UpdaterConfig &config = UpdaterConfig::Get();
  config.resources.LoadBuiltIn(nullptr, kBuiltInCollectionResource);
  config.updaterVersion = GetOwnVersionString();
  ConfigReader reader;
  std::u16string wide;
  for (const WCHAR *c = GetCommandLineW(); *c; ++c)
    wide += static_cast<char16_t>(*c);
  if (!reader.ReadConfiguration(GUIString(wide.c_str()))) {
    printf("%s: %s\n", Text(config.resources.GetString(IDS_PARAM_ERR_TITLE)).c_str(), Text(reader.GetError()).c_str());
    return 2;
  }

  PatchCore patch;
  StepPrinter printers[] = {StepPrinter("dns"), StepPrinter("motd"), StepPrinter("lookup"), StepPrinter("self"),
                            StepPrinter("product")};
  PatchCore::Step *steps[] = {&patch.dnsTest, &patch.motd, &patch.serverLookup, &patch.selfVersionCheck,
                              &patch.gameVersionCheck};
  for (int s = 0; s < 5; ++s)
    steps[s]->callbacks.push_back(&printers[s]);
  patch.NextStep();
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(limitSeconds);
  for (;;) {
    core.Pump(20);
    windows->ProcessEvents();
    bool busy = false;
    for (PatchCore::Step *s : steps)
      busy = busy || Busy(*s);
    if (!busy)
      break;
    if (std::chrono::steady_clock::now() > end) {
      printf("stopped: no answer within %d seconds\n", limitSeconds);
      return 3;
    }
  }
  printf("updater: %s\nproduct: %s\nnewest version: %s\n", ResultName(patch.selfResult), ResultName(patch.gameResult),
         config.GetNewVersion().c_str());
  int n = 0;
  for (const auto &p : config.patchList)
    printf("patch %d: %s | %s | host %s | %u bytes | crc %08X%s\n", ++n, p->name.c_str(), p->downloadAddress.c_str(),
           p->hostName.c_str(), p->size, p->checksum, p->webLaunch ? " | web page" : "");

  if (!validate.empty()) {
    if (!patch.SelectLocalFile(nullptr, validate)) {
      printf("file not taken\n");
      return 4;
    }
    int32_t valid = patch.ValidateUpdateFile(nullptr);
    printf("validation: %d\n", valid);
    if (valid != ValidFile)
      return 4;
    int32_t applied = patch.ApplyUpdateFile(nullptr);
    printf("apply: %d\ncurrent version: %s\n", applied, config.GetCurrentVersion().c_str());
    if (applied == UpdateFailed)
      return 5;
  }
  return 0;
}
