/*
 * Runs the Veriru table: it ties the rules, the computer player and the display to the shell's
 * menus, dialogs, sounds and settings. flow_ says which phase the table is in and decides what
 * input and which turn endings are accepted. A turn passes from StartNextTurn through Doit or a
 * person's input to EndTurn, then to FinishTurn, which installs the script that leads to the next
 * turn or to the end. Scripts replace one another through SetScript, so a script that calls a
 * method which sets one must do nothing afterwards. The last part fills the options page and
 * stores what was chosen there.
 */
#include "words/VeriruRoom.h"
#include "dictionary/WordGamesHost.h"
#include "dictionary/wgdict.h"
#include "words/VeriruAIPlaceTilesScript.h"
#include "words/VeriruClearBoardScript.h"
#include "words/VeriruDumpTilesScript.h"
#include "words/VeriruEndGameScript.h"
#include "words/VeriruFillRackScript.h"
#include "words/VeriruMoveTileScript.h"
#include "words/VeriruPlayerDisplay.h"
#include "words/VeriruSettingsEditBox.h"
#include "words/VeriruSettingsHelpText.h"
#include "words/VeriruShowdownDialog.h"
#include "words/VeriruTileDisplay.h"
#include "words/VeriruTimerDisplay.h"
#include "words/rules/VeriruSettings.h"
#include "platform/hostcalls.h"
#include "platform/sysfuncs.h"
#include "shell/Character.h"
#include "shell/CharacterLines.h"
#include "shell/GettingStartedDialog.h"
#include "shell/Plaque.h"
#include "shell/Player.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"
#include "shell/menutables.h"
#include "shell/roomdialogs.h"
#include "voklib/vokbutton.h"
#include "voklib/vokeditbox.h"
#include "voklib/vokgroupbox.h"
#include "voklib/voktab.h"
#include "voklib/vokevent.h"
#include "voklib/vokplane.h"
#include "voklib/vokradiobutton.h"
#include "voklib/vokradiobuttongroup.h"
#include "voklib/vokshell.h"
#include "voklib/voktext.h"
#include "voklib/vokview.h"
#include "win32/msgbox.h"
#include "win32/time.h"

#include <cstdio>
#include <cstring>

VeriruRoom *gVeriruRoom = nullptr;

namespace {
constexpr int N = VERIRU_BOARD_DIMENSION;
// The display has the same command numbers in its own constants; both sets must agree.
const int kGameMenu = 3309001, kSubmitItem = 3309002, kPassItem = 3309003, kPauseItem = 3309004,
          kResumeItem = 3309005;

Shell *TheShell() { return GetProductShell(); }
// A missing or empty string falls back to its key, so callers get text they can show.
const char *Text(const char *key) {
  Shell *shell = TheShell();
  const char *text = shell ? shell->GetString(key) : nullptr;
  return text && *text ? text : key;
}
VeriruSquare Sq(int x, int y) { return VeriruState::MakeSquare(x, y); }
} // namespace

VeriruRoom::VeriruRoom() {
  gVeriruRoom = this;
  if (gShell)
    gShell->SetWindowTitle(Text("SID_VERIRU_VERIRU"));
  SetPicture(3309000);
}

VeriruRoom::~VeriruRoom() {
  // This must also come before display_ is reset: the destructor of VeriruMoveTileScript may still
  // reach a sliding tile that the display deletes.
  SetScript(nullptr); // nothing may run a state on a room being deleted
  if (gShell)
    gShell->SetWindowTitle("");
  if (showdown_)
    showdown_->Dispose();
  showdown_ = nullptr;
  display_.reset();
  if (WordGamesHost *host = WordGamesHost::Get())
    if (WordDictionary *dictionary = host->GetDictionary())
      dictionary->Unload();
  if (gVeriruRoom == this)
    gVeriruRoom = nullptr;
}

bool VeriruRoom::Init() {
  const bool ok = BoardRoom::Init();
  // The options come first because the state is set up with their turn length.
  game_.options = ReadVeriruSettings(TheShell() ? TheShell()->GetMainPlayerGameSettings(kGameId) : nullptr);
  state_.Init(game_.options.turnSeconds);
  if (WordDictionary *dictionary = host_.Dictionary())
    dictionary->Load(7);
  display_->Init(gShell ? gShell->GetMainPlane() : nullptr);
  game_.NewGame();
  ai_.NewGame();
  flow_ = Flow::kNoGame;
  OpenGettingStarted(false, true);
  display_->UpdatePlayers();
  Refresh();
  // The flow is checked again because closing the getting-started page may already have started a
  // game.
  if (TheShell() && TheShell()->IsDemoRunning() && flow_ == Flow::kNoGame)
    StartGame();
  return ok;
}

int VeriruRoom::Speed() {
  Shell *shell = TheShell();
  return shell ? shell->GetSpeed(0) : 0;
}

