// The catalogues of background music, card backs, card fronts and table backgrounds: the
// numbers offered, in order, and the text key that names each number.
#include "shell/Shell.h"
#include "platform/globals.h"
#include "shell/shellfuncs.h"
#include "platform/sysfuncs.h"


namespace {
struct Named {
  int number;
  const char *key;
};

// The numbers jump from 2405008 to 2405015, so names are found by searching for the number and not
// by its distance from the first.
const Named kMusicNames[] = {
    {2405000, "SID_SHELL_BACKGROUNDMUSIC_OUTDOORS"},     {2405001, "SID_SHELL_BACKGROUNDMUSIC_STORM"},
    {2405002, "SID_SHELL_BACKGROUNDMUSIC_RIO"},          {2405003, "SID_SHELL_BACKGROUNDMUSIC_CRUISIN"},
    {2405004, "SID_SHELL_BACKGROUNDMUSIC_ANTICIPATION"}, {2405005, "SID_SHELL_BACKGROUNDMUSIC_DETECTIVE"},
    {2405006, "SID_SHELL_BACKGROUNDMUSIC_SNAKEYJAKE"},   {2405007, "SID_SHELL_BACKGROUNDMUSIC_EASTERN"},
    {2405008, "SID_SHELL_BACKGROUNDMUSIC_ORBIT"},        {2405015, "SID_SHELL_BACKGROUNDMUSIC_NEWAGE"},
    {2405016, "SID_SHELL_BACKGROUNDMUSIC_DIGITALDREAM"}, {2405017, "SID_SHELL_BACKGROUNDMUSIC_GROOVYMOOD"}};

// Keys written out whole: a text missing from the tables shows its key, which must stay valid.
const char *const kGermanBacks[] = {
    "SID_CARD_CARDBACK_GERMAN_SCHMIDT_BLUE",
    "SID_CARD_CARDBACK_GERMAN_SCHMIDT_RED",
};
// These eight names serve two runs of numbers, 3100302 to 3100309 and 3117050 to 3117057. A key's
// place in the list decides its number in both.
const char *const kFrenchBacks[] = {
    "SID_CARD_CARDBACK_FRENCH_CHAMBORD_BLUE",
    "SID_CARD_CARDBACK_FRENCH_CHAMBORD_RED",
    "SID_CARD_CARDBACK_FRENCH_MIVERVE_BLUE",
    "SID_CARD_CARDBACK_FRENCH_MIVERVE_RED",
    "SID_CARD_CARDBACK_FRENCH_VENDOM_BLUE",
    "SID_CARD_CARDBACK_FRENCH_VENDOM_RED",
    "SID_CARD_CARDBACK_FRENCH_VERSAILLES_BLUE",
    "SID_CARD_CARDBACK_FRENCH_VERSAILLES_RED",
};
// The 26 backs offered, 3100350 onwards.
const char *const kOfferedBacks[] = {
    "SID_CARD_CARDBACK_AIRPLANES",
    "SID_CARD_CARDBACK_ANCIENT",
    "SID_CARD_CARDBACK_CARS",
    "SID_CARD_CARDBACK_BLUEGOO",
    "SID_CARD_CARDBACK_BLUEPATERN",
    "SID_CARD_CARDBACK_BROWNPATERN",
    "SID_CARD_CARDBACK_CAMOFLAGE",
    "SID_CARD_CARDBACK_HAT",
    "SID_CARD_CARDBACK_CUBIST",
    "SID_CARD_CARDBACK_SCALES",
    "SID_CARD_CARDBACK_FLOWERS",
    "SID_CARD_CARDBACK_MORVABLUE",
    "SID_CARD_CARDBACK_MORVARED",
    "SID_CARD_CARDBACK_MOO",
    "SID_CARD_CARDBACK_MICE",
    "SID_CARD_CARDBACK_REDANDBLUEPATERN",
    "SID_CARD_CARDBACK_SCHPROCKET",
    "SID_CARD_CARDBACK_SMOKEY",
    "SID_CARD_CARDBACK_SQUARES",
    "SID_CARD_CARDBACK_STAINEDGLASS",
    "SID_CARD_CARDBACK_TRAIN",
    "SID_CARD_CARDBACK_BLUEDAISIES",
    "SID_CARD_CARDBACK_PINKDAISIES",
    "SID_CARD_CARDBACK_GARDENTOOLS",
    "SID_CARD_CARDBACK_TROJANHORSE",
    "SID_CARD_CARDBACK_UMBRELLASHOWER",
};
// The first number of each run; the length of the key list sets its end. The runs do not overlap,
// so a back matches at most one of them.
const int kFirstOfferedBack = 3100350, kFirstGermanBack = 3100300, kFirstFrenchBack = 3100302,
          kFirstExtraFrenchBack = 3117050;

// Place in this list is the index that callers see. 3150001 has a name in the table below but no
// place here, so GetCardFrontIndex reports it and answers with the default front's index.
const int kCardFronts[] = {2800, 27694, 3150003, 27127, 3150000, 3150002};
const Named kCardFrontNames[] = {{2800, "SID_CARD_CARDFRONT_REGULAR_SMALL"},
                                 {27694, "SID_CARD_CARDFRONT_REGULAR_LARGE"},
                                 {3150003, "SID_CARD_CARDFRONT_DESIGNER"},
                                 {27127, "SID_CARD_CARDFRONT_SPACE_AGE"},
                                 {3150000, "SID_CARD_CARDFRONT_GERMAN"},
                                 {3150001, "SID_CARD_CARDFRONT_FRENCH"},
                                 {3150002, "SID_CARD_CARDFRONT_FRENCH"}};

// The number is kFirstBackground plus the place in this list, so 2300003 is BLUEFELT. Inserting or
// reordering keys would rename backgrounds whose numbers are already stored in players' settings;
// new ones belong at the end.
const char *const kBackgrounds[] = {
    "SID_SHELL_BACKGROUNDNAME_BEACH",
    "SID_SHELL_BACKGROUNDNAME_CITYSCAPE",
    "SID_SHELL_BACKGROUNDNAME_CUBIST",
    "SID_SHELL_BACKGROUNDNAME_BLUEFELT",
    "SID_SHELL_BACKGROUNDNAME_GREENFELT",
    "SID_SHELL_BACKGROUNDNAME_REDFELT",
    "SID_SHELL_BACKGROUNDNAME_KNOTS",
    "SID_SHELL_BACKGROUNDNAME_MARBLEDPAPER",
    "SID_SHELL_BACKGROUNDNAME_METAL",
    "SID_SHELL_BACKGROUNDNAME_MUSIC",
    "SID_SHELL_BACKGROUNDNAME_NOUVEAU",
    "SID_SHELL_BACKGROUNDNAME_POLLEN",
    "SID_SHELL_BACKGROUNDNAME_POOLOFLEAVES",
    "SID_SHELL_BACKGROUNDNAME_RAINYPANE",
    "SID_SHELL_BACKGROUNDNAME_RUNICWALL",
    "SID_SHELL_BACKGROUNDNAME_RUST",
    "SID_SHELL_BACKGROUNDNAME_SKY",
    "SID_SHELL_BACKGROUNDNAME_SKYCANVAS",
    "SID_SHELL_BACKGROUNDNAME_SQUARES",
    "SID_SHELL_BACKGROUNDNAME_STEELPLATE",
    "SID_SHELL_BACKGROUNDNAME_TABLETOPFALL",
    "SID_SHELL_BACKGROUNDNAME_TABLETOPSPRING",
    "SID_SHELL_BACKGROUNDNAME_TABLETOPSUMMER",
    "SID_SHELL_BACKGROUNDNAME_TABLETOPWINTER",
    "SID_SHELL_BACKGROUNDNAME_TROJANHORSE",
    "SID_SHELL_BACKGROUNDNAME_WICKER",
    "SID_SHELL_BACKGROUNDNAME_ZEN",
};
const int kFirstBackground = 2300000, kBackgroundPreviewOffset = 500;

// Takes the array by reference, so passing a mere pointer fails to compile instead of giving a
// wrong count. The int result compares with ids without mixing signs.
template <class T, size_t N> constexpr int CountOf(const T (&)[N]) { return static_cast<int>(N); }

// The key at number - first in a run of keys, or null outside it.
template <size_t N> const char *InRun(const char *const (&names)[N], int first, int number) {
  // The lower bound is tested first, so the subtraction is never negative. With first 3100350,
  // number 3100352 gives names[2], the CARS back.
  return number >= first && number - first < CountOf(names) ? names[number - first] : nullptr;
}

// Returns the first match, so a number should stand only once in a table.
template <size_t N> const char *KeyOf(const Named (&table)[N], int number) {
  for (const Named &n : table)
    if (n.number == number)
      return n.key;
  return nullptr;
}

// The text of a key; null (after a report) without one.
const char *NameText(Shell &shell, const char *key) {
  VOK_ASSERT_AS(key, "FALSE");
  return key ? shell.GetString(key) : nullptr;
}

// Tries each run in turn. 3117051 misses the first three and is found in the last as place 1,
// CHAMBORD_RED; a number in none of them gives null, which NameText reports.
const char *CardBackKey(int number) {
  if (const char *name = InRun(kOfferedBacks, kFirstOfferedBack, number))
    return name;
  if (const char *name = InRun(kGermanBacks, kFirstGermanBack, number))
    return name;
  if (const char *name = InRun(kFrenchBacks, kFirstFrenchBack, number))
    return name;
  return InRun(kFrenchBacks, kFirstExtraFrenchBack, number);
}

// The index of a number in a list of `count`, else that of the default; 0 (after a second
// report) when neither is in it.
template <class IdAt> int IndexIn(int count, IdAt idAt, int number, int fallback) {
  // Asks idAt only for places 0 to count - 1, so the range checks in GetCardBackId and
  // GetCardFrontId are not set off by a search.
  auto find = [&](int wanted) {
    for (int i = 0; i < count; ++i)
      if (idAt(i) == wanted)
        return i;
    return -1;
  };
  int index = find(number);
  if (index >= 0)
    return index;
  // Reaching this point means the number is not offered, as with the German back 3100300. The
  // caller still gets a usable index, that of the default.
  VOK_ASSERT_AS(false, "FALSE");
  index = find(fallback);
  if (index >= 0)
    return index;
  VOK_ASSERT_AS(false, "FALSE");
  return 0;
}
} // namespace

