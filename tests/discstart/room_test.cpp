// The launcher's room on small description files: values, screens, groups, texts,
// objects and actions, and the face tool's dates.
#include "discstart_sandbox.h"
#include "discstart/DiscstartRoom.h"
#include "discstart/autorun.h"
#include "platform/VWindow.h"
#include "platform/WinOS/IniFile.h"
#include "voklib/vokbutton.h"
#include "voklib/vokcheckbox.h"
#include "voklib/vokgroupbox.h"
#include "voklib/vokplane.h"
#include "voklib/vokradiobutton.h"
#include "voklib/vokshell.h"
#include "voklib/voktext.h"
#include "win32/msgbox.h"
#include "win32/profile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {
// A screen section without its own Title or BackGround takes these two values. The text ends in a
// newline, so a test can append more "[Lundar]" keys to it before its first screen section.
const char *const kGlobals = "[Lundar]\nTitle=Test Disc\nBackGround=3500001\n";

// One key of the program folder's description file, changed while the launcher runs.
void SetKey(const char *section, const char *key, const char *value) {
  WritePrivateProfileStringA(section, key, value, "C:\\Discstart\\autorun.inf");
  autorun::ForgetKeptSections(); // the file clock may not have moved on since the last write
}

// Gives the texts in the order shown, without captions. The record covers only boxes since the
// last ScriptMessageBoxAnswers call, because that call also empties it.
std::vector<std::string> BoxTexts() {
  std::vector<std::string> texts;
  for (const auto &box : compat::ShownMessageBoxes())
    texts.push_back(box.text);
  return texts;
}

class LauncherRoom : public ::testing::Test {
protected:
  // Starts the launcher on "[Lundar]" and the given sections (the first screen among them).
  void Launch(const std::string &sections, const std::string &globals = kGlobals) {
    // The globals go in front, so a test that passes its own must begin them with the "[Lundar]"
    // line.
    sandbox_.WriteAutorun(globals + sections);
    sandbox_.Start();
    sandbox_.RunFrames(1);
    ASSERT_NE(room(), nullptr);
    // Clears the boxes shown while the first screen was built, so a test counts only those it
    // causes itself. A test that wants the start-up boxes has to start the sandbox by hand.
    compat::ScriptMessageBoxAnswers({});
  }
  DiscstartRoom *room() { return sandbox_.room(); }
  vokPlane *plane() { return gShell->GetMainPlane(); }
  // Takes the ending of the object's keys: "a" runs the object described by Objecta, Actiona and
  // so on. A true result does not prove that the action worked, since an action object gives true
  // even when its action fails.
  bool Run(const char *object) { return room()->ExecuteObject(object, nullptr, plane()); }

  DiscstartSandbox sandbox_;
};

TEST_F(LauncherRoom, ReadsTheValueSyntaxOfTheDescriptionFile) {
  // The three colour parts cover octal, hexadecimal and overflow, with stray spaces: 010 is 8,
  // 0x1F is 31, and 300 keeps its low byte, 300 - 256 = 44. An empty DarkHilite gives the default
  // colour, unlike the empty BackGround, which counts as 0.
  Launch("[Screen Initial]\nBackGround=\nLightHilite= 010, 0x1F ,300\nDarkHilite=\n"
         "Object1=screen\nButton1=3500310\n[Screen Other]\nTitle=Other\nTitleCat=!\n");
  const ScreenRecord &r = room()->GetCurrent();
  EXPECT_EQ(r.background, 0); // present and empty: 0, not the default
  EXPECT_EQ(std::vector<int>(r.lightColour, r.lightColour + 3), (std::vector<int>{8, 31, 44}));
  EXPECT_EQ(std::vector<int>(r.darkColour, r.darkColour + 3), (std::vector<int>{134, 147, 162}));
  EXPECT_STREQ(r.title, "Test Disc");
  ScreenRecord other;
  ASSERT_TRUE(room()->LoadScreenSection("other", other)); // sections without regard to case
  // TitleCat is appended to the screen's title, "Other" + "!". The section has no BackGround key,
  // so the one from "[Lundar]" applies.
  EXPECT_STREQ(other.title, "Other!");
  EXPECT_EQ(other.background, 3500001);
}