// True means that a sound was started and will cue the client. Without a client the result is
// false even when the sound plays, so a script takes false as the sign to wait by ticks instead.
bool VeriruRoom::PlaySound(int number, vokScript *client) {
  Shell *shell = TheShell();
  if (!shell || !shell->AreSoundEffectsOn())
    return false;
  return shell->PlaySound(number, client, 0, -1, -1, 0) > 0 && client;
}

bool VeriruRoom::HumanToMove() {
  return state_.inProgress && state_.currentSeat >= 0 && host_.IsHuman(state_.currentSeat) && flow_ == Flow::kTurn;
}

// The animation flag shuts out tile input while a script moves tiles; whoever sets it must see
// that it is cleared, or the table stays locked.
bool VeriruRoom::AcceptsTileInput() const {
  return flow_ == Flow::kTurn && !state_.IsPaused() && !display_->InAnimation();
}

void VeriruRoom::StartGame() {
  game_.options = ReadVeriruSettings(TheShell() ? TheShell()->GetMainPlayerGameSettings(kGameId) : nullptr);
  // The old script goes first, so that it cannot run a step on the new game's state.
  SetScript(nullptr);
  // Leaves CommentOnTurnEnd with nothing to say about a turn of the game before.
  lastOutcome_ = VeriruTurnOutcome::kIgnored;
  if (showdown_)
    showdown_->Dispose();
  showdown_ = nullptr;
  display_->ResetForNewGame();
  game_.NewGame();
  ai_.NewGame();
  display_->UpdatePlayers();
  // A game begins the way a turn ends: the rules answer with what comes next, and the first rack
  // is laid by the same script as later ones.
  FinishTurn();
}

// What follows a turn: the end, a dump of the rack after everyone passed, or a new rack.
void VeriruRoom::FinishTurn() {
  ai_.SetIdle();
  char rack[VERIRU_NUM_RACK_LETTERS] = {};
  switch (game_.FinishTurn(rack)) {
  case VeriruNext::kEndGame:
    EndGame();
    // EndGame has refreshed and set its own script by now, and that script enables saving again
    // when it finishes.
    return;
  case VeriruNext::kDump:
    flow_ = Flow::kDumping;
    SetScript(new VeriruDumpTilesScript);
    break;
  case VeriruNext::kFill:
    flow_ = Flow::kFilling;
    SetScript(new VeriruFillRackScript(rack, false));
    break;
  }
  // Saving stays off while scripts change the rack. StartNextTurn turns it on again if a person is
  // to move.
  EnableSaveAndRestore(false);
  Refresh();
}

void VeriruRoom::EnableSaveAndRestore(bool on) {
  EnableMenuItem(100006, on);
  EnableMenuItem(100007, on);
}

void VeriruRoom::EnableGameButton(bool on) { display_->EnableGameButton(on); }

// Turns the outcome that EndTurn stored into an event number for ReportEvent. The result tells the
// fill script whether the comment will cue it; on false it must go on by itself.
bool VeriruRoom::CommentOnTurnEnd(vokScript *cue) {
  switch (lastOutcome_) {
  case VeriruTurnOutcome::kCleared:
    return ReportEvent(4, cue);
  case VeriruTurnOutcome::kPlayed:
    return ReportEvent(state_.IsBoardEmpty() ? 4 : 2, cue);
  case VeriruTurnOutcome::kRefused:
    return ReportEvent(3, cue);
  case VeriruTurnOutcome::kPassed:
    return ReportEvent(1, cue);
  default:
    return false;
  }
}

