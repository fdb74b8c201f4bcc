// The card sprite's view and cel for every kind of card front, the back and the jokers.
#include "sampler_sandbox.h"
#include "Demo/shell/CardDisplay.h"
#include "assert_capture.h"

#include <gtest/gtest.h>

namespace {
// Runs one card sprite through the fronts of a signed-in player and checks which view and cel it
// picks. The fixture starts the sampler and signs a player in first, because the sprite's pictures
// follow the front and back that the shell holds for that player. The test changes the shell's
// front and the sprite's card in turn, so each step starts from the state the last one left.
class CardDisplayTest : public ::testing::Test {
protected:
  void SetUp() override {
    program_.Start();
    program_.SignInMainPlayer("Ann");
    program_.RunFrames(3);
  }
  SamplerSandbox program_;
};

TEST_F(CardDisplayTest, ViewAndCelFollowTheCardFront) {
  Shell &shell = *program_.shell();
  EXPECT_EQ(shell.GetCardBack(), 3100361) << "a new player's back";
  EXPECT_EQ(shell.GetPlayerCardFront(), 2800) << "a new player's front";
  auto *sprite = new CardDisplay(7, nullptr);
  EXPECT_EQ(sprite->owner, 7);
  EXPECT_EQ(sprite->card, CARD_BACK);
  sprite->Show();
  EXPECT_TRUE(sprite->IsShown());
  EXPECT_EQ(sprite->GetView(), 3100361);
  EXPECT_EQ(sprite->GetCel(), 0);

  // With front 2800 each card has its own view: 13 per suit in the order spades, clubs, diamonds,
  // hearts, ace first. The queen of diamonds is 2800 + 26 + 11 = 2837.
  struct Case {
    Card card;
    int view, cel;
  } const ownViews[] = {{MakeCard(ACE, SPADES), 2800, 0},      {MakeCard(ACE_LOW, SPADES), 2800, 0},
                        {MakeCard(KING, SPADES), 2812, 0},     {MakeCard(2, CLUBS), 2814, 0},
                        {MakeCard(QUEEN, DIAMONDS), 2837, 0},  {MakeCard(10, HEARTS), 2848, 0}};
  for (const Case &c : ownViews) {
    sprite->card = c.card;
    EXPECT_EQ(sprite->GetCardView(), c.view) << c.card;
    EXPECT_EQ(sprite->GetCardCel(), c.cel) << c.card;
  }
  shell.SetPlayerCardFront(3150001);
  // Here one view holds all the cards as cels, clubs, diamonds, hearts, spades, with the ace last:
  // the ace of hearts is 26 + 12 = 38.
  struct Case oneView[] = {{MakeCard(2, CLUBS), 3150001, 0},    {MakeCard(ACE, CLUBS), 3150001, 12},
                           {MakeCard(ACE_LOW, HEARTS), 3150001, 38}, {MakeCard(ACE, SPADES), 3150001, 51}};
  for (const Case &c : oneView) {
    sprite->card = c.card;
    EXPECT_EQ(sprite->GetCardView(), c.view) << c.card;
    EXPECT_EQ(sprite->GetCardCel(), c.cel) << c.card;
  }
  // The card is still the ace of spades, cel 51 when face up, so cel 0 shows that the back ignores
  // it.
  sprite->faceDown = true;
  EXPECT_EQ(sprite->GetCardView(), 3100361);
  EXPECT_EQ(sprite->GetCardCel(), 0);
  sprite->faceDown = false;

  struct Joker {
    int front, suit, view;
  } const jokers[] = {{2800, 2, 27300}, {2800, 1, 27301}, {3150003, 2, 27304}, {3150000, 1, 27309},
                      {3150002, 2, 27308}, {3150001, 1, 27311}};
  for (const Joker &j : jokers) {
    shell.SetPlayerCardFront(j.front);
    sprite->card = MakeCard(JOKER, j.suit);
    EXPECT_EQ(sprite->GetCardView(), j.view) << j.front << " " << j.suit;
  }
  {
    // The capture lives only in this block, so its destructor clears the debug output hook before
    // the sprite is used again.
    AssertCapture capture;
    shell.SetPlayerCardFront(2801);
    sprite->card = MakeCard(JOKER, 1);
    EXPECT_EQ(sprite->GetCardView(), 27301) << "an unknown front takes the first pair";
    EXPECT_EQ(capture.expressions, (std::vector<std::string>{"false"}));
  }
  sprite->card = EMPTY_CARD;
  sprite->Show();
  EXPECT_TRUE(sprite->IsHidden());
  delete sprite;
}
} // namespace
