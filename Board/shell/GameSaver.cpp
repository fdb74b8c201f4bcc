/*
 * Saves the current game to a numbered file in the signed-in person's folder and brings it back.
 * SaveAs settles the name and any overwriting, then Write gathers seats, options and room state
 * into one encoded block that is placed whole. Restore decodes and checks everything before it
 * touches the table, then sets seats, options and state in that order. Most steps take the chosen
 * path or typed name from gSaveRestoreDialog, so they fail when that dialog is not open.
 * RestoreSeats leaves its count of filled seats in playerCount_ for Restore.
 */
#include "shell/GameSaver.h"
#include "common/CopyText.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "platform/savefailure.h"
#include "platform/sysfuncs.h"
#include "shell/BitmapFeature.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/RoomInterface.h"
#include "shell/SaveRestoreDialog.h"
#include "shell/Shell.h"
#include "shell/roomdialogs.h"
#include "shell/shellfuncs.h"
#include "shell/wholefilewrite.h"
#include "win32/errortext.h"
#include "win32/files.h"
#include "win32/handles.h"
#include "win32/msgbox.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

using namespace savedgame;

namespace {
// More than any game's block and state; a longer file is read no further and so is refused.
const size_t kMaxFileBytes = 32u << 20;

// Both kinds of person have a player file that a saved seat refers to; a computer player is known
// by its character number instead.
bool IsPersonKind(uint32_t kind) { return kind == kPerson || kind == kPersonWithOwnFace; }

int SeatCount(Shell &shell) { return shell.GetNumSeats(); }

void Tell(const char *textKey, const char *captionKey) {
  ShowMessageBox(GetShellString(textKey), GetShellString(captionKey), MB_OK);
}

bool Ask(const char *textKey, const char *captionKey) {
  return ShowMessageBox(GetShellString(textKey), GetShellString(captionKey), MB_YESNO) == IDYES;
}

// The whole file, at most `limit` bytes of it; false when it cannot be opened.
bool ReadFileBytes(const char *path, size_t limit, std::vector<uint8_t> &bytes) {
  FILE *file = compat::OpenFile(path, "rb");
  if (!file)
    return false;
  bytes.clear();
  uint8_t chunk[65536];
  size_t got;
  // Each read asks for no more than is left of the limit: with a limit of 100000 the reads are
  // 65536 and then 34464 bytes. A short file still returns true, so callers must leave the
  // judgement of its size to the decoder.
  while (bytes.size() < limit && (got = std::fread(chunk, 1, std::min(sizeof chunk, limit - bytes.size()), file)) > 0)
    bytes.insert(bytes.end(), chunk, chunk + got);
  std::fclose(file);
  return true;
}

// The header and seat records without the picture, which the list does not show: the
// picture's bytes stay zero. False when the file cannot be opened or is too short.
bool ReadHeaderWithoutPicture(const char *path, int seats, std::vector<uint8_t> &bytes) {
  FILE *file = compat::OpenFile(path, "rb");
  if (!file)
    return false;
  // The first byte and the name are read from the start, then the seats from behind the picture.
  // They land at the same offsets as in a full file, so DecodeSavedGameHeader can take the buffer
  // unchanged.
  const size_t seatBytes = static_cast<size_t>(seats) * SeatBytes(CurrentShellForm()), named = 1 + kNameBytes;
  bytes.assign(kHeaderBytes + seatBytes, 0);
  bool ok = std::fread(bytes.data(), 1, named, file) == named &&
            std::fseek(file, static_cast<long>(kHeaderBytes), SEEK_SET) == 0 &&
            std::fread(bytes.data() + kHeaderBytes, 1, seatBytes, file) == seatBytes;
  std::fclose(file);
  return ok;
}

// Written whole beside the old file and renamed over it; false, the old file kept and
// the person told, when any step fails.
bool ReplaceFile(const char *path, const std::vector<uint8_t> &bytes) {
  if (DWORD error = ReplaceWholeFile(path, bytes.data(), bytes.size())) {
    ReportSaveFailure(path, error);
    return false;
  }
  ReportSaveSucceeded(path);
  return true;
}

// What RestoreSeats and ApplySavedGameSettings will set: the saved seats filled and the
// saved block's options (the signed-in person's block when the game has none saved).
SavedTable TableOf(Shell &shell, int gameId, const SavedGame &game) {
  SavedTable table;
  for (size_t seat = 0; seat < game.seats.size() && seat < SavedTable::kMaxSeats; ++seat)
    table.seated[seat] = game.seats[seat].kind != kEmptySeat;
  // The settings point into the saved game or into the person's own block, so the table must not
  // be used after either has gone.
  table.settings = game.block.empty() ? shell.GetMainPlayerGameSettings(gameId) : game.block.data();
  return table;
}
} // namespace