const char *Shell::GetMusicName(int music) { return NameText(*this, KeyOf(kMusicNames, music)); }

// Has no default to fall back on, unlike the card lookups: a number that is not among the choices
// is reported and gives 0, the same answer as a match in first place.
int Shell::GetMusicChoiceIndex(int music) {
  for (int i = 0; i < GetNumMusicChoices(); ++i)
    if (GetMusicChoice(i) == music)
      return i;
  VOK_ASSERT_AS(false, "FALSE");
  return 0;
}

int Shell::GetNumCardBacks() { return CountOf(kOfferedBacks); }

// Index 25, the last, gives 3100375. An index outside the list is reported and gives 0, which is
// no back's number.
int Shell::GetCardBackId(int index) {
  bool inList = index >= 0 && index < GetNumCardBacks();
  VOK_ASSERT_AS(inList, "FALSE");
  return inList ? kFirstOfferedBack + index : 0;
}

int Shell::GetCardBackIndex(int cardBack) {
  return IndexIn(GetNumCardBacks(), [this](int i) { return GetCardBackId(i); }, cardBack, GetDefaultCardBack());
}

// Covers more backs than are offered: the German and French ones have names here though
// GetCardBackId does not list them.
const char *Shell::GetCardBackName(int cardBack) { return NameText(*this, CardBackKey(cardBack)); }

