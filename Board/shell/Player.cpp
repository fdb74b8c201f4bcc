#include "shell/Player.h"
#include "shell/Character.h"
#include "common/CopyText.h"
#include "common/LittleEndian.h"
#include "shell/Shell.h"
#include "shell/playerfilelayout.h"
#include "shell/shellform.h"
#include "platform/savefailure.h"
#include "shell/shellfuncs.h"
#include "shell/wholefilewrite.h"
#include "platform/hostcalls.h"
#include "win32/msgbox.h"
#include "platform/sysfuncs.h"
#include "win32/files.h"
#include "win32/handles.h"

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

namespace {
// Far above any product's player file; a longer file is not a player file.
const size_t kMaxPlayerFileBytes = 1 << 20;
const int kMaxPersonNumber = 99;

Shell &TheShell() { return *GetProductShell(); }

int GameCount() { return GetProductShell() ? TheShell().GetNumberOfGameSettings() : 0; }
int ProductSize() { return GetProductShell() ? TheShell().GetSizeOfProductSpecificSettings() : 0; }
int GameBlockSize(int gameId) { return GetProductShell() ? TheShell().GetSettingsSize(gameId) : 0; }

// The settings record in the program's form, behind its size word.
void EncodeSettings(const GameSettings &settings, bool sampler, std::vector<uint8_t> &bytes) {
  uint8_t record[kGameSettingsBytes];
  uint8_t older[kSamplerGameSettingsBytes];
  const uint8_t *from = record;
  size_t size = sizeof record;
  if (sampler) {
    EncodeSamplerGameSettings(settings, older);
    from = older;
    size = sizeof older;
  } else {
    EncodeGameSettings(settings, record);
  }
  for (int shift = 0; shift < 32; shift += 8)
    bytes.push_back(static_cast<uint8_t>(size >> shift));
  bytes.insert(bytes.end(), from, from + size);
}

void DecodeSettings(const uint8_t *from, bool sampler, GameSettings &settings) {
  if (sampler) {
    uint8_t older[kSamplerGameSettingsBytes];
    std::memcpy(older, from, sizeof older);
    DecodeSamplerGameSettings(older, settings);
  } else {
    uint8_t record[kGameSettingsBytes];
    std::memcpy(record, from, sizeof record);
    DecodeGameSettings(record, settings);
  }
}

int ResolveGame(int gameId) {
  return gameId == -1 && GetProductShell() ? TheShell().GetCurrentRoomNum() : gameId;
}

// "user3.log.damaged", or with a number when that one is taken; "" when all are.
std::string FreeDamagedName(const char *fileName) {
  for (int n = 1; n < 100; ++n) {
    std::string name = std::string(fileName) + ".damaged" + (n == 1 ? "" : std::to_string(n));
    if (GetFileAttributesA(name.c_str()) == INVALID_FILE_ATTRIBUTES)
      return name;
  }
  return {};
}

void TellDamaged(const char *fileName, const char *aside) {
  DebugPrintf("Player file %s is damaged; kept as %s\n", fileName, aside);
  if (!GetProductShell())
    return;
  char text[512];
  std::snprintf(text, sizeof text,
                ShellTextOr("SID_SHELL_DAMAGEDPLAYERFILE_FORMAT",
                            "The player file %s was damaged. A copy is kept as %s."),
                fileName, aside);
  ShowMessageBox(text, TheShell().GetApplicationName(), MB_OK);
}

// 0 and the file's first kMaxPlayerFileBytes bytes; a longer file's rest is not read (a
// good file's blocks all lie before it). Else the reason the file could not be read.
DWORD ReadPlayerFileBytes(const char *name, std::vector<uint8_t> &bytes) {
  SetLastError(0);
  FILE *file = compat::OpenFile(name, "rb");
  if (!file)
    return GetLastError() ? GetLastError() : ERROR_FILE_NOT_FOUND;
  bytes.resize(kMaxPlayerFileBytes);
  size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
  bool failed = std::ferror(file) != 0;
  std::fclose(file);
  bytes.resize(got);
  return failed ? ERROR_READ_FAULT : 0;
}

// "user<n>.log" for the first n from the given one that no file has; false when none is free.
bool FreePlayerFileName(int &n, char *name, size_t size) {
  for (; n <= kMaxPersonNumber; ++n) {
    std::snprintf(name, size, "user%d.log", n);
    if (GetFileAttributesA(name) == INVALID_FILE_ATTRIBUTES)
      return true;
  }
  return false;
}

void Put32(std::vector<uint8_t> &bytes, uint32_t value) {
  uint8_t word[4];
  PutLE32(word, value);
  bytes.insert(bytes.end(), word, word + 4);
}

// A size word and that many bytes; a missing block is written as zeros of its size.
void PutBlock(std::vector<uint8_t> &bytes, const std::vector<uint8_t> *block, size_t size) {
  Put32(bytes, static_cast<uint32_t>(size));
  if (block && block->size() == size)
    bytes.insert(bytes.end(), block->begin(), block->end());
  else
    bytes.insert(bytes.end(), size, 0);
}
} // namespace

