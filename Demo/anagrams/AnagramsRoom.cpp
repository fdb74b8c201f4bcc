/*
 * Connects the anagrams game to the shell: it owns the display, drives it on every Doit, and
 * passes on menu commands, saved games and settings. Most calls go through to the display, which
 * is created after the room, so the methods test display_ first. The room also supplies the random
 * numbers that the figures and skulls draw. Settings are read from and written to the main
 * player's block, while the dialog holds the choices until ApplySettings runs.
 */
#include "Demo/anagrams/AnagramsRoom.h"
#include "Demo/anagrams/AnagramsAnimation.h"
#include "Demo/anagrams/AnagramsBar.h"
#include "Demo/anagrams/AnagramsButtons.h"
#include "Demo/anagrams/AnagramsCounters.h"
#include "Demo/anagrams/AnagramsDisplay.h"
#include "Demo/anagrams/AnagramsLines.h"
#include "Demo/anagrams/AnagramsRoomScript.h"
#include "Demo/anagrams/AnagramsSettingsHelpText.h"
#include "Demo/anagrams/rules/AnagramsSettings.h"
#include "Demo/shell/util.h"
#include "common/Random.h"
#include "platform/VApplication.h"
#include "shell/GettingStartedDialog.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"
#include "shell/menutables.h"
#include "shell/samplermenutables.h"
#include "voklib/voktext.h"
#include "win32/time.h"

#include <memory>

namespace {
// Set by the constructor, so the newest room wins.
AnagramsRoom *current = nullptr;
constexpr int kPicture = 11014, kSong = 3000;
// The options page's groups: 1 to 3 the check boxes, 4 the difficulty, 5 and 6 the frames.
constexpr int kSolveGroup = 1, kObscureGroup = 2, kSkullsGroup = 3, kDifficultyGroup = 4, kOptionsFrame = 5,
              kHelpFrame = 6;
} // namespace

AnagramsRoom::AnagramsRoom() {
  if (gShell)
    gShell->SetWindowTitle("Anagrams");
  SetPicture(kPicture);
  current = this;
  SetGameOver(true);
}

AnagramsRoom::~AnagramsRoom() {
  if (gShell)
    gShell->SetWindowTitle("");
  delete display_;
  display_ = nullptr;
  // Cleared only if it still points here; a room built later may have taken it over, and its
  // pointer must survive.
  if (current == this)
    current = nullptr;
}

AnagramsRoom *AnagramsRoom::Current() { return current; }

// Uses the application's generator if there is one. The fallback is seeded from the clock on first
// use and kept, so repeated calls continue one sequence.
Random &AnagramsRoom::Generator() {
  if (gApplication && gApplication->GetRandom())
    return *gApplication->GetRandom();
  static Random own(static_cast<uint32_t>(compat::CalendarSeconds()));
  return own;
}

// Gives 0 to limit - 1, and 0 for a limit of 0 or less. The figures depend on that: 30 / 39 is 0,
// which must still yield one repeat.
int AnagramsRoom::RandomBelow(int limit) {
  return limit > 0 ? static_cast<int>(Generator().Next(static_cast<uint32_t>(limit))) : 0;
}

bool AnagramsRoom::Init() {
  const bool ok = DemoRoom::Init();
  SetScript(new AnagramsRoomScript);
  SetGameOver(true);
  return ok;
}

AnagramsRoomScript *AnagramsRoom::GetRoomScript() const { return dynamic_cast<AnagramsRoomScript *>(GetScript()); }

// Null without a shell, so callers that write to the block must test it.
uint8_t *AnagramsRoom::Settings() {
  Shell *shell = GetProductShell();
  return shell ? shell->GetMainPlayerGameSettings(kGameId) : nullptr;
}

// A second call keeps the display and runs Init on it again.
void AnagramsRoom::CreateDisplay() {
  if (!display_)
    display_ = new AnagramsDisplay;
  display_->Init();
}

