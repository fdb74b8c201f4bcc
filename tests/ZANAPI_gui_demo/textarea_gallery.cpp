/*
 * Builds one text area step by step: size and parent first, then plain, linked and coloured runs
 * in reading order, then a selection made through pixel positions.
 */
#include "textarea_gallery.h"
#include "ZANAPI/GUI/Container.h"
#include "ZANAPI/GUI/TextArea.h"

using namespace ZANAPI;

TextArea *AddTextAreaToGallery(Container *parent, const Rect &bounds) {
  // This reference ends with the function; from then on the parent's own reference keeps the
  // returned pointer valid.
  SmartPtr<TextArea> area = new TextArea;
  area->textFlags &= ~TextArea::FollowEnd;
  area->SetPosSize(bounds.x, bounds.y, bounds.width, bounds.height);
  if (parent)
    parent->AddChild(area.Get());
  area->AddText("The updater checks for a newer version of each installed game and fetches only "
                "the files that changed.\n\n",
                false);
  area->AddText("Read the ", false);
  area->AddLinkText("release notes", "notes.html", false);
  area->AddText(" or the ", false);
  area->AddLinkText("terms of use", "terms.html", false);
  area->AddText(" before you go on.\n", false);
  area->AddSegmentText("Red text marks a file that could not be written.", 0xC00000, true);
  // The first line is selected and copied, as a drag and Ctrl+C would do.
  area->SetSelectionPoint(0, 0, true);
  // Both points have y 0, so the selection stays on the first line and runs to its right edge.
  area->SetSelectionPoint(area->GetArea().width, 0, false);
  area->CopySelection();
  area->SetVertPos(0);
  return area.Get();
}
