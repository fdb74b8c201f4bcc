// The Hearts standings and trick review on a crafted hand in which South leads every
// trick with its spades: the moon in the standings and the statistics, a tie at the end,
// the order of equal totals, and what the review shows at each trick.
#include "tests/Demo/hearts/hearts_program_fixture.h"
#include "Demo/hearts/rules/HeartsBlock.h"
#include "win32/input.h"
#include "win32/msgbox.h"
#include "platform/VWindow.h"
#include "platform/VApplication.h"
#include "platform/FrameBuffer.h"
#include "Demo/hearts/HeartsTexts.h"
#include "Demo/hearts/rules/HeartsOptions.h"
#include "shell/GettingStartedDialog.h"
#include "shell/shellglobals.h"
#include "voklib/voklist.h"
#include "voklib/voktext.h"
#include "voklib/vokview.h"

#include <string>

namespace {
// The shown texts of a plane whose words need more lines than their box holds.
std::vector<std::string> Overflowing(const vokPlane &plane) {
  std::vector<std::string> out;
  const vokList &texts = plane.GetControls(kControlTexts);
  for (int i = 0; i < texts.Size(); i++) {
    // The static casts check nothing at run time, so this relies on the plane's text list holding
    // only vokText objects.
    const auto *text = static_cast<const vokText *>(static_cast<vokFeature *>(texts.At(i)));
    // Hidden, null and empty texts take no room on the screen and are passed over. A wrapped
    // height equal to the box still fits; 30 in a box of 15 is listed with "(30 > 15)".
    if (text && !text->IsHidden() && text->GetText() && *text->GetText() && text->GetWrappedHeight() > text->GetHeight())
      out.push_back(std::string(text->GetText()) + " (" + std::to_string(text->GetWrappedHeight()) + " > " +
                    std::to_string(text->GetHeight()) + ")");
  }
  return out;
}

// Builds the failure message, each entry followed by "; ". An empty list gives an empty string.
std::string Join(const std::vector<std::string> &lines) {
  std::string out;
  for (const std::string &line : lines)
    out += line + "; ";
  return out;
}

// Starts each test at a quiet table, so that CraftHand can overwrite the live record without a
// running step of the room changing it too.
class HeartsTableTest : public HeartsProgram {
protected:
  void SetUp() override {
    HeartsProgram::SetUp();
    // A trick must have begun and no child script may be running; otherwise the flow could still
    // alter the hands after a test has set them.
    ASSERT_TRUE(RunUntil([&] { return s().GetTrickNumber() >= 1 && !heartsRoom->HasChildScript(); }));
    heartsDisplay->StopAnimations();
  }
  // South held the spades, West the hearts, North the diamonds, East the clubs; South led
  // and took every trick up to (not including) `trick`; the rest is still in the hands.
  void CraftHand(int trick, int direction = 3) {
    // This is the live record, not a copy, so each write takes effect at once. Sprites follow only
    // when the display is refreshed or a dialog draws.
    HeartsRecord &r = s().Record();
    // The index is the seat: 0 South, 1 West, 2 North, 3 East.
    const int suits[4] = {SPADES, HEARTS, DIAMONDS, CLUBS};
    for (int p = 0; p < 4; p++) {
      // Every slot is emptied first, because the cards of the dealt hand would otherwise mix with
      // the crafted ones.
      for (int i = 0; i < 13; i++)
        r.seats[p].hand[i] = EMPTY_CARD;
      for (int i = 0; i < 3; i++)
        r.seats[p].toPass[i] = r.passedCards[p][i] = EMPTY_CARD;
      r.seats[p].passed = 1;
      r.seats[p].played = EMPTY_CARD;
    }
    // Trick t takes rank 15 - t of each suit, from 14 in trick 1 down to 2 in trick 13. With trick
    // at 7, ranks 14 to 9 lie in tricks 1 to 6 and ranks 8 to 2 stay in the hands, seven a seat.
    for (int t = 1; t <= 13; t++) {
      HeartsTrickRecord &rec = r.tricks[t - 1];
      // Resets the unplayed tricks as well, so none keeps cards from the game that was running.
      rec = HeartsTrickRecord{};
      for (int p = 0; p < 4; p++) {
        const Card c = MakeCard(15 - t, suits[p]);
        if (t < trick)
          rec.cards[p] = c;
        else
          AddCard(r.seats[p].hand, 13, c);
      }
      if (t < trick)
        rec.leader = 0;
    }
    for (int p = 0; p < 4; p++)
      SortCardsBySuitOrder(r.seats[p].hand, 13, 3);
    // Each seat is given as its passed cards the first three that the next seat played, as if they
    // had come from it: South's are West's hearts of ranks 14, 13 and 12. That fits direction 0,
    // and it needs tricks 1 to 3 filled, so trick must be at least 4. Direction 3 means no passing
    // and leaves the slots empty.
    if (direction != 3)
      for (int p = 0; p < 4; p++)
        for (int i = 0; i < 3; i++)
          r.passedCards[p][i] = r.tricks[i].cards[(p + 1) % 4];
    // A value of 14 is one past the last trick and stands for a finished hand.
    r.trick = static_cast<int8_t>(trick);
    r.leader = 0;
    r.passDirection = static_cast<int8_t>(direction);
    // Clearing the flags also drops kHandScored, so a crafted hand can be scored afresh.
    for (uint8_t &f : r.flags)
      f = 0;
    // Together with the passed marks set above, this tells the room that the passing stage is
    // over.
    r.flags[kPassExchangeStarted] = 1;
  }
};
} // namespace