// Picks a computer player to remark on an event: 0 a game starting, 1 a pass, 2 a play, 3 a
// refused play, 4 a cleared board, 5 the end of the game. True is returned when a report was made
// and carries the cue; on every false the caller has to continue on its own.
bool VeriruRoom::ReportEvent(int event, vokScript *cue) {
  Shell *shell = TheShell();
  if (!shell || shell->IsHumansOnlyGame(-1))
    return false;
  int computers[4], n = 0;
  for (int seat = 0; seat < 4; ++seat)
    if (state_.seats[seat].playing && !shell->IsPlayerEmpty(seat) && !host_.IsHuman(seat))
      computers[n++] = seat;
  const int mover = state_.currentSeat;
  // Without a computer at the table there is nobody to speak, and RandomNumber would be asked to
  // choose from nothing. Without a mover the scores below could not be indexed.
  if (n == 0 || mover < 0)
    return false;
  int speaker = computers[RandomNumber(n)];
  const bool moverHuman = host_.IsHuman(mover);
  const char *situation = nullptr;
  double importance = 0.75;
  // Leader and tie over the playing seats, as the winner is found.
  int best = 0, leader = -1, tying = -1;
  for (int seat = 0; seat < 4; ++seat) {
    if (!state_.seats[seat].playing)
      continue;
    // Scores 12, 20, 20 give leader 1 and tying 2; a later 25 becomes sole leader and clears the
    // tie. best starts at 0, so when nobody has scored leader stays -1 while tying is set, which
    // is why leader is tested before use below.
    if (state_.seats[seat].score > best) {
      best = state_.seats[seat].score;
      leader = seat;
      tying = -1;
    } else if (state_.seats[seat].score == best) {
      tying = seat;
    }
  }
  const int gain = state_.seats[mover].score - game_.prevScores[mover];
  switch (event) {
  case 0:
    importance = 1.0;
    situation = moverHuman ? nullptr : "GENERIC_I_START_GAME";
    break;
  case 1:
    situation = moverHuman ? "GENERIC_YOU_MUST_PASS" : "GENERIC_I_PASS";
    break;
  case 2:
    // More than 5 points count as a good play. A person's smaller gain passes without a remark,
    // while a computer speaks of its own play either way, with less importance.
    importance = gain > 5 ? 0.75 : 0.5;
    situation = moverHuman ? (gain > 5 ? "GENERIC_GOOD_RESULT_FOR_OPPONENT_HUMAN" : nullptr)
                           : "GENERIC_GOOD_RESULT_FOR_ME";
    break;
  case 3:
    situation = moverHuman ? "GENERIC_BAD_RESULT_FOR_OPPONENT_HUMAN" : "GENERIC_BAD_RESULT_FOR_ME";
    break;
  case 4: {
    // The lines about being ahead or behind are used when the mover leads alone; otherwise the
    // general lines for a good result serve.
    const bool soleLeader = leader == mover && tying < 0;
    const bool first = RandomNumber(2) == 1;
    if (soleLeader)
      situation = moverHuman ? (first ? "GENERIC_YOU_ARE_AHEAD" : "GENERIC_I_AM_BEHIND")
                             : (first ? "GENERIC_I_AM_AHEAD" : "GENERIC_YOU_ARE_BEHIND");
    else
      situation = moverHuman ? "GENERIC_GOOD_RESULT_FOR_OPPONENT_HUMAN" : "GENERIC_GOOD_RESULT_FOR_ME";
    break;
  }
  case 5:
    importance = 1.0;
    if (tying >= 0) {
      const bool person = (leader >= 0 && host_.IsHuman(leader)) || host_.IsHuman(tying);
      situation = person ? "GENERIC_TIED_GAME" : nullptr;
    } else if (leader >= 0 && host_.IsHuman(leader)) {
      situation = "GENERIC_YOU_WON_GAME";
    } else if (leader >= 0) {
      situation = "GENERIC_I_WON_GAME";
      // The line is in the first person, so the winner itself has to say it.
      speaker = leader;
    }
    break;
  default:
    return false;
  }
  if (!situation)
    return false;
  // A computer that has just moved comments on its own turn, as its lines are in the first person.
  // At the end of the game the choice made above stands.
  if (!moverHuman && event != 5)
    speaker = mover;
  const int id = shell->GetCharacterLines().FindSituationByName(situation).id;
  if (id < 0 || shell->IsPlayerEmpty(speaker))
    return false;
  // A pass goes into the second field with 0.0, any other event into the third with 1.0; the field
  // not used gets -1.
  const SituationReport report{speaker, event == 1 ? id : -1, event == 1 ? -1 : id, event == 1 ? 0.0 : 1.0,
                               importance};
  shell->ReportSituation(&report, cue, 0, true);
  return cue != nullptr;
}

void VeriruRoom::StartNextTurn() {
  // Clears the clock warnings before the flow becomes kTurn, since the refresh below may already
  // play them.
  display_->StartTurn();
  // The seat must advance before anything asks whether the mover is a person.
  state_.NextTurn();
  state_.inProgress = 1;
  flow_ = Flow::kTurn;
  const bool computer = !host_.IsHuman(state_.currentSeat);
  ai_.SetSpeed(Speed());
  ai_.StartTurn(computer, game_.options.skillLevel);
  // Saving and restoring are offered during a person's turn and not while the computer thinks.
  EnableMenuItem(100006, !computer);
  EnableMenuItem(100007, !computer);
  Refresh();
}

void VeriruRoom::EndGame() {
  flow_ = Flow::kOver;
  state_.inProgress = 0;
  ai_.SetIdle();
  display_->SetInAnimation(false);
  UpdateStatistics();
  Refresh();
  // Set last: when a script called this method, the new one takes its place, and the screen
  // already shows the final state.
  SetScript(new VeriruEndGameScript);
}

void VeriruRoom::ShowShowdown() {
  // The dialog is built on first use and then filled again for each showing. Doit disposes of it
  // once it is hidden.
  if (!showdown_) {
    showdown_ = new VeriruShowdownDialog;
    showdown_->CreateControls();
    showdown_->Center(0, 0);
  }
  showdown_->ShowResults(state_);
}

