/*
 * Checks how the shell answers questions about its seats, the signed-in player's settings and the
 * computer characters, mostly at the edges of their ranges. Tests fill the seats of a SeatShell
 * through SeatPerson and SeatComputer, then ask the shell or the seat's Player. Most work in
 * memory; the player file and made face tests write real files into folders of their own. Random
 * choices are either narrowed to one possible answer or drawn often enough to judge their shares.
 */
#include "shell/Character.h"
#include "shell/CharacterPart.h"
#include "shell/KelvoFace.h"
#include "shell/Player.h"
#include "shell/facefiles.h"
#include "win32/files.h"
#include "platform/globals.h"
#include "voklib/vokscript.h"
#include "seatshell.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <random>

TEST(ShellSeats, AccessorsAtTheEdges) {
  SeatShell shell;
  ASSERT_EQ(shell.GetNumSeats(), 6);
  shell.SeatPerson(0, "Ann");
  shell.SeatComputer(2, 13);
  // The first number below and the first above the six seats. Both read as an empty seat and not
  // as an error.
  for (int bad : {-1, 6}) {
    EXPECT_TRUE(shell.IsPlayerEmpty(bad));
    EXPECT_FALSE(shell.IsPlayerHuman(bad));
    EXPECT_FALSE(shell.IsPlayerComputer(bad));
    EXPECT_STREQ(shell.GetPlayerName(bad), "");
  }
  shell.GetSeatPlayer(0)->SetCharacter(-1, nullptr, true, true);
  // Here -1 gives the character of seat 0, whereas the name and kind questions above take it for
  // no seat at all.
  EXPECT_EQ(shell.GetCharacter(-1), shell.GetSeatPlayer(0)->GetCharacter());
  EXPECT_STREQ(shell.GetPlayerName(0), "Ann");
  EXPECT_TRUE(shell.IsPlayerComputer(2));
  EXPECT_EQ(shell.CountSeatedPlayers(), 2);
  EXPECT_EQ(shell.CountComputerPlayers(), 1);

  // During the demonstration every occupied seat plays as a computer, but counts by kind.
  shell.SetDemoRunning(true);
  EXPECT_FALSE(shell.IsPlayerHuman(0));
  EXPECT_TRUE(shell.IsPlayerComputer(0));
  EXPECT_FALSE(shell.IsPlayerComputer(1));
  EXPECT_EQ(shell.CountHumanPlayers(), 1);
  // A name is looked up only among seats that play as humans, so during the demonstration Ann is
  // not found although her seat still counts as a person.
  EXPECT_FALSE(shell.IsHumanNameSeated("Ann"));
  shell.SetDemoRunning(false);
  EXPECT_EQ(shell.FindHumanSeatByName("Ann"), 0);
  EXPECT_EQ(shell.FindHumanSeatByName("ann"), -1);
  EXPECT_FALSE(shell.IsHumanNameSeated(nullptr));
}

TEST(ShellSeats, SignedInPlayersChoices) {
  SeatShell shell;
  shell.SeatPerson(0, "Ann");
  // A reference to the live settings: each write below changes the shell's next answer without any
  // further call.
  GameSettings &settings = *shell.GetMainPlayer()->GetSettings();
  // The mode decides how the same setting is read. In mode 3 speed 2 gives 45 and 4 gives 60, mode
  // 1 turns 4 into 0 and 5 into 1, and mode 0 hands 7 back unchanged.
  const struct {
    int mode, speed, result;
  } speeds[] = {{3, 2, 45}, {3, 4, 60}, {1, 5, 1}, {1, 4, 0}, {2, 3, 30}, {0, 7, 7}};
  for (const auto &s : speeds) {
    settings.speed = static_cast<uint8_t>(s.speed);
    EXPECT_EQ(shell.GetSpeed(s.mode), s.result) << s.mode << " " << s.speed;
  }
  // The player's switch, even in a shell without music choices (a product's own songs).
  settings.musicOn = 1;
  EXPECT_TRUE(shell.IsMusicOn());
  settings.musicOn = 0;
  EXPECT_FALSE(shell.IsMusicOn());
  // The field is an unsigned byte, so 0xFF is what stands for -1.
  settings.attitude = 0xFF;
  EXPECT_EQ(shell.GetAttitude(), -1);
  // gFramework is shared by the whole process, so each flag is put back to false before the next
  // check.
  gFramework.fullCopy = true;
  EXPECT_TRUE(shell.IsSpeechOn(false));
  EXPECT_FALSE(shell.IsSpeechOn(true));
  gFramework.fullCopy = false;
  gFramework.lowMemory = true;
  EXPECT_FALSE(shell.AreAnimationsOn());
  gFramework.lowMemory = false;
  EXPECT_TRUE(shell.AreAnimationsOn());
}