TEST_F(HeartsTableTest, AMoonShotShowsZeroAndTwentySixAndCountsOnceWhenTheGameGoesOn) {
  // All 13 tricks go to South, and with them all 26 points.
  CraftHand(14);
  for (int p = 0; p < 4; p++)
    s().SetScore(p, 10 * p);
  // The counts are taken beforehand so that the checks measure only what this hand adds.
  const int32_t moons = ReadOptionInt(Block(), kMoonsAt), played = ReadOptionInt(Block(), kGamesPlayedAt);
  heartsRoom->QueueStep(0);
  ASSERT_TRUE(RunUntil([&] { return heartsDisplay->Standings()->IsShown(); }));
  EXPECT_EQ(s().GetScore(0), 0);
  // The other totals become 36, 46 and 56, all below 100, so the game goes on.
  for (int p = 1; p < 4; p++)
    EXPECT_EQ(s().GetScore(p), 10 * p + 26);
  HeartsStandingsDialog &d = *heartsDisplay->Standings();
  EXPECT_STREQ(d.RowText(0, 0), "Ann");
  EXPECT_STREQ(d.RowText(0, 1), "0");
  // Column 1 holds the points of this hand, which is why all three rows show 26 although the
  // totals differ.
  for (int row = 1; row < 4; row++)
    EXPECT_STREQ(d.RowText(row, 1), "26") << row;
  EXPECT_EQ(ReadOptionInt(Block(), kMoonsAt), moons + 1);
  EXPECT_EQ(ReadOptionInt(Block(), kGamesPlayedAt), played);
  program.SavePicture("hearts-moon-standings");

  // The same moon in a hand that ends the game counts the game, not the moon.
  d.ButtonPressed(0);
  // Closing the standings lets the room go on, so the table has to be quiet again before the next
  // hand is crafted.
  program.RunFrames(2);
  heartsDisplay->StopAnimations();
  CraftHand(14);
  // 80 + 26 is 106, which ends the game, while South stays at 50 and wins alone.
  for (int p = 0; p < 4; p++)
    s().SetScore(p, p == 0 ? 50 : 80);
  heartsRoom->QueueStep(0);
  ASSERT_TRUE(RunUntil([&] { return heartsDisplay->Standings()->IsShown(); }));
  EXPECT_EQ(ReadOptionInt(Block(), kMoonsAt), moons + 1);
  EXPECT_EQ(ReadOptionInt(Block(), kGamesPlayedAt), played + 1);
  EXPECT_EQ(ReadOptionInt(Block(), kWinsAt), 1);
  // 50 replaces the starting value of 100 because it is lower.
  EXPECT_EQ(ReadOptionInt(Block(), kLowestWinAt), 50);
  EXPECT_FALSE(d.WinnerMarker()->IsHidden());
  EXPECT_NE(std::string(d.TitleText()).find("Ann"), std::string::npos) << d.TitleText();
}

