/*
 * Keeps typed settings in one process-wide map and mirrors them in a JSON file with a section per
 * type. Public calls that touch the values go through WithValues, which loads the file on first
 * use, runs a small action under the lock and writes collected log lines afterwards; only
 * ReloadForTests bypasses it. Changes stay in memory and set the dirty flag until Save writes the
 * whole map and clears it. A key holds a single value, so setting it with another type replaces
 * the old one.
 */
#include "engine/core/player_prefs.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/file_system.h"
#include "engine/core/log.h"

namespace engine {

namespace {

using Json = nlohmann::json;
using Value = std::variant<std::int32_t, float, std::string>;
using Messages = std::vector<std::pair<LogLevel, std::string>>;

constexpr const char* kFileName = "prefs.json";
// One section per type, so a float that happens to be whole never reads back as an integer.
constexpr const char* kInts = "ints";
constexpr const char* kFloats = "floats";
constexpr const char* kStrings = "strings";

// The mutex guards the other fields. Dirty means that the map differs from the file because of a
// set or delete; loading does not set it.
struct PrefsState {
  std::mutex mutex;
  bool loaded = false;
  bool dirty = false;
  // The transparent comparison lets a string_view be looked up without building a string first.
  std::map<std::string, Value, std::less<>> values;
};

PrefsState& State() {
  static PrefsState state;
  return state;
}

// JSON has no NaN or infinities; they are kept as text so that no float is lost.
Json FloatToJson(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Every float fits a double exactly, so reading the number back and narrowing it gives the same
  // float.
  return static_cast<double>(value);
}

std::optional<float> FloatFromJson(const Json& json) {
  if (json.is_number()) {
    double value = json.get<double>();
    // Checked before narrowing, since a double beyond the float range has no defined conversion:
    // 1e300 is dropped rather than converted.
    if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(FLT_MAX)) return std::nullopt;
    return static_cast<float>(value);
  }
  if (json.is_string()) {
    const auto& text = json.get_ref<const std::string&>();
    if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<float>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
  }
  return std::nullopt;
}

// Gives a value only for whole numbers that fit 32 bits: 3000000000 exceeds 2147483647 and is
// refused, and 1.5 is no integer to the library, so it falls through to nullopt.
std::optional<std::int32_t> IntFromJson(const Json& json) {
  // Must come first: is_number_integer is true for unsigned numbers as well, and one above the
  // int64 range would change its value when read as signed.
  if (json.is_number_unsigned()) {
    auto value = json.get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
    return static_cast<std::int32_t>(value);
  }
  if (json.is_number_integer()) {
    auto value = json.get<std::int64_t>();
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
      return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
  }
  return std::nullopt;
}

// Reads what it can: a damaged entry is dropped, the others are kept.
std::map<std::string, Value, std::less<>> ReadFile(const std::filesystem::path& path, Messages& messages) {
  std::map<std::string, Value, std::less<>> values;
  ReadTextResult file = FileSystem::ReadText(path);
  // A missing file is the normal first run, so it is only an Info line; other read errors and
  // damage are warnings.
  if (file.error == std::errc::no_such_file_or_directory) {
    messages.emplace_back(LogLevel::Info, Format("No player prefs at '{0}' yet; starting with none.", path.string()));
    return values;
  }
  if (file.error) {
    messages.emplace_back(LogLevel::Warning, Format("Could not read player prefs '{0}': {1}; starting with none.",
                                                    path.string(), file.error.message()));
    return values;
  }
  // The false turns exceptions off, so bad text comes back as a discarded value.
  Json root = Json::parse(file.text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    messages.emplace_back(LogLevel::Warning,
                          Format("Player prefs file '{0}' is damaged; starting with none.", path.string()));
    return values;
  }
  int damaged = 0;
  // A missing section is no damage, and a section of the wrong kind counts as one damaged entry.
  // Should a key stand in several sections, the one read last wins: strings over floats over ints.
  auto readSection = [&](const char* name, auto convert) {
    auto section = root.find(name);
    if (section == root.end()) return;
    if (!section->is_object()) {
      ++damaged;
      return;
    }
    for (const auto& [key, json] : section->items()) {
      if (auto value = convert(json)) {
        values.insert_or_assign(key, Value(*value));
      } else {
        ++damaged;
      }
    }
  };
  readSection(kInts, IntFromJson);
  readSection(kFloats, FloatFromJson);
  readSection(kStrings, [](const Json& json) -> std::optional<std::string> {
    if (!json.is_string()) return std::nullopt;
    return json.get<std::string>();
  });
  if (damaged > 0) {
    messages.emplace_back(LogLevel::Warning,
                          Format("Skipped {0} damaged entries of player prefs '{1}'.", damaged, path.string()));
  }
  return values;
}

std::string ToJsonText(const std::map<std::string, Value, std::less<>>& values) {
  // The three sections are written even when empty.
  Json root = {{kInts, Json::object()}, {kFloats, Json::object()}, {kStrings, Json::object()}};
  for (const auto& [key, value] : values) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
      root[kInts][key] = *i;
    } else if (const auto* f = std::get_if<float>(&value)) {
      root[kFloats][key] = FloatToJson(*f);
    } else {
      root[kStrings][key] = std::get<std::string>(value);
    }
  }
  // Bytes that are no UTF-8 become U+FFFD instead of making the save throw.
  return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

