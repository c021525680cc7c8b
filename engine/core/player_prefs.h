// Small settings kept outside the save tree: integers, floats and strings by key, in "prefs.json" in
// the data folder. Read on first use; written only by Save (the application saves on quit).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
 public:
  // A key holding a value of another type gives the default, as a missing key does.
  static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
  static void SetInt(std::string_view key, std::int32_t value);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static void SetFloat(std::string_view key, float value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static void SetString(std::string_view key, std::string_view value);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Writes the file atomically when anything changed; false (and an error in the log) on failure,
  // with the changes kept for the next try.
  static bool Save();

  static std::filesystem::path FilePath();

  // Forgets the values in memory, unsaved changes too; the next call reads the file again.
  static void ReloadForTests();
};

}  // namespace engine