GameSaver::~GameSaver() = default;

// Gives a bare name: short name and number 3 make the short name followed by "3.sav". Without a
// current game the number stands alone.
void GameSaver::GetFileName(char *out, size_t size, int number) {
  Shell *shell = GetProductShell();
  RoomInterface *game = shell ? shell->GetCurrentRoomInterface() : nullptr;
  std::snprintf(out, size, "%s%d%s", game ? game->GetShortName() : "", number, ".sav");
}

// The path goes in as a bare file name and comes out with the folder in front. The folder is the
// signed-in person's file name cut at its last dot, and it is created on demand; when it is there
// already, the failed creation does no harm. If the result does not fit, the path is left as it
// was.
bool GameSaver::GetFolder(char *path, size_t size) {
  Shell *shell = GetProductShell();
  Player *main = shell ? shell->GetMainPlayer() : nullptr;
  if (!main || main->GetSettings()->kind == kEmptySeat)
    VOK_ASSERT_AS(false, "!IsEmpty()");
  if (!main || !main->GetFileName()[0])
    return false;
  char folder[kSeatFileBytes];
  CopyText(folder, main->GetFileName());
  if (char *dot = std::strrchr(folder, '.'))
    *dot = '\0';
  CreateDirectoryA(folder, nullptr);
  std::string full = std::string(folder) + "\\" + path;
  if (full.size() >= size)
    return false;
  std::snprintf(path, size, "%s", full.c_str());
  return true;
}

// Takes the lowest free number, so gaps are filled: with 0, 1 and 3 present the answer is 2. The
// bare name is built anew on each turn because GetFolder has put the folder in front of the last
// one.
bool GameSaver::FindFreeFileName(char *path, size_t size) {
  for (int n = 0; n < kMaxFiles; ++n) {
    GetFileName(path, size, n);
    if (!GetFolder(path, size))
      return false;
    if (GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES)
      return true;
  }
  return false;
}

bool GameSaver::SaveAs() {
  SaveRestoreDialog *dialog = gSaveRestoreDialog;
  if (!dialog)
    return false;
  const int match = dialog->FindEntry(dialog->GetTypedName());
  // The limit on the number of games applies just to a new name, since overwriting adds no file.
  const bool overwrite = match >= 0;
  if (overwrite) {
    if (!Ask("SID_SHELL_SAVEDGAMEEXISTS", "SID_SHELL_DUPLICATEGAMENAME"))
      return false;
    // The entry of the typed name is the one overwritten, whatever the list showed.
    if (dialog->GetSelectedEntry() != dialog->GetList()->GetItem(match))
      dialog->GetList()->SetSelection(match, true);
  } else if (dialog->GetList() && dialog->GetList()->GetItemCount() >= kMaxFiles) {
    Tell("SID_SHELL_TOOMANYSAVEDGAMES", "SID_SHELL_SAVEGAME");
    return false;
  }
  const char *name = dialog->GetTypedName();
  if (!name[0]) {
    Tell("SID_SHELL_MUSTNAMEGAME", "SID_SHELL_SAVEGAME");
    return false;
  }
  dialog->Hide();
  if (VWindow *window = gApplication ? gApplication->GetWindow() : nullptr)
    window->RedrawAll();
  if (Write(overwrite))
    return true;
  dialog->Show(); // a failed save leaves the dialog open with the name as typed
  return false;
}

