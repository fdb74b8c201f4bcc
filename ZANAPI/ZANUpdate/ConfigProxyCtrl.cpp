/*
 * Shows the stored proxy as a checkbox and two text fields and writes it back as one text of the
 * form host:port. LoadProxyFields splits that text when the page is built, StoreProxy joins it
 * again through MakeProxyText when the Next button is pressed, and an unchecked box is stored as
 * an empty text. The checkbox also decides whether the fields and their labels are enabled, so
 * UpdateFieldsEnabled has to follow a change of it.
 */
#include "ZANAPI/ZANUpdate/ConfigProxyCtrl.h"
#include "ZANAPI/GUI/ChildLayoutInstruction.h"
#include "ZANAPI/GUI/WindowEvents.h"
#include "ZANAPI/HTTPGetOp.h"
#include "ZANAPI/ZANUpdate/MessageBox.h"
#include "ZANAPI/ZANUpdate/UpdaterConfig.h"
#include "ZANAPI/ZANUpdate/ZANUpdateCtrl.h"

#include <algorithm>

namespace ZANUpdate {
using namespace ZANAPI;
using Rule = ChildLayoutInstruction;

namespace {
// The built-in skin has no entry for this message, and its list of entries is fixed.
constexpr const char *kBadProxyText =
    "The proxy was not stored: its host and port may hold no blanks, and the port must be a number from 1 to 65535.";

// The unsigned char matters: as signed values, bytes from 0x80 up would be negative and fail the
// comparison with the blank. An empty text passes.
bool Printable(const std::string &text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c > ' ' && c != 0x7F; });
}

SmartPtr<MSLabel> FieldLabel(const GUIString &text) {
  SmartPtr<MSLabel> label = new MSLabel(text);
  label->SetTransparent(true);
  label->SetFlag(Component::SeeThrough, true);
  return label;
}
} // namespace

// Host "proxy" with port "8080" gives "proxy:8080", an empty port gives the host alone, and two
// empty texts give an empty one. The output is assigned last, so a refusal leaves it as it was.
bool MakeProxyText(const std::string &host, const std::string &port, std::string &text) {
  if (!Printable(host) || !Printable(port))
    return false;
  if (!port.empty()) {
    // Tested before std::stoi, which throws on text without digits and on numbers too big for an
    // int; five digits reach 99999 at most.
    if (port.size() > 5 || !std::all_of(port.begin(), port.end(), [](unsigned char c) { return c >= '0' && c <= '9'; }))
      return false;
    int number = std::stoi(port);
    if (number < 1 || number > 65535)
      return false;
  }
  text = port.empty() ? host : host + ":" + port;
  return true;
}

void ConfigProxyCtrl::BuildPage() {
  UpdaterResources &skin = UpdaterConfig::Get().resources;
  frame.Build(*this, {ZANUpdateCtrl::ConfigProxy, 1901, 1902, 1903, 1710, 1102, 1103});
  Component *column = frame.logoColumn.Get();

  hostLabel = FieldLabel(skin.GetString(1708));
  portLabel = FieldLabel(skin.GetString(1709));
  hostField = new MSInputBox;
  portField = new MSInputBox;
  // The host field copies the port field's height, so the port field is sized first. Both are then
  // stacked upward from the separator.
  portField->SetSize(0, hostLabel->GetHeight() + 8);
  hostField->SetSize(0, portField->GetHeight());
  AddChildLayout(portField.Get(), Rule::Above, frame.separator.Get(), 0, -10, 0, 0);
  AddChildLayout(hostField.Get(), Rule::Above, portField.Get(), 0, -4, 0, 0);
  SmartPtr<ClearRightLayout> clear = new ClearRightLayout(hostField.Get(), 6);
  clear->Add(hostLabel.Get());
  clear->Add(portLabel.Get());
  AddChildLayout(hostLabel.Get(), Rule::RightOf, column, 10, 0, 0, 0);
  AddChildLayout(portLabel.Get(), Rule::RightOf, column, 10, 0, 0, 0);
  AddChildLayout(hostLabel.Get(), Rule::AlignTop, hostField.Get(), 0, 3, 0, 0);
  AddChildLayout(portLabel.Get(), Rule::AlignTop, portField.Get(), 0, 3, 0, 0);
  AddLayoutRule(clear.Get());
  // The two fields depend on each other: the port field takes its left edge from the host field,
  // and the host field takes its right edge from the port field, so they stay equally wide.
  AddChildLayout(portField.Get(), Rule::AlignLeft, hostField.Get(), 0, 0, 0, 0);
  AddChildLayout(portField.Get(), Rule::StretchToRight, frame.next.Get(), 0, 0, -10, 0);
  AddChildLayout(hostField.Get(), Rule::StretchToRight, portField.Get(), 0, 0, 0, 0);

  useProxy = new MSCheckbox;
  useProxy->SetText(skin.GetString(1707));
  useProxy->FitSize(0, 0);
  useProxy->SetFlag(Component::SeeThrough, true);
  AddChildLayout(useProxy.Get(), Rule::Above, hostField.Get(), 0, -4, 0, 0);
  AddChildLayout(useProxy.Get(), Rule::RightOf, column, 0, 0, 0, 0);

  frame.PlaceTextArea(*this, nullptr, 10, useProxy.Get());
  frame.AddChildren(*this, {frame.textContainer.Get(), useProxy.Get(), hostLabel.Get(), hostField.Get(),
                            portLabel.Get(), portField.Get()});
  // Loading sets the checkbox, which UpdateFieldsEnabled then reads.
  LoadProxyFields();
  UpdateFieldsEnabled();
}

