// The tile scripts' first question at each step: the room, or null when there is none or
// the game is paused (then the step is asked again at the next tick).
#pragma once

class VeriruRoom;
class vokScript;

VeriruRoom *RoomForScriptStep(vokScript &script, int state);