// When overwriting, the path is that of the selected entry, so SaveAs must have moved the
// selection to the typed name first. For a new game the path found here is provisional:
// PlaceNewFile searches again and may settle on another number.
bool GameSaver::Write(bool overwrite) {
  Shell *shell = GetProductShell();
  SaveRestoreDialog *dialog = gSaveRestoreDialog;
  Room *room = gCurrentShellRoom;
  if (!shell || !dialog || !room)
    return false;
  char path[kPathSize];
  if (overwrite) {
    CopyText(path, dialog->GetSelectedPath());
  } else if (!FindFreeFileName(path, sizeof path)) {
    // Every number is taken, some by files the list does not show: none is overwritten.
    Tell("SID_SHELL_TOOMANYSAVEDGAMES", "SID_SHELL_SAVEGAME");
    return false;
  }
  if (!path[0])
    return false;
  SavedGame game;
  game.gameId = static_cast<uint8_t>(shell->GetCurrentRoomNum());
  CopyText(game.name, dialog->GetTypedName());
  if (BitmapFeature *picture = dialog->GetPicture())
    game.picture.assign(picture->GetPictureBytes(), picture->GetPictureBytes() + kPictureBytes);
  FillSeatRecords(game.seats);
  const int blockSize = shell->GetSettingsSize(shell->GetCurrentRoomNum());
  if (const uint8_t *block = shell->GetMainPlayer()->GetGameSettings(-1); block && blockSize > 0)
    game.block.assign(block, block + blockSize);
  // A room that reports a size of zero or less is saved with an empty state and is not asked for
  // data. Otherwise it writes into a zeroed buffer of exactly the size it gave.
  const int blobSize = room->GetSaveDataSize();
  game.blob.assign(static_cast<size_t>(blobSize > 0 ? blobSize : 0), 0);
  if (!game.blob.empty())
    room->GetSaveData(game.blob.data());
  const std::vector<uint8_t> bytes = EncodeSavedGame(game, CurrentShellForm());
  return overwrite ? ReplaceFile(path, bytes) : PlaceNewFile(path, sizeof path, bytes);
}

// The bytes are written once, and only the placing is tried again. On entry the path tells where
// to write and names the file in a failure report; on success it holds the name really taken.
bool GameSaver::PlaceNewFile(char *path, size_t size, const std::vector<uint8_t> &bytes) {
  WholeFileWrite file;
  if (DWORD error = file.Write(path, bytes.data(), bytes.size())) {
    ReportSaveFailure(path, error);
    return false;
  }
  // The number is taken by the rename itself: another copy of the program saving into the
  // same folder at the same moment gets the next free one, and neither save replaces the other.
  char candidate[kPathSize];
  for (int n = 0; n < kMaxFiles; ++n) {
    GetFileName(candidate, sizeof candidate, n);
    if (!GetFolder(candidate, sizeof candidate) || GetFileAttributesA(candidate) != INVALID_FILE_ATTRIBUTES)
      continue;
    DWORD error = file.Place(candidate, false);
    if (!error) {
      std::snprintf(path, size, "%s", candidate);
      ReportSaveSucceeded(path);
      return true;
    }
    // A name taken since the check above just moves the search to the next number. Any other error
    // would meet the next number as well, so it is reported and ends the save.
    if (error != ERROR_ALREADY_EXISTS) {
      ReportSaveFailure(path, error);
      return false;
    }
  }
  Tell("SID_SHELL_TOOMANYSAVEDGAMES", "SID_SHELL_SAVEGAME");
  return false;
}