TEST_F(HeartsTableTest, ATieForTheLowestTotalHasNoWinnerAndEqualTotalsKeepSeatOrder) {
  CraftHand(14);
  // The hand counts as scored already, so the totals set below are shown as they are.
  s().Record().flags[kHandScored] = 1;
  // The 100 ends the game, and seats 1 and 2 share the lowest total of 40.
  const int scores[4] = {100, 40, 40, 90};
  for (int p = 0; p < 4; p++)
    s().SetScore(p, scores[p]);
  HeartsStandingsDialog &d = *heartsDisplay->Standings();
  d.ShowStandings();
  EXPECT_NE(std::string(d.TitleText()).find(GetProductShell()->GetString("3103009")), std::string::npos);
  EXPECT_TRUE(d.WinnerMarker()->IsHidden());
  EXPECT_STREQ(d.RowText(0, 0), GetProductShell()->GetPlayerName(1)) << "seat 1 before seat 2 at 40";
  EXPECT_STREQ(d.RowText(1, 0), GetProductShell()->GetPlayerName(2));
  int seats[4];
  const int equal[4] = {5, 5, 5, 5};
  HeartsStandingsDialog::OrderByScore(equal, seats);
  // Packs the order into one number: seats 0, 1, 2, 3 give 0 + 100 + 20 + 3 = 123, and any swap
  // gives another value.
  EXPECT_EQ(seats[0] * 1000 + seats[1] * 100 + seats[2] * 10 + seats[3], 123);
  program.RunFrames(1);
  program.SavePicture("hearts-tie");
}

TEST_F(HeartsTableTest, TheReviewMarksTheCardsPlayedBeforeTheShownTrick) {
  CraftHand(2);
  HeartsReviewTricksDialog &review = *heartsDisplay->Review();
  review.Open(true, false);
  EXPECT_EQ(review.ShownTrick(), 1) << "the last trick at trick 2 is trick 1";
  // Button 1 closes the review, which has to happen before the record under it is crafted anew.
  review.ButtonPressed(1);
  // Direction 0 makes this a hand with passing, which the pass button and the passed cards checked
  // below depend on.
  CraftHand(14, 0);
  review.Open(true, false);
  EXPECT_EQ(review.ShownTrick(), 13) << "after the hand the last trick is trick 13";
  review.ButtonPressed(1);

  review.Open(false, false);
  EXPECT_EQ(review.ShownTrick(), 1);
  // Counts the visible markers in a seat's row; each comparison adds 0 or 1.
  auto marked = [&](int seat) {
    int n = 0;
    for (int i = 0; i < 13; i++)
      n += !review.Row(seat)->TrickMarker(i)->IsHidden();
    return n;
  };
  for (int seat = 0; seat < 4; seat++)
    EXPECT_EQ(marked(seat), 0) << "at trick 1 no card is marked";
  EXPECT_FALSE(review.PreviousButton()->IsEnabled());
  EXPECT_FALSE(review.ShowPassButton()->IsHidden()) << "the hand had passing";
  // Tricks 1 to 4 come before trick 5, and each seat played one card in each, hence four marks a
  // row.
  review.ShowTrick(5);
  for (int seat = 0; seat < 4; seat++)
    EXPECT_EQ(marked(seat), 4) << seat;
  EXPECT_STREQ(review.TrickLabel()->GetText(), "Trick 5");
  EXPECT_NE(std::string(review.Summary()->GetText()).find("Ann"), std::string::npos) << review.Summary()->GetText();
  // The pointer over "play from here" shows the hint for the shown trick.
  const RECT button = review.PlayFromHereButton()->GetRect();
  compat::InjectMouseMove(SandboxWindow(), review.GetLeft() + (button.left + button.right) / 2,
                          review.GetTop() + (button.top + button.bottom) / 2);
  // The injected move takes effect only when a frame runs.
  program.RunFrames(1);
  ASSERT_FALSE(review.HintBox()->IsHidden());
  EXPECT_NE(std::string(review.HintBox()->GetText()).find("trick 5"), std::string::npos) << review.HintBox()->GetText();
  // This point is still inside the dialog but off the button, so the hint must go away.
  compat::InjectMouseMove(SandboxWindow(), review.GetLeft() + 5, review.GetTop() + 60);
  program.RunFrames(1);
  EXPECT_TRUE(review.HintBox()->IsHidden());
  review.ShowTrick(13);
  EXPECT_FALSE(review.NextButton()->IsEnabled());
  // Drawing with true switches to the passed cards; the later call with false brings back the
  // played hand for the click test.
  review.Draw(true);
  EXPECT_FALSE(review.PassLabel()->IsHidden());
  EXPECT_FALSE(review.Row(0)->Passed(0)->IsHidden());
  program.RunFrames(1);
  program.SavePicture("hearts-review-passes");
  review.Draw(false);
  // A click on a hand card jumps to the trick it was played in.
  review.Row(1)->Hand(0)->OnRightClick();
  // The expected trick is looked up from the card, because sorting decides which card lies in the
  // first slot.
  EXPECT_EQ(review.ShownTrick(), s().GetTrickOfCard(review.Row(1)->Hand(0)->card));
  review.ButtonPressed(1);

  // The same finished hand, now with direction 3, must lose the pass button.
  CraftHand(14, 3);
  review.Open(false, false);
  EXPECT_TRUE(review.ShowPassButton()->IsHidden()) << "no passing in this hand";
  review.ButtonPressed(1);
}

