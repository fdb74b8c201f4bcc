// Dedudu Rudoz' texts (table 3020000) and the layout maker's in Gamehall's string tables.
#include "mahjong/MJMemoryRoomInterface.h"
#include "platform/StringManager.h"
#include "tests/Board/boardshell/gamehall_sandbox.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(MemoryTexts, EveryKeyOfTheGameHasItsText) {
  GamehallSandbox program;
  program.Start();
  // The game is in no registry entry, so the shell does not load its table by itself.
  MJMemoryRoomInterface descriptor;
  ASSERT_TRUE(StringManager::Instance().LoadFromResourceNumber(static_cast<uint32_t>(descriptor.GetStringResource())));
  for (const char *key :
       {"SID_MEMORY_MEMORYTILES", "SID_MEMORY_GETTINGSTARTED4", "SID_MEMORY_PEEK", "SID_MEMORY_TILESET",
        "SID_MEMORY_CHINESE", "SID_MEMORY_EGYPTIAN", "SID_MEMORY_PAIRSTOWIN", "SID_MEMORY_GRIDSIZE",
        "SID_MEMORY_GRIDSIZE_COLON", "SID_MEMORY_BEGINNER_FORMAT", "SID_MEMORY_READYTOPEEK",
        "SID_MEMORY_BLACKOUTROUND", "SID_MEMORY_FOR_FORMAT", "SID_MEMORY_MATCH_FORMAT", "SID_MEMORY_MATCHES_FORMAT",
        "SID_MEMORY_WINS_FORMAT", "SID_MEMORY_SCOREFACTORS", "SID_MEMORY_FOREACHMATCH_COLON",
        "SID_MEMORY_FOREACHMISS_COLON", "SID_MEMORY_FOREACHTRIPLET_COLON", "SID_MEMORY_YOURSCORE",
        "SID_MEMORY_MATCHES_COLON", "SID_MEMORY_TRIPLETS_COLON", "SID_MEMORY_MISSES_COLON", "SID_MEMORY_TOTAL_COLON",
        "SID_MEMORY_SOLOGAMESPLAYED_COLON", "SID_MEMORY_SOLOBESTSCORE_COLON", "SID_MEMORY_SOLOBESTMATCHSTREAK_COLON",
        "SID_MEMORY_AVERAGESCORE_COLON", "SID_MEMORY_CHALLENGEGAMESPLAYED_COLON",
        "SID_MEMORY_CHALLENGEGAMESWON_COLON", "SID_MAHJONG_TILECOUNT_FORMAT", "SID_MAHJONG_TOOMANLAYOUTSMESSAGE",
        "SID_MAHJONG_INSTRUCTIONS_WINDOWS", "SID_MAHJONG_TILE", "SID_MAHJONG_TILES"}) {
    const char *text = program.shell()->GetString(key);
    ASSERT_NE(text, nullptr) << key;
    EXPECT_GT(std::strlen(text), 0u) << key;
    EXPECT_STRNE(text, key);
  }
  EXPECT_STREQ(program.shell()->GetString("SID_MEMORY_MEMORYTILES"), "Dedudu Rudoz");
}
