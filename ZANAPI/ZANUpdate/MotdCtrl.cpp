#include "ZANAPI/ZANUpdate/MotdCtrl.h"
#include "ZANAPI/GetMOTDOp.h"
#include "ZANAPI/GUI/WindowEvents.h"
#include "ZANAPI/Status.h"
#include "ZANAPI/ZANUpdate/MessageBox.h"
#include "ZANAPI/ZANUpdate/UpdaterConfig.h"
#include "ZANAPI/ZANUpdate/UpdaterLog.h"
#include "ZANAPI/ZANUpdate/ZANUpdateCtrl.h"

#include <algorithm>
#include <cstring>

namespace ZANUpdate {
using namespace ZANAPI;

MotdCtrl *MotdCtrl::instance_ = nullptr;

namespace {
// Live for the rest of the program: the engine keeps pointers to them.
MotdCtrl::MotDCtrlCallback dnsCallback(&MotdCtrl::OnDnsTestDone);
MotdCtrl::MotDCtrlCallback motdCallback(&MotdCtrl::OnMotdDone);

GUIString DocumentText(const GetHTTPDocumentOp &op, int index) {
  SmartPtr<ByteBuffer> bytes = op.ReadDocumentFile(index);
  if (!bytes)
    return GUIString();
  std::string text(reinterpret_cast<const char *>(bytes->data()), bytes->length());
  text.resize(std::min(text.size(), std::strlen(text.c_str())));
  return GUIString(text.c_str());
}

void AppendParagraph(GUIString &text, const GUIString &paragraph) {
  if (!text.IsEmpty())
    text += GUIString("\n\n");
  text += paragraph;
}
} // namespace

MotdCtrl::MotdCtrl() {
  instance_ = this;
  if (ZANUpdateCtrl *wizard = ZANUpdateCtrl::Get()) {
    wizard->patchCore.dnsTest.callbacks.push_back(&dnsCallback);
    wizard->patchCore.motd.callbacks.push_back(&motdCallback);
  }
  BuildPage();
}

MotdCtrl::~MotdCtrl() { instance_ = nullptr; }

void MotdCtrl::BuildPage() {
  UpdaterResources &skin = UpdaterConfig::Get().resources;
  frame.Build(*this, {ZANUpdateCtrl::Motd, 4001, 4002, 4003, 3808, 3810, 3809});
  // Wide enough for "Next >" and for "Skip".
  int nextWidth = frame.next->GetWidth();
  frame.next->SetText(skin.GetString(3811));
  frame.next->FitSize(0, 0);
  frame.next->SetSize(std::max(nextWidth, int(frame.next->GetWidth())), frame.next->GetHeight());
  frame.PlaceTextArea(*this, nullptr, 10, nullptr);
  frame.AddChildren(*this, {frame.textContainer.Get()});
  frame.SetInfoText(skin.GetInfoText(3802));
}

void MotdCtrl::Show(bool show) {
  SetVisible(show);
  if (!show)
    return;
  frame.next->RequestFocus();
  if (ZANUpdateCtrl *wizard = ZANUpdateCtrl::Get())
    wizard->patchCore.NextStep();
}

void MotdCtrl::HandleComponentEvent(ComponentEvent *event) {
  if (!HandleFrameButtons(event, frame.help.Get(), frame.back.Get(), frame.next.Get()))
    WizardCtrl::HandleComponentEvent(event);
}

void MotdCtrl::OnDnsTestDone(PatchCore::Step &step) {
  if (!step.op || step.op->GetStatus() == 0 || !IsVisible())
    return;
  UpdaterResources &skin = UpdaterConfig::Get().resources;
  ShowMessageBox(GetWindow(), skin.GetString(9096), skin.GetString(9097), 1);
}

void MotdCtrl::OnMotdDone(PatchCore::Step &step) {
  WriteLog("Retrieved MotD.\n");
  UpdaterResources &skin = UpdaterConfig::Get().resources;
  GUIString text;
  if (auto *op = dynamic_cast<GetHTTPDocumentOp *>(step.op.Get())) {
    if (op->IsNew(GetHTTPDocumentOp::System))
      text = DocumentText(*op, GetHTTPDocumentOp::System);
    if (op->IsNew(GetHTTPDocumentOp::Product))
      AppendParagraph(text, DocumentText(*op, GetHTTPDocumentOp::Product));
    if (op->GetStatus() == WS_GetMOTD_SysNotFound)
      AppendParagraph(text, skin.GetString(9100));
    else if (op->GetStatus() == WS_GetMOTD_GameNotFound)
      AppendParagraph(text, skin.GetString(9101));
  }
  if (text.IsEmpty())
    text = skin.GetString(9103);
  frame.SetInfoText(text);
  frame.next->SetText(skin.GetString(3810));
  frame.next->FitHeight();
  frame.next->Invalidate();
}
} // namespace ZANUpdate
