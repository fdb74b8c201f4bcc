// The characters' decisions to speak, their script's ticks and the line viewer's refill
// question: each runs inside the 60-per-second tick, so each must stay far below a tick.
#include "Board/boardshell.h"
#include "shell/Character.h"
#include "shell/CharacterLines.h"
#include "shell/CharacterScript.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "common/Random.h"
#include "platform/FrameworkHost.h"
#include "platform/VApplication.h"
#include "platform/resman.h"
#include "platform/resource.h"
#include "platform/restype.h"
#include "voklib/vokscript.h"

#include <benchmark/benchmark.h>

namespace {
const int kCharacters[] = {13, 1, 3, 14, 15, 4, 7, 16, 9, 11};

class BenchApplication : public VApplication {
public:
  BenchApplication() {
    random_ = new Random(5);
    resourceManager_ = new ResourceManager("none");
    gApplication = this;
  }
  ~BenchApplication() override {
    gApplication = nullptr;
    delete resourceManager_;
    delete random_;
    resourceManager_ = nullptr;
    random_ = nullptr;
  }
  VWindow *NewWindow() override { return nullptr; }
  VPrintJob *NewPrintJob() override { return nullptr; }
  VIniFile *NewIniFile(const char *, const char *) override { return nullptr; }
  int GetNumJoysticks() override { return 0; }
  void AddLines(int character, int situation, uint32_t count) {
    uint32_t base = static_cast<uint32_t>(CharacterLines::GetLineResourceNumber(character, situation));
    uint8_t clc[4] = {uint8_t(count), 0, 0, 0};
    resourceManager_->AddResource(new Resource(MakeResType("CLC "), base, clc, 4, resourceManager_));
    uint8_t cds[8] = {0, 4, 3, 4, 5, 4, 0, 4};
    for (uint32_t i = 0; i < count; ++i)
      resourceManager_->AddResource(new Resource(kResCDS, base + i, cds, 8, resourceManager_));
  }
};

// Gamehall's shell with its games, so that it has its six seats.
class BenchShell : public BoardShell {
public:
  BenchShell() {
    InitGameRegistry();
    CreateSeats();
  }
  ~BenchShell() override { DeleteSeats(); }
};

class Setup {
public:
  Setup() {
    shell.GetCharacterLines().LoadSituationTable(std::vector<int>(std::begin(kCharacters), std::end(kCharacters)));
    GameSettings &me = *shell.GetMainPlayer()->GetSettings();
    me.kind = kPerson;
    me.speechOn = 1;
    me.attitude = 5;
    for (int character : kCharacters)
      application.AddLines(character, 1028, 3);
    for (int seat = 1; seat < 6; ++seat)
      shell.GetSeatPlayer(seat)->SetCharacter(kCharacters[seat], nullptr, true, true);
  }
  BenchApplication application;
  BenchShell shell;
};

void DoLipSyncComplete(benchmark::State &state) {
  Setup setup;
  Character &character = *setup.shell.GetCharacter(1);
  vokScript callback;
  SituationReport report{1, 1028, -1, 0.0, 0.5};
  for (auto _ : state) {
    character.DoLipSyncComplete(&report, &callback, 10, -1, false);
    character.StopSpeaking(false);
  }
}
BENCHMARK(DoLipSyncComplete);

// One tick of the scripts of six seated characters (one a person).
void TickWithSixCharacters(benchmark::State &state) {
  Setup setup;
  setup.shell.GetMainPlayer()->SetCharacter(-1, nullptr, true, true);
  for (auto _ : state)
    for (int seat = 0; seat < 6; ++seat)
      if (CharacterScript *script = setup.shell.GetCharacter(seat)->GetScript())
        script->Doit();
}
BENCHMARK(TickWithSixCharacters);

// The line viewer's refill asks every row of the situation table for its count.
void ViewerRefillCounts(benchmark::State &state) {
  Setup setup;
  CharacterLines &lines = setup.shell.GetCharacterLines();
  for (auto _ : state) {
    uint32_t total = 0;
    for (int row = 0; row < CharacterLines::kSituationCount; ++row)
      total += lines.GetLineCountAt(13, row);
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(ViewerRefillCounts);
} // namespace
