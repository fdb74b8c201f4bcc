/*
 * Shows the pool caption and the number of tiles left in two text features that this object makes
 * and deletes. Init may be repeated, and Update before Init shows nothing.
 */
#include "rummysquares/RumPoolDisplay.h"
#include "rummysquares/RumObjects.h"
#include "rummysquares/RumTexts.h"
#include "rummysquares/rules/RumState.h"
#include "shell/Character.h"
#include "voklib/voktext.h"

#include <cstdio>

namespace {
const int kFont = 73, kAlign = 0x30;
}

RumPoolDisplay::~RumPoolDisplay() {
  delete caption_;
  delete count_;
}

void RumPoolDisplay::Init() {
  if (!caption_) {
    caption_ = OwnedFeature(new vokText);
    caption_->Init(RumText("SID_RUMMYSQUARES_POOL_COLON"), kFont, 60, 20, 34, 190, 1, kAlign, -1);
  }
  if (!count_) {
    count_ = OwnedFeature(new vokText);
    count_->Init("", kFont, 60, 20, 34, 210, 1, kAlign, -1);
  }
}

void RumPoolDisplay::Update() {
  if (caption_)
    caption_->Show();
  if (!count_)
    return;
  // Sixteen bytes hold any 32-bit int with its sign and the terminator.
  char text[16];
  // Without a state the counter reads 0.
  std::snprintf(text, sizeof text, "%d", gRumState ? gRumState->CountPoolTiles() : 0);
  count_->SetText(text);
  count_->Show();
}