TEST_F(LauncherRoom, ReadsTheFileAgainAfterItChanged) {
  Launch("[Screen Initial]\nObjecta=textitem\nTexta=first\n");
  ASSERT_NE(plane()->GetText('a'), nullptr);
  EXPECT_STREQ(plane()->GetText('a')->GetText(), "first");
  // Written without SetKey, so nothing tells the launcher to forget its kept sections; LoadScreen
  // has to notice the changed file by itself.
  WritePrivateProfileStringA("Screen Initial", "Texta", "the second text", "C:\\Discstart\\autorun.inf");
  ScreenRecord record;
  ASSERT_TRUE(room()->LoadScreen("Initial", &record, true, plane()));
  EXPECT_STREQ(plane()->GetText('a')->GetText(), "the second text");
}

TEST_F(LauncherRoom, CutsValuesLongerThanTheirBuffers) {
  // Each string is longer than the room for its value. What is kept is 1023, 259 and 31
  // characters, one less than 1024, 260 and 32, which leaves a place for the terminating zero.
  const std::string title(1500, 't'), message(400, 'm'), caption(50, 'c');
  Launch("[Screen Initial]\nTitle=" + title + "\nObjecta=Action\nActiona=MessageBox\nMessagea=" + message +
         "\nTitlea=" + caption + "\nTypea=OK\n");
  EXPECT_EQ(std::strlen(room()->GetCurrent().title), 1023u);
  ASSERT_TRUE(Run("a"));
  ASSERT_EQ(compat::ShownMessageBoxes().size(), 1u);
  EXPECT_EQ(compat::ShownMessageBoxes()[0].text, message.substr(0, 259));
  EXPECT_EQ(compat::ShownMessageBoxes()[0].caption, caption.substr(0, 31));
}

TEST_F(LauncherRoom, AScreenWithoutTitleOrPictureIsRefusedAndTheOldOneStays) {
  // The -1 in "Bare" counts as a value of its own: the global 3500001 does not replace it, and the
  // screen is left without a picture.
  Launch("[Screen Initial]\nObject1=x\nButton1=3500310\n[Screen Bare]\nBackGround=-1\n",
         "[Lundar]\nBackGround=3500001\nTitle=T\n");
  ScreenRecord record;
  EXPECT_FALSE(room()->LoadScreen("Bare", &record, true, plane()));
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{
                            "Autorun.inf missing or does not contain the proper Background information."});
  // Button 1 belongs to "Initial". It is still on the plane, so a refused load must not take away
  // the controls of the screen being shown.
  EXPECT_NE(plane()->GetButton(1), nullptr);
}

TEST_F(LauncherRoom, BuildsButtonsUntilTheListEndsAndSkipsOnesWithoutAView) {
  // Object3 has no Button3 key and is passed over, yet the walk goes on to Object4. Only a missing
  // Object key, here Object5, ends the list, so Object6 is never reached.
  Launch("[Screen Initial]\nObject1=x\nButton1=3500310\nButtonText1=One\nButtonX1=10\nButtonY1=20\n"
         "Object2=installer\nButton2=3500301\nObject3=y\nObject4=z\nButton4=3500310\nObject6=z\nButton6=3500310\n");
  ASSERT_NE(plane()->GetButton(1), nullptr);
  EXPECT_EQ(plane()->GetButton(1)->GetLeft(), 10);
  EXPECT_EQ(plane()->GetButton(2), nullptr); // an installer without its three keys
  EXPECT_NE(plane()->GetButton(4), nullptr);
  EXPECT_EQ(plane()->GetButton(6), nullptr); // after the gap at 5
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
}

TEST_F(LauncherRoom, ReportsMissingButtonAndInstallerKeys) {
  // Started by hand because Launch would clear the boxes this test is about, which appear while
  // the first screen is built.
  sandbox_.WriteAutorun(std::string(kGlobals) +
                        "[Screen Initial]\nObject1=Installer\nButton1=3500301\nRegistry1=R\n"
                        "Object2=plain\nObject3=Installer\nButton3=3500301\nButtonReference3=7\n"
                        "Registry7=R\nExeName7=E\nInstaller7=I\n");
  sandbox_.Start();
  sandbox_.RunFrames(1);
  std::vector<std::pair<std::string, std::string>> boxes;
  for (const auto &box : compat::ShownMessageBoxes())
    boxes.emplace_back(box.text, box.caption);
  EXPECT_EQ(boxes, (std::vector<std::pair<std::string, std::string>>{
                       {"Error: Missing button information.", "ExeName1"},
                       {"Error: Missing button information.", "Button2"}}));
  EXPECT_EQ(plane()->GetButton(1), nullptr);
  ASSERT_NE(plane()->GetButton(3), nullptr);
}