// The review's own controls as laid out: the hint box framed in black
// (read from the screen), and the play-from-here question at trick 1, asked in a hand
// without passing too; the game's end joins text 18 and the winner's text as they stand.
TEST_F(HeartsTableTest, TheReviewsHintAndTrickOneQuestionAndTheEndsTitle) {
  CraftHand(14, 3);
  HeartsReviewTricksDialog &review = *heartsDisplay->Review();
  review.Open(false, false);
  const RECT button = review.PlayFromHereButton()->GetRect();
  compat::InjectMouseMove(SandboxWindow(), review.GetLeft() + (button.left + button.right) / 2,
                          review.GetTop() + (button.top + button.bottom) / 2);
  program.RunFrames(1);
  vokText &hint = *review.HintBox();
  ASSERT_FALSE(hint.IsHidden());
  // The button's label under the pointer (its highlighted font) stays one whole line.
  const vokText &label = *review.PlayFromHereButton()->GetLabel();
  EXPECT_EQ(label.CountLines(), 1) << label.GetText();
  EXPECT_LE(label.GetWrappedWidth(), label.GetTextWidth()) << label.GetText();
  // Starting at 9 keeps a call that writes nothing from passing as black: the sum would be 27. As
  // the parts are unsigned, a sum of 0 means that each one is 0.
  uint8_t r = 9, g = 9, b = 9;
  EXPECT_TRUE(hint.GetFrameColor(r, g, b));
  EXPECT_EQ(r + g + b, 0);
  program.RunFrames(1); // drawn
  const FrameBuffer *fb = gApplication->GetWindow()->GetFrameBuffer();
  // Picks a point on the frame's left edge, halfway down, in window coordinates.
  const int x = review.GetLeft() + hint.GetLeft(), y = review.GetTop() + hint.GetTop() + hint.GetHeight() / 2;
  // The mask drops the top byte of the pixel and compares the 24 colour bits only.
  EXPECT_EQ(fb->GetPixel(x, y) & 0xFFFFFF, 0u) << "the frame's left edge is black";
  EXPECT_NE(fb->GetPixel(x + 3, y) & 0xFFFFFF, 0u) << "inside it the hint's fill";
  program.SavePicture("hearts-review-hint");

  // The answer is queued before the button press because the question is asked while the press is
  // handled.
  compat::ScriptMessageBoxAnswers({IDNO});
  review.ButtonPressed(4); // play from trick 1 of a hand without passing
  // Text and caption must match in the same box, whichever place it has among those shown.
  bool asked = false;
  for (const auto &box : compat::ShownMessageBoxes())
    asked |= box.text == heartstext::Text(3100313) && box.caption == heartstext::Text(3100302);
  EXPECT_TRUE(asked);
  // The replay has started even though the question was answered with No.
  EXPECT_TRUE(heartsRoom->IsReplaying());
  // The return puts the live game back, so it must come before the next CraftHand, whose record it
  // would otherwise replace.
  heartsDisplay->ReturnFromReplay(false);
  program.RunFrames(2);

  CraftHand(14);
  s().Record().flags[kHandScored] = 1;
  // West's 100 ends the game, and South's 40 is the single lowest total, so the title names Ann.
  const int scores[4] = {40, 100, 60, 90};
  for (int p = 0; p < 4; p++)
    s().SetScore(p, scores[p]);
  HeartsStandingsDialog &d = *heartsDisplay->Standings();
  d.ShowStandings();
  EXPECT_EQ(std::string(d.TitleText()), std::string(heartstext::Text(18)) + heartstext::WithName(3103010, "Ann"));
}