bool IsPlayerFileName(const char *name) {
  if (!name)
    return false;
  if (std::strcmp(name, "guest.bin") == 0)
    return true;
  if (std::strncmp(name, "user", 4) != 0)
    return false;
  const char *digits = name + 4;
  size_t count = std::strspn(digits, "0123456789");
  if (count == 0 || count > 2 || (count == 2 && digits[0] == '0'))
    return false;
  return std::atoi(digits) <= kMaxPersonNumber && std::strcmp(digits + count, ".log") == 0;
}

Player::Player() = default;

Player::~Player() {
  DeleteCharacter();
  ReleaseBlocks();
}

bool Player::SetFileName(const char *fileName) {
  if (!IsPlayerFileName(fileName))
    return false;
  CopyText(fileName_, fileName);
  return true;
}

void Player::ClearStatistics(int gameId) {
  gameId = ResolveGame(gameId);
  if (uint8_t *block = GetGameSettings(gameId))
    TheShell().ClearGameStatistics(gameId, block);
}

uint8_t *Player::GetGameSettings(int gameId) {
  gameId = ResolveGame(gameId);
  if (gameId < 0 || static_cast<size_t>(gameId) >= gameBlocks_.size())
    return nullptr;
  return gameBlocks_[gameId].data();
}

void Player::Reset(int seat, uint32_t kind) {
  seat_ = seat;
  characterId_ = -1;
  link_ = -1;
  fileName_[0] = '\0';
  SetDefaultSettings();
  settings_.kind = kind;
  for (int game = 0; game < GameCount(); ++game)
    SetDefaultGameSettings(game);
  productBlock_.assign(static_cast<size_t>(ProductSize()), 0);
  hasProductBlock_ = true;
  ResetProductSettings();
}

void Player::SetDefaultSettings() {
  uint8_t reserved[sizeof settings_.reserved];
  std::memcpy(reserved, settings_.reserved, sizeof reserved);
  settings_ = GameSettings{};
  std::memcpy(settings_.reserved, reserved, sizeof reserved);
  settings_.animationsOn = settings_.soundEffectsOn = settings_.speechOn = settings_.musicOn = 1;
  settings_.speed = 3;
  settings_.attitude = 5;
  settings_.background = -1;
  if (!GetProductShell())
    return;
  Shell &shell = TheShell();
  settings_.musicChoice = shell.GetMusicChoice(0);
  settings_.cardBack = shell.GetDefaultCardBack();
  settings_.cardFront = shell.GetDefaultCardFront();
  for (int game = 0; game < GameCount() && game < static_cast<int>(GameSettings::kMaxGames); ++game) {
    settings_.playersWanted[game] = static_cast<uint8_t>(shell.GetDefaultPlayers(game));
    settings_.showGettingStarted[game] = 1;
  }
}

void Player::SetDefaultGameSettings(int gameId) {
  if (gameId < 0 || gameId >= GameCount())
    return;
  if (gameBlocks_.empty())
    gameBlocks_.resize(static_cast<size_t>(GameCount()));
  std::vector<uint8_t> &block = gameBlocks_[gameId];
  block.assign(static_cast<size_t>(GameBlockSize(gameId)), 0);
  if (!block.empty()) // the demonstration's block holds nothing
    TheShell().ResetGameSettings(gameId, block.data());
}