// Makes one record for each seat, empty ones included, so that a record's index is its seat number
// when the game is restored. Empty seats keep the default record.
void GameSaver::FillSeatRecords(std::vector<SavedGameSeat> &records) {
  Shell *shell = GetProductShell();
  records.assign(shell ? static_cast<size_t>(SeatCount(*shell)) : 0, SavedGameSeat{});
  for (size_t seat = 0; seat < records.size(); ++seat) {
    Player *player = shell->GetSeatPlayer(static_cast<int>(seat));
    const GameSettings *settings = player ? player->GetSettings() : nullptr;
    if (!settings || settings->kind == kEmptySeat)
      continue;
    SavedGameSeat &record = records[seat];
    record.kind = static_cast<uint8_t>(settings->kind);
    record.characterId = player->GetCharacterId();
    CopyText(record.name, settings->name);
    if (IsPersonKind(settings->kind))
      CopyText(record.file, player->GetFileName());
  }
}

// Decides whether a file belongs in the list: its game must be the current one, and seat 0 must
// hold a person with the signed-in person's name. The file name is a bare one, as GetFolder adds
// the folder. The name is written only on success.
bool GameSaver::ReadHeader(const char *fileName, char *name, size_t size) {
  Shell *shell = GetProductShell();
  Player *main = shell ? shell->GetMainPlayer() : nullptr;
  char path[kPathSize];
  if (!main || !fileName)
    return false;
  CopyText(path, fileName);
  if (!GetFolder(path, sizeof path))
    return false;
  const int seats = SeatCount(*shell);
  std::vector<uint8_t> bytes;
  SavedGame game;
  const ShellForm form = CurrentShellForm();
  if (!ReadHeaderWithoutPicture(path, seats, bytes) || !DecodeSavedGameHeader(bytes.data(), bytes.size(), seats, game, form))
    return false;
  // With no seats the reference binds to a temporary, which lives as long as the reference does.
  // Its default kind is then tested like any other.
  const SavedGameSeat &first = game.seats.empty() ? SavedGameSeat{} : game.seats[0];
  // Another game's file under this game's name is not this game's saved game.
  if (game.gameId != shell->GetCurrentRoomNum() || !IsPersonKind(first.kind) ||
      std::strcmp(first.name, main->GetSettings()->name) != 0)
    return false;
  // The sampler's rooms are not asked about the file.
  if (form != ShellForm::kSampler && gCurrentShellRoom && !gCurrentShellRoom->CanRestoreFile(path))
    return false;
  std::snprintf(name, size, "%s", game.name);
  return true;
}

// Reads no further than the seat records, so the block and the state of the game are not checked
// here.
bool GameSaver::CheckHeader(SavedGame &header) {
  Shell *shell = GetProductShell();
  if (!shell || !gSaveRestoreDialog)
    return false;
  const int seats = SeatCount(*shell);
  std::vector<uint8_t> bytes;
  if (!ReadFileBytes(gSaveRestoreDialog->GetSelectedPath(), kHeaderBytes + static_cast<size_t>(seats) * SeatBytes(CurrentShellForm()),
                     bytes) ||
      !DecodeSavedGameHeader(bytes.data(), bytes.size(), seats, header, CurrentShellForm()))
    return false;
  VOK_ASSERT_AS(header.gameId == shell->GetCurrentRoomNum(), "header->whichGame == shell->GetCurrentRoomNum()");
  return true;
}

// Restore does not ask whether an entry is selected, so that is settled here.
bool GameSaver::RestoreSelected() {
  if (!gSaveRestoreDialog || !gSaveRestoreDialog->GetSelectedEntry())
    return false;
  return Restore();
}