void VeriruRoom::UpdateStatistics() {
  Shell *shell = TheShell();
  if (!shell || shell->IsDemoRunning())
    return;
  int scores[4];
  // -1 marks a seat that took no part, which keeps it apart from a player who scored 0.
  for (int i = 0; i < 4; ++i)
    scores[i] = state_.seats[i].playing ? state_.seats[i].score : -1;
  const int seated = shell->CountSeatedPlayers();
  for (int seat = 0; seat < seated && seat < 4; ++seat) {
    if (!shell->IsPlayerHuman(seat))
      continue;
    Player *player = shell->GetSeatPlayer(seat);
    uint8_t *block = player ? player->GetGameSettings(kGameId) : nullptr;
    if (!block)
      continue;
    // Each person's own block is read, counted up and written back, so several people at one table
    // each get their result.
    VeriruSettings s = ReadVeriruSettings(block);
    const VeriruGame::Tally t = VeriruGame::TallyFor(seat, scores, seated);
    CountVeriruGames(s, t.played, t.won, t.tied);
    WriteVeriruStatistics(s, block);
    player->Write();
  }
}

// Ends a turn for the buttons, the menu, a computer's pass and a computer's finished word. The
// first three come during kTurn, the last during kPlacing; in any other flow the call does
// nothing, so a turn cannot be ended twice.
void VeriruRoom::EndTurn(int action) {
  if (flow_ != Flow::kTurn && flow_ != Flow::kPlacing)
    return;
  display_->DropSelection();
  const VeriruTurnResult r = game_.EndTurn(action);
  if (r.outcome == VeriruTurnOutcome::kIgnored)
    return;
  // Kept for the remark that the fill script asks for before it lays the new rack.
  lastOutcome_ = r.outcome;
  display_->SetInAnimation(false);
  if (r.outcome == VeriruTurnOutcome::kCleared) {
    flow_ = Flow::kClearing;
    SetScript(new VeriruClearBoardScript);
    // The clear-board script calls FinishTurn itself, after the play has been shown for a while.
    return;
  }
  FinishTurn();
}

void VeriruRoom::DisposeShowdownDialog() {
  // Checked on each pass of Doit, so a dialog that the player has closed goes away shortly after.
  if (showdown_ && showdown_->IsHidden()) {
    showdown_->Dispose();
    showdown_ = nullptr;
  }
}

void VeriruRoom::Doit() {
  BoardRoom::Doit();
  DisposeShowdownDialog();
  VeriruTimerDisplay *timer = display_->GetTimerDisplay();
  // The timer decides whether the computer gets a chance to think on this pass.
  if (!timer || !timer->Doit())
    return;
  // The computer thinks while no tile moves.
  if (display_->InAnimation() || host_.IsHuman(state_.currentSeat))
    return;
  const uint32_t before = host_.Ticks();
  const VeriruAI::Step step = ai_.Think();
  const uint32_t took = host_.Ticks() - before;
  // Thinking that took more than 10 ticks is charged to the clock, which stops at 0: 25 ticks turn
  // 100 left into 75, and 20 left into 0. Ten or fewer are not charged.
  if (took > 10)
    state_.turnTicksLeft = state_.turnTicksLeft > int32_t(took) ? state_.turnTicksLeft - int32_t(took) : 0;
  if (step == VeriruAI::Step::kPass) {
    EndTurn(2);
  } else if (step == VeriruAI::Step::kPlace) {
    // The choice must stay in the AI until the whole word lies on the board, because
    // VeriruMoveTileScript reads it again after each letter. FinishTurn sets the AI idle after
    // that.
    const VeriruAIPlay &play = ai_.Chosen();
    // The flow leaves kTurn, so tile input is refused while the word is laid, yet EndTurn still
    // accepts the call that completes it.
    flow_ = Flow::kPlacing;
    display_->SetInAnimation(true);
    SetScript(new VeriruAIPlaceTilesScript(play.start, play.direction, play.text, 0));
  }
}

void VeriruRoom::ShowRefusal(int code, const char *badWord) {
  char text[200];
  // The message itself is the format and may name the refused word; a null word becomes empty
  // text, and anything beyond the buffer is cut off.
  std::snprintf(text, sizeof text, VeriruGame::PlacementMessage(code), badWord ? badWord : "");
  ShowMessage(text);
  PlaySound(1103);
  SleepMilliseconds(500); // the refused tiles stay a moment before they go back
}

void VeriruRoom::ShowMessage(const std::string &text) {
  if (VeriruTimerDisplay *timer = display_->GetTimerDisplay())
    timer->ShowMessage(text, state_.currentSeat);
}

const std::string &VeriruRoom::MessageShown() const {
  // A reference is returned, so the empty string has to outlive the call.
  static const std::string none;
  VeriruTimerDisplay *timer = display_->GetTimerDisplay();
  return timer ? timer->GetMessage() : none;
}

