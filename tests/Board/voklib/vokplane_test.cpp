/*
 * Exercises vokPlane under the shell's main plane: the order of its cast, event delivery,
 * dragging, the chain of modal planes, queued redraws and look-ups by id. Dialog makes and shows a
 * plane, Add fills it with Member features, and the tests then hand mouse events straight to
 * HandleEvent. Drag and modal state is also held by gShell, so the tests compare the plane's own
 * answer with the shell's.
 */
#include "scene.h"
#include "platform/VWindow.h"
#include "voklib/vokevent.h"
#include "voklib/vokfeature.h"
#include "voklib/vokactor.h"
#include "voklib/vokplane.h"

namespace {
// A probe for a plane's cast. The mouse overrides count the call first and then pass it to
// vokFeature, so normal handling still follows; Draw paints nothing and only appends to the shared
// list when one was given.
struct Member : vokFeature {
  explicit Member(std::vector<Member *> *order = nullptr) : order_(order) {}
  void Draw(const RECT &) override {
    if (order_)
      order_->push_back(this);
  }
  void OnLeftDown(vokEvent *e) override {
    ++presses;
    if (victim) { // a feature destroyed while the event is dispatched is skipped
      delete victim;
      victim = nullptr;
    }
    vokFeature::OnLeftDown(e);
  }
  void OnLeftUp(vokEvent *e) override {
    ++releases;
    vokFeature::OnLeftUp(e);
  }
  std::vector<Member *> *order_;
  Member *victim = nullptr;
  int presses = 0, releases = 0;
};


class Planes : public Scene {
protected:
  vokPlane *Dialog(int left, int top, int width, int height, bool modal = false) {
    auto *p = new vokPlane(modal, gShell->GetMainPlane(), width, height);
    p->MoveTo(left, top);
    p->SetBackgroundColor(0, 0, 255);
    p->Show();
    return p;
  }
  // The member covers the whole plane, so where a press lands inside the plane can't decide which
  // member gets it.
  Member *Add(vokPlane *plane, int priority, std::vector<Member *> *order = nullptr) {
    auto *m = new Member(order);
    m->SetPlane(plane);
    m->SetSize(plane->GetWidth(), plane->GetHeight());
    m->Init(0, 0, priority, -1);
    m->Show();
    return m;
  }
};
} // namespace

TEST_F(Planes, TheCastIsInDescendingPriorityFirstComersFirst) {
  vokPlane *p = Dialog(0, 0, 100, 100);
  std::vector<Member *> drawn;
  // Equal priorities keep the order of arrival: 5, 3, 5 gives a, c, b in the cast, and drawing
  // runs through it backwards so that a ends up on top.
  Member *a = Add(p, 5, &drawn), *b = Add(p, 3, &drawn), *c = Add(p, 5, &drawn);
  ASSERT_EQ(p->GetCastSize(), 3);
  EXPECT_EQ(p->GetCastMember(0), a);
  EXPECT_EQ(p->GetCastMember(1), c);
  EXPECT_EQ(p->GetCastMember(2), b);
  p->DrawFeatures({0, 0, 10, 10}, false);
  EXPECT_EQ(drawn, (std::vector<Member *>{b, c, a})) << "lowest priority first";
  // b was added before c, yet it goes behind it: a change of priority files the member as a
  // newcomer among its equals.
  b->SetPriority(5);
  EXPECT_EQ(p->GetCastMember(2), b) << "raised to a priority already there: behind those";
}

TEST_F(Planes, EventsReachUnpausedMembersFromASnapshot) {
  vokPlane *p = Dialog(0, 0, 100, 100);
  Member *top = Add(p, 10), *paused = Add(p, 5), *doomed = Add(p, 1);
  paused->SetPaused(true);
  // top has the highest priority and gets the press first; its handler deletes doomed while the
  // plane is still going through its members. The cast falls from 3 to 2, and the deleted member
  // must not be visited.
  top->victim = doomed;
  vokEvent press = MouseEvent(kEventMousePressed, 50, 50);
  p->HandleEvent(&press);
  EXPECT_EQ(top->presses, 1);
  EXPECT_EQ(paused->presses, 0);
  EXPECT_EQ(p->GetCastSize(), 2);
}

TEST_F(Planes, TheTitleBarDragStartsInTheTopBand) {
  // Coordinates are relative to the plane. On the 200 wide plane the band takes presses down to y
  // 28 and across to x 196, so 29 and 197 are the first values outside.
  struct Case {
    int x, y;
    bool drags;
  } cases[] = {{10, 28, true}, {10, 29, false}, {197, 5, false}, {196, 5, true}, {0, 0, true}};
  for (const auto &c : cases) {
    vokPlane *p = Dialog(100, 100, 200, 100);
    vokEvent press = MouseEvent(kEventMousePressed, c.x, c.y);
    p->HandleEvent(&press);
    EXPECT_EQ(p->IsDragging(), c.drags) << c.x << "," << c.y;
    EXPECT_EQ(gShell->GetDragPlane() == p, c.drags);
    EXPECT_EQ(press.claimed, c.drags);
    vokEvent release = MouseEvent(kEventMouseReleased, c.x, c.y);
    p->HandleEvent(&release);
    EXPECT_FALSE(p->IsDragging());
    delete p;
  }
}

