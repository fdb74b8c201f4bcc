/*
 * Turns a move just played into a remark by the computer opponent. PickComment names a category
 * from the core's tests, the table for the mover gives that category's row, and ChessGame::Comment
 * picks the speaker and sends a SituationReport to the sink or the character. On paths where
 * nothing is said, a client script still gets SetTicks(0), so that it can go on.
 */
#include "chess/ChessComments.h"
#include "chess/ChessCore.h"
#include "chess/ChessEngine.h"
#include "chess/ChessGame.h"
#include "chess/ChessHost.h"
#include "chess/ChessPlayer.h"
#include "shell/Character.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "voklib/vokscript.h"

namespace {
// The fields are category, first, second, chance, importance and forced. Category 8, mate, has no
// row here, so a person's mating move gets no remark.
const ChessCommentRow kAfterPersonMove[] = {
    {2, 1000, 1000, 0.5, 1.0, false},  {3, 1000, 1000, 0.5, 1.0, false},  {4, 1000, 1000, 0.8, 1.0, false},
    {5, 1000, 1000, 0.8, 1.0, false},  {6, 3044, 1064, 0.5, 1.0, true},   {7, 3045, 1064, 0.5, 1.0, true},
    {9, 1064, 1064, 0.4, 1.0, false},  {10, 1000, 1000, 0.5, 0.75, false}, {11, 1064, 1064, 0.5, 0.5, false},
    {12, 1064, 1064, 0.5, 0.5, false}, {13, 3048, 1064, 0.5, 1.0, false}, {14, 3047, 1154, 0.8, 1.0, false},
    {15, 1154, 1154, 0.8, 0.5, false}, {16, 1154, 1154, 0.8, 0.5, false}, {17, 1154, 1154, 0.8, 0.5, false},
    {18, 1154, 1064, 0.8, 0.75, true},
};
// Categories 2 to 5, the opening remarks, have no row here and give no comment after the engine's
// move.
const ChessCommentRow kAfterEngineMove[] = {
    {6, 3039, 1063, 0.2, 1.0, false},  {7, 3040, 1063, 0.0, 1.0, true},   {8, 3041, 1063, 0.0, 1.0, true},
    {9, 1063, 1063, 0.5, 1.0, false},  {10, 1046, 1046, 0.7, 0.75, false}, {11, 1063, 1063, 0.5, 0.5, false},
    {12, 1063, 1063, 0.5, 0.5, false}, {13, 3043, 1063, 0.2, 1.0, false}, {14, 3042, 1073, 0.8, 1.0, true},
    {15, 1073, 1073, 0.8, 0.5, false}, {16, 1073, 1073, 0.8, 0.5, false}, {17, 1073, 1073, 0.8, 0.5, false},
    {18, 1073, 1063, 0.6, 0.5, false},
};

template <size_t N> const ChessCommentRow *Find(const ChessCommentRow (&rows)[N], int category) {
  for (const ChessCommentRow &row : rows)
    if (row.category == category)
      return &row;
  return nullptr;
}

ChessCommentSink commentSink = nullptr;

void Cue(vokScript *client) {
  if (client)
    client->SetTicks(0);
}
} // namespace

void SetChessCommentSink(ChessCommentSink sink) { commentSink = sink; }

const ChessCommentRow *FindChessCommentRow(bool engineMove, int category) {
  return engineMove ? Find(kAfterEngineMove, category) : Find(kAfterPersonMove, category);
}

// The first test that holds wins, so the order is the priority: a check that also takes a queen
// gives 7, not 14. Returns -1 when nothing fits.
int ChessGame::PickComment() const {
  ChessCore *core = engine->GetCore();
  if (core->LastMoveGaveCheck())
    return 7;
  if (core->LastMoveMated())
    return 8;
  if (core->KnightFork())
    return 9;
  const int capturedOrder[4][2] = {{CHESS_QUEEN, 14}, {CHESS_KNIGHT, 15}, {CHESS_BISHOP, 16}, {CHESS_ROOK, 17}};
  for (const auto &c : capturedOrder)
    if (core->LastMoveCapturedType(c[0]))
      return c[1];
  if (core->inOpening) {
    if (core->FlankOpeningMove())
      return 2;
    if (core->QueenSortie())
      return 5;
    // With one person in the game, this takes the colour of whichever seat is human.
    const int personColour = players[0] && players[0]->IsHuman() ? players[0]->colour : players[1]->colour;
    if (core->OnlyPawnsMoved(personColour))
      return 4;
    if (core->LastMoveRepeatsPiece())
      return 3;
  }
  if (core->LastMoveTripledPawns())
    return 10;
  // The one draw of the classic 15-bit generator: 40 in 32768.
  if (ChessHost::Random(32768) < 40 && core->LastMoveCaptured())
    return 18;
  if (core->LastMoveWinsOnLine())
    return 11;
  if (core->LastMoveSkewersKingQueen())
    return 12;
  if (moveFlags & (MOVE_CASTLE_KING | MOVE_CASTLE_QUEEN))
    return 6;
  if ((moveFlags & MOVE_PROMOTION) && (moveExtra == WQUEEN || moveExtra == BQUEEN))
    return 13;
  return -1;
}

namespace {
// A category of -1 asks PickComment for one; if that also gives -1, or the table lacks the
// category, nothing is said.
void CommentOnMove(ChessGame &game, bool engineMove, vokScript *client, int category) {
  if (game.BothHuman()) {
    Cue(client);
    return;
  }
  if (category == -1)
    category = game.PickComment();
  const ChessCommentRow *row = category == -1 ? nullptr : FindChessCommentRow(engineMove, category);
  // The script is cued here and Comment gets null in its place, so the move sequence does not wait
  // for the speech.
  Cue(client);
  if (row)
    game.Comment(row->first, nullptr, row->second, row->chance, row->importance, row->forced);
}
} // namespace

void ChessGame::CommentOnPersonMove(vokScript *client, int category) { CommentOnMove(*this, false, client, category); }

void ChessGame::CommentOnEngineMove(vokScript *client, int category) { CommentOnMove(*this, true, client, category); }

void ChessGame::Comment(int first, vokScript *client, int second, double chance, double importance, bool forced) {
  Shell *shell = GetProductShell();
  if (BothHuman() || !shell) {
    Cue(client);
    return;
  }
  // While the game runs, a computer player on turn speaks; otherwise the speaker is
  // GetComputerPlayer's choice.
  ChessPlayer *speaker = GetComputerPlayer();
  if (!gameOver && currentPlayer && !currentPlayer->IsHuman())
    speaker = currentPlayer;
  Player *player = speaker ? shell->GetSeatPlayer(speaker->seat) : nullptr;
  Character *character = player ? player->GetCharacter() : nullptr;
  // An unforced remark is dropped while the character is talking. With a sink set, no character is
  // needed.
  if ((!character && !commentSink) || (player && player->IsCharacterTalking() && !forced)) {
    Cue(client);
    return;
  }
  const SituationReport report{speaker->seat, first, second, chance, importance};
  if (commentSink)
    commentSink(report, client);
  else
    character->DoLipSyncComplete(&report, client, 0, -1, true);
}
