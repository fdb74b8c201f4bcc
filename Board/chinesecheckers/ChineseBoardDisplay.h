// The six triangles of the star, each in the colour of the seat that plays from it; the
// triangles nobody plays from take the colours no seat has.
#pragma once

class vokView;

class ChineseBoardDisplay {
public:
  ~ChineseBoardDisplay();
  void Init();
  void Refresh();
  void Hide();
  const vokView *GetTriangle(int slot) const { return triangles_[slot]; }

private:
  vokView *triangles_[6] = {};
};