void ConfigProxyCtrl::Show(bool show) {
  SetVisible(show);
  if (!show)
    return;
  frame.SetInfoText(UpdaterConfig::Get().resources.GetInfoText(1701));
  frame.next->RequestFocus();
}

void ConfigProxyCtrl::LoadProxyFields() {
  HTTPGetOp::LoadProxy(true);
  std::string text = HTTPGetOp::GetProxy();
  useProxy->SetChecked(!text.empty());
  // Without a colon, find gives npos and substr takes the whole text as the host. "proxy:3128"
  // yields port 3128, "proxy" alone yields 80, and an empty text leaves both fields empty.
  size_t colon = text.find(':');
  std::string host = text.substr(0, colon);
  std::string port = text.empty() ? "" : colon == std::string::npos ? "80" : text.substr(colon + 1);
  hostField->SetText(GUIString(host.c_str()), false);
  portField->SetText(GUIString(port.c_str()), false);
}

bool ConfigProxyCtrl::StoreProxy() {
  std::string host, port, text;
  // With the box unchecked the fields are not read: both texts stay empty, MakeProxyText succeeds,
  // and the empty text that is stored loads again as an unchecked box.
  if (useProxy->IsChecked()) {
    host = hostField->GetText().ToStdString();
    port = portField->GetText().ToStdString();
  }
  if (!MakeProxyText(host, port, text)) {
    UpdaterResources &skin = UpdaterConfig::Get().resources;
    ShowMessageBox(GetWindow(), GUIString(kBadProxyText), skin.GetString(1700), 1);
    return false;
  }
  HTTPGetOp::SetProxy(text);
  return true;
}

void ConfigProxyCtrl::UpdateFieldsEnabled() {
  bool on = useProxy->IsChecked();
  for (Component *c : {static_cast<Component *>(hostLabel.Get()), static_cast<Component *>(hostField.Get()),
                       static_cast<Component *>(portLabel.Get()), static_cast<Component *>(portField.Get())})
    c->SetEnabled(on);
}

void ConfigProxyCtrl::HandleComponentEvent(ComponentEvent *event) {
  ZANUpdateCtrl *wizard = ZANUpdateCtrl::Get();
  if (event->GetKind() == ComponentEvent::ButtonActivated && wizard) {
    Component *source = event->GetSource();
    if (source == useProxy.Get()) {
      UpdateFieldsEnabled();
      return;
    }
    if (source == frame.next.Get()) {
      // A text that is not a proxy keeps the page open to be mended.
      if (StoreProxy())
        wizard->PrevPage();
      return;
    }
  }
  // Next needs StoreProxy first and is handled above, hence the nullptr in its place.
  if (!HandleFrameButtons(event, frame.help.Get(), frame.back.Get(), nullptr))
    WizardCtrl::HandleComponentEvent(event);
}
} // namespace ZANUpdate
