// The Yacht game: five dice, up to three rolls a turn with dice kept between them, twelve
// categories scored once each by every seat over twelve rounds; places, statistics and the
// saved-game record. It also holds what the screen shows of the table (the dice, the cup,
// the cup icon, the big sheet) as plain sprites that the room draws at every tick, the roll
// and slide animations as states that the room's child scripts run, the computer player
// and the opponents' comments.
#pragma once
#include "yacht/rules/YachtConstants.h"
#include "yacht/rules/YachtHost.h"
#include "yacht/rules/YachtRecord.h"
#include "yacht/rules/YachtScoring.h"

#include <cstdint>

struct YachtSprite {
  int view = 0, cel = 0, x = 0, y = 0, priority = 0;
  bool shown = false;
};

struct YachtDie : YachtSprite {
  int16_t face = 0, index = 0, landedX = 0, landedY = 0, keepSlot = -1, kept = 0, landedView = 0;
};

struct YachtPlayer {
  int16_t seat = 0;
  int16_t scores[yacht::kNumCategories];
  int32_t sumOfTotals = 0;
  YachtPlayer() { ClearScores(); }
  void ClearScores();
  int16_t GetTotal() const;
};

// The computer's decision: a category to score now (or -1) and dice by index (-1 empty).
struct YachtMove {
  int16_t category = -1;
  int8_t dice[yacht::kNumDice] = {-1, -1, -1, -1, -1};
};

struct YachtMoveMessage {
  uint8_t type = yacht::kMoveNone;
  int8_t args[5] = {};
  int8_t paths[5] = {};
  float hScale[yacht::kNumPaths] = {}, vScale[yacht::kNumPaths] = {};
};

class YachtGame {
public:
  explicit YachtGame(YachtHost &host);

  // Turn flow (the room script's states).
  void CreateDisplay();
  void NewGame();
  void NextTurn();
  void ContinueTurn(int state, int ticks);
  void EndGame();
  void ShowWinner();
  void ShowPlayAgain();
  void Restart();
  bool IsGameUnstarted() const { return round_ < 2 && rollNumber_ < 2 && currentSeat_ == 0; }
  void ComputerStep(int state); // states 3 to 7 of a computer's turn

  // Saved games.
  void SaveState() { FillSaveRecord(saveRecord); }
  void FillSaveRecord(yacht::YachtSaveRecord &record) const;
  yacht::RecordContext Context() const;
  // False (changing nothing) when the record is refused.
  bool RestoreState();
  void ApplySaveRecord(const yacht::YachtSaveRecord &record);
  yacht::YachtSaveRecord saveRecord;

  // Actions.
  void Roll();
  void MakeMove(int type, int a1 = 0, int a2 = 0, int a3 = 0, int a4 = 0, int a5 = 0);
  void DoMove(const YachtMoveMessage &message);
  void ToggleKeep(int die);
  bool IsKeepSlotFree(int slot) const;
  int16_t ScoreCategory(int category);
  bool IsCategoryUsed(int category) const;
  bool IsCategoryOpen(int category) const { return !IsCategoryUsed(category); }
  static bool IsMoveListEmpty(const YachtMove &move);
  void ToggleNextListedDie(YachtMove &move);

  // The controls' questions and answers.
  bool IsHumanTurn();
  bool IsSeatHuman(int seat);
  bool IsSeated(int seat) { return host_.SeatKind(seat) != 0; }
  void EnableInput(bool on);
  bool AcceptsInput();
  // A press on the cup icon (or the space key): 0 refused with a message, 1 a new game
  // started, 2 the roll may go.
  int CheckCupIconPress();
  void RollFromIcon();
  void CupIconKey(int key); // backspace and the digits 1 to 6
  void HurryRoll() { hurry_ = true; }

  // Queries.
  int16_t GetPlace(int seat, bool *tied = nullptr);
  int16_t GetCurrentSeat() const { return currentSeat_; }
  int16_t GetRound() const { return round_; }
  int16_t GetRollNumber() const { return rollNumber_; }
  int16_t GetKeptCount() const { return keptCount_; }
  bool IsGameOver() const { return gameOver_; }
  bool IsWaitingForPerson() const { return waiting_; }
  bool IsHurry() const { return hurry_; }
  YachtPlayer &Player(int seat) { return players_[seat & 3]; }
  const YachtPlayer &Player(int seat) const { return players_[seat & 3]; }
  YachtDie &Die(int index) { return dice_[index]; }
  const YachtDie &Die(int index) const { return dice_[index]; }
  yacht::Faces CurrentFaces() const;
  int32_t gamesCompleted = 0; // the room's counter

