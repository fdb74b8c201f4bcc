// The game on the screen: the board picture, a panel per seat with its ten checkers, the
// six triangles, the standings dialog, and where each board point lies on the screen.
#pragma once

class ChinesePlayerDisplay;
class ChineseBoardDisplay;
class ChineseStandingsDialog;

struct ChinesePanelGeometry {
  int characterX, characterY, badgeX, badgeY;
};

struct ChineseScreenPoint {
  int x, y;
};

class ChineseDisplay {
public:
  ChineseDisplay();
  ~ChineseDisplay();
  void Init();
  void Refresh();
  void RefreshPanels();
  void Reset(); // stops the move script, the room's timer, the speech and every motion
  void ShowStandings();
  void CloseStandings();
  ChineseStandingsDialog *GetStandings() const { return standings_; }
  ChinesePlayerDisplay *GetPanel(int seat) const;
  ChineseBoardDisplay *GetBoard() const { return board_; }

  static ChinesePanelGeometry GetPanelGeometry(int position); // zeros for position -1
  static ChineseScreenPoint PointToScreen(int point);         // a checker's origin on the point
  static int PointAt(int x, int y);                           // -1 off every point

private:
  ChinesePlayerDisplay *panels_[6] = {};
  ChineseBoardDisplay *board_ = nullptr;
  ChineseStandingsDialog *standings_ = nullptr;
};