void VeriruRoom::Refresh() { display_->Refresh(); }

// Turns a point into a rack slot or a square, each 24 pixels wide. Pointer x 300 over the rack
// gives (300 - 235) / 24 = slot 2; (200, 100) on the board gives column 1, row 2. Outside both
// areas it returns false and leaves target as it was.
bool VeriruRoom::TargetAt(int x, int y, VeriruSquare &target) const {
  // The tile is held by its top left corner less the grab offset; the point is the pointer.
  if (x >= 235 && x < 235 + 24 * 7 && y >= 377 && y < 410) {
    target = Sq(-1, (x - 235) / 24);
    return true;
  }
  if (x >= 163 && x < 163 + 24 * N && y >= 42 && y < 42 + 24 * N) {
    target = Sq((x - 163) / 24, (y - 42) / 24);
    return true;
  }
  return false;
}

void VeriruRoom::MoveTileByPerson(char letter, VeriruSquare from, VeriruSquare to) {
  display_->DropSelection();
  game_.moveMade = true;
  // A drop that is not allowed changes nothing in the state, so the refresh puts the tile back
  // where it came from.
  if (!AcceptsTileInput() || !HumanToMove() || !state_.Trace(state_.currentSeat, letter, from, to)) {
    Refresh();
    return;
  }
  // Holds off further drops until the move script has changed the state and cleared the flag
  // again.
  display_->SetInAnimation(true);
  SetScript(new VeriruMoveTileScript(letter, from, to, -1));
}

void VeriruRoom::SelectTile(VeriruTileDisplay *tile) { display_->SelectTile(tile); }

void VeriruRoom::LookUpWordAt(VeriruSquare square, bool preferAcross) {
  const std::string word = game_.LookUpWordAt(square, preferAcross);
  if (word.empty())
    return;
  if (WordGamesHost *host = WordGamesHost::Get())
    host->OpenWordLookUp(word.c_str());
}

void VeriruRoom::HandleEvent(vokEvent *event) {
  // The timer display sees each event first, and one that it takes does not reach the room.
  VeriruTimerDisplay *timer = display_->GetTimerDisplay();
  if (timer && timer->HandleInput(event))
    return;
  BoardRoom::HandleEvent(event);
}

void VeriruRoom::ButtonPressed(int id) { display_->ButtonPressed(id); }

void VeriruRoom::TogglePause() { display_->TogglePause(); }

bool VeriruRoom::BuildMenus() {
  Shell *shell = TheShell();
  const int width = shell ? shell->GetMenuButtonWidth(shell->GetGameMenuButtonView()) : 0;
  // 85 pixels stand in when the shell cannot give the width of its button picture.
  AddMenuButton(kGameMenu, width > 0 ? width : 85, shellmenu::kGameOptionsMenu);
  return BoardRoom::BuildMenus();
}

void VeriruRoom::HandleMenuCommand(int command, int menuId) {
  const bool inGame = flow_ != Flow::kNoGame && flow_ != Flow::kOver;
  if (command == kSubmitItem) {
    // The button's enabled state is asked, so the command cannot get round a pause, a running
    // animation or an empty play.
    if (inGame && display_->IsSubmitEnabled())
      EndTurn(1);
  } else if (command == kPassItem) {
    if (inGame && display_->IsPassEnabled())
      EndTurn(2);
  } else if (command == kPauseItem || command == kResumeItem) {
    if (inGame)
      TogglePause();
  }
  // The base class gets the command too, including those handled above.
  BoardRoom::HandleMenuCommand(command, menuId);
}

void VeriruRoom::MarkCurrentGame() { DisableMenuItem(3309000); }

// inProgress is set by the first StartNextTurn, so this is also true while the first rack is being
// laid, and New Game then asks no question.
bool VeriruRoom::IsGameOver() { return flow_ == Flow::kNoGame || flow_ == Flow::kOver || !state_.inProgress; }

void VeriruRoom::NewGame(bool skipConfirmation) {
  if (!IsGameOver() && !skipConfirmation &&
      ShowMessageBox(Text("SID_GENERIC_CONFIRMRESTART"), Text("SID_VERIRU_VERIRU"), MB_YESNO) == IDNO)
    return;
  // A pause must not carry over into the new game, where it would hide the tiles and stop the
  // clock.
  if (state_.IsPaused())
    state_.SetPaused(false);
  StartGame();
}

void VeriruRoom::GetSaveData(uint8_t *blob) {
  if (blob)
    state_.GetBlob(blob);
}

bool VeriruRoom::CheckSaveData(const uint8_t *blob) { return VeriruState::CheckBlob(blob); }

