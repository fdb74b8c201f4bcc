// Answers the rule questions of tests/Board/bumper/rules_oracle.py, one a line, from the
// rules library: the next space and the distance for a colour, and the refusal reason of a
// move on a given position.
#include "bumper/rules/BumperHost.h"
#include "bumper/rules/BumperSettings.h"
#include "bumper/rules/BumperState.h"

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
    }
  }
  BumperHost::Set(nullptr);
  return 0;
}
