// A window of the updater toolkit: nested panels, see-through badges that the pointer can
// drag about, and a title strip that drags the whole window.
//   gui_demo                      runs until the window is closed
//   gui_demo --script             drags a badge and the window by injected input first
//   gui_demo --png FILE           saves the window's frame buffer after the script
//   gui_demo --ready              prints "ready X Y W H" (the client area on the screen)
//                                 and closes at the next line on standard input
#include "ZANAPI/GUI/Container.h"
#include "ZANAPI/GUI/Graphics.h"
#include "ZANAPI/GUI/MSWindow.h"
#include "ZANAPI/GUI/MSWindowManager.h"
#include "ZANAPI/GUI/RootContainer.h"
#include "demo_runner.h"
#include "win32/window.h"

#include <string>


using namespace ZANAPI;

namespace {
const int kWidth = 400, kHeight = 300;

class Panel : public Container {
public:
  Panel(uint32_t fill, uint32_t edge) : fill_(fill), edge_(edge) {}
  void Paint(Graphics &g) override {
    g.SetColor(fill_);
    g.FillRect(0, 0, GetWidth(), GetHeight());
    g.SetColor(edge_);
    g.DrawRect(0, 0, GetWidth(), GetHeight());
    Container::Paint(g);
  }

private:
  uint32_t fill_, edge_;
};

class Label : public Component {
public:
  explicit Label(GUIString text) : text_(std::move(text)) {}
  void Paint(Graphics &g) override {
    Component::Paint(g);
    g.SetFont(GetWindowFont(FontDescriptor("Tahoma", Font::Bold, 10)));
    g.SetColor(0xFFFFFF);
    g.DrawString(text_, 6, 3);
  }

private:
  GUIString text_;
};

// A round badge that shows what lies under it around its disc, and follows a drag.
class Badge : public Component {
public:
  explicit Badge(uint32_t colour) : colour_(colour) { SetFlag(SeeThrough, true); }
  void Paint(Graphics &g) override {
    Component::Paint(g); // keeps the background under it
    g.SetColor(colour_);
    g.DoFillEllipse(g.GetTranslateX(), g.GetTranslateY(), GetWidth(), GetHeight());
    g.SetColor(0x000000);
    g.DoDrawEllipse(g.GetTranslateX(), g.GetTranslateY(), GetWidth(), GetHeight());
    g.DoDrawArc(g.GetTranslateX() + 6, g.GetTranslateY() + 6, GetWidth() - 12, GetHeight() - 12, 30, 120);
  }
  void MouseDown(int x, int y, int) override { grabX_ = x, grabY_ = y; }
  void MouseDrag(int x, int y) override {
    SetPos(GetX() + x - grabX_, GetY() + y - grabY_);
    Invalidate(); // restores the old place
    InvalidateRect(Rect(0, 0, GetWidth(), GetHeight())); // also when still invalid from the last step
  }

private:
  uint32_t colour_;
  int grabX_ = 0, grabY_ = 0;
};

template <class T> T *Place(Container &parent, T *child, int x, int y, int w, int h) {
  child->SetPosSize(x, y, w, h);
  parent.AddChild(child);
  return child;
}

void Build(Window &window) {
  RootContainer &root = *window.GetRootContainer();
  Panel *backdrop = Place(root, new Panel(0x2E5A88, 0x10203A), 0, 0, kWidth, kHeight);
  Panel *outer = Place(*backdrop, new Panel(0xD0D0D0, 0x404040), 20, 40, 240, 200);
  Panel *inner = Place(*outer, new Panel(0x8FBC8F, 0x204020), 30, 30, 150, 110);
  Place(*inner, new Panel(0xF0E68C, 0x806000), 20, 20, 60, 40);
  static const int32_t star[] = {300, 60, 315, 110, 360, 110, 322, 135, 337, 185, 300, 155, 263, 185, 278, 135, 240, 110, 285, 110};
  struct Star : Component {
    const int32_t *points;
    void Paint(Graphics &g) override {
      Component::Paint(g);
      g.SetColor(0xFFD700);
      g.DoFillPolygon(points, 10);
    }
  };
  Star *s = Place(*backdrop, new Star, 0, 0, kWidth, kHeight);
  s->points = star;
  s->SetFlag(Component::NoHit, true);
  Label *title = Place(root, new Label("Lundar toolkit demo"), 0, 0, kWidth, 24);
  title->SetFlag(Component::DragsWindow, true);
  Place(root, new Badge(0xE04040), 200, 150, 60, 60);
  Place(root, new Badge(0x40A0E0), 60, 80, 50, 50);
}

// What the user would do: drag the red badge, then the window by its title.
void Script(HWND window) {
  compat::InjectMouseMove(window, 230, 180);
  compat::InjectMouseButton(window, 230, 180, 0, true);
  for (int step = 1; step <= 10; ++step)
    compat::InjectMouseMove(window, 230 + 10 * step, 180 + 4 * step);
  compat::InjectMouseButton(window, 330, 220, 0, false);
  compat::InjectMouseMove(window, 100, 10);
  compat::InjectMouseButton(window, 100, 10, 0, true);
  compat::InjectMouseMove(window, 130, 25);
  compat::InjectMouseButton(window, 130, 25, 0, false);
}

} // namespace

int main(int argc, char **argv) {
  demo::Options options = demo::ParseOptions(argc, argv);
  SmartPtr<MSWindowManager> manager = new MSWindowManager;
  manager->LoadSystemColors();
  SmartPtr<MSWindow> window = new MSWindow;
  window->SetTitle("Toolkit demo");
  window->SetStyle(Window::ClientSize | Window::NotResizable);
  window->Open(Rect(40, 40, kWidth, kHeight));
  Build(*window);
  demo::Drain(*manager);
  if (options.script) {
    Script(window->GetHandle());
    demo::Drain(*manager);
  }
  if (!options.png.empty() && !demo::SavePicture(*window, options.png))
    return 1;
  return demo::RunUntilClosed(*window, *manager, options.ready);
}
