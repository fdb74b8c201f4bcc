/*
 * Creates the program's state on first use, loads and stores its preference record, and passes
 * events to the current form. An event goes through the two hooks, then AppHandleEvent, and
 * reaches the kit's own dispatch only if none of them took it. Starting loads the stored record
 * and resumes its game, or resets and saves a new one; stopping saves the record and closes the
 * current form.
 */
#include "Palmgammon/program/palmgammon_program.h"

#include "handheld/kit/draw_engine.h"
#include "Palmgammon/program/gammon_dialogs.h"
#include "handheld/kit/kit_prefs.h"
#include "handheld/kit/kit_system.h"
#include "handheld/kit/program_shell.h"

#include <memory>

namespace gammon {
namespace {

using kit::SysRandom; // the handheld's generator, for the game and to seed its Random

std::unique_ptr<ProgramState> &State() {
  static std::unique_ptr<ProgramState> state;
  return state;
}

bool ProgramFormHandler(kit::KitEvent *event) {
  AppForm *current = Program().forms.current;
  return current && current->HandleEvent(event);
}

// Tries the bytes on a throwaway record, so the kit can check them before the real one is touched.
bool RecordInRange(std::span<const uint8_t> bytes) {
  PreferencesRecord probe;
  return probe.Read(bytes);
}

// The model's hooks that Windows CE has no counterpart for.
bool SystemEventHook(kit::KitEvent *) { return false; }
bool MenuEventHook(kit::KitEvent *) { return false; }

} // namespace

// Members are built in the order ProgramState declares them: prefs and random before the game that
// uses them, the game before the display. The host is set in the body because the display does not
// exist yet when the game is built. Program() must not be called in here: State() is still empty,
// so it would start a second construction.
ProgramState::ProgramState()
    : random(uint32_t(SysRandom(0))), game(prefs, random, [] { return int(SysRandom(0)); }),
      display(game, [this] { SavePreferences(prefs); }) {
  forms.handler = ProgramFormHandler;
  game.SetHost(&display);
}

ProgramState &Program() {
  if (!State()) State() = std::make_unique<ProgramState>();
  return *State();
}

// The generator is reseeded before Program() runs, since the constructor draws from it to seed
// random.
void RestartProgramState() {
  State().reset();
  kit::srand(1); // the handheld's generator as a new process finds it
  Program();
}

bool LoadPreferences(PreferencesRecord &record) {
  std::array<uint8_t, kPreferencesBytes> bytes{};
  if (kit::LoadCheckedPreferences(kPreferencesCreator, kPreferencesVersion, bytes, RecordInRange) && record.Read(bytes))
    return true;
  record = PreferencesRecord{};
  return false;
}

void SavePreferences(PreferencesRecord &record) {
  // Must come before Bytes(), or the stored copy would lack the marker.
  record.marker = kPreferencesMarker;
  std::array<uint8_t, kPreferencesBytes> bytes = record.Bytes();
  kit::SetAppPreferences(kPreferencesCreator, 0, int16_t(kPreferencesVersion), bytes.data(), uint16_t(bytes.size()),
                         true);
}

void ResetGame(ProgramState &program, bool silent) {
  if (!silent && ShowGameAlert(kDialogNewGame) != 0) return;
  program.prefs.ResetGame();
  SavePreferences(program.prefs);
}

bool AppHandleEvent(FormManager &forms, kit::KitEvent *event) {
  AppForm *current = forms.current;
  switch (event->kind) {
  case kit::EVENT_IDLE:
    Program().random.Draw(); // the dice depend on how many idle events have passed
    if (!current) return false;
    current->Idle();
    return current->HandleEvent(event);
  case kit::EVENT_FORM_CLOSE:
    if (current && event->FormId() == current->formId()) {
      // No form is current while this one closes, so an event dispatched meanwhile finds none.
      // Only afterwards does the pending form, which may be null, take its place.
      forms.current = nullptr;
      current->HandleEvent(event);
      current->Close();
      forms.current = forms.pending;
      forms.pending = nullptr;
    }
    return true;
  default:
    return current && current->HandleEvent(event);
  }
}

} // namespace gammon

using namespace gammon;

uint16_t StartApplication() {
  ProgramState &program = Program();
  kit::PreloadBitmaps(BoardDisplay::WhiteStoneFrames());
  kit::PreloadBitmaps(BoardDisplay::BlackStoneFrames());
  if (LoadPreferences(program.prefs)) {
    program.aboutForm.Open();
    program.game.ResumeGame();
  } else {
    ResetGame(program, true);
    program.aboutForm.Open();
  }
  return 0;
}

uint16_t StopApplication() {
  ProgramState &program = Program();
  SavePreferences(program.prefs);
  kit::ReleaseBitmaps(BoardDisplay::WhiteStoneFrames());
  kit::ReleaseBitmaps(BoardDisplay::BlackStoneFrames());
  if (AppForm *current = program.forms.current) {
    program.forms.current = nullptr;
    current->Close();
  }
  return 0;
}

bool DispatchEvent(kit::KitEvent *event) {
  return SystemEventHook(event) || MenuEventHook(event) || AppHandleEvent(Program().forms, event) ||
         kit::DispatchFormEvent(event);
}