TEST_F(LauncherRoom, LaysOutGroupsWithAndWithoutTitles) {
  // Group 1 uses the default spacing, group a has no title, and group b sets its own spacing,
  // height and checked member. Item1E stands behind the missing Item1D.
  Launch("[Screen Initial]\nObject1=CheckBoxGroup\nTitle1=Extras\nGroupX1=50\nGroupY1=100\nItem1A=a\nItem1B=b\n"
         "Item1C=c\nItem1E=e\n"
         "Objecta=checkboxgroup\nGroupXa=300\nGroupYa=100\nItemaA=x\nItemaB=y\n"
         "Objectb=radiogroup\nTitleb=R\nGroupXb=400\nGroupYb=200\nGroupYIncb=30\nGroupHb=77\nCheckedb=B\n"
         "ItembA=p\nItembB=q\n");
  // A check box is found by its group's character times 128 plus its place from 1: '1' is 49, so
  // Item1A is 49 * 128 + 1 = 6273. The loop runs on to E to show that nothing was built behind the
  // gap.
  std::vector<int> tops;
  for (char letter = 'A'; letter <= 'E'; ++letter)
    if (vokCheckBox *box = plane()->GetCheckBox('1' * 128 + (letter - 'A' + 1)))
      tops.push_back(box->GetTop());
  // A titled group puts its first member one step below GroupY, at 100 + 20, and the others 20
  // apart.
  EXPECT_EQ(tops, (std::vector<int>{120, 140, 160})); // the family stops at the gap
  vokGroupBox *frame = plane()->GetGroupBox('1');
  ASSERT_NE(frame, nullptr);
  // The frame starts 10 to the left of GroupX, 50 - 10, while its top is GroupY itself.
  EXPECT_EQ(frame->GetLeft(), 40);
  EXPECT_EQ(frame->GetTop(), 100);
  EXPECT_EQ(frame->GetHeight(), 100);
  // Without a title there is no frame and no step left for one, so the first member sits right at
  // GroupY.
  EXPECT_EQ(plane()->GetGroupBox('a'), nullptr);
  ASSERT_NE(plane()->GetCheckBox('a' * 128 + 1), nullptr);
  EXPECT_EQ(plane()->GetCheckBox('a' * 128 + 1)->GetTop(), 100);
  // A radio button is found by its place and the group number, here 2 and 'b' * 128. Its top is
  // 200 + 30 for the title and + 30 for the second place, 260, so the step under the title follows
  // GroupYInc too.
  vokRadioButton *q = plane()->GetRadioButton(2, 'b' * 128);
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->GetTop(), 260);
  EXPECT_TRUE(q->IsChecked());
  EXPECT_FALSE(plane()->GetRadioButton(1, 'b' * 128)->IsChecked());
  ASSERT_NE(plane()->GetGroupBox('b'), nullptr);
  EXPECT_EQ(plane()->GetGroupBox('b')->GetHeight(), 77);
}

// Without a set width a frame is the widest member, box and label, plus 20; the offset
// between a box and its label is not counted.
TEST_F(LauncherRoom, AGroupFrameIsItsWidestMemberPlusTwenty) {
  Launch("[Screen Initial]\nObject1=CheckBoxGroup\nTitle1=Extras\nItem1A=a\nItem1B=a much longer label\n"
         "Objecta=RadioGroup\nTitlea=R\nCheckeda=A\nItemaA=short\nItemaB=the longest label of them\n"
         "Objectb=CheckBoxGroup\nTitleb=W\nGroupWb=333\nItembA=a\n");
  // Radio buttons can be passed as well, because they convert to vokCheckBox pointers. The width
  // is worked out from box and label separately, so the frame is not merely compared with
  // GetTotalWidth.
  auto widest = [](std::initializer_list<const vokCheckBox *> members) {
    int w = 0;
    for (const vokCheckBox *m : members)
      w = std::max(w, m->GetWidth() + m->GetLabel()->GetWidth());
    return w;
  };
  const vokCheckBox *a = plane()->GetCheckBox('1' * 128 + 1), *b = plane()->GetCheckBox('1' * 128 + 2);
  const vokRadioButton *p = plane()->GetRadioButton(1, 'a' * 128), *q = plane()->GetRadioButton(2, 'a' * 128);
  ASSERT_TRUE(a && b && p && q);
  ASSERT_TRUE(plane()->GetGroupBox('1') && plane()->GetGroupBox('a') && plane()->GetGroupBox('b'));
  EXPECT_EQ(b->GetTotalWidth(), b->GetWidth() + b->GetLabel()->GetWidth());
  EXPECT_EQ(plane()->GetGroupBox('1')->GetWidth(), widest({a, b}) + 20);
  EXPECT_EQ(plane()->GetGroupBox('a')->GetWidth(), widest({p, q}) + 20);
  // GroupWb is taken as it stands, without the extra 20 and whatever the members measure.
  EXPECT_EQ(plane()->GetGroupBox('b')->GetWidth(), 333);
}

