// One volley: shots alternate player one, player two by list index 0..5, each animated and
// resolved before the next, with the computer's character commenting at its start and end.
#pragma once
#include "voklib/vokscript.h"

class BattlePlayer;

class MissileFiringScript : public vokScript {
public:
  MissileFiringScript();
  void ChangeState(int state) override;
  int GetShotIndex() const { return shot_; }

private:
  BattlePlayer *first_;
  BattlePlayer *second_;
  int shot_ = 0;
};

// Hands a comment of the computer's character to the seat's character; a seat without a
// character, or nothing to say, cues `client` at once.
struct BattleComment;
void SayBattleComment(const BattleComment &comment, vokScript *client);
