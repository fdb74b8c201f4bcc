// A room script that runs a prop's cycle to its end and then walks an actor across the
// room, each cueing the script; the data set's views, checked by pixels and saved.
#include "animation.h"
#include "viewscene.h"
#include "voklib/vokactor.h"
#include "voklib/vokcycle.h"
#include "voklib/vokmotion.h"

namespace {
const int kPropView = 3300100;  // 40 x 40, four cels of falling shade
const int kActorView = 3300101; // 24 x 24

struct Show : vokScript {
  Show(vokProp *prop, vokActor *actor) : prop_(prop), actor_(actor) {}
  void HandleState() override {
    states.push_back(GetState());
    switch (GetState()) {
    case 0:
      prop_->SetCycle(new vokCycleForwardToEnd(this));
      SetNextState(1);
      break;
    case 1:
      actor_->SetMotion(new vokMotionTo(this, 300, 100, false));
      SetNextState(2);
      break;
    default:
      break;
    }
  }
  vokProp *prop_;
  vokActor *actor_;
  std::vector<int> states;
};

class AnimationScene : public ViewScene {};
} // namespace

TEST_F(AnimationScene, APropCyclesAndAnActorMovesCueingTheRoomScript) {
  UseDataSetPackage();
  auto *prop = new vokProp;
  prop->Init(kPropView, 40, 40, 2, 1);
  prop->Show();
  auto *actor = new vokActor;
  actor->Init(kActorView, 100, 100, 1, 2);
  actor->Show();
  ASSERT_NE(prop->GetSprite(), nullptr) << "the data set has the prop's view";
  ASSERT_NE(actor->GetSprite(), nullptr);
  EXPECT_EQ(prop->LastCel(), 3);
  auto *script = new Show(prop, actor);
  room()->SetScript(script);
  Ticks(1);
  const uint32_t frame = At(40, 40), firstShade = At(60, 60);
  EXPECT_EQ(frame, 0x202020u) << "the box's frame";
  EXPECT_EQ(firstShade, 0xE0A040u);
  EXPECT_EQ(At(110, 110), 0x40A0E0u);
  program.SavePicture("animation-start");

  Ticks(12); // three cel steps of 4 ticks: the last cel, and the cycle cues
  EXPECT_EQ(prop->GetCel(), 3);
  EXPECT_EQ(prop->GetCycle(), nullptr);
  EXPECT_EQ(At(60, 60), 0xB07010u) << "the fourth shade: 48 less in every channel";
  Ticks(1);
  EXPECT_EQ(script->states, (std::vector<int>{0, 1})) << "the cue ran the next state";
  ASSERT_NE(actor->GetMotion(), nullptr);

  Ticks(16); // 200 pixels right in steps of 25 every 4 ticks: four steps so far
  EXPECT_EQ(actor->GetX(), 200);
  program.SavePicture("animation-walking");
  EXPECT_EQ(At(110, 110), 0u) << "the old place is repainted";
  EXPECT_EQ(At(210, 110), 0x40A0E0u);
  Ticks(16);
  EXPECT_EQ(actor->GetX(), 300);
  EXPECT_EQ(actor->GetMotion(), nullptr);
  Ticks(1);
  EXPECT_EQ(script->states, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(At(310, 110), 0x40A0E0u);
  EXPECT_EQ(At(299, 110), 0u);
  program.SavePicture("animation-end");
}