TEST_F(LauncherRoom, ChecksMembersByDefaultAndByTheirOwnKeys) {
  // Object1 is there so that the numbered list has no gap before Object2. Default sets the state
  // of the whole group and a member's own Checked key overrules it, in both directions: 2B is off
  // in a group that is on, aB is on in a group that is off.
  Launch("[Screen Initial]\nObject1=x\nButton1=3500310\nObject2=CheckBoxGroup\nDefault2=1\nItem2A=a\nItem2B=b\n"
         "Checked2B=0\nItem2C=c\nEnabled2C=2\n"
         "Objecta=CheckBoxGroup\nDefaulta=0\nItemaA=a\nItemaB=b\nCheckedaB=1\n");
  auto checked = [&](const char *g, char letter) { return plane()->GetCheckBox(g[0] * 128 + letter - 'A' + 1)->IsChecked(); };
  EXPECT_TRUE(checked("2", 'A'));
  EXPECT_FALSE(checked("2", 'B'));
  // Member 2C is checked and disabled at once; the two states do not affect each other.
  EXPECT_TRUE(checked("2", 'C'));
  EXPECT_FALSE(plane()->GetCheckBox('2' * 128 + 3)->IsEnabled()); // only 1 enables
  EXPECT_FALSE(checked("a", 'A'));
  EXPECT_TRUE(checked("a", 'B'));
}

TEST_F(LauncherRoom, ARadioGroupWithABadCheckedKeyIsReportedAndBuilt) {
  // The letter in Checked is compared with regard to case: "b" does not name Item1B, though "B"
  // would.
  Launch("[Screen Initial]\nObject1=RadioGroup\nChecked1=b\nItem1A=a\nItem1B=b\n");
  ASSERT_EQ(compat::ShownMessageBoxes().size(), 0u); // reported while the first screen was built
  ScreenRecord record;
  // Loading the same screen again repeats the report, this time after Launch has cleared the
  // record.
  room()->LoadScreen("Initial", &record, false, plane());
  ASSERT_EQ(compat::ShownMessageBoxes().size(), 1u);
  EXPECT_EQ(compat::ShownMessageBoxes()[0].text, "Error: Missing RadioGroup information.");
  EXPECT_EQ(compat::ShownMessageBoxes()[0].caption, "Checked1");
  ASSERT_NE(plane()->GetRadioButton(2, '1' * 128), nullptr);
  // A bad key does not fall back to the first member; the group starts with nothing chosen.
  EXPECT_FALSE(plane()->GetRadioButton(1, '1' * 128)->IsChecked());
  EXPECT_FALSE(plane()->GetRadioButton(2, '1' * 128)->IsChecked());
}

TEST_F(LauncherRoom, AddsTextObjectsUntilTheFirstMissingObject) {
  // Objectc is missing, so the walk ends there and Objectd is not built. Text a sets no width and
  // must still get one of its own, while text b takes the 200 from its key.
  Launch("[Screen Initial]\nObjecta=textitem\nTexta=Hello\nTextXa=30\nTextYa=40\n"
         "Objectb=TEXTITEM\nTextb=Boxed\nTextWidthXb=200\nTextHeightb=50\nTextFontb=72\n"
         "Objectd=textitem\nTextd=Never\n");
  vokText *hello = plane()->GetText('a');
  ASSERT_NE(hello, nullptr);
  EXPECT_EQ(hello->GetLeft(), 30);
  EXPECT_GT(hello->GetWidth(), 0);
  ASSERT_NE(plane()->GetText('b'), nullptr);
  EXPECT_EQ(plane()->GetText('b')->GetWidth(), 200);
  EXPECT_EQ(plane()->GetText('d'), nullptr);
}