// Starting a game during the intro leaves the stop and pause buttons as they are. Without a
// display, as in the constructor, just the flag and the save menu item change.
void AnagramsRoom::SetGameOver(bool over) {
  gameOver_ = over;
  if (display_) {
    AnagramsAnimation *figures = display_->GetFigures();
    if (over) {
      display_->GetStopButton()->Disable();
      display_->GetPauseButton()->Disable();
    } else if (!figures || !figures->IsIntroRunning()) {
      display_->GetStopButton()->Enable();
      display_->GetPauseButton()->Enable();
    }
  }
  EnableSaveMenuItem(!over);
}

void AnagramsRoom::Doit() {
  DemoRoom::Doit();
  if (!display_ || !display_->GetTimer())
    return;
  AnagramsTimer *timer = display_->GetTimer();
  if (timer->IsRunning()) {
    display_->TimerDoit();
    if (AnagramsLines *skulls = display_->GetSkulls()) {
      // From 1800 ticks down the low-time comment is prompted on every pass until one has been
      // said, then chatter resumes. Prompt starts nothing at 300 ticks or fewer, so the comment
      // can come between 1800 and 301.
      if (timer->GetTicks() <= 1800 && !skulls->LowTimeSaid())
        skulls->Prompt(display_->IsGoalReached() ? AnagramsLines::kLowTimeBananas : AnagramsLines::kLowTime);
      else
        skulls->Prompt(AnagramsLines::kChatter);
    }
  }
  AnagramsAnimation *figures = display_->GetFigures();
  // With the timer stopped, the figures still move in three cases: no automatic solving and no
  // intro, an intro that has reached cel 0, or a reached goal whose celebration is unfinished.
  // Without the last, the monkey's banana act would freeze when the timer stops.
  if (figures &&
      // (after the count-down without solving; not before the first Start, whose intro waits)
      (timer->IsRunning() || (!display_->SolvesAutomatically() && !figures->IsIntroRunning()) ||
       (figures->IsIntroRunning() && figures->GetIntroCel() >= 0) ||
       (display_->IsGoalReached() && !display_->IsCelebrationDone())))
    figures->Doit();
}

bool AnagramsRoom::BuildMenus() {
  Shell *shell = GetProductShell();
  // Without a shell, or with a width of 0 or less, the button is 85 wide.
  const int width = shell ? shell->GetMenuButtonWidth(shell->GetGameMenuButtonView()) : 0;
  AddMenuButton(kMenu, width > 0 ? width : 85, samplermenu::kGameOptionsMenu);
  return DemoRoom::BuildMenus();
}

void AnagramsRoom::HandleMenuCommand(int command, int menuId) {
  // Stop and pause act during a game only, but every command still goes on to DemoRoom.
  if (display_ && !IsGameOver()) {
    if (command == AnagramsDisplay::kMenuStop)
      display_->GetBar()->SolvePuzzle();
    else if (command == AnagramsDisplay::kMenuPause || command == AnagramsDisplay::kMenuResume)
      display_->TogglePause();
  }
  DemoRoom::HandleMenuCommand(command, menuId);
}

void AnagramsRoom::MarkCurrentGame() { DisableMenuItem(3305000); }

void AnagramsRoom::NewGame(bool skipConfirm) {
  if (display_)
    display_->NewGame(skipConfirm);
}

int32_t AnagramsRoom::GetSaveDataSize() { return kAnagramsSaveSize; }

// Without a display the buffer is left untouched.
void AnagramsRoom::GetSaveData(uint8_t *buffer) {
  if (display_)
    display_->GetSaveData(buffer);
}

void AnagramsRoom::SetSaveData(const uint8_t *buffer) {
  if (display_)
    display_->SetSaveData(buffer);
}

// Needs no display, as the check is static. The error text is dropped; the caller learns just
// whether the data passed.
bool AnagramsRoom::CheckSaveData(const uint8_t *buffer) {
  std::string error;
  return AnagramsDisplay::CheckSaveData(buffer, error);
}

// Starts the song only during a game with music on and no song playing, so a running song is not
// restarted.
void AnagramsRoom::EnvironmentChanged() {
  Shell *shell = GetProductShell();
  if (shell && !IsGameOver() && shell->IsMusicOn() && !shell->IsSongPlaying())
    shell->PlaySong(kSong);
}

