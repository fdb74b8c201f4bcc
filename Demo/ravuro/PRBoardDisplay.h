// Draws one Ravuro Zuziv board as it stands: the board's five layers, the ceiling and its
// lights, the shooter with its flash and control label, and every piece and effect sprite
// the board lists, through a pool of views that follows the board every tick.
#pragma once
#include <memory>
#include <vector>

class PRBoard;
class vokRect;
class vokView;

class PRBoardDisplay {
public:
  explicit PRBoardDisplay(const PRBoard &board);
  ~PRBoardDisplay();
  int ShownOutlines() const { return outlinesUsed_; }
  void Update();
  void Hide();
  int ShownSprites() const { return used_; }

private:
  vokView *Next(int view, int x, int y, int priority);
  void Put(int view, int cel, int x, int y, int priority, int alpha);

  const PRBoard &board_;
  std::vector<std::unique_ptr<vokView>> pool_;
  std::vector<std::unique_ptr<vokRect>> outlines_; // the board's debug outlines
  int used_ = 0;
  int outlinesUsed_ = 0;
};