TEST_F(LauncherRoom, RunsActionListsAsLetteredFamilies) {
  // The keys describe object 5. M1 and M2 show the boxes "one" and "two", so the list of boxes
  // tells which actions ran and in which order.
  struct Case {
    const char *what, *keys;
    std::vector<std::string> boxes;
  } cases[] = {
      {"single action hides the list",
       "Action5=DoObject\nDoObject5=M1\nAction5A=DoObject\nDoObject5A=M2\n", {"one"}},
      {"a failing single action starts the list, which stops at a gap",
       "Action5A=DoObject\nDoObject5A=M1\nAction5B=DoObject\nDoObject5B=M2\nAction5D=DoObject\nDoObject5D=M1\n",
       {"one", "two"}},
      {"a false action ends the list",
       "Action5A=DoObject\nDoObject5A=M1\nAction5B=DoObject\nAction5C=DoObject\nDoObject5C=M2\n", {"one"}},
      {"verbs in any case", "action5=doobject\ndoobject5=M2\n", {"two"}},
  };
  for (const Case &c : cases) {
    // Each case gets a launcher of its own, so neither the description file nor the built screen
    // carries over. The fixture's sandbox_ is not started in this test.
    DiscstartSandbox sandbox;
    sandbox.WriteAutorun(std::string(kGlobals) + "[Screen Initial]\nObject5=ACTION\n" + c.keys +
                         "ObjectM1=Action\nActionM1=MessageBox\nMessageM1=one\nTitleM1=t\nTypeM1=OK\n"
                         "ObjectM2=Action\nActionM2=MessageBox\nMessageM2=two\nTitleM2=t\nTypeM2=OK\n");
    sandbox.Start();
    sandbox.RunFrames(1);
    compat::ScriptMessageBoxAnswers({});
    // The result is true in each case, also where Action5B fails for want of its DoObject5B key;
    // only the boxes show where the list ended.
    EXPECT_TRUE(sandbox.room()->ExecuteObject("5", nullptr, gShell->GetMainPlane())) << c.what;
    EXPECT_EQ(BoxTexts(), c.boxes) << c.what;
  }
}

TEST_F(LauncherRoom, PausesInTicksOfTheClock) {
  Launch("[Screen Initial]\nObjectp=Action\nActionp=Pause\n");
  // Each sleep moves the test's clock on by one, so the pause passes on that clock and not in real
  // time.
  compat::SetSleeper([this](DWORD) { sandbox_.clock().Advance(1); });
  // The clock runs at 60 ticks a second and only whole ticks count: 1000 ms is 60, while 10 ms is
  // 10 * 60 / 1000 = 0.6 and so 0. A negative pause ends at once.
  struct {
    int ms, ticks;
  } cases[] = {{1000, 60}, {10, 0}, {-500, 0}};
  for (const auto &c : cases) {
    SetKey("Screen Initial", "Pausep", std::to_string(c.ms).c_str());
    const int before = vokShell::GetSystemTicks();
    EXPECT_TRUE(Run("p"));
    EXPECT_EQ(vokShell::GetSystemTicks() - before, c.ticks) << c.ms;
  }
  // The sleeper holds a pointer to this fixture, so it has to be taken out before the fixture goes
  // away.
  compat::SetSleeper({});
}

