// The shell's seats: one Player per seat, owned for the whole run.
#pragma once
#include <cstddef>
#include <vector>

class Player;

class SeatList {
public:
  SeatList() = default;
  ~SeatList(); // deletes every player
  SeatList(const SeatList &) = delete;
  SeatList &operator=(const SeatList &) = delete;

  int Count() const { return static_cast<int>(players_.size()); }
  bool Exists() const { return !players_.empty(); }
  Player *At(int seat) const { return players_[static_cast<std::size_t>(seat)]; }
  Player **Array() { return players_.data(); }
  void Adopt(std::vector<Player *> players);
  void DeleteAll();

private:
  std::vector<Player *> players_;
};
