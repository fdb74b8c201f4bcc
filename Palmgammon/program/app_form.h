// The program's form objects over the kit's forms: the current and pending one, and the
// base behaviour that each form object extends.
#pragma once
#include "handheld/kit/kit_forms.h"

#include <cstdint>

namespace gammon {

class AppForm;

struct FormManager {
  AppForm *current = nullptr;
  AppForm *pending = nullptr; // becomes current when the current one has closed
  kit::FormEventHandler handler = nullptr; // registered with every form that loads
};

class AppForm {
public:
  AppForm(uint16_t formId, FormManager &forms) : formId_(formId), forms_(forms) {}
  virtual ~AppForm() = default;
  AppForm(const AppForm &) = delete;
  AppForm &operator=(const AppForm &) = delete;

  virtual void Open();
  virtual void Close();
  virtual bool HandleEvent(kit::KitEvent *event);
  virtual void Idle() {}
  virtual int32_t EventTimeout() { return -1; }

  uint16_t formId() const { return formId_; }
  bool suspended() const { return suspended_; }

protected:
  uint16_t formId_;
  FormManager &forms_;
  kit::KitForm *form_ = nullptr;
  bool suspended_ = false;
};

} // namespace gammon
