// The program around the game: its program-wide objects, the preference record kept
// across starts, and the dispatch of the kit's events to the form objects.
#pragma once
#include "common/Random.h"
#include "Palmgammon/program/about_form.h"
#include "Palmgammon/program/board_display.h"
#include "Palmgammon/program/game_form.h"
#include "Palmgammon/rules/gammon_game.h"

namespace gammon {

struct ProgramState {
  ProgramState();
  PreferencesRecord prefs;
  Random random; // seeded alike at every start; one step per idle event
  GammonGame game;
  FormManager forms;
  GameForm gameForm{forms};
  AboutForm aboutForm{forms};
  BoardDisplay display;
};

ProgramState &Program();
// Program-wide objects as a fresh start of the program makes them.
void RestartProgramState();

// False, with the record at its defaults, when no record is stored or the stored one is
// foreign or out of range in any field.
bool LoadPreferences(PreferencesRecord &record);
void SavePreferences(PreferencesRecord &record);
// A new game with cleared statistics; unless silent, after the user confirms.
void ResetGame(ProgramState &program, bool silent);
bool AppHandleEvent(FormManager &forms, kit::KitEvent *event);

} // namespace gammon
