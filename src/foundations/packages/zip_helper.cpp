/*
 * Creates zip archives on disk and reads them from memory, using minizip for the format and ICU to
 * decode text. A helper and the entry streams it hands out share one state object, whose mode
 * decides which operations are allowed. Writing goes through opening an entry, writing its bytes
 * and closing it, with one entry open at a time. Reading lists the whole directory up front and
 * checks each name, and later jumps to an entry by its remembered position. Disposing finishes the
 * archive and reports failures by throwing, while the destructors only log them.
 */
#include "src/foundations/packages/zip_helper.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <optional>

#include <unicode/unistr.h>
#include <unzip.h>
#include <zip.h>

#include "engine/core/log.h"

namespace isle {

namespace {

// A read cursor over bytes owned elsewhere. The position never exceeds the size, which MemoryRead
// relies on when it subtracts the two.
struct MemoryFile {
  const std::uint8_t* data = nullptr;
  ZPOS64_T size = 0;
  ZPOS64_T position = 0;
};

// The opaque pointer is already the MemoryFile, so it serves as the stream and the file name is
// ignored.
voidpf ZCALLBACK MemoryOpen(voidpf opaque, const void*, int) { return opaque; }

uLong ZCALLBACK MemoryRead(voidpf, voidpf stream, void* buffer, uLong size) {
  auto* file = static_cast<MemoryFile*>(stream);
  // A read near the end is cut short: with size 10 and position 8, a request for 4 bytes gives 2.
  ZPOS64_T count = std::min<ZPOS64_T>(size, file->size - file->position);
  if (count > 0) std::memcpy(buffer, file->data + file->position, count);
  file->position += count;
  return static_cast<uLong>(count);
}

// Reports that nothing was written, as this stream is for reading only.
uLong ZCALLBACK MemoryWrite(voidpf, voidpf, const void*, uLong) { return 0; }

ZPOS64_T ZCALLBACK MemoryTell(voidpf, voidpf stream) { return static_cast<MemoryFile*>(stream)->position; }

long ZCALLBACK MemorySeek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
  auto* file = static_cast<MemoryFile*>(stream);
  ZPOS64_T base = 0;
  switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET: base = 0; break;
    case ZLIB_FILEFUNC_SEEK_CUR: base = file->position; break;
    case ZLIB_FILEFUNC_SEEK_END: base = file->size; break;
    default: return -1;
  }
  // Comparing with the space left avoids an overflow of base plus offset. Landing exactly on the
  // end is allowed, and a negative offset arrives as a huge unsigned number and is refused.
  if (offset > file->size - base) return -1;
  file->position = base + offset;
  return 0;
}

// There is nothing to free, as the bytes belong to the archive's state.
int ZCALLBACK MemoryClose(voidpf, voidpf) { return 0; }

int ZCALLBACK MemoryError(voidpf, voidpf) { return 0; }

