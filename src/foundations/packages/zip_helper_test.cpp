/*
 * Round-trips archives through ZipHelper and checks what it refuses. Archives are written to a
 * temporary folder, read back as bytes by ReadAll and given to ZipHelper::Read, while RawArchive
 * calls minizip directly to get names into an archive that the helper would not write. The
 * exception type tells failures apart: ZipInvalidDataError for bad content or missing entries,
 * std::invalid_argument for bad names given to the writer, std::logic_error for calls in the wrong
 * mode or order.
 */
#include "src/foundations/packages/zip_helper.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <zip.h>

#include "engine/core/testing/temp_folder.h"

namespace isle {
namespace {

namespace fs = std::filesystem;

constexpr std::uint8_t kCentralSignature[] = {'P', 'K', 1, 2};

class ZipHelperTest : public testing::Test {
 protected:
  engine::testing::TempFolder _temp;
  // Must stay below _temp: members are initialised in declaration order, and this one takes its
  // path from it.
  const fs::path _folder = _temp.path();

  static std::vector<std::uint8_t> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  static std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

  // An archive with one entry of the given name, written past the helper's own name check.
  std::vector<std::uint8_t> RawArchive(const char* name, std::string_view content) {
    fs::path path = _folder / "raw.zip";
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    zip_fileinfo info{};
    zipOpenNewFileInZip64(zip, name, &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0);
    zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size()));
    zipCloseFileInZip(zip);
    zipClose(zip, nullptr);
    return ReadAll(path);
  }

  std::vector<std::uint8_t> SmallArchive() {
    fs::path path = _folder / "small.zip";
    {
      ZipHelper zip = ZipHelper::CreateNew(path);
      zip.Add("hello.txt", std::string(1000, 'h'));
      // Disposing explicitly lets a failure to finish the archive throw here; the destructor would
      // only log it. ReadAll needs the finished file on disk.
      zip.Dispose();
    }
    return ReadAll(path);
  }

};

TEST_F(ZipHelperTest, WrittenArchiveReadsBackEveryEntry) {
  std::string large;
  // The bytes repeat every 251, so deflate can shrink them, which the size check at the end relies
  // on. The largest product, 299999 * 7919, still fits in 32 unsigned bits.
  for (unsigned i = 0; i < 300000; ++i) large += static_cast<char>((i * 7919u) % 251u);
  // The temporary stream closes at the end of this statement, so the bytes are on disk before
  // AddFile reads them.
  std::ofstream(_folder / "source.bin", std::ios::binary) << large;

  struct Entry {
    std::string name;
    std::string content;
  };
  // The first literal is split because a hex escape takes in every hex digit after it, and the "e"
  // would join \x9F. The second needs its explicit length, since it starts with a NUL.
  const std::vector<Entry> expected = {
      {"strings/de.txt", "Gr\xC3\xBC\xC3\x9F" "e\nzwei"},
      {"bytes.bin", std::string("\0\1\2\xff", 4)},
      {"empty.txt", ""},
      {"copied.bin", large},
      {"\xC3\xBC/streamed.txt", "part one, part two"},
  };

  fs::path path = _folder / "deeper" / "folder" / "pack.zip";  // the folders do not exist yet
  {
    ZipHelper zip = ZipHelper::CreateNew(path);
    zip.Add(expected[0].name, expected[0].content);
    zip.Add(expected[1].name, Bytes(expected[1].content));
    zip.Add(expected[2].name, expected[2].content);
    zip.AddFile(expected[3].name, _folder / "source.bin");
    ZipEntryStream stream = zip.CreateEntryStream(expected[4].name);
    stream.Write("part one, ");
    stream.Write(Bytes("part two"));
    stream.Close();
    zip.Dispose();
  }

  ZipHelper zip = ZipHelper::Read(ReadAll(path));
  ASSERT_EQ(zip.Entries().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(zip.Entries()[i].FullName, expected[i].name);
    EXPECT_EQ(zip.Entries()[i].Length, expected[i].content.size());
    EXPECT_EQ(zip.GetEntry(expected[i].name).FullName, expected[i].name);
    EXPECT_EQ(zip.GetBytes(expected[i].name), Bytes(expected[i].content));
  }
  // Stored entries would make the archive larger than the 300000 bytes of the large one; the limit
  // here is 225000.
  EXPECT_LT(fs::file_size(path), 3 * large.size() / 4);  // deflated, not stored
}

TEST_F(ZipHelperTest, MissingEntryIsAnInvalidDataError) {
  ZipHelper zip = ZipHelper::Read(SmallArchive());
  // Names differing only in case or by a trailing slash count as missing, so the match is exact.
  for (const char* name : {"nope.txt", "HELLO.TXT", "hello.txt/"}) {
    SCOPED_TRACE(name);
    try {
      zip.GetEntry(name);
      FAIL() << "no error";
    } catch (const ZipInvalidDataError& error) {
      EXPECT_EQ(std::string(error.what()), std::string("No '") + name + "' was found");
    }
    EXPECT_THROW(zip.GetString(name), ZipInvalidDataError);
  }
}