bool Player::Read(const char *fileName) {
  if (!IsPlayerFileName(fileName)) {
    VOK_ASSERT_AS(false, "IsPlayerFileName(fileName)");
    readError_ = ERROR_INVALID_PARAMETER;
    return false;
  }
  std::vector<uint8_t> bytes;
  readError_ = ReadPlayerFileBytes(fileName, bytes);
  if (readError_)
    return false; // a file that is there but cannot be read is left as it is
  if (bytes.size() < 4) {
    readError_ = ERROR_FILE_NOT_FOUND;
    // No person's data fits in it, so nobody is asked about it; it is moved aside, not
    // deleted, and its number is free again.
    std::string aside = FreeDamagedName(fileName);
    if (!aside.empty() && MoveFileExA(fileName, aside.c_str(), 0))
      DebugPrintf("Player file %s is too short; kept as %s\n", fileName, aside.c_str());
    return false;
  }
  const bool sampler = CurrentShellForm() == ShellForm::kSampler;
  const size_t settingsBytes = sampler ? kSamplerGameSettingsBytes : kGameSettingsBytes;
  std::vector<size_t> sizes{settingsBytes, static_cast<size_t>(ProductSize())};
  for (int game = 0; game < GameCount(); ++game)
    sizes.push_back(static_cast<size_t>(GameBlockSize(game)));
  PlayerFileLayout layout = LayOutPlayerFile(bytes, sizes);
  auto clean = [&](size_t part) { return layout.parts[part].kind == PlayerFilePart::kClean; };
  auto data = [&](size_t part) { return bytes.data() + layout.parts[part].at; };

  CopyText(fileName_, fileName);
  ReleaseBlocks();
  if (clean(0)) {
    DecodeSettings(data(0), sampler, settings_);
  } else {
    SetDefaultSettings();
    VOK_ASSERT_AS(false, "i == sizeof(GameSettings)");
  }

  productBlock_.assign(sizes[1], 0);
  hasProductBlock_ = true;
  if (clean(1)) {
    std::copy_n(data(1), sizes[1], productBlock_.begin());
  } else {
    ResetProductSettings();
    VOK_ASSERT_AS(false, "i == shell->GetSizeOfProductSpecificSettings()");
  }

  bool rewrite = false;
  gameBlocks_.resize(static_cast<size_t>(GameCount()));
  for (int game = 0; game < GameCount(); ++game) {
    size_t part = 2 + static_cast<size_t>(game);
    if (clean(part)) {
      gameBlocks_[game].assign(data(part), data(part) + sizes[part]);
    } else {
      SetDefaultGameSettings(game);
      rewrite = true;
    }
  }
  if (layout.damaged) {
    // The damaged file is kept beside the repaired one; without that copy it stays as it is.
    std::string aside = FreeDamagedName(fileName);
    if (aside.empty() || !CopyFileA(fileName, aside.c_str(), TRUE))
      return true;
    TellDamaged(fileName, aside.c_str());
    rewrite = true;
  }
  if (rewrite)
    Write();
  return true;
}

std::vector<uint8_t> Player::EncodeFile() const {
  std::vector<uint8_t> bytes;
  EncodeSettings(settings_, CurrentShellForm() == ShellForm::kSampler, bytes);
  PutBlock(bytes, hasProductBlock_ ? &productBlock_ : nullptr, static_cast<size_t>(ProductSize()));
  for (int game = 0; game < GameCount(); ++game) {
    const std::vector<uint8_t> *block = static_cast<size_t>(game) < gameBlocks_.size() ? &gameBlocks_[game] : nullptr;
    PutBlock(bytes, block, static_cast<size_t>(GameBlockSize(game)));
  }
  return bytes;
}

bool Player::Write() {
  if (!fileName_[0]) {
    VOK_ASSERT_AS(false, "false");
    return false;
  }
  if (!IsPlayerFileName(fileName_))
    return false;
  const std::vector<uint8_t> bytes = EncodeFile();
  if (DWORD error = ReplaceWholeFile(fileName_, bytes.data(), bytes.size())) {
    ReportSaveFailure(fileName_, error);
    return false;
  }
  ReportSaveSucceeded(fileName_);
  return true;
}

bool Player::WriteNewFile() {
  // The working folder, where every player file lies. The bytes are written beside the first
  // free name, which a failed write names to the person.
  char name[sizeof fileName_];
  int n = 0;
  if (!FreePlayerFileName(n, name, sizeof name))
    return false;
  const std::vector<uint8_t> bytes = EncodeFile();
  WholeFileWrite file;
  if (DWORD error = file.Write(name, bytes.data(), bytes.size())) {
    ReportSaveFailure(name, error);
    return false;
  }
  // The number is taken by the rename that gives the file its name, never over a file of
  // another person, even one another copy of the program makes at the same moment.
  for (; FreePlayerFileName(n, name, sizeof name); ++n) {
    DWORD error = file.Place(name, false);
    if (!error) {
      CopyText(fileName_, name);
      ReportSaveSucceeded(name);
      return true;
    }
    if (error != ERROR_ALREADY_EXISTS) {
      ReportSaveFailure(name, error);
      return false;
    }
  }
  return false;
}

void Player::CopyFrom(Player &other) {
  seat_ = other.seat_;
  characterId_ = other.characterId_;
  CopyText(fileName_, other.fileName_);
  DeleteCharacter();
  if (fileName_[0]) {
    char name[sizeof fileName_];
    CopyText(name, fileName_); // Read copies the name into fileName_: never from itself
    Read(name);
    return;
  }
  GameSettings copied = other.settings_;
  ReleaseBlocks();
  settings_ = copied;
}

bool Player::ReleaseBlocks() {
  productBlock_.clear();
  hasProductBlock_ = false;
  gameBlocks_.clear();
  settings_ = GameSettings{};
  return true;
}
