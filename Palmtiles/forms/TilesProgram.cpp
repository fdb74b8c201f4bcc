/*
 * Holds the one program object, passes kit events to the current form, and starts and stops the
 * game. A form is changed by a series of events, not by a direct call: the old form closes, a kit
 * form is loaded if there is one, the new form object becomes current and is then opened. Starting
 * either reopens the saved game or prepares a new one behind the title. Stopping saves the record
 * before the current form closes.
 */
#include "Palmtiles/forms/TilesProgram.h"

#include "Palmtiles/display/GamePalette.h"
#include "Palmtiles/dialogs/TilesDialogs.h"
#include "Palmtiles/display/TilesEngine.h"
#include "handheld/kit/kit_system.h"
#include "win32/time.h"
#include "wince/window.h"

namespace tiles {
namespace {
using kit::SysRandom; // the handheld's generator seeds the program's Random
constexpr uint16_t kTimerAlert = 109;
constexpr uint16_t kFirstPalette = 107;

kit::KitEvent FormEvent(uint32_t kind, uint16_t formId) {
  kit::KitEvent e;
  e.kind = kind;
  e.SetWord(12, formId);
  return e;
}

void Post(const kit::KitEvent &event) { kit::ForwardEventAsMessage(&event); }

// The pointer travels as two 32-bit halves, low half at 12 and high half at 16. The form must
// still exist when the event arrives, which holds for the forms kept in Program().
TilesForm *FormOf(const kit::KitEvent &e) {
  uint64_t address = uint64_t(e.Long(12)) | uint64_t(e.Long(16)) << 32;
  return reinterpret_cast<TilesForm *>(uintptr_t(address));
}

bool CurrentFormHandles(kit::KitEvent *event) {
  TilesForm *form = Program().currentForm;
  return form && form->HandleEvent(event);
}
} // namespace

// The view gets the address of a flag in the board. Both are members of this object, so the
// pointer stays valid as long as the view does.
TilesProgram::TilesProgram() : random(uint32_t(SysRandom(0))) { view.SetRedrawFlag(&board.redrawPending); }

TilesProgram &Program() {
  static TilesProgram program;
  return program;
}

void SwitchToForm(TilesForm &form) {
  TilesProgram &p = Program();
  // At the first switch there is no form to close.
  if (p.currentForm)
    Post(FormEvent(kit::EVENT_FORM_CLOSE, p.currentForm->formId));
  // A form with id 0 has no kit form to load, so activeKitForm stays null for it.
  if (form.formId != 0)
    Post(FormEvent(kit::EVENT_FORM_LOAD, form.formId));
  kit::KitEvent carry;
  carry.kind = kFormObjectEvent;
  uint64_t address = reinterpret_cast<uintptr_t>(&form);
  carry.SetLong(12, uint32_t(address));
  carry.SetLong(16, uint32_t(address >> 32));
  // This must come before the open event, which goes to whichever form is current when it is
  // handled.
  Post(carry);
  Post(FormEvent(kit::EVENT_FORM_OPEN, form.formId));
}

// The time is read before each message is fetched, so nothing fetched is left undone, and
// a quit message is put back for the main loop.
void RunEventLoop() {
  const DWORD start = GetTickCount(), span = kit::GetTicksPerSecond() / 4;
  MSG msg;
  // Unsigned subtraction keeps this right when the tick count wraps: from 0xFFFFFF00 to 0x10 is
  // 0x110, or 272 ticks.
  while (GetTickCount() - start < span) {
    if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      Sleep(1);
      continue;
    }
    if (msg.message == WM_QUIT) {
      PostQuitMessage(int(msg.wParam));
      return;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

bool DispatchAppEvent(kit::KitEvent *event) {
  TilesProgram &p = Program();
  switch (event->kind) {
  case kit::EVENT_IDLE:
    // The result is dropped. The draw moves the generator on, so later numbers depend on how many
    // idle events came before.
    p.random.Draw();
    // An idle event that arrives while Idle is still running counts as handled but starts no
    // second step.
    if (p.currentForm && !p.inIdle) {
      p.inIdle = true;
      p.currentForm->Idle();
      p.inIdle = false;
    }
    return true;
  case kit::EVENT_MENU:
    RunEventLoop(); // the closed menu is repainted first
    return CurrentFormHandles(event);
  case kit::EVENT_FORM_LOAD:
    p.activeKitForm = kit::InitForm(event->FormId());
    kit::SetFormEventHandler(p.activeKitForm, DispatchAppEvent);
    return true;
  case kit::EVENT_FORM_OPEN:
    if (p.currentForm && p.currentForm->formId == event->FormId())
      p.currentForm->HandleEvent(event);
    return true;
  case kit::EVENT_FORM_CLOSE:
    if (p.currentForm && p.currentForm->formId == event->FormId())
      p.currentForm->HandleEvent(event);
    if (p.activeKitForm) {
      kit::FreeForm(p.activeKitForm);
      // Set to null so that another close event does not free the same form twice.
      p.activeKitForm = nullptr;
    }
    return true;
  case kFormObjectEvent:
    p.currentForm = FormOf(*event);
    // The load event has been handled by now, so this is the new kit form, or null when none was
    // loaded.
    p.currentForm->kitForm = p.activeKitForm;
    return true;
  default:
    return CurrentFormHandles(event);
  }
}

void ApplyTileSetPalette() {
  // Tile set 2 takes palette 107 + 2 = 109. The record must hold the tile set before this is
  // called.
  CreateGamePalette(1, 0, 256, uint16_t(kFirstPalette + Program().game.Record().tileSet));
  kit::SetForeColor(RGB(0, 0, 0));
  kit::SetBackColor(RGB(255, 255, 255));
  kit::SetTextColor(RGB(0, 0, 0));
}

void ShowAbout() { Program().about.Show(); }

void ShowSettings() {
  TilesProgram &p = Program();
  TilesRecord &r = p.game.Record();
  // The old values are kept because r is the game's live record and is overwritten below.
  const bool timerBefore = r.timerOn != 0;
  const uint8_t tileSetBefore = r.tileSet;
  SettingsChoice choice{p.sounds.on, timerBefore, r.tileSet};
  if (AskSettings(choice)) {
    p.sounds.on = choice.soundsOn;
    r.timerOn = choice.timerOn;
    r.tileSet = choice.tileSet;
  }
  // A changed timer setting matters at once only in a game that is not timed. Answer 0 starts a
  // new game; another answer turns the timer off and keeps the present game.
  if ((r.timerOn != 0) != timerBefore && !r.timedGame) {
    if (kit::ShowAlert(kTimerAlert) != 0)
      r.timerOn = 0;
    else
      p.board.StartNewGame(true);
  }
  if (r.tileSet != tileSetBefore) {
    r.tileSetBase = uint16_t(r.tileSet * 1000);
    // The old sprites are hidden and that frame drawn under the old palette, before the new
    // palette and background come in. The base is already new by then, for instance 2000 for tile
    // set 2.
    p.view.Hide();
    DrawTilesFrame(kit::GetDrawEngine(), true);
    ApplyTileSetPalette();
    p.view.DrawBackground();
  }
  p.board.RefreshBoard();
}
} // namespace tiles

namespace tiles {
uint16_t StartTiles() {
  TilesProgram &p = Program();
  InstallTilesWindowProc(kit::GetKitMainWindow());
  p.sounds.Prepare();
  bool loaded = p.game.LoadPreferences();
  // This follows the loading because the palette number comes from the record's tile set.
  ApplyTileSetPalette();
  if (loaded) {
    SwitchToForm(p.boardForm);
    p.board.ReopenBoard(); // the saved game goes on where it stopped
  } else {
    p.board.StartNewGame(true);
    SwitchToForm(p.titleForm);
  }
  return 0;
}

void StopTiles() {
  TilesProgram &p = Program();
  p.game.SavePreferences();
  if (p.currentForm)
    p.currentForm->Close();
}
} // namespace tiles