void VeriruRoom::SetSaveData(const uint8_t *blob) {
  // The result is kept in a member for callers that ask later. On a refusal the scripts, the
  // dialog and the flow stay as they are.
  refusedSave_ = !state_.SetBlob(blob);
  if (refusedSave_) {
    ReportAssert("saved Veriru game refused", "Board/veriruroom", __LINE__);
    return;
  }
  display_->DropSelection();
  // The running script belongs to the game being replaced and must go before the display is
  // stopped and laid out again.
  SetScript(nullptr);
  display_->SetInAnimation(false);
  if (showdown_)
    showdown_->Dispose();
  showdown_ = nullptr;
  display_->StopAll();
  game_.options = ReadVeriruSettings(TheShell() ? TheShell()->GetMainPlayerGameSettings(kGameId) : nullptr);
  // The length of a turn follows the player's present settings, not the saved game.
  state_.SetTurnSeconds(game_.options.turnSeconds);
  if (state_.inProgress && state_.currentSeat >= 0) {
    flow_ = Flow::kTurn;
    const bool computer = !host_.IsHuman(state_.currentSeat);
    ai_.SetSpeed(Speed());
    ai_.StartTurn(computer, game_.options.skillLevel);
    // A restored game comes up paused: the tiles hidden and the clock stopped.
    state_.SetPaused(false);
    display_->UpdatePlayers();
    // As the pause was just cleared, this toggle is certain to switch it on; it also sets the menu
    // items and refreshes.
    TogglePause();
  } else {
    // A save without a turn under way leaves the table waiting for a new game.
    flow_ = Flow::kNoGame;
    state_.SetPaused(false);
    display_->UpdatePlayers();
    Refresh();
  }
}

void VeriruRoom::Resume(bool restart, int32_t) {
  // With restart set, a running game begins again without the question. If the game is over
  // already, the new settings are read and the table waits.
  if (restart && !IsGameOver()) {
    NewGame(true);
    return;
  }
  game_.options = ReadVeriruSettings(TheShell() ? TheShell()->GetMainPlayerGameSettings(kGameId) : nullptr);
  display_->UpdatePlayers();
  Refresh();
}

void VeriruRoom::FillGettingStarted(GettingStartedDialog *dialog) {
  if (dialog)
    for (int i = 0; i < 4; ++i) {
      char key[32];
      // Gives the keys SID_VERIRU_TIP1 to SID_VERIRU_TIP4, one paragraph each.
      std::snprintf(key, sizeof key, "SID_VERIRU_TIP%d", i + 1);
      dialog->AddParagraph(Text(key), i, 0);
    }
  BoardRoom::FillGettingStarted(dialog);
}

// Play on the page that opens with the room means play: the table waits for New Game only
// when the page is off, else Play left an empty rack and a stopped clock.
void VeriruRoom::GettingStartedClosed() {
  // The page can also close while a game is running or after one has ended; neither may start a
  // new one.
  if (flow_ == Flow::kNoGame)
    StartGame();
}

// The plaque stands at the seat's corner, its plate under the character.
void VeriruRoom::PlacePlaque(vokFeature *plaque, vokView *characterView) {
  // 22 is the inset that GetSeatX adds, taken off again; the two must change together.
  if (plaque && characterView)
    plaque->SetPosition(characterView->GetX() - 22, characterView->GetY());
}

// The plaque's lines from its origin (the seat's corner), not from its picture's drawn part.
void VeriruRoom::PlacePlaqueName(vokFeature *name, const vokFeature *plaque) {
  // 5 and 92 match the name line's offsets in VeriruPlayerDisplay, as 106 below matches its score
  // line, so both ways of placing the text agree.
  if (const vokView *view = dynamic_cast<const vokView *>(plaque); name && view)
    name->SetPosition(view->GetX() + 5, view->GetY() + 92);
}

void VeriruRoom::PlacePlaqueText(vokFeature *text, const vokFeature *plaque) {
  if (const vokView *view = dynamic_cast<const vokView *>(plaque); text && view)
    text->SetPosition(view->GetX() + 5, view->GetY() + 106);
}

// The character stands 22 pixels in from the seat's corner, its plaque at the corner.
int32_t VeriruRoom::GetSeatX(int32_t seat) { return seat >= 0 && seat < 4 ? VeriruPlayerDisplay::AnchorX(seat) + 22 : 0; }
int32_t VeriruRoom::GetSeatY(int32_t seat) { return VeriruPlayerDisplay::AnchorY(seat); }
// The seat's revenge button: beside the character, on the table's outer side of the plate.
int32_t VeriruRoom::GetPlaqueX(int32_t seat) {
  // From the character's x the button lands at 30 - 12 = 18 for seat 0, 512 + 91 = 603 for seats 1
  // and 2, and 30 - 27 = 3 for seat 3.
  static const int kFromCharacter[4] = {-12, 91, 91, -27};
  return seat >= 0 && seat < 4 ? GetSeatX(seat) + kFromCharacter[seat] : 0;
}

