/*
 * Keeps a list of radio buttons and passes group-wide calls on to them. A selection by id or index
 * ends in Select, which calls the member's Check; that calls back into UncheckAll here before the
 * member checks itself. The checked member is not stored but searched for each time, so the
 * members' own state is the only record of the choice.
 */
#include "voklib/vokradiobuttongroup.h"
#include "platform/sysfuncs.h"
#include "voklib/vokradiobutton.h"

vokRadioButtonGroup::~vokRadioButtonGroup() { DeleteAll(); }

void vokRadioButtonGroup::DeleteAll() {
  // The member's group is cleared before the delete, because its destructor would otherwise call
  // Forget on this group. Removing the first member moves the next one to index 0, until GetAt
  // returns null.
  while (auto *member = GetAt(0)) {
    members_.Remove(member);
    member->SetGroup(nullptr);
    delete member;
  }
}

// The button no longer names this group either, so it may outlive it.
void vokRadioButtonGroup::Forget(vokRadioButton *button) {
  members_.Remove(button);
  if (button && button->GetGroup() == this)
    button->SetGroup(nullptr);
}

void vokRadioButtonGroup::Hide() {
  for (int i = 0; i < GetSize(); ++i)
    GetAt(i)->Hide();
  vokFeature::Hide();
}

void vokRadioButtonGroup::Show() {
  vokFeature::Show();
  for (int i = 0; i < GetSize(); ++i)
    GetAt(i)->Show();
}

bool vokRadioButtonGroup::Add(vokRadioButton *button) {
  // Adding a member twice has no effect. A new one also moves to the group's plane.
  if (!members_.Contains(button)) {
    members_.AddToEnd(button);
    button->SetGroup(this);
    button->SetPlane(plane_);
  }
  return false;
}

vokRadioButton *vokRadioButtonGroup::GetAt(int index) const {
  if (index < 0 || index >= members_.Size())
    return nullptr;
  return static_cast<vokRadioButton *>(members_.At(index));
}

vokRadioButton *vokRadioButtonGroup::GetById(int id) const {
  for (int i = 0; i < GetSize(); ++i)
    if (GetAt(i)->GetID() == id)
      return GetAt(i);
  return nullptr;
}

// With nothing checked the index is -1, which GetAt turns into null.
vokRadioButton *vokRadioButtonGroup::GetSelected() const { return GetAt(GetSelectedIndex()); }

int vokRadioButtonGroup::GetSelectedIndex() const {
  for (int i = 0; i < GetSize(); ++i)
    if (GetAt(i)->IsChecked())
      return i;
  return -1;
}

int vokRadioButtonGroup::GetSelectedId() const {
  const vokRadioButton *selected = GetSelected();
  return selected ? selected->GetID() : -1;
}

void vokRadioButtonGroup::Select(vokRadioButton *member) {
  // An unknown id arrives here as null. For null or a disabled member the present choice stays as
  // it is.
  if (member && member->IsEnabled())
    member->Check(); // a member's check unchecks the rest of its group
}

void vokRadioButtonGroup::SelectIndex(int index) {
  VOK_ASSERT_AS(index > -1 && index < GetSize(), "index > -1 && index < Size()");
  Select(GetAt(index));
}

void vokRadioButtonGroup::SelectById(int id) { Select(GetById(id)); }

void vokRadioButtonGroup::EnableAll() {
  for (int i = 0; i < GetSize(); ++i)
    GetAt(i)->Enable();
}

void vokRadioButtonGroup::DisableAll() {
  for (int i = 0; i < GetSize(); ++i)
    GetAt(i)->Disable();
}

void vokRadioButtonGroup::EnableById(int id) {
  if (vokRadioButton *member = GetById(id))
    member->Enable();
}

void vokRadioButtonGroup::DisableById(int id) {
  if (vokRadioButton *member = GetById(id))
    member->Disable();
}

void vokRadioButtonGroup::UncheckAll() {
  for (int i = 0; i < GetSize(); ++i)
    GetAt(i)->Uncheck();
}

void vokRadioButtonGroup::UncheckAllExcept(int id) {
  // If several members share the id, each of them keeps its check.
  for (int i = 0; i < GetSize(); ++i)
    if (vokRadioButton *member = GetAt(i); member->IsChecked() && member->GetID() != id)
      member->Uncheck();
}
