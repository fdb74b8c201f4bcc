// The descriptor of Ravuro Zuziv while its game flow is not built yet: the stand-in's names
// and numbers, with the room that plays one rounds board.
#pragma once
#include "Demo/SampleStandIns.h"

class RavuroBoardInterface : public SampleStandInInterface {
public:
  RavuroBoardInterface();
  Room *CreateRoom() override;
};

RoomInterface *NewRavuroBoardInterface();
