// The members of one choice: radio buttons (or tabs), at most one of them checked. The
// group owns its members and draws nothing; indexes count from 0 in order of addition.
#pragma once
#include "voklib/vokfeature.h"
#include "voklib/voklist.h"

class vokRadioButton;

class vokRadioButtonGroup : public vokFeature {
public:
  ~vokRadioButtonGroup() override;

  void Hide() override; // the members, then the group
  void Show() override; // the group, then the members

  bool Add(vokRadioButton *button); // false in every case
  int GetSize() const { return members_.Size(); }
  vokRadioButton *GetAt(int index) const;
  vokRadioButton *GetById(int id) const;
  vokRadioButton *GetSelected() const;
  int GetSelectedIndex() const;
  int GetSelectedId() const;
  void SelectIndex(int index);
  void SelectById(int id);
  void EnableAll();
  void DisableAll();
  void EnableById(int id);
  void DisableById(int id);
  void UncheckAll();
  void UncheckAllExcept(int id);
  void RemoveAll() { members_.Clear(); }
  void DeleteAll();
  void Forget(vokRadioButton *button);

private:
  void Select(vokRadioButton *member);

  vokList members_;
};