namespace {
// The options page's controls: groups 1 (winning score: Default, Custom), 2 (game options),
// 3 and 4 (the two rules), 5 (skill), 6 (help); the two number boxes by id.
const int kScoreBox = VeriruSettingsEditBox::kScoreBox, kSecondsBox = VeriruSettingsEditBox::kSecondsBox,
          kSecondsLabel = 1003, kHelpGroup = 6;

// The number a box starts with: its leading digits, 0 when there are none.
int LeadingNumber(const char *text) {
  // Reading stops at the first other character or after six digits, which keeps n well inside an
  // int: "45a" gives 45, and null or empty text gives 0.
  int n = 0;
  for (int i = 0; text && text[i] >= '0' && text[i] <= '9' && i < 6; ++i)
    n = n * 10 + (text[i] - '0');
  return n;
}

// The page's two radio groups stand as the page gives them: box heights and button rows.
void PlaceRadios(SettingsDialog *dialog, int group, int boxHeight, std::initializer_list<int> rows) {
  if (vokGroupBox *box = dialog->GetGroupBox(SettingsDialog::ControlIdOf(group, -1)))
    box->SetSize(box->GetWidth(), boxHeight);
  // A group's radio buttons are held under group * 100 + 51, so group 1 is 151, the number
  // BuildSeatRows uses.
  vokRadioButtonGroup *radios = dialog->GetRadioButtonGroup(group * 100 + 51);
  int choice = 0;
  for (int y : rows)
    if (vokRadioButton *button = radios ? radios->GetById(SettingsDialog::ControlIdOf(group, choice++)) : nullptr)
      button->SetPosition(310, y);
}

std::string DefaultScoreLabel(int seated) {
  char text[64];
  // Each missing player raises the default score by 10: four players give 30, three 40, two 50.
  std::snprintf(text, sizeof text, "Default: (%d players = %d)", seated, (4 - seated) * 10 + 30);
  return text;
}
} // namespace

void VeriruRoom::AddSettingsPage(vokTab *, vokTab *, SettingsDialog *dialog, int32_t) {
  if (!dialog)
    return;
  Shell *shell = TheShell();
  // Remembered so that SettingsNeedRestart can tell whether the number of players was changed in
  // the dialog.
  settingsSeatCount_ = shell ? shell->CountSeatedPlayers() : 0;
  const VeriruSettings s = ReadVeriruSettings(shell ? shell->GetMainPlayerGameSettings(kGameId) : nullptr);
  // Static, so the text behind the label pointer is still there after this method returns.
  static std::string defaultLabel;
  defaultLabel = DefaultScoreLabel(settingsSeatCount_);
  const char *scores[2] = {defaultLabel.c_str(), "Custom:"};
  static const char *const kSkills[] = {"SID_GENERIC_SKILLBEGINNER", "SID_GENERIC_SKILLINTERMEDIATE",
                                        "SID_GENERIC_SKILLEXPERT"};
  vokTab *page = dialog->GetTab(SettingsDialog::kSettingsTab);
  dialog->AddRadioGroup(1, "Winning Score", 296, 78, 214, 2, scores, -1);
  dialog->AddGroupBox(2, "Game Options", 12, 78, 264, 110);
  vokText *label = dialog->AddText(nullptr, kSecondsLabel, "Seconds to play:", 31, 140, 20, 38, 98, 10,
                                   kAlignLeft | kAlignTop, -1);
  char number[16];
  std::snprintf(number, sizeof number, "%d", s.turnSeconds);
  vokEditBox *seconds = dialog->AddEditBox(new VeriruSettingsEditBox, kSecondsBox, 3300255, 191, 90, number, 31, 41, 16, 3, 2, 10, 4,
                                           kAlignLeft | kAlignTop);
  std::snprintf(number, sizeof number, "%d", s.winningScore == -1 ? 30 : s.winningScore);
  vokEditBox *score = dialog->AddEditBox(new VeriruSettingsEditBox, kScoreBox, 3300255, 427, 125, s.winningScore == -1 ? "" : number, 31,
                                         41, 16, 3, 2, 10, 4, kAlignLeft | kAlignTop);
  if (page) {
    page->AddToPage(label);
    page->AddToPage(seconds);
    page->AddToPage(score);
  }
  dialog->AddCheckBox(3, "Cannot end existing word with S", 18, 128);
  dialog->AddCheckBox(4, "Game ends when board is cleared", 18, 158);
  dialog->AddRadioGroupByIds(5, Text("SID_GENERIC_SKILLLEVEL"), 296, 254, 214, 3, kSkills, -1);
  PlaceRadios(dialog, 1, 90, {98, 133});
  PlaceRadios(dialog, 5, 112, {274, 304, 334});
  // A stored winning score of -1 stands for the default, shown as the first radio button with an
  // empty score box.
  dialog->SetRadioChoice(1, s.winningScore == -1 ? 0 : 1);
  if (s.noEndingS)
    dialog->SetCheckBox(3);
  if (s.endOnClearedBoard)
    dialog->SetCheckBox(4);
  // Skill levels count from 1 and radio choices from 0; ApplySettings adds the 1 back.
  dialog->SetRadioChoice(5, s.skillLevel - 1);
  dialog->AddGroupBox(kHelpGroup, "Help", 12, 254, 264, 112);
  vokText *help = dialog->AddText(new VeriruSettingsHelpText, SettingsDialog::ControlIdOf(kHelpGroup, -1) + 1, "",
                                  SettingsDialog::kHelpFont, 250, 91, 22, 264, 3, kAlignLeft | kAlignTop, -1);
  if (page)
    page->AddToPage(help);
  // Only one number box takes typing: the score's with a custom score, else the seconds'.
  VeriruSettingsEditBox::FocusBox(dialog, s.winningScore == -1 ? kSecondsBox : kScoreBox);
}

