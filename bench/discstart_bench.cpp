// Building a launcher screen of 100 buttons and 5 check-box groups: every key is read from
// the description file again, as the launcher does.
#include "discstart/DiscstartRoom.h"
#include "tests/discstart/discstart_sandbox.h"
#include "voklib/vokshell.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {
// Numbers 1 to 100 become buttons and 101 to 105 check-box groups. Buttons sit ten to a row:
// number 37 gets X = 7 * 60 = 420 and Y = 3 * 30 = 90. Group 103 gets X = 515.
std::string BigScreen() {
  std::string text = "[Lundar]\nTitle=Bench\nBackGround=3500001\n[Screen Initial]\n";
  for (int i = 1; i <= 105; ++i) {
    const std::string n = std::to_string(i);
    if (i > 100) {
      text += "Object" + n + "=CheckBoxGroup\nTitle" + n + "=Group\nGroupX" + n + "=" + std::to_string(i * 5) +
              "\nGroupY" + n + "=300\n";
      for (char letter = 'A'; letter <= 'E'; ++letter)
        text += "Item" + n + letter + "=Member " + letter + "\n";
      continue;
    }
    // Each button leads back to Initial, the one screen this text defines.
    text += "Object" + n + "=screen\nButton" + n + "=3500310\nButtonText" + n + "=Button " + n + "\nButtonX" + n +
            "=" + std::to_string(i % 10 * 60) + "\nButtonY" + n + "=" + std::to_string(i / 10 * 30) + "\nScreen" +
            n + "=Initial\n";
  }
  return text;
}

// The description must be written before Start. The start and one frame run ahead of the loop, so
// only LoadScreen is timed, and it is handed the same record each time.
void BM_BuildScreenOf100ButtonsAnd5Groups(benchmark::State &state) {
  DiscstartSandbox sandbox;
  sandbox.WriteAutorun(BigScreen());
  sandbox.Start();
  sandbox.RunFrames(1);
  ScreenRecord record;
  for (auto _ : state)
    benchmark::DoNotOptimize(sandbox.room()->LoadScreen("Initial", &record, false, gShell->GetMainPlane()));
}
BENCHMARK(BM_BuildScreenOf100ButtonsAnd5Groups)->Unit(benchmark::kMillisecond);
} // namespace
