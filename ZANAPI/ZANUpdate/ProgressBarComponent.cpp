/*
 * Draws a bar whose filled part follows position between minimum and maximum, using images where
 * they are set and plain colours otherwise. Paint takes its width from FillWidth, which does not
 * limit position, so ClampPosition has to run first when position may lie outside the range.
 */
#include "ZANAPI/ZANUpdate/ProgressBarComponent.h"
#include "ZANAPI/GUI/ColorScheme.h"
#include "ZANAPI/GUI/Graphics.h"
#include "ZANAPI/GUI/WindowManager.h"

namespace ZANUpdate {
using namespace ZANAPI;

ProgressBarComponent::ProgressBarComponent() {
  if (WindowManager *manager = WindowManager::Get())
    if (ColorScheme *scheme = manager->GetColorScheme())
      foregroundColor = scheme->Get(ColorScheme::Selection);
}

// The minimum is applied last, so it wins if the range is reversed.
void ProgressBarComponent::ClampPosition() {
  if (position > maximum)
    position = maximum;
  if (position < minimum)
    position = minimum;
}

// With a range of 0 to 200, position 50 and width 300, the fill is 75 pixels. Multiplying as
// double avoids integer overflow, and an empty range gives 0 instead of a division by zero.
int ProgressBarComponent::FillWidth() const {
  if (position <= minimum || maximum <= minimum)
    return 0;
  return int(double(position - minimum) * GetWidth() / double(maximum - minimum));
}

void ProgressBarComponent::Paint(Graphics &g) {
  Component::Paint(g);
  int fill = FillWidth(), height = GetHeight();
  if (backgroundImage)
    g.DrawImage(backgroundImage.Get(), 0, 0, 0, 0, GetWidth(), height);
  else if (fill > 0) {
    g.SetColor(backgroundColor);
    g.FillRect(0, 0, fill, height);
  }
  if (fill <= 0)
    return;
  if (foregroundImage)
    g.DrawImage(foregroundImage.Get(), 0, 0, 0, 0, fill, height);
  else {
    g.SetColor(foregroundColor);
    g.FillRect(0, 0, fill, height);
  }
}
} // namespace ZANUpdate