// Text as a reader that honours a byte-order mark decodes it; malformed sequences become U+FFFD.
std::string DecodeText(const std::vector<std::uint8_t>& bytes) {
  // Gives -1 past the end, which equals no byte value, so short input fails the mark tests without
  // separate length checks.
  auto at = [&](size_t i) { return i < bytes.size() ? bytes[i] : -1; };
  std::string out;
  // Must be tested before UTF-16, because the little-endian UTF-32 mark FF FE 00 00 begins with
  // the UTF-16 mark FF FE.
  if (at(0) == 0xFF && at(1) == 0xFE && at(2) == 0 && at(3) == 0) {
    std::vector<UChar32> units;
    // An incomplete unit at the end, here one to three bytes, is dropped.
    for (size_t i = 4; i + 3 < bytes.size(); i += 4)
      units.push_back(static_cast<UChar32>(bytes[i] | bytes[i + 1] << 8 | bytes[i + 2] << 16 | static_cast<std::uint32_t>(bytes[i + 3]) << 24));
    icu::UnicodeString::fromUTF32(units.data(), static_cast<int32_t>(units.size())).toUTF8String(out);
  } else if (at(0) == 0 && at(1) == 0 && at(2) == 0xFE && at(3) == 0xFF) {
    std::vector<UChar32> units;
    for (size_t i = 4; i + 3 < bytes.size(); i += 4)
      units.push_back(static_cast<UChar32>(static_cast<std::uint32_t>(bytes[i]) << 24 | bytes[i + 1] << 16 | bytes[i + 2] << 8 | bytes[i + 3]));
    icu::UnicodeString::fromUTF32(units.data(), static_cast<int32_t>(units.size())).toUTF8String(out);
  } else if ((at(0) == 0xFF && at(1) == 0xFE) || (at(0) == 0xFE && at(1) == 0xFF)) {
    // The mark decides the byte order: 41 00 in little-endian and 00 41 in big-endian both give
    // U+0041.
    bool little = at(0) == 0xFF;
    std::u16string units;
    for (size_t i = 2; i + 1 < bytes.size(); i += 2)
      units.push_back(static_cast<char16_t>(little ? bytes[i] | bytes[i + 1] << 8 : bytes[i] << 8 | bytes[i + 1]));
    // With false as its first argument this constructor refers to the units instead of copying
    // them, so they must live until the conversion is done.
    icu::UnicodeString(false, units.data(), static_cast<int32_t>(units.size())).toUTF8String(out);
  } else {
    // Skips a UTF-8 mark if there is one. Text without any mark is taken as UTF-8 too, and the
    // detour through UTF-16 is what replaces malformed sequences.
    size_t start = at(0) == 0xEF && at(1) == 0xBB && at(2) == 0xBF ? 3 : 0;
    const char* text = reinterpret_cast<const char*>(bytes.data()) + start;
    icu::UnicodeString::fromUTF8(icu::StringPiece(text, static_cast<int32_t>(bytes.size() - start))).toUTF8String(out);
  }
  return out;
}

// Applies to names being written the same rule that Read applies to names it finds.
void RequireSafeName(std::string_view name) {
  if (!IsSafeZipEntryName(name))
    throw std::invalid_argument("'" + std::string(name) + "' is no relative path inside the archive");
}

}  // namespace