TEST(ShellSeats, RandomComputerSeat) {
  SeatShell shell;
  shell.SeatPerson(0, "Ann");
  shell.SeatPerson(1, "Bob");
  EXPECT_EQ(shell.PickRandomComputerSeat(), -1);
  shell.SeatComputer(4, 7);
  // With a single computer seated the random pick has one possible result, and persons are never
  // drawn.
  EXPECT_EQ(shell.PickRandomComputerSeat(), 4);
  EXPECT_TRUE(shell.IsComputerCharacterSeated(7));
  EXPECT_FALSE(shell.IsComputerCharacterSeated(13));
}

TEST(ShellCharacters, TablesAtTheirEdges) {
  SeatShell shell;
  // The commands run in three blocks: ids 0 to 12 are id + 100065, 13 to 18 are id + 100079 and 19
  // to 32 are id + 100059. The rows take the ends of each block, and ids outside the table give
  // -1.
  const struct {
    int id, command;
  } commands[] = {{0, 100065}, {12, 100077}, {13, 100092}, {18, 100097}, {19, 100078}, {32, 100091},
                  {33, -1},    {-1, -1}};
  for (const auto &c : commands)
    EXPECT_EQ(shell.GetCommandOfCharacter(c.id), c.command) << c.id;
  std::set<int> allCommands;
  for (int id = 0; id < kCharacterCount; ++id) {
    EXPECT_EQ(shell.GetCharacterOfCommand(shell.GetCommandOfCharacter(id)), id);
    allCommands.insert(shell.GetCommandOfCharacter(id));
  }
  // 33 different values from 100065 to 100097 leave no gap, so each command in that range belongs
  // to exactly one character.
  EXPECT_EQ(allCommands.size(), 33u);
  EXPECT_EQ(*allCommands.begin(), 100065);
  EXPECT_EQ(*allCommands.rbegin(), 100097);
  EXPECT_EQ(shell.GetCharacterOfCommand(100064), -1);
  EXPECT_STREQ(shell.GetCharacterName(33), "");
  EXPECT_STRNE(shell.GetCharacterName(32), "");

  EXPECT_EQ(shell.GetCharacterView(3, true), 2200500);
  EXPECT_EQ(shell.GetCharacterView(3, false), 2200501); // two-sided
  EXPECT_EQ(shell.GetCharacterView(13, false), 2204000);
  // An unknown id falls back to record 0, so the result alone does not tell a caller that the id
  // was missing.
  EXPECT_EQ(shell.FindCharacterRecord(40), 0);
  for (int id = 0; id < kCharacterCount; ++id)
    EXPECT_EQ(CharacterTable()[shell.FindCharacterRecord(id)].id, id);

  EXPECT_EQ(shell.GetNumFaces(), 90);
  EXPECT_NE(shell.GetStandardFace(52).leftView, 0);
  EXPECT_NE(shell.GetStandardFace(89).rightView, 0);
  // Faces run from 0 to 89. A number outside gives a face with zero views and no failure.
  EXPECT_EQ(shell.GetStandardFace(90).leftView, 0);
  EXPECT_EQ(shell.GetStandardFace(-1).rightView, 0);
  EXPECT_EQ(shell.GetFacePictureView(16, true), 1012016);

  // -1 means that the character has no such situation. 0 is a real result, as for 1026 with
  // character 19, so callers must not test for a positive number.
  const struct {
    int situation, id, result;
  } talk[] = {{1028, 13, 110}, {1026, 19, 0},    {1012, 11, 221}, {1014, 1, 311}, {1096, 13, 600},
              {1128, 11, 511}, {1063, 1, 801},   {1046, 3, 707},  {1028, 2, -1},  {1096, 19, -1},
              {9999, 13, -1}};
  for (const auto &t : talk)
    EXPECT_EQ(shell.GetCharacterToCharacterSituation(t.situation, t.id), t.result) << t.situation << " " << t.id;
}