// The review of a whole hand, and the last trick: no points label lies on a shown card,
// and the North and South name plates leave the hands' cards whole.
TEST_F(HeartsTableTest, TheReviewsLabelsAndPlatesStayOffTheCards) {
  CraftHand(14, 0);
  HeartsReviewTricksDialog &review = *heartsDisplay->Review();
  // Right and bottom are left plus width and top plus height, so they lie one past the last pixel.
  auto box = [](const vokFeature &f) {
    return RECT{f.GetLeft(), f.GetTop(), f.GetLeft() + f.GetWidth(), f.GetTop() + f.GetHeight()};
  };
  // The strict comparisons let boxes touch: one that ends at 100 does not meet one that begins at
  // 100.
  auto meets = [](const RECT &a, const RECT &b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  };
  auto check = [&](const std::string &where) {
    // The points labels are held against every shown card, the name plates against the hand cards
    // only, hence two lists.
    std::vector<std::pair<std::string, RECT>> cards, hands;
    for (int seat = 0; seat < 4; seat++) {
      HeartsReviewTricksPlayer &row = *review.Row(seat);
      if (!row.Played()->IsHidden())
        cards.emplace_back("played card of seat " + std::to_string(seat), box(*row.Played()));
      for (int i = 0; i < 13; i++)
        if (!row.Hand(i)->IsHidden()) {
          cards.emplace_back("hand card " + std::to_string(i) + " of seat " + std::to_string(seat), box(*row.Hand(i)));
          hands.push_back(cards.back());
        }
    }
    // Without a card on show the overlap checks would pass without testing anything. A failed
    // ASSERT leaves only this lambda, not the test.
    ASSERT_FALSE(cards.empty());
    for (int seat = 0; seat < 4; seat++) {
      const vokView &label = *review.Row(seat)->PointMarker();
      ASSERT_FALSE(label.IsHidden());
      const RECT l = box(label);
      for (const auto &[name, c] : cards)
        EXPECT_FALSE(meets(l, c)) << where << ": the points label of seat " << seat << " at " << l.left << ","
                                  << l.top << " on the " << name;
      // A hidden marker keeps its position but covers nothing, so it is left out.
      for (const vokView *marker : {review.LeaderMarker(), review.WinnerMarker()})
        EXPECT_FALSE(!marker->IsHidden() && meets(l, box(*marker)))
            << where << ": a trick marker at " << marker->GetLeft() << "," << marker->GetTop()
            << " on the points label of seat " << seat;
    }
    for (int seat : {0, 2}) {
      const RECT plate = box(*review.Row(seat)->NamePlate());
      for (const auto &[name, c] : hands)
        EXPECT_FALSE(meets(plate, c)) << where << ": the name plate of seat " << seat << " at " << plate.left << ","
                                      << plate.top << " over the " << name << " (" << c.left << "," << c.top << " to "
                                      << c.right << "," << c.bottom << ")";
    }
  };
  review.Open(true, false);
  check("last trick");
  review.ButtonPressed(1);
  review.Open(false, false);
  // The first, a middle and the last trick show the played card at different places in the row.
  for (int t : {1, 7, 13}) {
    review.ShowTrick(t);
    check("trick " + std::to_string(t));
  }
  program.RunFrames(1);
  program.SavePicture("hearts-review-trick-13");
  review.ButtonPressed(1);
}

TEST_F(HeartsTableTest, NoTextOfTheStandingsReviewOrGettingStartedRunsPastItsBox) {
  CraftHand(14, 0);
  s().Record().flags[kHandScored] = 1;
  // The totals run from 100 to 103, so the game is over, South alone is lowest, and the rows carry
  // three-digit numbers.
  for (int p = 0; p < 4; p++)
    s().SetScore(p, 100 + p);
  HeartsStandingsDialog &standings = *heartsDisplay->Standings();
  standings.ShowStandings();
  EXPECT_EQ(Overflowing(standings), std::vector<std::string>{}) << Join(Overflowing(standings));
  standings.Hide();
  HeartsReviewTricksDialog &review = *heartsDisplay->Review();
  // Both modes are measured, since the last-trick view and the whole-hand view are opened
  // differently.
  for (bool lastTrick : {true, false}) {
    review.Open(lastTrick, false);
    for (int t : {1, 7, 13}) {
      if (!lastTrick)
        review.ShowTrick(t);
      // The passed cards are drawn at trick 7 of the whole-hand review only, so their labels are
      // measured once too.
      review.Draw(!lastTrick && t == 7);
      EXPECT_EQ(Overflowing(review), std::vector<std::string>{}) << Join(Overflowing(review));
    }
    review.ButtonPressed(1);
  }
  ASSERT_TRUE(heartsRoom->OpenGettingStarted(true, 0));
  program.RunFrames(2);
  ASSERT_NE(gGettingStartedDialog, nullptr);
  EXPECT_EQ(Overflowing(*gGettingStartedDialog), std::vector<std::string>{}) << Join(Overflowing(*gGettingStartedDialog));
  program.SavePicture("hearts-getting-started");
}

