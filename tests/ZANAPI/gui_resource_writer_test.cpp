// Collections built and rewritten by the writer, read back by the reader, and the id header.
#include "ZANAPI/GUI/ResourceCollectionWriter.h"
#include "GuiImageTestUtil.h"

#include <gtest/gtest.h>

using namespace gui_test;

namespace {
std::string ReadText(const std::string &path) {
  Bytes b = ReadFile(path);
  return std::string(b.begin(), b.end());
}

Bytes BytesOf(ResourceCollection &c, int32_t id) {
  auto *blob = dynamic_cast<ByteBuffer *>(c.LoadEntryData(c.FindEntry(id, false, -1), -1));
  return blob ? Bytes(blob->data(), blob->data() + blob->length()) : Bytes();
}

struct WriterFixture : ::testing::Test {
  TempFolder folder{"gui-wrs-writer"};
  std::string path = folder / "Skin.wrs";

  // A new collection of a string, a colour, bytes from memory and bytes from a file.
  void Build(ResourceCollectionWriter &w) {
    ASSERT_TRUE(w.OpenNew(GUIString(path)));
    WriteFile(folder / "data.bin", {7, 8, 9});
    ASSERT_TRUE(w.AddEntry(ResourceEntry::StringType, "IDS_TITLE", GUIString(u"Caf\u00e9 \u20ac"), nullptr));
    ASSERT_TRUE(w.AddEntry(ResourceEntry::ColorType, "IDS_COLOR_BACK", "00FF00", nullptr));
    Bytes mem = {1, 2, 3, 4};
    ASSERT_TRUE(w.AddEntry(ResourceEntry::BytesType, "IDB_MEM", "mem.bin", new ByteBuffer(mem.data(), 4)));
    ASSERT_TRUE(w.AddEntry(ResourceEntry::BytesType, "IDB_FILE", GUIString(folder / "data.bin"), nullptr));
    ASSERT_TRUE(w.AddEntry(ResourceEntry::BytesType, "IDB_GONE", GUIString(folder / "missing.bin"), nullptr));
  }
};
} // namespace

TEST_F(WriterFixture, WhatTheWriterSavesTheReaderReads) {
  ResourceCollectionWriter w;
  Build(w);
  ASSERT_TRUE(w.Save()) << w.GetErrorText().ToStdString();
  EXPECT_FALSE(w.NeedsWrite()); // reopened on the saved file
  ResourceCollection r;
  ASSERT_TRUE(r.Open(GUIString(path)));
  ASSERT_EQ(r.GetEntries().size(), 5u);
  EXPECT_EQ(r.GetVersion(), 1u);
  EXPECT_TRUE(r.GetString(1) == GUIString(u"Caf\u00e9 \u20ac"));
  EXPECT_EQ(r.GetColor(2), 0x00FF00);
  EXPECT_EQ(BytesOf(r, 3), (Bytes{1, 2, 3, 4}));
  EXPECT_EQ(BytesOf(r, 4), (Bytes{7, 8, 9}));
  EXPECT_EQ(r.FindEntry(5, false, -1)->dataSize, 0u); // a missing source file gives no bytes
  EXPECT_TRUE(r.FindEntry(4, false, -1)->name == GUIString("IDB_FILE"));

  // Rewriting after a change copies the old entries' data out of the collection itself.
  std::filesystem::remove(folder / "data.bin");
  ResourceCollectionWriter again;
  again.Open(GUIString(path));
  ASSERT_TRUE(again.AddEntry(ResourceEntry::StringType, "IDS_MORE", "more", nullptr));
  EXPECT_EQ(again.FindEntry(6, false, -1)->name.ToStdString(), "IDS_MORE");
  ASSERT_TRUE(again.Save());
  ResourceCollection back;
  ASSERT_TRUE(back.Open(GUIString(path)));
  EXPECT_EQ(back.GetEntries().size(), 6u);
  EXPECT_EQ(BytesOf(back, 3), (Bytes{1, 2, 3, 4}));
  EXPECT_EQ(BytesOf(back, 4), (Bytes{7, 8, 9}));
  EXPECT_TRUE(back.GetString(6) == GUIString("more"));
}

