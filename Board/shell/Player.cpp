#include "shell/Player.h"
#include "shell/Character.h"
#include "common/CopyText.h"
#include "common/LittleEndian.h"
#include "shell/Shell.h"
#include "platform/sysfuncs.h"
#include "win32/files.h"

#include <cstdio>
#include <cstdlib>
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

int ResolveGame(int gameId) {
  return gameId == -1 && GetProductShell() ? TheShell().GetCurrentRoomNum() : gameId;
}

// The file's bytes with a bounded cursor: a read past the end fails and reads nothing.
class ByteReader {
public:
  explicit ByteReader(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
  size_t Left() const { return bytes_.size() - at_; }
  bool Read32(uint32_t &value) {
    if (Left() < 4)
      return false;
    value = GetLE32(bytes_.data() + at_);
    at_ += 4;
    return true;
  }
  bool Read(uint8_t *to, size_t size) {
    if (Left() < size)
      return false;
    if (size)
      std::memcpy(to, bytes_.data() + at_, size);
    at_ += size;
    return true;
  }
  void Skip(size_t size) { at_ += size < Left() ? size : Left(); }

private:
  std::vector<uint8_t> bytes_;
  size_t at_ = 0;
};

// False when the file cannot be opened or is too long to be a player file.
bool ReadWholeFile(const char *name, std::vector<uint8_t> &bytes) {
  FILE *file = compat::OpenFile(name, "rb");
  if (!file)
    return false;
  bytes.resize(kMaxPlayerFileBytes + 1);
  size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
  bool ok = !std::ferror(file) && got <= kMaxPlayerFileBytes;
  std::fclose(file);
  bytes.resize(got);
  return ok;
}

bool Put32(FILE *file, uint32_t value) {
  uint8_t bytes[4];
  PutLE32(bytes, value);
  return std::fwrite(bytes, 1, 4, file) == 4;
}

// A size word and that many bytes; a missing block is written as zeros of its size.
bool PutBlock(FILE *file, const std::vector<uint8_t> *block, size_t size) {
  std::vector<uint8_t> zeros;
  if (!block || block->size() != size) {
    zeros.assign(size, 0);
    block = &zeros;
  }
  return Put32(file, static_cast<uint32_t>(size)) && (size == 0 || std::fwrite(block->data(), 1, size, file) == size);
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
    return false;
  }
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(fileName, bytes))
    return false;
  ByteReader file(std::move(bytes));
  uint32_t size = 0;
  if (!file.Read32(size)) {
    DeleteFileA(fileName);
    return false;
  }
  CopyText(fileName_, fileName);
  ReleaseBlocks();

  uint8_t record[kGameSettingsBytes];
  if (size == kGameSettingsBytes && file.Read(record, sizeof record)) {
    DecodeGameSettings(record, settings_);
  } else {
    SetDefaultSettings();
    file.Skip(size);
    VOK_ASSERT_AS(size == kGameSettingsBytes, "i == sizeof(GameSettings)");
  }

  productBlock_.assign(static_cast<size_t>(ProductSize()), 0);
  hasProductBlock_ = true;
  size = 0;
  if (!file.Read32(size) || size != productBlock_.size() || !file.Read(productBlock_.data(), size)) {
    ResetProductSettings();
    file.Skip(size);
    VOK_ASSERT_AS(size == productBlock_.size(), "i == shell->GetSizeOfProductSpecificSettings()");
  }

  bool rewrite = false;
  gameBlocks_.resize(static_cast<size_t>(GameCount()));
  for (int game = 0; game < GameCount(); ++game) {
    std::vector<uint8_t> &block = gameBlocks_[game];
    block.assign(static_cast<size_t>(GameBlockSize(game)), 0);
    bool haveSize = file.Read32(size);
    if (!haveSize || size != block.size() || !file.Read(block.data(), size)) {
      SetDefaultGameSettings(game);
      if (haveSize)
        file.Skip(size);
      rewrite = true;
    }
  }
  if (rewrite)
    Write();
  return true;
}

bool Player::Write() {
  if (!fileName_[0]) {
    VOK_ASSERT_AS(false, "false");
    return false;
  }
  if (!IsPlayerFileName(fileName_))
    return false;
  std::string temporary = std::string(fileName_) + ".new";
  FILE *file = compat::OpenFile(temporary.c_str(), "wb");
  if (!file)
    return false;
  uint8_t record[kGameSettingsBytes];
  EncodeGameSettings(settings_, record);
  bool ok = Put32(file, kGameSettingsBytes) && std::fwrite(record, 1, sizeof record, file) == sizeof record;
  ok = ok && PutBlock(file, hasProductBlock_ ? &productBlock_ : nullptr, static_cast<size_t>(ProductSize()));
  for (int game = 0; ok && game < GameCount(); ++game) {
    const std::vector<uint8_t> *block = static_cast<size_t>(game) < gameBlocks_.size() ? &gameBlocks_[game] : nullptr;
    ok = PutBlock(file, block, static_cast<size_t>(GameBlockSize(game)));
  }
  ok = std::fflush(file) == 0 && ok;
  ok = std::fclose(file) == 0 && ok;
  if (ok && MoveFileExA(temporary.c_str(), fileName_, MOVEFILE_REPLACE_EXISTING))
    return true;
  DeleteFileA(temporary.c_str());
  return false;
}

void Player::CopyFrom(Player &other) {
  seat_ = other.seat_;
  characterId_ = other.characterId_;
  CopyText(fileName_, other.fileName_);
  DeleteCharacter();
  if (fileName_[0]) {
    Read(fileName_);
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