TEST_F(ZipHelperTest, DamagedArchivesAreInvalidData) {
  std::vector<std::uint8_t> good = SmallArchive();
  // The end record of a ZIP is at least 22 bytes long, so dropping 10 cuts into it and Read itself
  // fails.
  std::vector<std::uint8_t> truncated(good.begin(), good.end() - 10);
  std::vector<std::uint8_t> corruptPayload = good;
  // "hello.txt" takes 9 bytes, so with no extra field the data starts at index 39.
  corruptPayload[40] ^= 0xFF;  // inside the deflated data after the 30-byte header and the name
  // The central directory's uncompressed size, one more and one less than what really inflates.
  auto central = std::search(good.begin(), good.end(), std::begin(kCentralSignature), std::end(kCentralSignature));
  ASSERT_NE(central, good.end());
  // The uncompressed size lies 24 bytes into a central directory header. For 1000 (0x03E8) its low
  // byte is 0xE8, so adding or subtracting one needs no carry.
  size_t sizeOffset = static_cast<size_t>(central - good.begin()) + 24;
  std::vector<std::uint8_t> longer = good, shorter = good;
  longer[sizeOffset] += 1;
  shorter[sizeOffset] -= 1;

  EXPECT_THROW(ZipHelper::Read({}), ZipInvalidDataError);
  EXPECT_THROW(ZipHelper::Read(Bytes("definitely not a zip archive")), ZipInvalidDataError);
  EXPECT_THROW(ZipHelper::Read(truncated), ZipInvalidDataError);
  for (const auto* damaged : {&corruptPayload, &longer, &shorter}) {
    // Read accepts these three, because the damage shows only when the entry is inflated and
    // compared with its recorded size and checksum.
    ZipHelper zip = ZipHelper::Read(*damaged);
    EXPECT_THROW(zip.GetBytes("hello.txt"), ZipInvalidDataError);
  }
  ZipHelper zip = ZipHelper::Read(good);
  EXPECT_EQ(zip.GetString("hello.txt"), std::string(1000, 'h'));
}

TEST_F(ZipHelperTest, NamesThatLeaveTheFolderAreRefused) {
  struct Case {
    const char* name;
    bool safe;
  };
  // Two dots count only as a whole path part, so "a..b/c" passes. Backslashes separate parts as
  // slashes do, and a drive letter makes a name unsafe.
  const Case cases[] = {
      {"a.txt", true},          {"dir/sub/a.txt", true}, {"dir/", true},      {"a..b/c", true},
      {"../a.txt", false},      {"dir/../../a", false},  {"dir\\..\\a", false}, {"/etc/passwd", false},
      {"\\server\\a", false},   {"C:/a.txt", false},     {"..", false},       {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsSafeZipEntryName(c.name), c.safe);
  }
  ZipHelper writer = ZipHelper::CreateNew(_folder / "w.zip");
  EXPECT_THROW(writer.Add("../escape.txt", "x"), std::invalid_argument);
  EXPECT_THROW(writer.CreateEntryStream("/abs.txt"), std::invalid_argument);
  writer.Dispose();

  for (const char* name : {"../escape.txt", "/etc/cron.d/x", "a/../../b"}) {
    SCOPED_TRACE(name);
    // Read refuses the whole archive up front, before an entry is asked for.
    EXPECT_THROW(ZipHelper::Read(RawArchive(name, "payload")), ZipInvalidDataError);
  }
}

TEST_F(ZipHelperTest, TextHonoursAByteOrderMark) {
  struct Case {
    std::string bytes;
    std::string text;
  };
  // Explicit lengths keep the NUL bytes. The UTF-32 mark FF FE 00 00 begins with the UTF-16 mark
  // FF FE, so the longer one has to be tried first. Its case holds 00 F6 01 00, which is U+1F600
  // in little-endian order and F0 9F 98 80 in UTF-8. A byte that is not valid UTF-8 becomes
  // U+FFFD.
  const Case cases[] = {
      {"plain \xC3\xA9", "plain \xC3\xA9"},
      {"\xEF\xBB\xBFwith mark", "with mark"},
      {std::string("\xFF\xFE" "A\0\xE9\0", 6), "A\xC3\xA9"},
      {std::string("\xFE\xFF\0A\0\xE9", 6), "A\xC3\xA9"},
      {std::string("\xFF\xFE\0\0" "A\0\0\0" "\x00\xF6\x01\x00", 12), "A\xF0\x9F\x98\x80"},
      {"bad \xFF byte", "bad \xEF\xBF\xBD byte"},
  };
  fs::path path = _folder / "texts.zip";
  {
    ZipHelper zip = ZipHelper::CreateNew(path);
    for (size_t i = 0; i < std::size(cases); ++i) zip.Add(std::to_string(i), Bytes(cases[i].bytes));
    zip.Dispose();
  }
  ZipHelper zip = ZipHelper::Read(ReadAll(path));
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(zip.GetString(std::to_string(i)), cases[i].text);
  }
}

TEST_F(ZipHelperTest, ModesAndOpenEntriesAreChecked) {
  fs::path path = _folder / "modes.zip";
  {
    ZipHelper zip = ZipHelper::CreateNew(path);
    ZipEntryStream open = zip.CreateEntryStream("left-open.txt");
    open.Write("kept");
    // Only one entry may be open at a time, so a second is refused until the stream closes.
    EXPECT_THROW(zip.Add("second.txt", "x"), std::logic_error);
    EXPECT_THROW(zip.GetBytes("left-open.txt"), std::logic_error);
    // An entry is listed as soon as its stream is created, and the refused one has left no trace.
    ASSERT_EQ(zip.Entries().size(), 1u);
    zip.Dispose();  // completes the open entry
    EXPECT_THROW(open.Write("late"), std::logic_error);
    EXPECT_THROW(zip.Add("after.txt", "x"), std::logic_error);
  }
  ZipHelper zip = ZipHelper::Read(ReadAll(path));
  EXPECT_EQ(zip.GetString("left-open.txt"), "kept");
  EXPECT_THROW(zip.Add("x.txt", "x"), std::logic_error);
  // The missing file is reported ahead of the wrong mode: the error is a filesystem_error, not the
  // logic_error of the line above.
  EXPECT_THROW(zip.AddFile("x.txt", _folder / "missing"), std::filesystem::filesystem_error);
}

}  // namespace
}  // namespace isle
