// The round song plays faster as the stack nears the dead zone: normal down to row 6, a
// tenth faster on rows 7 to 9, a fifth faster on row 10. The speed is set only when the
// row crosses into another band.
#pragma once

class PRSongSpeed {
public:
  static constexpr int kSong = 3014410;
  // A new song plays at the normal speed.
  void Restart() { lastLowestRow_ = 0; }
  // The factor to set for this lowest row, or 0 when the speed stays as it is.
  double Check(int lowestRow);
  static double FactorOf(int row) { return row <= 6 ? 1.0 : row <= 9 ? 1.1 : 1.2; }

private:
  int lastLowestRow_ = 0;
};