TEST_F(LauncherRoom, ShowsBoxesByTheirTypeAndRunsTheAnswer) {
  // The answer picks the key that names the next object: Yes reads YESq and runs object Y, No
  // reads NOq. The type "yesno" is matched without regard to case.
  Launch("[Screen Initial]\nObjectq=Action\nActionq=MessageBox\nMessageq=Sure?\nTitleq=Q\nTypeq=yesno\n"
         "YESq=Y\nNOq=N\nObjectY=Action\nActionY=MessageBox\nMessageY=yes\nTitleY=t\nTypeY=OK\n"
         "Objectz=Action\nActionz=MessageBox\nMessagez=never\nTitlez=t\nTypez=ABORT\n"
         "Objectm=Action\nActionm=MessageBox\nMessagem=m\nTypem=OK\n");
  compat::ScriptMessageBoxAnswers({IDYES});
  EXPECT_TRUE(Run("q"));
  ASSERT_EQ(compat::ShownMessageBoxes().size(), 2u);
  // The low four bits of a box type hold its set of buttons; the mask leaves out icon and other
  // flags.
  EXPECT_EQ(compat::ShownMessageBoxes()[0].type & 0xF, static_cast<UINT>(MB_YESNO));
  EXPECT_EQ(compat::ShownMessageBoxes()[1].text, "yes");
  compat::ScriptMessageBoxAnswers({IDNO});
  EXPECT_TRUE(Run("q")); // no "N" object: nothing more
  EXPECT_EQ(compat::ShownMessageBoxes().size(), 1u);
  compat::ScriptMessageBoxAnswers({});
  // ABORT is not a type the launcher shows, so no box appears, and the object still gives true.
  EXPECT_TRUE(Run("z"));
  EXPECT_TRUE(compat::ShownMessageBoxes().empty());
  EXPECT_TRUE(Run("m")); // a box without its title: the action fails, the list runs on
  EXPECT_TRUE(compat::ShownMessageBoxes().empty());
}

TEST_F(LauncherRoom, ChangesButtonsAndGroupMembers) {
  Launch("[Screen Initial]\nObject1=x\nButton1=3500310\nObject2=RadioGroup\nChecked2=A\nItem2A=a\nItem2B=b\n"
         "Object3=CheckBoxGroup\nItem3A=a\nItem3B=b\n"
         "Objectv=Action\nActionv=ZZZ\n"
         "Objectw=Action\nActionw=IsSelected\nItemw=3C\n");
  // The cases run in order on one screen and their effects add up, which the checks after the loop
  // rely on. Radio member 2a cannot be unselected, only replaced by selecting 2B, whereas check
  // box 3A can. Buttons or groups that are not there, and an empty item, give false.
  struct Case {
    const char *verb, *item;
    bool result;
  } cases[] = {{"DisableButton", "1", true},     {"HideButton", "1", true},        {"EnableButton", "9", false},
               {"UnselectButton", "2a", false},   {"SelectButton", "2B", true},     {"UnselectButton", "3A", true},
               {"DisableGroupButton", "3b", true}, {"EnableGroupButton", "4A", false}, {"ShowButton", "", false}};
  for (const Case &c : cases) {
    // DoSingleAction reads the keys with the ending "u" afresh at each call, so rewriting these
    // two is enough and no Objectu is needed.
    SetKey("Screen Initial", "Actionu", c.verb);
    SetKey("Screen Initial", "Itemu", c.item);
    EXPECT_EQ(room()->DoSingleAction("u", 0, nullptr, plane()), c.result) << c.verb << " " << c.item;
  }
  EXPECT_FALSE(plane()->GetButton(1)->IsEnabled());
  EXPECT_FALSE(plane()->GetButton(1)->IsShown());
  EXPECT_FALSE(plane()->GetRadioButton(1, '2' * 128)->IsChecked());
  EXPECT_TRUE(plane()->GetRadioButton(2, '2' * 128)->IsChecked());
  EXPECT_FALSE(plane()->GetCheckBox('3' * 128 + 1)->IsChecked());
  EXPECT_FALSE(plane()->GetCheckBox('3' * 128 + 2)->IsEnabled());
  // The failed cases above are silent: a known verb with a wrong target gives false without a box.
  EXPECT_TRUE(BoxTexts().empty());
  // IsSelected is the exception: for a missing member it ends in the same "Unknown Action" report
  // as a verb that does not exist, with the verb as caption.
  EXPECT_FALSE(room()->DoSingleAction("w", 0, nullptr, plane())); // a member that is not there
  EXPECT_FALSE(room()->DoSingleAction("v", 0, nullptr, plane()));
  ASSERT_EQ(compat::ShownMessageBoxes().size(), 2u);
  EXPECT_EQ(compat::ShownMessageBoxes()[0].text, "Error: Unknown Action.");
  EXPECT_EQ(compat::ShownMessageBoxes()[0].caption, "IsSelected");
  EXPECT_EQ(compat::ShownMessageBoxes()[1].caption, "ZZZ");
}

