// The program's forms: the title picture and the board. Both have form id 0.
#pragma once
#include "handheld/kit/kit_event.h"
#include "handheld/kit/kit_forms.h"

#include <cstdint>

namespace tiles {
class TilesForm {
public:
  virtual ~TilesForm() = default;
  virtual void Reserved() {}
  virtual int32_t EventTimeout() { return -1; } // nothing on Windows CE asks for it
  virtual void Idle() {}
  virtual void Close() {}
  virtual bool HandleEvent(kit::KitEvent *event) { return event->kind == kit::EVENT_FORM_OPEN; }

  uint16_t formId = 0;
  kit::KitForm *kitForm = nullptr;
};

class TitleForm : public TilesForm {
public:
  bool HandleEvent(kit::KitEvent *event) override;
};

class BoardForm : public TilesForm {
public:
  void Idle() override;
  void Close() override;
  bool HandleEvent(kit::KitEvent *event) override;
  bool Active() const { return !inactive_; }

private:
  bool HandleMenu(uint16_t command);
  bool inactive_ = false;
  uint32_t nextTickAt_ = 0;
};
} // namespace tiles