TEST_F(WriterFixture, TheIdHeaderDeclaresEveryEntry) {
  ResourceCollectionWriter w;
  Build(w);
  ResourceEntry *title = w.FindEntry(1, false, -1);
  ASSERT_TRUE(w.SetEntryId(title, 100));
  ASSERT_TRUE(w.Save());
  EXPECT_TRUE(w.GetHeaderFileName() == GUIString(folder / "SkinWRS.h"));
  std::string expected = "#ifndef __SkinWRS_H__\n#define __SkinWRS_H__\n\n\nenum\n{\n";
  for (auto &[id, entry] : w.GetEntries())
    expected += "\t" + entry->name.ToStdString() + " = " + std::to_string(id) + ",\n";
  expected += "};\n\n\n#endif\n";
  EXPECT_EQ(ReadText(folder / "SkinWRS.h"), expected);
  EXPECT_NE(expected.find("\tIDS_TITLE = 100,\n"), std::string::npos);
  EXPECT_NE(expected.find("\tIDB_GONE = 5,\n"), std::string::npos);

  ResourceCollectionWriter bare;
  bare.Open("Bare.wrs"); // no folder: the header lies beside it, not at the root
  EXPECT_TRUE(bare.GetHeaderFileName() == GUIString("BareWRS.h"));
}

TEST_F(WriterFixture, NamesAndIds) {
  ResourceCollectionWriter w;
  ASSERT_TRUE(w.OpenNew(GUIString(path)));
  ResourceEntry *first = w.AddEntry(ResourceEntry::StringType, "Title", "a", nullptr);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->id, 1);
  EXPECT_FALSE(w.AddEntry(ResourceEntry::StringType, "TITLE", "b", nullptr));
  EXPECT_EQ(w.GetLastDuplicate(), first);
  ResourceEntry *second = w.AddEntry(ResourceEntry::StringType, "Other", "c", nullptr);
  EXPECT_EQ(second->id, 2);
  EXPECT_FALSE(w.SetEntryId(first, 0));
  EXPECT_FALSE(w.SetEntryId(first, 2));
  EXPECT_TRUE(w.SetEntryId(first, 100));
  EXPECT_EQ(w.GetNextId(), 3u);
  EXPECT_EQ(w.AddEntry(ResourceEntry::StringType, "Third", "d", nullptr)->id, 4);
  EXPECT_EQ(w.FindEntry(1, false, -1), nullptr);
  EXPECT_EQ(w.FindEntry(100, false, -1), first);
}

TEST_F(WriterFixture, SavesOverTheOpenFileGoThroughATemporaryFile) {
  ResourceCollectionWriter w;
  Build(w);
  ASSERT_TRUE(w.Save());
  Bytes saved = ReadFile(path);
  std::filesystem::remove(folder / "SkinWRS.h");

  // Unchanged: nothing is written, not even the header.
  ResourceCollectionWriter same;
  same.Open(GUIString(path));
  EXPECT_TRUE(same.Save());
  EXPECT_FALSE(std::filesystem::exists(folder / "SkinWRS.h"));

  // Another name: written directly, the old file is left alone.
  ASSERT_TRUE(same.SaveAs(GUIString(folder / "Copy.wrs")));
  EXPECT_EQ(ReadFile(folder / "Copy.wrs"), saved);
  EXPECT_TRUE(std::filesystem::exists(folder / "CopyWRS.h"));
  EXPECT_EQ(ReadFile(path), saved);

  // The temporary name cannot be written: the old collection stays whole and open.
  std::filesystem::create_directories(path + ".new");
  ResourceCollectionWriter blocked;
  blocked.Open(GUIString(path));
  ASSERT_TRUE(blocked.AddEntry(ResourceEntry::StringType, "IDS_NEW", "x", nullptr));
  EXPECT_FALSE(blocked.Save());
  EXPECT_TRUE(blocked.GetErrorText() == GUIString("Couldn't open file: " + path + ".new"));
  EXPECT_EQ(ReadFile(path), saved);
  EXPECT_EQ(blocked.GetEntries().size(), 6u);
  std::filesystem::remove(path + ".new");

  // Changed: the new file replaces the old one and no temporary file is left.
  ASSERT_TRUE(blocked.Save());
  EXPECT_FALSE(std::filesystem::exists(path + ".new"));
  ResourceCollection r;
  ASSERT_TRUE(r.Open(GUIString(path)));
  EXPECT_EQ(r.GetEntries().size(), 6u);
  EXPECT_TRUE(r.GetString(6) == GUIString("x"));
  EXPECT_EQ(BytesOf(r, 4), (Bytes{7, 8, 9}));
}