TEST_F(HeartsTableTest, SeatsHaveTheirCharacterPlacesAndSeatsAboveThreeNone) {
  struct Case {
    // Seats 4 and -1 lie just outside 0 to 3 and must give 0, 0 rather than read past the table.
    int seat, x, y;
  } const cases[] = {{0, 245, 310}, {1, 10, 155}, {2, 165, 10}, {3, 530, 155}, {4, 0, 0}, {-1, 0, 0}};
  for (const Case &c : cases) {
    EXPECT_EQ(heartsRoom->GetSeatX(c.seat), c.x) << c.seat;
    EXPECT_EQ(heartsRoom->GetSeatY(c.seat), c.y) << c.seat;
  }
}

TEST_F(HeartsTableTest, HandsAreLaidOutFromTheSeatTableWithAndWithoutShowAllHands) {
  CraftHand(7); // six tricks taken: seven cards a seat
  heartsDisplay->Refresh();
  HeartsPlayerDisplay &south = *heartsDisplay->Panel(0), &west = *heartsDisplay->Panel(1);
  // Starts to the right of any card, so the first visible sprite replaces it. Hidden slots must
  // not count, as they could lie further left.
  int left = 1000;
  for (int i = 0; i < 13; i++)
    if (!south.HandSprite(i)->IsHidden())
      left = std::min(left, south.HandSprite(i)->GetX());
  // Six of the thirteen cards are gone, and centring moves the row by half of them: three steps of
  // 18 make 54.
  EXPECT_EQ(left, 185 + 54) << "South's seven cards stay centred";
  EXPECT_TRUE(west.HandSprite(0)->faceDown) << "a computer's cards show their backs";

  // The settings-file switch, read when the table is built: West and East move, the hands
  // that run down spread out and every card shows its face.
  gShellGlobals.showAllHands = true;
  // Leaving Hearts and entering it again builds a new table, which is when the switch is read.
  program.shell()->NewRoom(kHeartsMainScreen);
  program.RunUntilRoom(kHeartsMainScreen);
  gCurrentRoom->ButtonPressed(DemoShell::kHearts);
  program.RunUntilRoom(DemoShell::kHearts, 60);
  if (gGettingStartedDialog)
    heartsRoom->CloseGettingStarted();
  // The new table starts its own flow, so it needs the same wait as in SetUp before a hand can be
  // crafted.
  ASSERT_TRUE(RunUntil([&] { return s().GetTrickNumber() >= 1 && !heartsRoom->HasChildScript(); }));
  heartsDisplay->StopAnimations();
  // The switch is global and would reach later tests. The checks below still see the spread places
  // because the layout was fixed when the table was built.
  gShellGlobals.showAllHands = false;
  struct Case {
    int seat, handX, passedX;
  } const cases[] = {{0, 185, 285}, {1, 110, 140}, {2, 240, 290}, {3, 500, 440}};
  for (const Case &c : cases) {
    HeartsSeatLayout layout{};
    ASSERT_TRUE(HeartsDisplay::GetSeatLayout(c.seat, &layout));
    EXPECT_EQ(layout.handX, c.handX) << c.seat;
    EXPECT_EQ(layout.passedX, c.passedX) << c.seat;
  }
  CraftHand(1);
  heartsDisplay->Refresh();
  // The panel is fetched from the new display; references taken before the room change belong to
  // the old table.
  HeartsPlayerDisplay &east = *heartsDisplay->Panel(3);
  EXPECT_FALSE(east.HandSprite(0)->faceDown);
  // East's hand runs downwards, so the step between neighbouring cards is measured in Y.
  EXPECT_EQ(east.HandSprite(1)->GetY() - east.HandSprite(0)->GetY(), 20);
}