// Up to the point where the dialog is hidden, each refusal leaves seats, options and room as they
// were. New checks belong before that point, because nothing after it can be undone.
bool GameSaver::Restore() {
  Shell *shell = GetProductShell();
  Room *room = gCurrentShellRoom;
  SaveRestoreDialog *dialog = gSaveRestoreDialog;
  if (!shell || !room || !dialog)
    return false;
  if (!room->IsGameOver() && !Ask("SID_SHELL_CONFIRMRESTORE", "SID_SHELL_RESTOREGAME"))
    return false;
  // The file is read again here: since the list was filled it may have gone, or been
  // replaced by another game's file; either is refused as a damaged saved game.
  std::vector<uint8_t> bytes;
  const int gameId = shell->GetCurrentRoomNum();
  SavedGame game;
  // The header is decoded first so that the game number can be compared before the rest of the
  // file is interpreted for this game.
  if (!ReadFileBytes(dialog->GetSelectedPath(), kMaxFileBytes, bytes) ||
      !DecodeSavedGameHeader(bytes.data(), bytes.size(), SeatCount(*shell), game, CurrentShellForm()) ||
      game.gameId != gameId ||
      !DecodeSavedGame(bytes.data(), bytes.size(), SeatCount(*shell), game, CurrentShellForm())) {
    Tell("SID_SHELL_SAVEDGAMEDAMAGED", "SID_GENERIC_RESTORE");
    return false;
  }
  // The sizes must match exactly, so an empty block passes only for a game whose settings size is
  // 0. The state's size is compared only when the room has save data.
  if (static_cast<int>(game.block.size()) != shell->GetSettingsSize(gameId) ||
      (room->HasSaveData() && static_cast<int>(game.blob.size()) != room->GetSaveDataSize())) {
    Tell("SID_SHELL_RESTORECHANGESIZE", "SID_GENERIC_RESTORE");
    return false;
  }
  // The state, then the options its block would put in place of the person's own.
  if (!room->CheckSaveDataFor(game.blob.empty() ? nullptr : game.blob.data(), TableOf(*shell, gameId, game)) ||
      !shell->AreSavedGameSettingsSound(gameId, game.block.empty() ? nullptr : game.block.data())) {
    Tell("SID_SHELL_SAVEDGAMEDAMAGED", "SID_GENERIC_RESTORE");
    return false;
  }
  // A missing person normally becomes a computer player in RestoreSeats. If the room refuses a
  // substitute, the saved game can no longer be played and its file is deleted, unless the player
  // file merely could not be read.
  if (AnySeatPlayerGone(game.seats)) {
    if (room->RefusesSubstitutePlayer(game.blob.empty() ? nullptr : game.blob.data())) {
      // A person whose file is there but cannot be read now is not deleted: the saved game
      // is kept for when the file can be read again.
      if (TellUnreadableSeatPlayer(game.seats))
        return false;
      Tell("SID_SHELL_RESTOREDELETEDPLAYER", "SID_SHELL_PLAYERDELETED");
      DeleteFileA(dialog->GetSelectedPath());
      return false;
    }
    Tell("SID_SHELL_REPLACINGDELETEDPLAYER", "SID_SHELL_PLAYERDELETED");
  }
  dialog->Hide();
  RestoreSeats(game.seats);
  // The count is known only after RestoreSeats has run. The game number is checked because it
  // indexes a fixed array.
  if (gameId >= 0 && static_cast<size_t>(gameId) < GameSettings::kMaxGames)
    shell->GetMainPlayer()->GetSettings()->playersWanted[gameId] = static_cast<uint8_t>(playerCount_);
  room->StopWinAnimation(true);
  shell->SilenceCharacters();
  shell->StopAllShellSounds(false);
  // The state was checked against the saved seats and options, so both are in place before the
  // room receives it.
  shell->ApplySavedGameSettings(gameId, game.block.empty() ? nullptr : game.block.data());
  room->SetSaveData(game.blob.empty() ? nullptr : game.blob.data());
  room->SetReplaying(false);
  room->SetBusy(false);
  return true;
}

