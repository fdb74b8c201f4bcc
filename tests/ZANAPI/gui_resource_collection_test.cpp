// WRS collections of images, strings, colours and bytes, read from a file and from memory.
#include "ZANAPI/GUI/ResourceCollection.h"
#include "ZANAPI/GUI/WIMDecoder.h"
#include "GifBuilder.h"
#include "win32/time.h"

#include <gtest/gtest.h>

using namespace gui_test;

namespace {
struct Entry {
  int32_t id;
  uint16_t type;
  std::string name;
  std::u16string text;
  Bytes data;
  int64_t offset = -1; // -1: where the data lies
};

// Writes the layout by hand so the reader is checked against bytes that don't come from the
// writer. The order is an optional signature with version 1, a 4-byte directory offset, the data
// blocks, then the directory. A record holds an offset but no size, so a size can only come from
// comparing offsets.
Bytes Wrs(const std::vector<Entry> &entries, bool signature = true) {
  Bytes out;
  if (signature) {
    Put(out, "WRS");
    Put(out, 1, 4);
  }
  // Remembers an index instead of a pointer, since the vector may move its bytes as it grows. The
  // directory offset is known only after the data is written, so zero holds its place until then.
  size_t directoryField = out.size();
  Put(out, 0, 4);
  std::vector<uint32_t> offsets;
  for (auto &e : entries) {
    // Any offset from 0 up is written as given, even a false one, while the data still goes to the
    // end. That is why the default is -1 and not 0.
    offsets.push_back(e.offset >= 0 ? uint32_t(e.offset) : uint32_t(out.size()));
    out.insert(out.end(), e.data.begin(), e.data.end());
  }
  PutLE32(&out[directoryField], uint32_t(out.size()));
  Put(out, uint32_t(entries.size()), 4);
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry &e = entries[i];
    Put(out, uint32_t(e.id), 4);
    Put(out, e.type, 2);
    Put(out, offsets[i], 4);
    Put(out, uint32_t(e.name.size()), 2);
    Put(out, e.name);
    // Counts UTF-16 units, not bytes: "blob.bin" gives 8 here, followed by 16 bytes.
    Put(out, uint32_t(e.text.size()), 2);
    for (char16_t c : e.text)
      Put(out, c, 2);
  }
  return out;
}

Bytes WimOf(int width, int height, uint32_t colour) {
  SmartPtr<RawImage32> image = new RawImage32(uint16_t(width), uint16_t(height));
  std::fill(image->GetPixels(), image->GetPixels() + width * height, colour);
  SmartPtr<ByteBuffer> b = WriteWIMImage(image.Get());
  return Bytes(b->data(), b->data() + b->length());
}

// Images can be made only while a default window exists, so the fixture opens one before any
// collection is read. The window is declared after the manager and is therefore destroyed before
// it.
struct CollectionFixture : ::testing::Test {
  compat::FakeClock clock{1000};
  SmartPtr<WindowManager> manager = new WindowManager;
  SmartPtr<MemoryWindow> window = new MemoryWindow;
  TempFolder folder{"gui-wrs"};
  std::vector<Entry> entries;

  CollectionFixture() {
    window->Open(Rect(0, 0, 50, 50));
    GifBuilder gif(2, 1, 1);
    gif.Image(2, 1, {1, 0});
    gif.Trailer();
    // Type 0 is an image, 1 a string, 2 plain bytes and 3 a colour. The string and the colour live
    // in the text and have no data; the broken image stops after four bytes.
    entries = {
        {10, 0, "IDB_LOGO", u"art\\logo.wim", WimOf(3, 2, 0x00ABCDEF)},
        {11, 0, "IDB_ANIM", u"art\\anim.GIF", gif.bytes},
        {20, 1, "IDS_TITLE", u"Lundar \u00e9 Update", {}},
        {30, 3, "IDS_COLOR_BACK", u"00FF00", {}},
        {40, 2, "IDB_BLOB", u"blob.bin", {1, 2, 3, 4, 5}},
        {50, 0, "IDB_BROKEN", u"broken.wim", {'W', 'I', 'M', 16}},
    };
  }
};
} // namespace

TEST_F(CollectionFixture, FromAFileAndFromMemoryTheSameEntriesAnswer) {
  Bytes bytes = Wrs(entries);
  WriteFile(folder / "skin.wrs", bytes);
  ResourceCollection fromFile, fromMemory;
  ASSERT_TRUE(fromFile.Open(GUIString(folder / "skin.wrs")));
  ASSERT_TRUE(fromMemory.OpenMemory(bytes.data(), uint32_t(bytes.size())));
  for (ResourceCollection *c : {&fromFile, &fromMemory}) {
    EXPECT_EQ(c->GetEntries().size(), entries.size());
    EXPECT_EQ(c->GetVersion(), 1u);
    SmartPtr<NativeImage> logo = c->GetImage(10);
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->GetWidth(), 3);
    // The last pixel of a 3 by 2 image, so a mistake in the size or the row length would show
    // here.
    EXPECT_EQ(static_cast<MemoryImage &>(*logo).At(2, 1), 0xABCDEFu);
    ASSERT_TRUE(c->GetImage(11)); // the text's extension picks the GIF decoder
    EXPECT_FALSE(c->GetImage(50));
    EXPECT_FALSE(c->GetImage(20)); // a string is no image
    EXPECT_TRUE(c->GetString(20) == GUIString(u"Lundar \u00e9 Update"));
    // GetString doesn't look at the type: for an image it returns the record's text.
    EXPECT_TRUE(c->GetString(10) == GUIString("art\\logo.wim"));
    EXPECT_TRUE(c->GetString(99) == GUIString("Invalid String"));
    EXPECT_EQ(c->GetColor(30), 0x00FF00);
    // An unknown id gives 0, the same value as black, so a caller can't tell the two apart.
    EXPECT_EQ(c->GetColor(99), 0);
    auto *blob = dynamic_cast<ByteBuffer *>(c->LoadEntryData(c->FindEntry(40, false, -1), -1));
    ASSERT_NE(blob, nullptr);
    EXPECT_EQ(Bytes(blob->data(), blob->data() + blob->length()), (Bytes{1, 2, 3, 4, 5}));
  }
}