TEST_F(Planes, ADragStopsAtTheEdgesOfTheMainPlane) {
  vokPlane *p = Dialog(100, 100, 200, 100);
  Member *button = Add(p, 1);
  vokEvent press = MouseEvent(kEventMousePressed, 10, 10);
  p->HandleEvent(&press);
  EXPECT_EQ(button->presses, 1) << "a press in the band reaches the button and starts the drag";
  vokEvent left = MouseEvent(kEventMouseMoved, -500, -500);
  p->HandleEvent(&left);
  EXPECT_EQ(p->GetLeft(), 0);
  EXPECT_EQ(p->GetTop(), 0);
  vokEvent right = MouseEvent(kEventMouseMoved, 2000, 2000);
  p->HandleEvent(&right);
  // The right limit is the main plane's 640 less the plane's own 200, giving 440; the lower one is
  // 480 less 100, giving 380.
  EXPECT_EQ(p->GetLeft(), 640 - 200);
  EXPECT_EQ(p->GetTop(), 480 - 100);
  vokEvent release = MouseEvent(kEventMouseReleased, 10, 10);
  p->HandleEvent(&release);
  EXPECT_EQ(button->releases, 1);
  EXPECT_FALSE(p->IsDragging());
}

TEST_F(Planes, ModalPlanesChain) {
  vokPlane *a = Dialog(0, 0, 50, 50, true);
  EXPECT_EQ(gShell->GetModalPlane(), a);
  vokPlane *b = Dialog(0, 0, 50, 50, true);
  EXPECT_EQ(gShell->GetModalPlane(), b);
  EXPECT_EQ(b->GetPreviousModal(), a);
  b->Hide();
  EXPECT_EQ(gShell->GetModalPlane(), a);
  b->Show();
  a->Hide(); // hidden beneath: b inherits what was modal before a
  EXPECT_EQ(gShell->GetModalPlane(), b);
  EXPECT_EQ(b->GetPreviousModal(), nullptr);
  b->Hide();
  EXPECT_EQ(gShell->GetModalPlane(), nullptr);
}

// A modal plane deleted while another is shown over it (not hidden or disposed first) is
// not left behind as the one that comes back.
TEST_F(Planes, AModalPlaneDeletedBeneathAnotherIsNotModalAgain) {
  vokPlane *a = Dialog(0, 0, 50, 50, true);
  vokPlane *b = Dialog(0, 0, 50, 50, true);
  ASSERT_EQ(b->GetPreviousModal(), a);
  delete a;
  EXPECT_EQ(b->GetPreviousModal(), nullptr);
  b->Hide();
  EXPECT_EQ(gShell->GetModalPlane(), nullptr);
  delete b;
}

TEST_F(Planes, RedrawsQueuedByMovesAndSizes) {
  vokPlane *p = Dialog(10, 10, 50, 50);
  p->Hide();
  EXPECT_EQ(p->GetMouseX(), -1);
  // Drops what showing and hiding the plane queued, so the counts below start from zero.
  program.window()->ClearDirtyRects();
  p->MoveTo(100, 100);
  EXPECT_EQ(program.window()->GetDirtyRectCount(), 0) << "a hidden plane's move queues nothing";
  p->SetSize(60, 60);
  EXPECT_EQ(program.window()->GetDirtyRectCount(), 1) << "a size change does";
  vokEvent move = MouseEvent(kEventMouseMoved, 3, 4);
  p->HandleEvent(&move);
  EXPECT_EQ(p->GetMouseX(), 3) << "moves are recorded even while hidden";
}

TEST_F(Planes, ACapturedFeatureGetsEventsFirstWherever) {
  vokPlane *p = Dialog(0, 0, 100, 100);
  Member *m = Add(p, 1);
  m->SetSize(10, 10);
  p->SetDragging(m);
  EXPECT_EQ(gShell->GetDragPlane(), p);
  vokEvent press = MouseEvent(kEventMousePressed, 90, 90); // off the feature
  p->HandleEvent(&press);
  EXPECT_EQ(m->presses, 0) << "the feature's own filter still decides";
  // Two routes lead to m here, the capture and the cast, so a count of 2 would mean it took the
  // same press twice.
  vokEvent inside = MouseEvent(kEventMousePressed, 5, 5);
  p->HandleEvent(&inside);
  EXPECT_EQ(m->presses, 1) << "offered first, then refused from the cast as already pressed";
  p->SetDragging(nullptr);
  EXPECT_EQ(gShell->GetDragPlane(), nullptr);
}

TEST_F(Planes, LookUpsByIdGiveTheFirstViewOnlyWhenItIsOfTheAskedClass) {
  vokPlane *plane = gShell->GetMainPlane();
  // With nullptr the plane makes the view itself; the two calls below hand in an object, which
  // comes back as a vokView and needs a cast down to its class.
  vokView *view = plane->AddView(nullptr, 501, 0, 0, 0, 1, 0, 255, false);
  vokProp *prop = static_cast<vokProp *>(plane->AddView(new vokProp, 502, 0, 0, 0, 1, 0, 255, false));
  vokActor *actor = static_cast<vokActor *>(plane->AddView(new vokActor, 503, 0, 0, 0, 1, 0, 255, false));
  EXPECT_EQ(plane->GetProp(501), nullptr) << "a plain view is no prop";
  EXPECT_EQ(plane->GetActor(501), nullptr);
  EXPECT_EQ(plane->GetView(502), prop) << "a prop is a view";
  EXPECT_EQ(plane->GetProp(502), prop);
  EXPECT_EQ(plane->GetActor(502), nullptr);
  EXPECT_EQ(plane->GetProp(503), actor) << "an actor is a prop";
  EXPECT_EQ(plane->GetActor(503), actor);
  EXPECT_EQ(plane->GetActor(504), nullptr);
  // The search for 501 stops at the plain view added earlier; failing the class test there gives
  // nullptr and doesn't lead on to this actor.
  plane->AddView(new vokActor, 501, 0, 0, 0, 1, 0, 255, false);
  EXPECT_EQ(plane->GetActor(501), nullptr) << "only the first member with the id counts";
  EXPECT_EQ(plane->GetView(501), view);
}