TEST(ShellCharacters, ChoosingAComputerCharacter) {
  SeatShell shell;
  shell.SeatPerson(0, "Ann");
  // The argument is the number of seats still to fill; with none there is nothing to choose.
  EXPECT_EQ(shell.ChooseComputerCharacter(0), -1);
  shell.GetMainPlayer()->SetPreferredCharacter(13, true);
  shell.GetMainPlayer()->SetPreferredCharacter(1, true);
  EXPECT_EQ(shell.GetMainPlayer()->GetSettings()->preferredOpponent[1], 1); // id 1 is second in the list
  // Seating 13 takes it out of the choice, which leaves 1 as the only free preferred character.
  shell.SeatComputer(1, 13);

  // One preferred character is free: the last seat to fill always gets it.
  for (int i = 0; i < 50; ++i)
    EXPECT_EQ(shell.ChooseComputerCharacter(1), 1);
  // Two seats to fill: half of the first choices are the free preferred one, the rest
  // never a preferred or seated one.
  std::map<int, int> chosen;
  // An even chance gives about 2000 hits with a spread near 32, so the allowed 400 either way
  // practically never fails by luck.
  const int draws = 4000;
  for (int i = 0; i < draws; ++i)
    ++chosen[shell.ChooseComputerCharacter(2)];
  // Asked with count because the [] operator would add the missing key and so falsify the size
  // checked below.
  EXPECT_EQ(chosen.count(13), 0u);
  EXPECT_EQ(chosen.count(-1), 0u);
  EXPECT_NEAR(chosen[1], draws / 2, draws / 10);
  EXPECT_EQ(chosen.size(), 9u); // 1 and the eight characters that are not preferred

  class ForcingShell : public SeatShell {
    int GetForcedCharacter() override { return 22; }
  } forcing;
  EXPECT_EQ(forcing.ChooseComputerCharacter(3), 22);
  // Even a forced character is not handed out when no seat is left to fill.
  EXPECT_EQ(forcing.ChooseComputerCharacter(0), -1);
}

TEST(ShellCharacters, PlayerCharacterOperations) {
  SeatShell shell;
  Player &player = *shell.GetSeatPlayer(2);
  player.SetCharacter(13, nullptr, true, true);
  EXPECT_EQ(player.GetSettings()->kind, kComputerPlayer);
  EXPECT_EQ(player.GetCharacterId(), 13);
  EXPECT_STREQ(player.GetSettings()->name, shell.GetCharacterName(13));
  ASSERT_NE(player.GetCharacter(), nullptr);
  EXPECT_EQ(player.GetCharacter()->GetX(), 0); // no game room
  EXPECT_FALSE(player.IsCharacterTalking());
  player.DeleteCharacter();
  EXPECT_EQ(player.GetCharacter(), nullptr);

  // A person keeps its kind and name and gets a face character.
  shell.SeatPerson(0, "Ann");
  shell.GetMainPlayer()->SetCharacter(-1, nullptr, true, true);
  EXPECT_EQ(shell.KindAt(0), kPerson);
  EXPECT_STREQ(shell.GetPlayerName(0), "Ann");
  EXPECT_NE(shell.GetCharacter(0), nullptr);

  // A copy drops its own character and takes the computer's settings without blocks.
  Player copy;
  // Gives the copy a character of its own first, so that the null pointer below shows that
  // CopyFrom removed it.
  copy.SetCharacter(7, nullptr, false, false);
  player.SetCharacter(13, nullptr, true, true);
  copy.CopyFrom(player);
  EXPECT_EQ(copy.GetCharacter(), nullptr);
  EXPECT_EQ(copy.GetCharacterId(), 13);
  EXPECT_EQ(copy.GetGameSettings(5), nullptr);

  // A character that is not one of the computer opponents uses the first flag.
  shell.GetMainPlayer()->SetPreferredCharacter(2, true);
  // Character 2 has no flag of its own and lands on flag 0, which is the one for 13. That is why
  // 13 reads as preferred although nobody chose it.
  EXPECT_EQ(shell.GetMainPlayer()->GetSettings()->preferredOpponent[0], 1);
  EXPECT_TRUE(shell.GetMainPlayer()->IsPreferredCharacter(13));
}