int Shell::GetNumCardFronts() { return CountOf(kCardFronts); }

int Shell::GetCardFrontId(int index) {
  bool inList = index >= 0 && index < GetNumCardFronts();
  VOK_ASSERT_AS(inList, "FALSE");
  return inList ? kCardFronts[index] : 0;
}

int Shell::GetCardFrontIndex(int cardFront) {
  return IndexIn(GetNumCardFronts(), [this](int i) { return GetCardFrontId(i); }, cardFront,
                 GetDefaultCardFront());
}

const char *Shell::GetCardFrontName(int cardFront) {
  return NameText(*this, KeyOf(kCardFrontNames, cardFront));
}

// The index must pass both limits, since GetNumBackgrounds is a separate count from the length of
// the key list. A bad index gives -1 without a report, unlike the card functions.
int Shell::GetBackgroundId(int index) {
  return index >= 0 && index < GetNumBackgrounds() && index < CountOf(kBackgrounds) ? kFirstBackground + index : -1;
}

int Shell::GetBackgroundIndex(int background) {
  auto find = [this](int wanted) {
    for (int i = 0; i < GetNumBackgrounds(); ++i)
      if (GetBackgroundId(i) == wanted)
        return i;
    return -1;
  };
  // In a full copy the default background wins whatever number was asked for, in step with
  // GetBackgroundSetting. The requested number is searched for only in other copies, or when the
  // default is not in the list.
  int index = gFramework.fullCopy ? find(GetDefaultBackground()) : -1;
  if (index < 0)
    index = find(background);
  VOK_ASSERT_AS(index >= 0, "FALSE");
  // A miss has been reported by now; 0 keeps the result usable as a list place.
  return index < 0 ? 0 : index;
}

int Shell::PickRandomBackground() {
  int count = GetNumBackgrounds();
  // The count is tested first so that no draw is made from an empty list; -1 then means there was
  // nothing to pick.
  return count > 0 ? GetBackgroundId(RandomNumber(count)) : -1;
}

// Goes by the key list alone and does not ask GetNumBackgrounds, so a background can have a name
// without being offered.
const char *Shell::GetBackgroundName(int background) {
  return NameText(*this, InRun(kBackgrounds, kFirstBackground, background));
}

// Each preview is numbered 500 above its background, so 2300003 has preview 2300503. An unknown
// number is reported and gives 0, so no picture number is made up from it.
int Shell::GetBackgroundPreview(int background) {
  bool known = InRun(kBackgrounds, kFirstBackground, background) != nullptr;
  VOK_ASSERT_AS(known, "FALSE");
  return known ? background + kBackgroundPreviewOffset : 0;
}
