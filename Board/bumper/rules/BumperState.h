// The position of a Bumper game and every rule: spaces and stepping, pieces, the deck,
// legality with its refusal reasons, moves (turbo chains, slicks, swaps, split 8s) and the
// event the last move made for the comments. Options are read from the signed-in player's
// block through the host at every use.
#pragma once
#include "bumper/rules/BumperPosition.h"
#include "bumper/rules/BumperSettings.h"
#include "common/Object.h"

// Holds one game's position together with a copy from the start of the turn, and offers the rules
// as queries and moves over it. A space is a single number: 0 to 59 round the track, (colour + 1)
// * 100 + kind for a pit, home stretch or finish, and -1 for none. The static helpers work from
// their arguments alone, while the other queries also need the options, the seats or the pieces.
class BumperState : public Object {
public:
  ~BumperState() override = default;

  BumperPosition live;          // the position
  BumperPosition turnStartCopy; // the position as the current turn began (the saved game)

  void Init();
  void NewGame();
  bool IsFreshGame() const { return live.freshGame; }
  void SetFreshGame(bool fresh) { live.freshGame = fresh; }

  // Options.
  BumperSettings GetSettings() const;
  int GetPlayerColor(int player) const;
  // Decodes the whole settings block on each call, which is why the nested piece loops fetch it
  // once into a local.
  int GetPiecesPerPlayer() const { return GetSettings().piecesPerPlayer; }
  void SetPiecesPerPlayer(int pieces);
  int GetSkillLevel() const { return GetSettings().skillLevel; }
  void SetSkillLevel(int skill);
  bool GetTurboSpaces() const { return GetSettings().turboSpaces; }
  void SetTurboSpaces(bool on);

  // Players.
  int GetNumPlayers() const;
  int GetPlayerOfColor(int colour) const;
  int CheckPlayer(int player) const;
  int GetNextPlayer(int player) const;
  bool IsCurrentPlayerHuman() const;
  bool IsPlayerHuman(int seat) const;
  bool IsPlayerComputer(int seat) const;
  int GetCurrentPlayer() const { return live.currentPlayer; }
  // This is -1 straight after NewGame, when GetCurrentPlayer already names the starter.
  int GetCurrentPlayerForDisplay() const { return live.turnPlayer; }

  // Spaces.
  static int GetSpaceKind(int space);
  static int GetSpaceColor(int space);
  static bool IsTrack(int space) { return space >= 0 && space < bumper::kTrackSpaces; }
  int GetPlayerSpace(int player, int kind) const { return GetColorSpace(GetPlayerColor(player), kind); }
  // Colour 2 starts at 300, so dividing by 100 and taking 1 away gives the colour back, as
  // GetSpaceColor does.
  static int GetColorSpace(int colour, int kind) { return (colour + 1) * 100 + kind; }
  static int GetTrackSpace(int side, int position) { return side * bumper::kSideSpaces + position; }
  int GetTrackPosition(int space) const;
  static bool IsTurboSpace(int space) { return IsTrack(space) && space % 15 == bumper::kTurboPosition; }
  static bool IsSlickStart(int space) { return IsTrack(space) && space % 15 == bumper::kSlickStartPosition; }
  // Positions 9 to 13 of any side, so 24 to 28 on side 1, whatever the side's colour. The start
  // has its own test, and a walk back along a slick asks both.
  static bool IsOnSlick(int space) { return IsTrack(space) && space % 15 >= 9 && space % 15 <= 13; }
  static bool IsSlickEnd(int space) { return IsTrack(space) && space % 15 == bumper::kSlickEndPosition; }
  bool IsOpponentSlickStart(int player, int space) const;
  bool IsNextSpaceTurbo(int space) const;
  bool IsPreviousSpaceTurbo(int space) const;
  static int GetColorOrder(int colour);
  int GetDisplayIndex(int space) const;
  int GetSpaceFromDisplayIndex(int index) const;

  // Geometry.
  int GetNextSpace(int space, int player) const;
  int GetPreviousSpace(int space) const;
  int GetDistance(int from, int to, int player) const;
  int GetTrackProgress(int player, int space) const;
  bool PassesOwnTurnOff(int player, int from, int to) const;
  bool IsInHomeZone(int player, int space) const;
  bool IsNearOwnExit(int player, int space, int skill, int count) const;
  bool IsThreatenedBySlick(int player, int space) const;
  bool CountOnSlick(int player, int space, int *count, int whose) const;

  // Pieces.
  int GetOwnerOfPieceOnSpace(int space, int skipPlayer) const;
  int GetPieceOnSpace(int space, int skipPlayer) const;
  int MovePiece(int player, int from, int to, int skipPiece);
  int CountPiecesInPlay(int player, bool countHomeStretch) const;
  int CountPiecesInPit(int player) const;
  int CountPiecesFinished(int player) const;
  int CountPiecesOutside(int player) const;
  bool AreAllPiecesInPit(int player) const;
  int GetLeadMargin(int player) const;
  // Worked out from the pieces on each call, so it holds for a restored game without a stored
  // flag.
  bool IsGameOver() const { return GetWinner() != -1; }
  int GetWinner() const;

  // Deck and cards.
  void BuildDeck();
  void PushCard(int value);
  int PopCard();
  void DrawCard(int forced);
  // deckTop is the index of the top card, not a count, so -1 is empty and 53 is full.
  bool IsDeckEmpty() const { return live.deckTop == -1; }
  bool IsDeckFull() const { return live.deckTop == bumper::kDeckSize - 1; }
  // Card 13 has no forward count; any other number stands for itself, so 0, no card, gives 0 too.
  static int GetForwardCount(int card) { return card == 13 ? 0 : card; }
  // Cards 6 and 9 go back by each other's number: 6 gives -9 and 9 gives -6. A result of 0 means
  // that the card has no backward count.
  static int GetBackwardCount(int card) { return card == 6 ? -9 : card == 9 ? -6 : card == 11 ? -1 : 0; }
  // These are the two values with five copies in the deck.
  static bool IsPitCard(int card) { return card == 1 || card == 12; }
  static bool IsSwapCard(int card) { return card == 7; }
  static bool IsBumpemCard(int card) { return card == 13; }

  // Rules and moves.
  bool IsLegalMove(int player, int from, int to, int *reason = nullptr);
  bool HasLegalMove(int player, int pieceIndex);
  void ApplyMove(int player, int from, int to, bool check);
  int RunSlick(int player, int space);

  // Events.
  void ClearTurboInfo();
  void ClearSlickInfo();
  // An out-of-range player is reported and answered with player 0's count.
  int GetTurboInfoThisTurn(int player) const { return live.players[CheckPlayer(player)].turboCount; }
  int GetMostTurboedPlayer() const;
  int GetMostSlickedPlayer() const;
  int GetTotalSlicked() const;

  // Saved games: the playable check the room answers CheckSaveData with, and restoring.
  bool IsPlayableRecord(const uint8_t *record) const;
  void SetFromRecord(const uint8_t *record);

private:
  bool IsLegalPart(int player, int from, int to, int *reason);
  bool SwapIsGoodForHuman(int player, int opponent, int from, int to) const;
  // This is const so that the queries can report a bad argument as well.
  void Fail(int line) const;
};
