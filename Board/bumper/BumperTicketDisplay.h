// The card display: the deck, the drawn card sliding in, the mark of a card that cannot be
// used, the steps left of a split 8 and the discard.
#pragma once

class vokView;

class BumperTicketDisplay {
public:
  void Init();
  void Refresh();
  vokView *cardFrame = nullptr, *cardFace = nullptr, *discardView = nullptr, *deckView = nullptr,
          *noMoveMark = nullptr, *splitCount = nullptr;
};