  // The table's sprites.
  YachtSprite flying[yacht::kNumDice], cup, cupIcon, keepAnchor, bigSheet, sheetFoot, highlight;
  void ResetDice();
  void SeparateDice();
  void PlaceKeepAnchor();
  void SetupTurnDisplay(bool gameOver);
  void PlaceSeats();
  void PlaceCupIcon();
  void RollScriptState(int state);
  void ShiftScriptState(int state);
  static int GetDistanceClass(int x, int y);
  int SeparatePasses() const { return lastSeparatePasses_; }

  // Computer player.
  int Skill();
  bool IsBeginner() { return Skill() < 2; }
  bool IsIntermediate() { return Skill() == 2; }
  bool IsExpert() { return Skill() >= 3; }
  int16_t GetCategoryScore(int category) const;
  int16_t GetOpenCategoryScore(int category) const;
  int16_t GetCategoryPar(int category);
  double GetScoreRatio(int category);
  YachtMove MakeComputerMove();
  void RankFaces();
  int16_t largestGroup = 1;
  int16_t rankedFaces[4] = {};
  // Dice to re-roll for one target: the category when nothing is listed, else -1.
  int KeepForFace(int face, YachtMove &move);
  int KeepForYacht(YachtMove &move);
  int KeepForChoice(YachtMove &move);
  int KeepForFourOfAKind(YachtMove &move);
  int KeepForFullHouse(YachtMove &move);
  int KeepForStraight(YachtMove &move);
  int RunKeeper(int category, YachtMove &move);
  int ChooseBeginnerMove(YachtMove &move);
  int ChooseSkilledMove(YachtMove &move);
  int Value(int category);
  int ValueOfYacht();
  int ValueOfFourOfAKind();
  int ValueOfFullHouse();
  int ValueOfFace(int face);
  int ValueOfFiveStraight();
  int ValueOfFourStraight();
  int ValueOfChoice();
  void CompareByRatio(int &best, int challenger, double &r);
  bool IsFarBehind();
  void AddToReRolls(int die, YachtMove &move);
  static bool IsInReRolls(int die, const YachtMove &move);
  int FindDieToReRoll(int face, const YachtMove &move) const;
  int CountKeptFace(int face, const YachtMove &move) const;
  bool IsHighEnough(int face, int a, int b) const { return rollNumber_ == 2 ? face >= a : face >= b; }

  // Comments.
  void MakeComment(int kind, int category, bool cueRoomScript);
  bool IsDuplicateReroll();

private:
  void Trace(const char *format, ...);
  int16_t FirstOpenCategory() const;
  void MarkFace(int face, YachtMove &move) { AddToReRolls(FindDieToReRoll(face, move), move); }
  void LandDie(int die);
  void PlaySound(int number) { host_.PlaySound(number); }
  void PlayLandingSound();
  void UpdateStatistics(int seat);
  int IconView(int normal) { return host_.FullCopy() ? normal : normal; }
  bool RollsRemain() const { return rollNumber_ < 4; }
  bool FirstRollJustMade() const { return rollNumber_ == 2; }

  YachtHost &host_;
  YachtPlayer players_[yacht::kNumSeats];
  YachtDie dice_[yacht::kNumDice];
  int16_t round_ = 0, currentSeat_ = 0, rollNumber_ = 1, keptCount_ = 0;
  bool waiting_ = false, hurry_ = false, gameOver_ = false;
  YachtMove decision_;
  int lastSeparatePasses_ = 0;

  // The roll and the slide.
  bool animated_ = false;
  int16_t cupFrame_ = 0, pathStep_ = 0, diceInPlay_ = 5;
  int16_t paths_[yacht::kNumDice] = {0, 1, 2, 3, 4};
  float hScale_[yacht::kNumPaths] = {}, vScale_[yacht::kNumPaths] = {};
  int32_t scaled_[yacht::kNumPaths][yacht::kPathPoints][2] = {};
  int16_t gapSlot_ = 0, slideStep_ = 0, slideDirection_ = -1;

  // Comment memory of the turn.
  int16_t bestCommented_ = -1;
  bool badRollSaid_ = false;
  int16_t remembered_[yacht::kNumDice] = {};
};