TEST(ShellSeats, FindPlayerFileTakesTheLowestNumber) {
  WorkingFolder folder;
  SeatShell shell;
  // The files are written out of order and the lowest number belongs to Bob, so neither the first
  // file written nor user3.log is right for Ann; the name inside each file has to be read.
  for (const char *file : {"user7.log", "user3.log", "user5.log"}) {
    Player person;
    person.Reset(0, kPerson);
    std::strcpy(person.GetSettings()->name, std::strcmp(file, "user3.log") == 0 ? "Bob" : "Ann");
    ASSERT_TRUE(person.SetFileName(file));
    ASSERT_TRUE(person.Write());
  }
  char name[16] = "x";
  EXPECT_TRUE(shell.FindPlayerFile("Ann", name, sizeof name));
  EXPECT_STREQ(name, "user5.log");
  // The comparison respects case, and a failed search overwrites the earlier result, so a stale
  // file name cannot be taken for a match.
  EXPECT_FALSE(shell.FindPlayerFile("ann", name, sizeof name));
  EXPECT_STREQ(name, "");
  EXPECT_FALSE(shell.FindPlayerFile(nullptr, name, sizeof name));
}

TEST(ShellCharacters, ReportedSituationsWakeTheWaitingScript) {
  SeatShell shell;
  shell.SeatComputer(1, 13);
  vokScript waiting;
  SituationReport report{1, 1028, -1, 0.0, 0.5};
  // The report names seat 1 and situation 1028. The waiting script is set to wake 45 ticks from
  // now, even though no character ends up talking.
  shell.ReportSituation(&report, &waiting, 45, true);
  EXPECT_TRUE(waiting.IsWaking());
  EXPECT_EQ(waiting.GetWakeTick(), shell.GetTicks() + 45);

  // A report for a seat outside the table, or no report at all, must leave the script alone. A
  // caller that waits on it gets no wake-up in that case.
  vokScript untouched;
  for (int bad : {-1, 6}) {
    report.seat = bad;
    shell.ReportSituation(&report, &untouched, 45, true);
  }
  shell.ReportSituation(nullptr, &untouched, 45, true);
  EXPECT_FALSE(untouched.IsWaking());
  EXPECT_FALSE(shell.IsAnyCharacterTalking());
}

TEST(ShellCharacters, AMadeFaceIsShownAndAnUnreadableOneGivesWayToTheBuiltInPicture) {
  // The random number keeps runs at the same time out of each other's folder.
  const std::filesystem::path folder =
      std::filesystem::path(::testing::TempDir()) / (std::to_string(std::random_device{}()) + "-madefaces");
  std::filesystem::create_directories(folder);
  SetKelvoFolder(compat::WindowsPath(folder.string()).c_str());
  KelvoRecord record;
  record.parts[kHead] = 500;
  record.parts[kMouth] = 700;
  ASSERT_TRUE(WriteFaceFile("0.fac", record));
  SeatShell shell;
  // One face file that can be read, one that does not exist and one whose name steps out of the
  // face folder; the last two are expected to end alike.
  struct Case {
    const char *faceFile;
    bool made;
  } cases[] = {{"0.fac", true}, {"missing.fac", false}, {"..\\0.fac", false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.faceFile);
    shell.SeatPerson(0, "Ann");
    GameSettings *settings = shell.GetMainPlayer()->GetSettings();
    // Kind and file name are set before SetCharacter, so that the character is made from them.
    settings->kind = kPersonWithOwnFace;
    std::snprintf(settings->faceFile, sizeof settings->faceFile, "%s", c.faceFile);
    shell.GetMainPlayer()->SetCharacter(-1, nullptr, true, true);
    Character *character = shell.GetCharacter(0);
    ASSERT_NE(character, nullptr);
    character->Show(true, 0);
    ASSERT_NE(character->GetMadeFace(), nullptr);
    // Exactly one of the two pictures is shown. When the file fails, the player also becomes a
    // plain kPerson and loses the file name, so the settings agree with what is on screen.
    EXPECT_EQ(character->GetMadeFace()->IsShown(), c.made);
    EXPECT_EQ(character->GetFacePart()->IsShown(), !c.made);
    EXPECT_EQ(shell.KindAt(0), c.made ? kPersonWithOwnFace : kPerson);
    if (c.made)
      EXPECT_EQ(character->GetMadeFace()->GetPart(kMouth), 700);
    else
      EXPECT_STREQ(settings->faceFile, "");
    character->Hide(false);
    EXPECT_TRUE(character->GetMadeFace()->IsHidden());
    // Removes the character so that the next case builds its own from the new file name.
    shell.GetMainPlayer()->DeleteCharacter();
  }
  // The face folder setting outlasts the test, so it is changed before the folder it names is
  // deleted.
  SetKelvoFolder("");
  std::filesystem::remove_all(folder);
}
