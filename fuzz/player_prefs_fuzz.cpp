// The player prefs file is read back from the data folder, where anything may have damaged it.
// Whatever the file holds, every key reads as a value of its type or as the default, and what was
// read is read the same after the prefs have been written and loaded again.
#include <stdlib.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/core/player_prefs.h"

namespace {

struct Reading {
  bool has = false;
  std::int32_t intValue = 0;
  std::uint32_t floatBits = 0;
  std::string text;
  bool operator==(const Reading&) const = default;
};

Reading Read(const std::string& key) {
  Reading reading;
  reading.has = engine::PlayerPrefs::HasKey(key);
  reading.intValue = engine::PlayerPrefs::GetInt(key, -7);
  const float value = engine::PlayerPrefs::GetFloat(key, -7.5f);
  reading.floatBits = std::isnan(value) ? 0x7fc00000u : std::bit_cast<std::uint32_t>(value);
  reading.text = engine::PlayerPrefs::GetString(key, "default");
  return reading;
}

// The keys the file may hold, as far as its text tells; a few more that it does not.
std::set<std::string> KeysOf(const std::string& text) {
  std::set<std::string> keys = {"", "missing", "ints", "floats", "strings"};
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (!root.is_object()) return keys;
  for (const auto& [name, section] : root.items()) {
    if (!section.is_object()) continue;
    for (const auto& [key, value] : section.items()) keys.insert(key);
  }
  return keys;
}

constexpr const char* kMarker = "\x01marker";

// The data folder of the run, in memory where the machine offers it, as the file is written for every
// input; removed when the run ends.
struct DataFolder {
  DataFolder() {
    std::error_code error;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", error) ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string pattern = (base / "isle-prefs-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path = pattern;
    engine::Application::SetPersistentDataPath(path);
  }
  ~DataFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path path;
};

const std::filesystem::path& Folder() {
  static const DataFolder folder;
  return folder.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  {
    std::ofstream file(Folder() / "prefs.json", std::ios::binary | std::ios::trunc);
    file << text;
  }
  engine::PlayerPrefs::ReloadForTests();
  std::set<std::string> keys = KeysOf(text);
  keys.erase(kMarker);
  std::vector<Reading> first;
  for (const std::string& key : keys) first.push_back(Read(key));

  // A change makes the save write the file; the marker key is not one of those read.
  engine::PlayerPrefs::SetInt(kMarker, 1);
  if (!engine::PlayerPrefs::Save()) std::abort();
  engine::PlayerPrefs::ReloadForTests();
  std::size_t i = 0;
  for (const std::string& key : keys) {
    if (!(Read(key) == first[i++])) std::abort();
  }
  return 0;
}
