// Page 2: switches the HTTP proxy of the online-service library on or off and edits its
// host and port; OK and Cancel both return to the page that opened it.
#pragma once
#include "ZANAPI/GUI/MSCheckbox.h"
#include "ZANAPI/GUI/MSInputBox.h"
#include "ZANAPI/GUI/MSLabel.h"
#include "ZANAPI/ZANUpdate/WizardCtrl.h"

#include <string>

namespace ZANUpdate {
class ConfigProxyCtrl : public WizardCtrl {
public:
  ConfigProxyCtrl() { BuildPage(); }
  void BuildPage() override;
  void Show(bool show) override;
  void HandleComponentEvent(ZANAPI::ComponentEvent *event) override;
  void CancelPressed() override { frame.back->Activate(); }
  void NextPressed() override { frame.next->Activate(); }
  ZANAPI::MSButton *GetBackButton() const override { return frame.back.Get(); }
  ZANAPI::MSButton *GetNextButton() const override { return frame.next.Get(); }

  void LoadProxyFields();
  // False, with a message and the stored text unchanged, when the fields are not a proxy.
  bool StoreProxy();
  void UpdateFieldsEnabled();

  PageFrame frame;
  SmartPtr<ZANAPI::MSCheckbox> useProxy;
  SmartPtr<ZANAPI::MSLabel> hostLabel, portLabel;
  SmartPtr<ZANAPI::MSInputBox> hostField, portField;
};

// The proxy text of a host and a port; false when either holds a blank or a control
// character, or a port is given that is not a number from 1 to 65535.
bool MakeProxyText(const std::string &host, const std::string &port, std::string &text);
} // namespace ZANUpdate