// Judges the text alone, without looking at the file system. Both kinds of slash separate parts,
// and only a part that is exactly ".." is refused: "a/../b" fails, while "a..b" and "a/" pass.
bool IsSafeZipEntryName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
  // OpenEntry hands the name over as a C string, which would end at the first null character.
  if (name.find('\0') != std::string_view::npos) return false;
  if (name.size() >= 2 && name[1] == ':') return false;  // a drive letter
  size_t start = 0;
  // For "a/.." the parts are 0 to 1 and 2 to 4, and the second one is refused. After the last
  // part, start is one past the size, which ends the loop.
  while (start <= name.size()) {
    size_t end = name.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = name.size();
    if (name.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

// Shared by a helper and its streams, so a stream stays valid when the helper is moved. The reader
// keeps a pointer to the memory member, so a state must stay at one address while it is open.
struct ZipHelper::State {
  enum class Mode { Create, Read, Closed };

  // Closes what Dispose did not, for example when Read throws after opening the reader. Dispose
  // nulls each handle, so nothing is closed twice. The members are still alive here, so the reader
  // can use its bytes to the end.
  ~State() {
    if (writer != nullptr) zipClose(writer, nullptr);
    if (reader != nullptr) unzClose(reader);
  }

  void Require(Mode wanted, const char* operation) const {
    // Checked first, so that a disposed archive gets its own message whatever mode was wanted.
    if (mode == Mode::Closed) throw std::logic_error(std::string(operation) + " on a disposed archive");
    if (mode != wanted)
      throw std::logic_error(std::string(operation) + (wanted == Mode::Create ? " needs an archive being created"
                                                                              : " needs an archive opened for reading"));
  }

  void OpenEntry(std::string_view name) {
    Require(Mode::Create, "Adding an entry");
    RequireSafeName(name);
    if (entryOpen) throw std::logic_error("Another entry of the archive is still being written");
    std::string fullName(name);
    zip_fileinfo info{};
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The month stays zero-based as in std::tm, but the year is given in full, so 124 becomes
    // 2024.
    info.tmz_date = {static_cast<uInt>(local.tm_sec), static_cast<uInt>(local.tm_min), static_cast<uInt>(local.tm_hour),
                     static_cast<uInt>(local.tm_mday), static_cast<uInt>(local.tm_mon),
                     static_cast<uInt>(local.tm_year + 1900)};
    // The flag marks the name as UTF-8 and is set only if some byte is 0x80 or above; a plain
    // ASCII name needs no flag.
    bool ascii = std::all_of(fullName.begin(), fullName.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    uLong utf8NameFlag = ascii ? 0 : 0x800;
    // The negative window size selects raw deflate data without a zlib header, which is what zip
    // entries hold.
    int result = zipOpenNewFileInZip4_64(writer, fullName.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                         Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY,
                                         nullptr, 0, 0, utf8NameFlag, 0);
    if (result != ZIP_OK) throw ZipError("Could not add '" + fullName + "' to the archive");
    // Recorded only after minizip accepted the entry, so a failed attempt changes neither the list
    // nor the open flag. The length starts at 0 and grows with WriteEntry.
    entries.push_back({std::move(fullName), 0});
    entryOpen = true;
    // Gives each entry its own number, by which a stream recognises whether the open entry is
    // still its own.
    ++entryId;
  }

  void WriteEntry(std::span<const std::uint8_t> bytes) {
    constexpr size_t chunk = 1 << 30;  // minizip counts in unsigned int
    // Splits large input: 2.5 GiB is written as 1, 1 and 0.5 GiB. Empty input writes nothing and
    // still leaves a valid, empty entry.
    for (size_t offset = 0; offset < bytes.size(); offset += chunk) {
      size_t count = std::min(chunk, bytes.size() - offset);
      if (zipWriteInFileInZip(writer, bytes.data() + offset, static_cast<unsigned>(count)) != ZIP_OK)
        throw ZipError("Could not write '" + entries.back().FullName + "' to the archive");
    }
    entries.back().Length += bytes.size();
  }

  void CloseEntry() {
    // Cleared before the call that can fail, so a later Dispose does not try to close the same
    // entry again.
    entryOpen = false;
    if (zipCloseFileInZip(writer) != ZIP_OK) throw ZipError("Could not finish '" + entries.back().FullName + "'");
  }

  // Stays Closed until a factory has opened the archive successfully.
  Mode mode = Mode::Closed;
  zipFile writer = nullptr;
  unzFile reader = nullptr;
  // Owns the archive being read; memory points into it, so it must not change while the reader is
  // open.
  std::vector<std::uint8_t> bytes;
  MemoryFile memory;
  std::vector<ZipEntry> entries;
  // Filled by Read in step with entries, so one index serves all three lists. An archive being
  // created leaves this and encrypted empty.
  std::vector<unz64_file_pos> positions;
  std::vector<bool> encrypted;
  bool entryOpen = false;
  std::uint64_t entryId = 0;
};

ZipHelper::ZipHelper(std::shared_ptr<State> state) : _state(std::move(state)) {}
ZipHelper::ZipHelper(ZipHelper&&) noexcept = default;
ZipHelper& ZipHelper::operator=(ZipHelper&& other) noexcept {
  if (this != &other) {
    // The archive held so far is finished before it is replaced, and a failure in doing so is
    // logged, not thrown.
    DisposeQuietly();
    _state = std::move(other._state);
  }
  return *this;
}

ZipHelper::~ZipHelper() { DisposeQuietly(); }

void ZipHelper::DisposeQuietly() noexcept {
  // A helper that has been moved from has no state and nothing to finish.
  if (!_state) return;
  try {
    Dispose();
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("Archive not finished: ") + error.what());
  }
}

ZipHelper ZipHelper::CreateNew(const std::filesystem::path& path) {
  // A bare file name has no parent path, so there is no folder to create.
  if (path.has_parent_path() && !std::filesystem::exists(path.parent_path()))
    std::filesystem::create_directories(path.parent_path());
  auto state = std::make_shared<State>();
  // This mode starts a new archive and replaces a file that already exists at the path.
  state->writer = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  if (state->writer == nullptr)
    throw std::filesystem::filesystem_error("Could not create the archive", path,
                                            std::error_code(errno, std::generic_category()));
  state->mode = State::Mode::Create;
  return ZipHelper(std::move(state));
}

ZipHelper ZipHelper::Read(std::vector<std::uint8_t> bytes) {
  auto state = std::make_shared<State>();
  state->bytes = std::move(bytes);
  // Set only after the bytes have reached their final owner, since it takes their address and
  // size.
  state->memory = {state->bytes.data(), state->bytes.size(), 0};
  zlib_filefunc64_def functions{MemoryOpen, MemoryRead, MemoryWrite, MemoryTell,
                                MemorySeek, MemoryClose, MemoryError, &state->memory};
  state->reader = unzOpen2_64("memory", &functions);
  if (state->reader == nullptr) throw ZipInvalidDataError("The archive is damaged: no central directory was found");
  state->mode = State::Mode::Read;

  unz_global_info64 global{};
  if (unzGetGlobalInfo64(state->reader, &global) != UNZ_OK) throw ZipInvalidDataError("The archive is damaged");
  int result = unzGoToFirstFile(state->reader);
  while (result == UNZ_OK) {
    unz_file_info64 info{};
    // The first call learns the length of the name, and the second fills a string of that size.
    if (unzGetCurrentFileInfo64(state->reader, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
      throw ZipInvalidDataError("The archive is damaged: an entry cannot be read");
    std::string name(info.size_filename, '\0');
    if (unzGetCurrentFileInfo64(state->reader, &info, name.data(), static_cast<uLong>(name.size()), nullptr, 0, nullptr, 0) != UNZ_OK)
      throw ZipInvalidDataError("The archive is damaged: an entry cannot be read");
    // A single name that fails the check rejects the whole archive, so the entries of a helper
    // opened for reading have all passed it.
    if (!IsSafeZipEntryName(name))
      throw ZipInvalidDataError("The archive's entry '" + name + "' would leave the folder it is unpacked into");
    unz64_file_pos position{};
    unzGetFilePos64(state->reader, &position);
    state->entries.push_back({std::move(name), info.uncompressed_size});
    state->positions.push_back(position);
    state->encrypted.push_back((info.flag & 1) != 0);
    result = unzGoToNextFile(state->reader);
  }
  // Only the end of the list is a normal way out of the loop; any other result means the directory
  // could not be followed.
  if (result != UNZ_END_OF_LIST_OF_FILE) throw ZipInvalidDataError("The archive is damaged: its directory ends early");
  return ZipHelper(std::move(state));
}

const std::vector<ZipEntry>& ZipHelper::Entries() const {
  if (_state->mode == State::Mode::Closed) throw std::logic_error("Listing the entries of a disposed archive");
  return _state->entries;
}

void ZipHelper::AddFile(std::string_view entryName, const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::filesystem::filesystem_error("Could not read the file", file, std::error_code(errno, std::generic_category()));
  // The file is read completely before an entry is opened, so an unreadable file adds nothing to
  // the archive.
  std::vector<std::uint8_t> content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw std::filesystem::filesystem_error("Could not read the file", file, std::make_error_code(std::errc::io_error));
  Add(entryName, content);
}

void ZipHelper::Add(std::string_view entryName, std::string_view text) {
  Add(entryName, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void ZipHelper::Add(std::string_view entryName, std::span<const std::uint8_t> bytes) {
  _state->OpenEntry(entryName);
  try {
    _state->WriteEntry(bytes);
  } catch (...) {
    // Clearing the flag lets another entry be added later. The result of closing is ignored,
    // because the first error is the one passed on.
    _state->entryOpen = false;
    zipCloseFileInZip(_state->writer);
    throw;
  }
  _state->CloseEntry();
}

ZipEntryStream ZipHelper::CreateEntryStream(std::string_view entryName) {
  // The entry stays open after this returns, so the stream must be closed before another entry can
  // be added.
  _state->OpenEntry(entryName);
  return ZipEntryStream(_state);
}

// Searches in archive order, so the first of several equal names is found. The reference points
// into the list, and adding another entry can invalidate it.
const ZipEntry& ZipHelper::GetEntry(std::string_view entryName) const {
  if (_state->mode == State::Mode::Closed) throw std::logic_error("Looking up an entry of a disposed archive");
  for (const ZipEntry& entry : _state->entries)
    if (entry.FullName == entryName) return entry;
  throw ZipInvalidDataError("No '" + std::string(entryName) + "' was found");
}

std::vector<std::uint8_t> ZipHelper::GetBytes(std::string_view entryName) {
  _state->Require(State::Mode::Read, "Reading an entry");
  const ZipEntry& entry = GetEntry(entryName);
  // GetEntry returned a reference into the contiguous list, so the distance from its start is the
  // index for the parallel lists.
  size_t index = static_cast<size_t>(&entry - _state->entries.data());
  if (_state->encrypted[index]) throw ZipInvalidDataError("'" + entry.FullName + "' is encrypted");
  unzFile reader = _state->reader;
  if (unzGoToFilePos64(reader, &_state->positions[index]) != UNZ_OK || unzOpenCurrentFile(reader) != UNZ_OK)
    throw ZipInvalidDataError("'" + entry.FullName + "' cannot be opened");

  // The declared size comes from the archive, so it only bounds the first allocation.
  constexpr std::uint64_t maxReserve = 16u << 20;
  std::vector<std::uint8_t> content;
  // An entry that declares 4 GB reserves only 16 MiB at first, and the vector then grows with the
  // data that really arrives.
  content.reserve(static_cast<size_t>(std::min(entry.Length, maxReserve)));
  std::uint8_t buffer[64 * 1024];
  int count = 0;
  while ((count = unzReadCurrentFile(reader, buffer, sizeof buffer)) > 0) content.insert(content.end(), buffer, buffer + count);
  // Closing after a full read also compares the checksum, so its result counts as well as the read
  // errors and the length.
  int closed = unzCloseCurrentFile(reader);
  if (count < 0 || closed != UNZ_OK || content.size() != entry.Length)
    throw ZipInvalidDataError("'" + entry.FullName + "' is damaged");
  return content;
}

std::string ZipHelper::GetString(std::string_view entryName) { return DecodeText(GetBytes(entryName)); }

void ZipHelper::Dispose() {
  State& state = *_state;
  State::Mode mode = state.mode;
  // Set before anything can fail, so a second call does nothing, and streams still around see
  // their entry as closed.
  state.mode = State::Mode::Closed;
  if (mode == State::Mode::Create) {
    // An entry left open is finished first. The archive is closed even if that fails, so the file
    // is released before the error is thrown.
    bool entryFailed = state.entryOpen && zipCloseFileInZip(state.writer) != ZIP_OK;
    state.entryOpen = false;
    int result = zipClose(state.writer, nullptr);
    state.writer = nullptr;
    if (entryFailed || result != ZIP_OK) throw ZipError("Could not finish writing the archive");
  } else if (mode == State::Mode::Read) {
    unzClose(state.reader);
    state.reader = nullptr;
  }
}

// Reads the number through the member, as the parameter has already been moved from. OpenEntry has
// just counted up, so it is this stream's entry.
ZipEntryStream::ZipEntryStream(std::shared_ptr<ZipHelper::State> state)
    : _state(std::move(state)), _entryId(_state->entryId) {}

// The source is left without a state, so its destructor closes nothing.
ZipEntryStream::ZipEntryStream(ZipEntryStream&& other) noexcept
    : _state(std::move(other._state)), _entryId(other._entryId) {}

ZipEntryStream::~ZipEntryStream() {
  try {
    Close();
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("Archive entry not finished: ") + error.what());
  }
}

// A stream for entry 1 is no longer open once entry 2 has been started, although an entry is open
// then.
bool ZipEntryStream::IsOpen() const {
  return _state && _state->mode == ZipHelper::State::Mode::Create && _state->entryOpen && _state->entryId == _entryId;
}

void ZipEntryStream::Write(std::span<const std::uint8_t> bytes) {
  if (!IsOpen()) throw std::logic_error("Writing to a closed archive entry");
  _state->WriteEntry(bytes);
}

void ZipEntryStream::Write(std::string_view text) {
  Write(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// Calling it again does nothing. If finishing the entry throws, the state is kept but the entry
// already counts as closed, so the destructor does not retry.
void ZipEntryStream::Close() {
  if (IsOpen()) _state->CloseEntry();
  _state.reset();
}

}  // namespace isle
