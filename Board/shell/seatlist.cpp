/*
 * Deletes the owned players on destruction and before Adopt takes a new set.
 */
#include "shell/seatlist.h"
#include "shell/Player.h"

SeatList::~SeatList() { DeleteAll(); }

void SeatList::Adopt(std::vector<Player *> players) {
  DeleteAll();
  players_ = std::move(players);
}

void SeatList::DeleteAll() {
  for (Player *player : players_)
    delete player;
  players_.clear();
}