void AnagramsRoom::FillGettingStarted(GettingStartedDialog *dialog) {
  if (dialog) {
    dialog->AddParagraph(GetStringById(3305001), 0, 0);
    dialog->AddParagraph(GetStringById(3305002), 1, 0);
  }
  DemoRoom::FillGettingStarted(dialog);
}

void AnagramsRoom::AddSettingsPage(vokTab *, vokTab *, SettingsDialog *dialog, int32_t) {
  if (!dialog)
    return;
  const AnagramsSettings s = AnagramsSettings::Read(Settings());
  dialog->AddGroupBox(kOptionsFrame, "Game Options", 14, 78, 303, 112);
  dialog->AddCheckBox(kSolveGroup, "Solve automatically when timer runs out", 20, 98);
  dialog->AddCheckBox(kObscureGroup, "Include obscure words", 20, 128);
  dialog->AddCheckBox(kSkullsGroup, "Talking skulls", 20, 158);
  if (s.solveAutomatically)
    dialog->SetCheckBox(kSolveGroup);
  if (s.obscureWords)
    dialog->SetCheckBox(kObscureGroup);
  if (s.talkingSkulls)
    dialog->SetCheckBox(kSkullsGroup);
  const char *levels[3] = {"Easy", "Medium", "Difficult"};
  dialog->AddRadioGroup(kDifficultyGroup, "Difficulty", 347, 78, 152, 3, levels, -1);
  // The stored fraction is turned into a level by PageDifficulty, and SettingsNeedRestart uses the
  // same mapping, so an untouched page compares as unchanged.
  dialog->SetRadioChoice(kDifficultyGroup, AnagramsSettingsHelpText::PageDifficulty(s.fraction));
  dialog->AddGroupBox(kHelpFrame, "Help", 14, 254, 303, 112);
  vokText *help = dialog->AddText(new AnagramsSettingsHelpText, SettingsDialog::ControlIdOf(kHelpFrame, -1) + 1, "",
                                  SettingsDialog::kHelpFont, 291, 91, 24, 264, 3, kAlignLeft | kAlignTop, -1);
  if (vokTab *page = dialog->GetTab(SettingsDialog::kSettingsTab))
    page->AddToPage(help);
}

void AnagramsRoom::ApplySettings(SettingsDialog *dialog, int32_t) {
  uint8_t *block = Settings();
  Shell *shell = GetProductShell();
  if (!dialog || !block)
    return;
  // Starts from the stored settings, so whatever the page does not change is written back as it
  // was.
  AnagramsSettings s = AnagramsSettings::Read(block);
  s.solveAutomatically = dialog->IsCheckBoxChecked(kSolveGroup);
  s.obscureWords = dialog->IsCheckBoxChecked(kObscureGroup);
  s.talkingSkulls = dialog->IsCheckBoxChecked(kSkullsGroup);
  // The skulls' option takes effect in the running game at once, which is why SettingsNeedRestart
  // does not compare it.
  if (display_)
    display_->SetTalkingSkulls(s.talkingSkulls);
  const int level = dialog->GetRadioChoice(kDifficultyGroup);
  // A negative level means no choice, and the old fraction stays.
  if (level >= 0)
    s.fraction = AnagramsSettings::FractionOf(level);
  s.Write(block);
  if (shell)
    shell->SaveMainPlayer();
}

// Compares the dialog with the stored settings, so it has to be asked before ApplySettings writes
// them; afterwards the two would agree. Without a running game there is nothing to restart.
bool AnagramsRoom::SettingsNeedRestart(SettingsDialog *dialog, int32_t) {
  if (!dialog || IsGameOver())
    return false;
  const AnagramsSettings s = AnagramsSettings::Read(Settings());
  return dialog->IsCheckBoxChecked(kSolveGroup) != s.solveAutomatically ||
         dialog->IsCheckBoxChecked(kObscureGroup) != s.obscureWords ||
         dialog->GetRadioChoice(kDifficultyGroup) != AnagramsSettingsHelpText::PageDifficulty(s.fraction);
}
