#include "ZANAPI/ZANUpdate/SelectHostCtrl.h"
#include "ZANAPI/GUI/ChildLayoutInstruction.h"
#include "ZANAPI/GUI/MSFileDialog.h"
#include "ZANAPI/GUI/MSHeaderControl.h"
#include "ZANAPI/GUI/TextListItem.h"
#include "ZANAPI/GUI/WindowEvents.h"
#include "ZANAPI/ZANUpdate/TextUtils.h"
#include "ZANAPI/ZANUpdate/UpdaterConfig.h"
#include "ZANAPI/ZANUpdate/ZANUpdateCtrl.h"
#include "win32/time.h"

#include <algorithm>
#include <cstdlib>

namespace ZANUpdate {
using namespace ZANAPI;
using Rule = ChildLayoutInstruction;

SelectHostCtrl *SelectHostCtrl::instance_ = nullptr;

namespace {
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}
} // namespace

SelectHostCtrl::SelectHostCtrl() {
  instance_ = this;
  if (ZANUpdateCtrl *wizard = ZANUpdateCtrl::Get()) {
    wizard->patchCore.selfVersionCheck.callbacks.push_back(&callbacks_[0]);
    wizard->patchCore.gameVersionCheck.callbacks.push_back(&callbacks_[1]);
  }
  BuildPage();
}

SelectHostCtrl::~SelectHostCtrl() {
  instance_ = nullptr;
  if (ZANUpdateCtrl *wizard = ZANUpdateCtrl::Get()) {
    std::erase(wizard->patchCore.selfVersionCheck.callbacks, &callbacks_[0]);
    std::erase(wizard->patchCore.gameVersionCheck.callbacks, &callbacks_[1]);
  }
}

void SelectHostCtrl::BuildPage() {
  UpdaterResources &skin = UpdaterConfig::Get().resources;
  frame.Build(*this, {ZANUpdateCtrl::SelectHost, 1601, 1602, 1603, 1409, 1410, 1414});
  Component *column = frame.logoColumn.Get();
  proxyButton = new MSButton(skin.GetString(1408));
  haveUpdateButton = new MSButton(skin.GetString(1411));
  buttonRow = new LayoutPoint;
  buttonRow->SetSize(0, proxyButton->GetHeight());
  AddChildLayout(buttonRow.Get(), Rule::RightOf, column, 0, 0, 0, 0);
  AddChildLayout(buttonRow.Get(), Rule::StretchToRight, frame.next.Get(), 0, 0, 0, 0);
  AddChildLayout(buttonRow.Get(), Rule::Above, frame.separator.Get(), 0, -10, 0, 0);
  AddLayoutComponent(buttonRow.Get());
  AddChildLayout(haveUpdateButton.Get(), Rule::RightOf | Rule::AlignTop, proxyButton.Get(), 10, 0, 0, 0);
  SmartPtr<CenterLayout> centre = new CenterLayout(true, true, buttonRow.Get());
  centre->Add(proxyButton.Get());
  centre->Add(haveUpdateButton.Get());
  AddLayoutRule(centre.Get());

  Component *box = frame.textContainer.Get();
  box->SetSize(0, 97);
  AddChildLayout(box, Rule::RightOf, column, 0, 0, 0, 0);
  AddChildLayout(box, Rule::StretchToRight, frame.next.Get(), 0, 0, 0, 0);
  AddChildLayout(box, Rule::AlignTop, this, 0, 10, 0, 0);

  hostList = new MSListCtrl;
  hostList->SetFlag(Component::SeeThrough, true);
  hostList->SetScrollbarConditions(ScrollbarScroller::Never, ScrollbarScroller::AsNeeded);
  MultiListArea &rows = *hostList->GetList();
  rows.SetNumColumns(2);
  rows.SetColumnWidth(0, 200);
  rows.SetColumnWidth(1, 105);
  skin.SetListBoxBackground(rows, 1604);
  hostList->header->AddColumn(0, skin.GetString(1416));
  hostList->header->AddColumn(1, skin.GetString(1417));
  hostList->header->AddColumn(2, GUIString()); // no column: disabled, it fills the header's rest
  AddChildLayout(hostList.Get(), Rule::Below | Rule::AlignLeft | Rule::SameWidth, box, 0, 10, 0, 0);
  AddChildLayout(hostList.Get(), Rule::StretchToTop, buttonRow.Get(), 0, 0, 0, -10);

  frame.AddChildren(*this, {box, hostList.Get(), proxyButton.Get(), haveUpdateButton.Get()});
}

void SelectHostCtrl::Show(bool show) {
  SetVisible(show);
  if (!show)
    return;
  chosenFile = GUIString();
  UpdaterConfig::Get().SetUpdateFile("");
  FillInfoText();
  FillHostList();
  UpdateNextButton();
  ZANUpdateCtrl *wizard = ZANUpdateCtrl::Get();
  proxyButton->SetVisible(wizard && wizard->GetPage(ZANUpdateCtrl::ConfigProxy));
  if (SelectedEntry())
    frame.next->RequestFocus();
  else
    hostList->RequestFocus();
}