TEST_F(LauncherRoom, GroupActionsRunTheObjectsOfCheckedMembers) {
  // Members A and C have no Checked key and count as checked; B is switched off. The group action
  // therefore runs object Say twice, not three times.
  Launch("[Screen Initial]\nObject1=CheckBoxGroup\nItem1A=a\nItem1B=b\nChecked1B=0\nItem1C=c\n"
         "Action1A=Say\nAction1B=Say\nAction1C=Say\n"
         "ObjectSay=Action\nActionSay=MessageBox\nMessageSay=said\nTitleSay=t\nTypeSay=OK\n"
         "Objectg=Action\nActiong=GroupAction\nGroupg=1\nObjectx=Action\nActionx=GroupAction\nGroupx=Say\n");
  EXPECT_TRUE(Run("g"));
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"said", "said"}));
  compat::ScriptMessageBoxAnswers({});
  // Called directly to see the false result, which an action object would not pass on. The
  // report's caption is the key that holds the wrong type, "ObjectSay".
  EXPECT_FALSE(room()->DoGroupAction("Say", nullptr, plane()));
  ASSERT_EQ(compat::ShownMessageBoxes().size(), 1u);
  EXPECT_EQ(compat::ShownMessageBoxes()[0].text, "Error: Group Action called on Non-Group.");
  EXPECT_EQ(compat::ShownMessageBoxes()[0].caption, "ObjectSay");
}

TEST_F(LauncherRoom, ObjectsThatRunEachOtherInACircleStop) {
  // A runs B, and B's OK answer runs A again. G and H form a second circle, through the action of
  // a group member.
  Launch("[Screen Initial]\nObjectA=Action\nActionA=DoObject\nDoObjectA=B\n"
         "ObjectB=Action\nActionB=MessageBox\nMessageB=b\nTitleB=t\nTypeB=OK\nOKB=A\n"
         "ObjectG=CheckBoxGroup\nItemGA=a\nActionGA=H\nObjectH=Action\nActionH=GroupAction\nGroupH=G\n");
  compat::ScriptMessageBoxAnswers({});
  EXPECT_TRUE(Run("A"));
  // One round takes two levels, A and B, and only B shows a box, so half the depth limit is the
  // number of boxes. Reaching the limit ends the chain quietly and the outer call still gives
  // true.
  EXPECT_EQ(compat::ShownMessageBoxes().size(), static_cast<size_t>(DiscstartRoom::kMaxObjectDepth / 2));
  EXPECT_TRUE(Run("G"));
  EXPECT_TRUE(Run("H")); // acts on its own group, which names it again
}

TEST_F(LauncherRoom, UnknownTypesAreReportedAndLaterKindsGiveFalse) {
  // Only the unknown type is reported, with that type as caption. A known kind that cannot be
  // carried out, and an object without any keys, give false without a box.
  Launch("[Screen Initial]\nObjectu=Rocket\nObjecte=executable\nExenamee=x.exe\nObjects=screen\n");
  EXPECT_FALSE(Run("u"));
  EXPECT_FALSE(Run("e"));
  EXPECT_FALSE(Run("s")); // no "Screens"
  EXPECT_FALSE(Run("missing"));
  ASSERT_EQ(compat::ShownMessageBoxes().size(), 1u);
  EXPECT_EQ(compat::ShownMessageBoxes()[0].text, "Error: Unknown Object Type.");
  EXPECT_EQ(compat::ShownMessageBoxes()[0].caption, "Rocket");
}

TEST_F(LauncherRoom, AsksWhetherTheMainProgramIsInTheCurrentFolder) {
  Launch("[Screen Initial]\nMainObject=m\nExeNamem=Game.exe\n"
         "Objectw=Action\nActionw=IsWithMainObject\nYESw=Y\nNOw=N\n"
         "ObjectY=Action\nActionY=MessageBox\nMessageY=yes\nTitleY=t\nTypeY=OK\n"
         "ObjectN=Action\nActionN=MessageBox\nMessageN=no\nTitleN=t\nTypeN=OK\n");
  EXPECT_TRUE(Run("w"));
  // The stream is a temporary and closes at the end of this statement, so the file is complete
  // before the next run looks for it.
  std::ofstream(sandbox_.ProgramFolder() / "Game.exe") << "x"; // the current folder is the program's
  EXPECT_TRUE(Run("w"));
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"no", "yes"}));
}

