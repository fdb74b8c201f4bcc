// Answers the rule questions of tests/Board/bumper/rules_oracle.py, one a line, from the
// rules library: the next space and the distance for a colour, and the refusal reason of a
// move on a given position. It also keeps a game played from a move log (G, R, F, M), with
// the computer's choice (C), the state (W), its record (H) and a car's screen point (X).
#include "bumper/rules/BumperAI.h"
#include "bumper/rules/BumperHost.h"
#include "bumper/rules/BumperSettings.h"
#include "bumper/rules/BumperState.h"
#include "bumper/rules/BumperTrack.h"

#include <iostream>
#include <sstream>
#include <string>

namespace {
class OracleHost : public BumperHost {
public:
  uint8_t block[kBumperSettingsSize] = {};
  int players = 4;
  uint8_t *Settings() override { return block; }
  int SeatKind(int seat) override { return seat < players ? bumper::kComputerSeat : bumper::kEmptySeat; }
};
} // namespace

int main() {
  OracleHost host;
  WriteBumperDefaults(host.block);
  BumperHost::Set(&host);
  BumperState state;
  state.Init();
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream in(line);
    std::string kind;
    in >> kind;
    if (kind == "N") { // N space player
      int space, player;
      in >> space >> player;
      std::cout << state.GetNextSpace(space, player) << "\n";
    } else if (kind == "D") { // D from to player
      int from, to, player;
      in >> from >> to >> player;
      std::cout << state.GetDistance(from, to, player) << "\n";
    } else if (kind == "G") { // G players pieces turbo: a new game
      BumperSettings s = ReadBumperSettings(host.block);
      int turbo = 0;
      in >> host.players >> s.piecesPerPlayer >> turbo;
      s.turboSpaces = turbo != 0;
      WriteBumperSettings(s, host.block);
      state.Init();
      std::cout << "ok\n";
    } else if (kind == "R") { // R player card
      int player, card;
      in >> player >> card;
      state.ApplyMove(player, -1, card, true);
      std::cout << "ok\n";
    } else if (kind == "F") {
      state.ApplyMove(-1, -1, -1, false);
      std::cout << "ok\n";
    } else if (kind == "M") { // M player from to bump
      int player, from, to, bump;
      in >> player >> from >> to >> bump;
      state.live.swapChosen = state.live.currentCard == 7 && state.live.splitRemainder == 0 &&
                              state.GetOwnerOfPieceOnSpace(to, -1) != -1 && !bump;
      state.ApplyMove(player, from, to, true);
      std::cout << "ok\n";
    } else if (kind == "C") { // C player skill: the computer's choice
      int player, skill, from = -1, to = -1;
      bool bump = false;
      in >> player >> skill;
      BumperAI ai(state);
      ai.ChooseMove(player, skill, &from, &to, &bump);
      std::cout << from << " " << to << " " << (bump ? 1 : 0) << "\n";
    } else if (kind == "W") {
      std::cout << state.live.currentPlayer << " " << state.live.currentCard << " " << state.live.splitRemainder << " "
                << state.GetWinner() << "\n";
    } else if (kind == "X") { // X space player piece: where the car stands on the screen
      int space, player, piece;
      in >> space >> player >> piece;
      const int colour = state.GetPlayerColor(player);
      BumperPoint p{0, 0, 0};
      if (!BumperState::IsTrack(space) && BumperState::GetSpaceKind(space) == bumper::kPit)
        p = bumpertrack::PitPoint(colour, piece);
      else if (!BumperState::IsTrack(space) && BumperState::GetSpaceKind(space) == bumper::kFinish)
        p = bumpertrack::FinishCentre(BumperState::GetSpaceColor(space));
      else
        p = bumpertrack::TrackPoint(state.GetDisplayIndex(space), 0, 1);
      std::cout << p.x << " " << p.y << " " << state.GetOwnerOfPieceOnSpace(space, -1) << " "
                << state.GetPieceOnSpace(space, -1) << "\n";
    } else if (kind == "L") { // L players pieces turbo current card rest restSpace spaces[16] player from to
      BumperSettings s = ReadBumperSettings(host.block);
      int turbo = 0;
      in >> host.players >> s.piecesPerPlayer >> turbo;
      s.turboSpaces = turbo != 0;
      WriteBumperSettings(s, host.block);
      in >> state.live.currentPlayer >> state.live.currentCard >> state.live.splitRemainder >>
          state.live.splitPieceSpace;
      for (auto &player : state.live.players)
        for (auto &space : player.pieceSpace)
          in >> space;
      int player, from, to, reason = -1;
      in >> player >> from >> to;
      state.live.selectedPiece = -1;
      state.IsLegalMove(player, from, to, &reason);
      std::cout << reason << "\n";
    } else if (kind == "H") { // H: the live position's record in hex
      uint8_t record[kBumperRecordSize];
      WriteBumperRecord(state.live, record);
      static const char kHex[] = "0123456789abcdef";
      std::string hex;
      for (uint8_t b : record)
        hex += kHex[b >> 4], hex += kHex[b & 15];
      std::cout << hex << "\n";
    } else if (kind == "P") { // P player piece: the car's space
      int player, piece;
      in >> player >> piece;
      std::cout << state.live.players[player].pieceSpace[piece] << "\n";
    }
    std::cout.flush();
  }
  BumperHost::Set(nullptr);
  return 0;
}