void SelectHostCtrl::OnVersionCheckDone(PatchCore::Step &) { FillHostList(); }

PatchInfo *SelectHostCtrl::SelectedEntry() const {
  MultiListArea &rows = *hostList->GetList();
  for (int i = 0; i < rows.Count(); ++i)
    if (auto *row = dynamic_cast<PatchDataItem *>(rows.ItemAt(i)); row && row->selected)
      return row->patch;
  return nullptr;
}

void SelectHostCtrl::FillHostList() {
  UpdaterConfig &config = UpdaterConfig::Get();
  UpdaterResources &skin = config.resources;
  MultiListArea &rows = *hostList->GetList();
  rows.Clear();
  rows.BeginUpdate();
  std::string defaultHost = Lower(config.GetDefaultHost().ToStdString());
  bool web = false, plain = false;
  for (const auto &p : config.patchList)
    (p->webLaunch ? web : plain) = true;
  mixedList = web && plain;
  int index = 0, chosen = -1;
  for (const auto &p : config.patchList) {
    std::string name = p->name + (p->webLaunch && mixedList ? " *" : "");
    GUIString results;
    if (p->failures) {
      results = skin.GetString(9020);
      ReplaceTokenNumber(results, "%NUM_FAILURES%", p->failures);
    } else if (p->aborts) {
      results = skin.GetString(9021);
      ReplaceTokenNumber(results, "%NUM_ABORTS%", p->aborts);
    }
    SmartPtr<PatchDataItem> row = new PatchDataItem(p.get());
    row->SetCell(new TextListItem(GUIString(name.c_str())), 0);
    row->SetCell(new TextListItem(results), 1);
    rows.InsertItem(row.Get());
    if (!defaultHost.empty() && Lower(p->hostName) == defaultHost)
      chosen = index;
    ++index;
  }
  if (chosen < 0 && index > 0) {
    srand(GetTickCount());
    chosen = rand() % index;
  }
  if (chosen >= 0) {
    rows.SetSelItem(chosen, true);
    config.selectedPatch = static_cast<PatchDataItem *>(rows.ItemAt(chosen))->patch;
  }
  rows.EndUpdate();
  FillInfoText();
  UpdateNextButton();
}

void SelectHostCtrl::FillInfoText() {
  UpdaterConfig &config = UpdaterConfig::Get();
  GUIString text = config.resources.GetInfoText(config.patchList.empty() ? 1418 : 1401);
  if (!config.patchList.empty() && mixedList) {
    text += GUIString("\n\n");
    text += config.resources.GetString(1413);
  }
  frame.SetInfoText(text);
}

void SelectHostCtrl::UpdateNextButton() { frame.next->SetEnabled(SelectedEntry() != nullptr); }

void SelectHostCtrl::ChooseLocalFile() {
  UpdaterConfig &config = UpdaterConfig::Get();
  SmartPtr<MSFileDialog> dialog = new MSFileDialog(false);
  dialog->AddFilter("*.exe", config.resources.GetString(1412));
  dialog->SetTitle(config.resources.GetString(1415));
  dialog->SetFileMustExist(true);
  dialog->SetInitialDir(GUIString(config.GetPatchFolder().c_str()));
  if (!dialog->DoDialog(GetWindow()))
    return;
  chosenFile = dialog->GetFile();
  ZANUpdateCtrl *wizard = ZANUpdateCtrl::Get();
  if (wizard && wizard->patchCore.SelectLocalFile(GetWindow(), chosenFile.ToStdString())) {
    // The entry the size check chose is the one validation checks, whatever row is selected.
    PatchInfo *matched = config.selectedPatch;
    if (frame.next->IsEnabled() && matched) {
      wizard->NextPage();
      return;
    }
    NextPressed();
  } else
    chosenFile = GUIString();
}

void SelectHostCtrl::HandleComponentEvent(ComponentEvent *event) {
  Component *source = event->GetSource();
  ZANUpdateCtrl *wizard = ZANUpdateCtrl::Get();
  if (event->GetKind() == ComponentEvent::ButtonActivated && wizard) {
    if (source == frame.next.Get()) {
      UpdaterConfig::Get().selectedPatch = SelectedEntry();
      wizard->NextPage();
      return;
    }
    if (source == proxyButton.Get()) {
      wizard->ShowPage(ZANUpdateCtrl::ConfigProxy);
      return;
    }
    if (source == haveUpdateButton.Get()) {
      ChooseLocalFile();
      return;
    }
    if (HandleFrameButtons(event, frame.help.Get(), frame.back.Get(), nullptr))
      return;
  }
  if (source == hostList->GetList()) {
    if (event->GetKind() == ListArea::SelectionChangedEvent) {
      UpdaterConfig::Get().selectedPatch = SelectedEntry();
      FillInfoText();
      UpdateNextButton();
      return;
    }
    if (event->GetKind() == ListArea::RowPressed && static_cast<ListItemClickedEvent *>(event)->doubleClick) {
      NextPressed();
      return;
    }
  }
  WizardCtrl::HandleComponentEvent(event);
}
} // namespace ZANUpdate
