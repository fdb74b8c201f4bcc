// Writes the files the new fuzz targets start from, each by the code that writes it for
// real: the games' settings-and-statistics blocks, a player's settings record (and the
// sampler's record and saved game, beside them as seed-sampler), the tuning
// file of the chess weights, the restarter's settings, the service's token file, the proxy
// file and the stretch of this program around its own version block.
//   fuzz_seeds FOLDER   (writes FOLDER/corpus-NAME/seed for each target NAME)
#include "Demo/anagrams/rules/AnagramsSettings.h"
#include "ZANAPI/AuthContext.h"
#include "ZANAPI/HTTPGetOp.h"
#include "battleships/rules/BattleRecords.h"
#include "chess/ChessWeights.h"
#include "common/LittleEndian.h"
#include "mahjong/rules/MJGravityState.h"
#include "mahjong/rules/MahjongTilesSettings.h"
#include "mahjong/rules/MemoryTilesSettings.h"
#include "mancala/rules/MancalaSaveBlock.h"
#include "mancala/rules/MancalaSettings.h"
#include "mastermatch/rules/MasterRecords.h"
#include "reversi/rules/ReversiRecords.h"
#include "shell/GameSettings.h"
#include "shell/savedgamefile.h"
#include "win32/files.h"
#include "win32/profile.h"
#include "win32/version.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

COMPAT_FILE_VERSION(1, 2, 3, 4);