void VeriruRoom::SettingsButtonPressed(SettingsDialog *dialog, int32_t, int32_t buttonId) {
  // Choosing Default or Custom also moves the typing to the box that goes with it.
  if (buttonId == SettingsDialog::ControlIdOf(1, 0))
    VeriruSettingsEditBox::FocusBox(dialog, kSecondsBox);
  else if (buttonId == SettingsDialog::ControlIdOf(1, 1))
    VeriruSettingsEditBox::FocusBox(dialog, kScoreBox);
}

void VeriruRoom::BuildSeatRows(vokTab *, SettingsDialog *dialog, int32_t) {
  // The default score follows the seats chosen on the players page.
  if (!dialog)
    return;
  // The radio buttons live in their group (151), not among the plane's buttons.
  if (vokRadioButton *radio = dialog->GetRadioButton(SettingsDialog::ControlIdOf(1, 0), 151))
    radio->SetLabelText(DefaultScoreLabel(dialog->CountSeated()).c_str());
}

void VeriruRoom::SeatCleared(int32_t) {
  if (gSettingsDialog)
    BuildSeatRows(nullptr, gSettingsDialog, 0);
}

bool VeriruRoom::SettingsNeedRestart(SettingsDialog *dialog, int32_t) {
  // With no game running there is nothing to restart, whatever was changed.
  if (!dialog || IsGameOver())
    return false;
  Shell *shell = TheShell();
  const VeriruSettings s = ReadVeriruSettings(shell ? shell->GetMainPlayerGameSettings(kGameId) : nullptr);
  const bool custom = dialog->GetRadioChoice(1) == 1;
  // A switch between default and custom score is a change by itself; the number is compared only
  // while Custom is chosen.
  if (custom != (s.winningScore != -1))
    return true;
  if (custom && LeadingNumber(dialog->GetEditBoxText(kScoreBox)) != s.winningScore)
    return true;
  if (LeadingNumber(dialog->GetEditBoxText(kSecondsBox)) != s.turnSeconds)
    return true;
  return dialog->IsCheckBoxChecked(3) != s.noEndingS || dialog->IsCheckBoxChecked(4) != s.endOnClearedBoard ||
         dialog->GetRadioChoice(5) != s.skillLevel - 1 || dialog->CountSeated() != settingsSeatCount_;
}

void VeriruRoom::ApplySettings(SettingsDialog *dialog, int32_t firstId) {
  Shell *shell = TheShell();
  uint8_t *block = shell ? shell->GetMainPlayerGameSettings(kGameId) : nullptr;
  if (!dialog || !block)
    return;
  // Must be worked out before the options are written, because it compares the dialog with the
  // stored block that WriteVeriruOptions changes.
  const bool restart = SettingsNeedRestart(dialog, firstId);
  VeriruSettings s = ReadVeriruSettings(block);
  // What was typed is limited to the allowed range before it is stored, so an empty box ends up as
  // a valid score too.
  s.winningScore = dialog->GetRadioChoice(1) == 1 ? ClampVeriruScore(LeadingNumber(dialog->GetEditBoxText(kScoreBox)))
                                                  : -1;
  s.turnSeconds = ClampVeriruSeconds(LeadingNumber(dialog->GetEditBoxText(kSecondsBox)));
  s.noEndingS = dialog->IsCheckBoxChecked(3);
  s.endOnClearedBoard = dialog->IsCheckBoxChecked(4);
  const int skill = dialog->GetRadioChoice(5);
  // With no skill button chosen the result is negative and the stored level stays.
  if (skill >= 0)
    s.skillLevel = skill + 1;
  WriteVeriruOptions(s, block);
  shell->SaveMainPlayer();
  // If a running game would have to restart, it keeps its old options here; the stored ones are
  // read by StartGame or Resume.
  if (!restart || IsGameOver()) {
    game_.options = s;
    display_->UpdatePlayers();
    Refresh();
  }
}