// The setting is changed again after the launch and takes effect at once, so it is read when
// leaving, not at the start. Run gives false both times; only the shell's state tells staying from
// leaving.
TEST_F(LauncherRoom, LeavingAsksOnlyWhenTheSettingsSaySo) {
  sandbox_.WriteSetting("confirmQuit", "1");
  Launch("[Screen Initial]\nObjectx=exit\n");
  compat::ScriptMessageBoxAnswers({IDNO});
  EXPECT_FALSE(Run("x"));
  EXPECT_EQ(compat::ShownMessageBoxes().size(), 1u);
  EXPECT_FALSE(sandbox_.shell()->IsQuitting());
  sandbox_.WriteSetting("confirmQuit", "0");
  compat::ScriptMessageBoxAnswers({});
  EXPECT_FALSE(Run("x"));
  EXPECT_TRUE(compat::ShownMessageBoxes().empty());
  EXPECT_TRUE(sandbox_.shell()->IsQuitFlagSet());
}

TEST_F(LauncherRoom, TheDebugSettingShowsABoxAtEachOperation) {
  // The key is appended behind the globals and so still belongs to "[Lundar]". Running a text
  // object does nothing else that shows, which leaves one box with the object's name as caption.
  Launch("[Screen Initial]\nObjectt=textitem\nTextt=x\n", std::string(kGlobals) + "GlobalDebug=1\n");
  EXPECT_TRUE(Run("t"));
  ASSERT_EQ(compat::ShownMessageBoxes().size(), 1u);
  EXPECT_EQ(compat::ShownMessageBoxes()[0].text, "GlobalDebug - ExecuteObject");
  EXPECT_EQ(compat::ShownMessageBoxes()[0].caption, "t");
}

TEST(LauncherDates, AddsMissingDatesAndKeepsTheOthers) {
  DiscstartSandbox sandbox;
  const char *dates = "C:\\program files\\zan\\kelvo\\dates.ini";
  // The folder has to exist before the start, because the launcher does not create it.
  std::filesystem::create_directories(sandbox.HostPath("C:\\program files\\zan\\kelvo"));
  WritePrivateProfileStringA("timestamps", "old", "1999", dates);
  // The pairs count from 0. Key 2 has no value and ends the list, so pair 3 is not added although
  // it is complete. Key "old" is already in the file and keeps 1999 instead of taking 2024.
  sandbox.WriteAutorun(std::string(kGlobals) +
                       "KVIniKey0=old\nKVIniValue0=2024\nKVIniKey1=new\nKVIniValue1=2025\nKVIniKey2=cut\n"
                       "KVIniKey3=never\nKVIniValue3=1\n[Screen Initial]\n");
  sandbox.Start();
  sandbox.RunFrames(1);
  char value[32];
  GetPrivateProfileStringA("timestamps", "old", "", value, sizeof value, dates);
  EXPECT_STREQ(value, "1999");
  GetPrivateProfileStringA("timestamps", "new", "", value, sizeof value, dates);
  EXPECT_STREQ(value, "2025");
  GetPrivateProfileStringA("timestamps", "never", "", value, sizeof value, dates);
  EXPECT_STREQ(value, "");
}

TEST(LauncherDates, WithoutTheFaceToolsFolderNothingIsAddedOrShown) {
  DiscstartSandbox sandbox;
  sandbox.WriteAutorun(std::string(kGlobals) + "KVIniKey0=k\nKVIniValue0=v\n[Screen Initial]\n");
  sandbox.Start();
  sandbox.RunFrames(1);
  EXPECT_TRUE(compat::ShownMessageBoxes().empty());
  // The missing folder is not created either, so the start leaves no trace on the disc.
  EXPECT_FALSE(std::filesystem::exists(sandbox.HostPath("C:\\program files\\zan")));
}

TEST(LauncherDates, TheDatesFileIsASetting) {
  DiscstartSandbox sandbox;
  // Set before Start, since the dates are added while the launcher starts up. The folder here
  // replaces the usual one completely.
  sandbox.WriteSetting("KelvoDatesFile", "C:\\faces\\dates.ini");
  std::filesystem::create_directories(sandbox.HostPath("C:\\faces"));
  sandbox.WriteAutorun(std::string(kGlobals) + "KVIniKey0=k\nKVIniValue0=v\n[Screen Initial]\n");
  sandbox.Start();
  sandbox.RunFrames(1);
  char value[8];
  GetPrivateProfileStringA("timestamps", "k", "", value, sizeof value, "C:\\faces\\dates.ini");
  EXPECT_STREQ(value, "v");
}
} // namespace
