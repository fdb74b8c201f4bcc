// The base of the wizard's pages, and the frame every page builds: background, logo
// column, separator, Help, Back and Next buttons and the info-text area.
#pragma once
#include "ZANAPI/GUI/Container.h"
#include "ZANAPI/GUI/ImageComponent.h"
#include "ZANAPI/GUI/LayoutManager.h"
#include "ZANAPI/GUI/MSButton.h"
#include "ZANAPI/GUI/MSScrollContainer.h"
#include "ZANAPI/GUI/MSSeperator.h"
#include "ZANAPI/GUI/TextArea.h"

namespace ZANUpdate {
using ZANAPI::SmartPtr;

class WizardCtrl : public ZANAPI::Container {
public:
  // Tab and Shift+Tab move among the page's fields, check boxes and buttons.
  WizardCtrl() { SetTabCycles(true); }
  virtual void CancelPressed() = 0;
  virtual void NextPressed() = 0;
  virtual void BuildPage() = 0;
  // Shows or hides the page; shown, it prepares its texts and starts its work.
  virtual void Show(bool show) { SetVisible(show); }
  virtual ZANAPI::MSButton *GetBackButton() const = 0;
  virtual ZANAPI::MSButton *GetNextButton() const = 0;

protected:
  // Button-activated events of the three frame buttons go to the controller; true when handled.
  bool HandleFrameButtons(ZANAPI::ComponentEvent *event, ZANAPI::Component *help, ZANAPI::Component *back,
                          ZANAPI::Component *next);
};

// The ids of one page's frame in the skin.
struct PageIds {
  int page, background, logo, infoBackground, help, next, back;
};

// The standard frame, built in a page; the page adds its middle and then the children.
class PageFrame {
public:
  void Build(ZANAPI::Container &page, const PageIds &ids);
  // The text area's container between top and bottom, each an element's edge: the top is
  // `topGap` below `above`'s bottom (the page's top when null), the bottom 10 above `below`'s top.
  void PlaceTextArea(ZANAPI::Container &page, ZANAPI::Component *above, int topGap, ZANAPI::Component *below);
  void AddChildren(ZANAPI::Container &page, std::initializer_list<ZANAPI::Component *> middle,
                   std::initializer_list<ZANAPI::Component *> extraButtons = {});
  void SetInfoText(const ZANAPI::GUIString &text);

  SmartPtr<ZANAPI::ImageComponent> background, logo;
  SmartPtr<ZANAPI::LayoutPoint> logoColumn;
  SmartPtr<ZANAPI::MSButton> help, back, next;
  SmartPtr<ZANAPI::MSSeperator> separator;
  SmartPtr<ZANAPI::TextArea> text;
  SmartPtr<ZANAPI::MSScrollContainer> textContainer;
  int page = 0;
};
} // namespace ZANUpdate