namespace {
namespace fs = std::filesystem;
fs::path gRoot;

fs::path Corpus(const std::string &name) {
  fs::path folder = gRoot / ("corpus-" + name);
  fs::create_directories(folder);
  return folder;
}

void Put(const std::string &name, const void *bytes, size_t size, const char *file = "seed") {
  std::ofstream(Corpus(name) / file, std::ios::binary | std::ios::trunc)
      .write(static_cast<const char *>(bytes), std::streamsize(size));
}

void GameBlocks() {
  uint8_t reversi[kReversiBlockSize] = {};
  WriteReversiDefaults(reversi);
  ReversiSettings r = ReadReversiSettings(reversi);
  r.played = 12, r.wins = 7, r.tied = 1, r.highScore = 48;
  WriteReversiSettings(r, reversi);
  Put("reversi_block", reversi, sizeof reversi);

  uint8_t master[kMasterBlockSize] = {};
  WriteMasterDefaults(master);
  MasterSettings m = ReadMasterSettings(master);
  m.gamesPlayed = 5, m.gameWins = 3, m.boardsPlayed = 9, m.averageGuesses = 6.5f;
  WriteMasterSettings(m, master);
  Put("master_block", master, sizeof master);

  uint8_t battle[kBattleBlockSize] = {};
  WriteBattleDefaults(battle);
  BattleSettings b = ReadBattleSettings(battle);
  b.played = 4, b.wins = 2;
  WriteBattleSettings(b, battle);
  Put("battle_block", battle, sizeof battle);

  uint8_t mahjong[kMahjongBlockSize] = {};
  WriteMahjongDefaults(mahjong, "Classic");
  MahjongTilesSettings t = ReadMahjongSettings(mahjong);
  t.soloPlayed = 3, t.soloWins = 1, t.soloAverage = 41.5, t.challengePlayed = 2;
  WriteMahjongSettings(t, mahjong);
  Put("mahjong_block", mahjong, sizeof mahjong);

  // The room's choice of four colours, tiles that stay put and groups of two.
  uint8_t gravity[kGravityBlockSize] = {};
  PutLE16(gravity + GravityBlock::kNumColors, 4);
  gravity[GravityBlock::kMoveable] = 0;
  PutLE16(gravity + GravityBlock::kMinimum, 2);
  PutLE32(gravity + GravityBlock::kPlayed, 6);
  PutLE32(gravity + GravityBlock::kBestScore, 1800);
  Put("gravity_block", gravity, sizeof gravity);

  uint8_t memory[kMemoryBlockSize] = {};
  WriteMemoryDefaults(memory);
  MemoryTilesSettings o = ReadMemorySettings(memory);
  o.soloPlayed = 2, o.soloBest = 14, o.challengePlayed = 1;
  WriteMemorySettings(o, memory);
  Put("memory_block", memory, sizeof memory);

  uint8_t anagrams[kAnagramsSettingsSize] = {};
  WriteAnagramsDefaults(anagrams);
  AnagramsSettings a = AnagramsSettings::Read(anagrams);
  a.gamesPlayed[1] = 6, a.bunches[1] = 2, a.bestTime[1] = 1530, a.completed[1] = 1;
  a.Write(anagrams);
  Put("anagrams_settings", anagrams, sizeof anagrams);

  // Mancala's saved game as its target reads it: the saved player block, then the state
  // (one sowing from the first pit of a board of four stones a pit).
  std::vector<uint8_t> mancala(kMancalaSettingsSize + kMancalaSaveSize, 0);
  WriteMancalaDefaults(mancala.data());
  ClearMancalaStatistics(mancala.data());
  Put("mancala_block", mancala.data(), kMancalaSettingsSize);
  MancalaSaveBlock game;
  game.fresh = 0, game.seed = 77, game.count = 1, game.moves[0] = 0;
  WriteMancalaSaveBlock(game, mancala.data() + kMancalaSettingsSize);
  Put("mancala_blob", mancala.data(), mancala.size());
}

void PlayerRecord() {
  GameSettings s{};
  s.kind = kPerson;
  std::strcpy(s.name, "Ann");
  s.builtInFace = 3;
  s.animationsOn = s.soundEffectsOn = s.speechOn = 1;
  s.speed = 3, s.attitude = 5;
  for (size_t game = 0; game < 20; ++game)
    s.playersWanted[game] = 2, s.showGettingStarted[game] = 1;
  s.preferredOpponent[4] = 1;
  s.musicOn = 1, s.musicChoice = -1, s.background = -1;
  uint8_t record[kGameSettingsBytes];
  EncodeGameSettings(s, record);
  Put("player_settings", record, sizeof record);
  s.samplerValue = 1.5;
  uint8_t sampler[kSamplerGameSettingsBytes];
  EncodeSamplerGameSettings(s, sampler);
  Put("player_settings", sampler, sizeof sampler, "seed-sampler");
}

// A sound saved game of the sampler's form: a person and a computer at its four seats.
void SamplerSavedGame() {
  SavedGame game;
  game.gameId = 1;
  std::strcpy(game.name, "seed");
  game.seats.resize(4);
  game.seats[0].kind = kPerson;
  std::strcpy(game.seats[0].name, "Ann");
  std::strcpy(game.seats[0].file, "user0.log");
  game.seats[1].kind = kComputerPlayer;
  game.seats[1].characterId = 4;
  std::strcpy(game.seats[1].name, "Ezra");
  game.block.assign(44, 7);
  game.blob.assign(160, 9);
  const std::vector<uint8_t> bytes = EncodeSavedGame(game, ShellForm::kSampler);
  Put("savedgame", bytes.data(), bytes.size(), "seed-sampler");
}

// The block with some of the program around it: all of it would be megabytes.
void VersionStretch(const char *self) {
  std::ifstream in(self, std::ios::binary);
  const std::string program((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t at = program.find(std::string(reinterpret_cast<const char *>(compat_file_version_block),
                                             compat::kVersionBlockSize));
  if (at == std::string::npos)
    return;
  const size_t from = at > 300 ? at - 300 : 0;
  const std::string stretch = std::string(2, '\0') + program.substr(from, at - from + compat::kVersionBlockSize + 300);
  Put("version_info", stretch.data(), stretch.size());
}

void ChessTuning() {
  static ChessWeights weights; // large
  weights.RegisterWeights();
  weights.SaveWeights((Corpus("chess_weights") / "seed").c_str());
}

void RestarterSettings() {
  const std::string file = (Corpus("restart_settings") / "seed").string();
  compat::SetDriveTable({{'C', fs::path(file).parent_path().string(), DRIVE_FIXED}});
  const char *path = "C:\\seed";
  WritePrivateProfileStringA("Restart", "WaitTime", "1000", path);
  WritePrivateProfileStringA("Restart", "WaitApp", "C:\\Game\\LundarUp.exe", path);
  WritePrivateProfileStringA("Restart", "RestartParams", "/product Game /version 1.0", path);
  WritePrivateProfileStringA("Restart", "UpdateApp", "C:\\Game\\Patches\\update.exe", path);
  WritePrivateProfileStringA("Restart", "UpdateParams", "C:\\Game\\", path);
  WritePrivateProfileStringA("Restart", "Debug", "1", path);
  compat::SetDriveTable({});
}

void Tokens() {
  using namespace ZANAPI;
  SmartPtr<AuthContext> context = new AuthContext(new ServerContext);
  context->SetTokenFile((Corpus("token_file") / "seed").string());
  context->AddToken("tokenone");
  context->UpdateTokenTimes(1700000000, 600);
  context->AddToken("tokentwo");
}

void Proxy() {
  const fs::path before = fs::current_path();
  fs::current_path(Corpus("proxy_file"));
  ZANAPI::HTTPGetOp::SetProxy("127.0.0.1:3128");
  fs::rename("_zanwebproxy.txt", "seed");
  fs::current_path(before);
}
} // namespace

// The head of the list of excluded words: comments, words, a name.
void ExcludedWords() {
  const std::string text = "# Words the lists leave out\n#\n# Racial\nzorp\nzorps\nblip name   # a people\r\nqoph\n";
  Put("excluded_words", text.data(), text.size());
  // The same file as Double Cross reads it from its data folder.
  Put("dblcross_excluded_words", text.data(), text.size());
}

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds FOLDER\n");
    return 2;
  }
  gRoot = fs::absolute(argv[1]);
  GameBlocks();
  PlayerRecord();
  SamplerSavedGame();
  VersionStretch(argv[0]);
  ChessTuning();
  RestarterSettings();
  Tokens();
  Proxy();
  ExcludedWords();
  return 0;
}