// Runs action on the loaded values under the lock; log lines are written after the lock is released,
// so a log handler may use the prefs in turn.
template <class Action>
auto WithValues(Action action) {
  // The action runs with a non-recursive mutex held, so it must not call PlayerPrefs itself. It
  // must also return a value, as the result is stored before the log lines are written; actions
  // with nothing to tell return 0.
  PrefsState& state = State();
  Messages messages;
  // The lock lives inside this lambda, so it is released when run returns, before the messages go
  // out.
  auto run = [&] {
    std::unique_lock lock(state.mutex);
    if (!state.loaded) {
      // The data folder may log while it is made, so it is asked for outside the lock.
      lock.unlock();
      std::filesystem::path path = PlayerPrefs::FilePath();
      lock.lock();
      // Asked again because another thread may have loaded the file, and even changed values,
      // while the lock was open; reading again would overwrite those changes.
      if (!state.loaded) {
        state.values = ReadFile(path, messages);
        state.loaded = true;
        state.dirty = false;
      }
    }
    return action(state, messages);
  };
  auto result = run();
  for (const auto& [level, text] : messages) Log::Write(level, text);
  return result;
}

template <class T>
T GetTyped(std::string_view key, T defaultValue) {
  return WithValues([&](PrefsState& state, Messages&) {
    auto it = state.values.find(key);
    if (it == state.values.end()) return defaultValue;
    // Null when the key holds another type, which then gives the default just like a missing key.
    const T* value = std::get_if<T>(&it->second);
    return value != nullptr ? *value : defaultValue;
  });
}

void SetValue(std::string_view key, Value value) {
  WithValues([&](PrefsState& state, Messages&) {
    state.values.insert_or_assign(std::string(key), std::move(value));
    state.dirty = true;
    return 0;
  });
}

}  // namespace

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
  return GetTyped(key, defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) { SetValue(key, value); }

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return GetTyped(key, defaultValue); }

void PlayerPrefs::SetFloat(std::string_view key, float value) { SetValue(key, value); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  // The default is copied into a string so that T becomes std::string, the type kept in the map.
  return GetTyped(key, std::string(defaultValue));
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) { SetValue(key, std::string(value)); }

bool PlayerPrefs::HasKey(std::string_view key) {
  return WithValues([&](PrefsState& state, Messages&) { return state.values.contains(key); });
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  WithValues([&](PrefsState& state, Messages&) {
    // Deleting an unknown key leaves the dirty flag alone, so it causes no write.
    if (auto it = state.values.find(key); it != state.values.end()) {
      state.values.erase(it);
      state.dirty = true;
    }
    return 0;
  });
}

void PlayerPrefs::DeleteAll() {
  WithValues([&](PrefsState& state, Messages&) {
    // Must look before clearing. An already empty map keeps its flag as it was, so earlier unsaved
    // deletions still reach the file.
    if (!state.values.empty()) state.dirty = true;
    state.values.clear();
    return 0;
  });
}

// Returns true without touching the disk when nothing changed. Otherwise the write happens under
// the lock, so no other thread can change a value between making the text and clearing the flag.
bool PlayerPrefs::Save() {
  std::filesystem::path path = FilePath();
  return WithValues([&](PrefsState& state, Messages& messages) {
    if (!state.dirty) return true;
    std::error_code error = FileSystem::CreateDirectories(path.parent_path());
    if (!error) error = FileSystem::WriteAtomically(path, ToJsonText(state.values));
    if (error) {
      messages.emplace_back(LogLevel::Error,
                            Format("Could not save player prefs to '{0}': {1}", path.string(), error.message()));
      // The flag stays set here, so the next Save tries again.
      return false;
    }
    state.dirty = false;
    return true;
  });
}

std::filesystem::path PlayerPrefs::FilePath() { return Application::persistentDataPath() / kFileName; }

// Locks the state directly, because WithValues would first load the file it is about to forget.
void PlayerPrefs::ReloadForTests() {
  PrefsState& state = State();
  std::lock_guard lock(state.mutex);
  state.values.clear();
  state.loaded = false;
  state.dirty = false;
}

}  // namespace engine