TEST_F(CollectionFixture, AfterLoadingAllTheFileMayGo) {
  WriteFile(folder / "skin.wrs", Wrs(entries));
  ResourceCollection c;
  ASSERT_TRUE(c.Open(GUIString(folder / "skin.wrs")));
  // Decodes the images and keeps the bytes in their entries, so the lookups after the file is
  // removed need no reader.
  c.LoadAll(true);
  std::filesystem::remove(folder / "skin.wrs");
  EXPECT_TRUE(c.GetImage(10));
  EXPECT_TRUE(c.GetImage(11));
  EXPECT_NE(c.FindEntry(40, true, 2)->data.Get(), nullptr);
  EXPECT_FALSE(c.GetImage(50)); // never decoded, and the reader is gone
}

TEST_F(CollectionFixture, LayoutsSizesAndDuplicates) {
  // Without the signature the file starts with the directory offset.
  Bytes old = Wrs(entries, false);
  ResourceCollection c;
  ASSERT_TRUE(c.OpenMemory(old.data(), uint32_t(old.size())));
  EXPECT_TRUE(c.GetImage(10));
  // The colour wrote no bytes, so its offset equals that of entry 40 and the difference, its size,
  // is 0.
  EXPECT_EQ(c.FindEntry(30, false, -1)->dataSize, 0u);

  // The same offset twice: the first image has no bytes and gives null.
  std::vector<Entry> twice = {{1, 0, "A", u"a.wim", {}}, {2, 0, "B", u"b.wim", WimOf(1, 1, 5)},
                              {2, 1, "C", u"later", {}}};
  Bytes bytes = Wrs(twice);
  // Opens the same object again without closing it; the lookups below see only the new records.
  ASSERT_TRUE(c.OpenMemory(bytes.data(), uint32_t(bytes.size())));
  EXPECT_EQ(c.FindEntry(1, false, -1)->dataSize, 0u);
  EXPECT_FALSE(c.GetImage(1));
  EXPECT_TRUE(c.GetString(2) == GUIString("later")); // the later record wins
}

TEST_F(CollectionFixture, OffsetsOutOfOrderGiveNoHugeBlocks) {
  // The second entry's offset lies before the first's: the first one's size wraps.
  std::vector<Entry> lying = {{1, 2, "A", u"a", {9, 9, 9}}, {2, 2, "B", u"b", {8}, 0}};
  Bytes bytes = Wrs(lying);
  ResourceCollection c;
  ASSERT_TRUE(c.OpenMemory(bytes.data(), uint32_t(bytes.size())));
  // The size is the next offset minus the entry's own, here 0 minus a small number, which wraps to
  // just below 4 GB in 32 bits.
  EXPECT_GT(c.FindEntry(1, false, -1)->dataSize, 0xFFFF0000u);
  // The wrapped size is kept in the entry, but loading gives null instead of a block that large.
  EXPECT_EQ(c.LoadEntryData(c.FindEntry(1, false, -1), -1), nullptr);
}

TEST_F(CollectionFixture, ACorruptDirectoryKeepsTheRecordsReadBeforeIt) {
  Bytes bytes = Wrs(entries);
  // The last record ends with "broken.wim", 10 units in 20 bytes. Without 5 of them that record
  // can't be completed, while the five before it are whole.
  bytes.resize(bytes.size() - 5);
  ResourceCollection c;
  EXPECT_FALSE(c.OpenMemory(bytes.data(), uint32_t(bytes.size())));
  EXPECT_EQ(c.GetEntries().size(), entries.size() - 1);
  EXPECT_FALSE(c.Open(GUIString(folder / "missing.wrs")));
  // Unlike the cut directory, a file that can't be opened leaves the collection empty; the five
  // records from before are gone.
  EXPECT_TRUE(c.GetEntries().empty());
}

// Digits fill from the left and missing ones count as 0, so "F" is 0xF00000 and "ABC" is 0xABC000.
// Digits after the sixth are ignored. An empty text or a character that is no hex digit gives -1,
// which no colour can equal.
TEST(GuiResourceColors, TextsAreReadAsSixHexDigits) {
  struct Case {
    const char *text;
    int32_t colour;
  } cases[] = {{"00FF00", 0x00FF00}, {"F", 0xF00000},   {"12345678", 0x123456}, {"GG", -1},
               {"", -1},             {"ff", 0xFF0000}, {"ABC", 0xABC000},      {"12 4", -1}};
  for (auto &c : cases)
    EXPECT_EQ(ResourceCollection::ParseColor(c.text), c.colour) << c.text;
}

// Uses no fixture on purpose: the image bytes are valid, and only the window is lacking.
TEST(GuiResourceColors, ImagesNeedADefaultWindow) {
  Bytes bytes = Wrs({{10, 0, "IDB_LOGO", u"logo.wim", WimOf(3, 2, 1)}});
  ResourceCollection c;
  ASSERT_TRUE(c.OpenMemory(bytes.data(), uint32_t(bytes.size())));
  EXPECT_FALSE(c.GetImage(10)); // no window manager, no window
}