// Works in separate passes: old characters go from all seats, the saved players are seated,
// missing persons are replaced, and only then are characters shown, when each seat's player is
// final.
void GameSaver::RestoreSeats(const std::vector<SavedGameSeat> &records) {
  Shell *shell = GetProductShell();
  if (!shell)
    return;
  const int seats = std::min(SeatCount(*shell), static_cast<int>(records.size()));
  playerCount_ = 0;
  for (int seat = 0; seat < SeatCount(*shell); ++seat)
    if (Player *player = shell->GetSeatPlayer(seat))
      player->DeleteCharacter();
  for (int seat = 0; seat < seats; ++seat) {
    Player *player = shell->GetSeatPlayer(seat);
    const SavedGameSeat &record = records[static_cast<size_t>(seat)];
    if (record.kind == kEmptySeat) {
      player->Reset(seat, kEmptySeat);
      continue;
    }
    // Counts missing persons too, since a computer player takes their seat: a person, a computer,
    // an empty seat and a missing person give 3.
    ++playerCount_;
    if (record.kind == kComputerPlayer) {
      player->Reset(seat, kComputerPlayer);
      player->SetCharacterId(record.characterId);
    } else {
      // The result is not looked at here; the next pass reads the file again through
      // IsSeatPlayerGone and replaces the player if that fails.
      player->Read(record.file);
    }
    CopyText(player->GetSettings()->name, record.name);
  }
  for (int seat = 0; seat < seats; ++seat) {
    const SavedGameSeat &record = records[static_cast<size_t>(seat)];
    if (!IsSeatPlayerGone(record))
      continue;
    Player *player = shell->GetSeatPlayer(seat);
    const int character = shell->ChooseComputerCharacter(1);
    player->Reset(seat, kComputerPlayer);
    player->SetCharacterId(character);
    // The substitute also takes its character's name, replacing the saved person's name that the
    // pass before put there.
    shell->CopyCharacterName(character, player->GetSettings()->name, sizeof player->GetSettings()->name);
  }
  vokPlane *plane = shell->GetMainPlane();
  for (int seat = 0; seat < seats; ++seat) {
    Player *player = shell->GetSeatPlayer(seat);
    const uint32_t kind = player->GetSettings()->kind;
    // A person is passed -1 in place of a character number; a computer player passes the number
    // set above.
    if (IsPersonKind(kind))
      player->SetCharacter(-1, plane, true, true);
    else if (kind == kComputerPlayer)
      player->SetCharacter(player->GetCharacterId(), plane, true, true);
  }
}

bool GameSaver::AnySeatPlayerGone(const std::vector<SavedGameSeat> &records) {
  for (const SavedGameSeat &record : records)
    if (IsSeatPlayerGone(record))
      return true;
  return false;
}

// Stops at the first person whose file is present but unreadable, tells of it and returns true.
// Persons whose file reads well are passed over, even if its name has changed.
bool GameSaver::TellUnreadableSeatPlayer(const std::vector<SavedGameSeat> &records) {
  for (const SavedGameSeat &record : records) {
    if (!IsPersonKind(record.kind))
      continue;
    Player reader;
    if (reader.Read(record.file))
      continue;
    const uint32_t error = reader.GetReadError();
    // These errors mean there is no such file, so the person counts as gone rather than
    // unreadable.
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_PARAMETER)
      continue;
    char reason[256] = "", text[512];
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, reason,
                   sizeof reason, nullptr);
    // System messages end in a line break, which would split the sentence the reason is set into.
    reason[std::strcspn(reason, "\r\n")] = '\0';
    std::snprintf(text, sizeof text,
                  ShellTextOr("SID_SHELL_RESTOREUNREADABLEPLAYER_FORMAT",
                              "The player file %s of a player of this saved game could not be read: %s The saved "
                              "game is kept."),
                  record.file, reason);
    ShowMessageBox(text, GetShellString("SID_GENERIC_RESTORE"), MB_OK);
    return true;
  }
  return false;
}

// A person is gone when the file cannot be read, and also when it now holds another name, as after
// the file was reused for someone else. Empty seats and computer players are never gone.
bool GameSaver::IsSeatPlayerGone(const SavedGameSeat &record) {
  if (!IsPersonKind(record.kind))
    return false;
  Player reader;
  return !reader.Read(record.file) || std::strcmp(reader.GetSettings()->name, record.name) != 0;
}

// Removes just the file, and true means it was deleted; the dialog's list is not changed here.
bool GameSaver::DeleteSelected() {
  if (!gSaveRestoreDialog || !gSaveRestoreDialog->GetSelectedEntry())
    return false;
  return DeleteFileA(gSaveRestoreDialog->GetSelectedPath()) != FALSE;
}
