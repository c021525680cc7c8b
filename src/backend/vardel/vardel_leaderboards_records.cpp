#include "src/backend/vardel/vardel_leaderboards_records.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <type_traits>

#include "src/foundations/json/json_reader.h"

namespace isle {
namespace {

using nlohmann::json;

template <class V>
void Fields(VardelBaseAPIResponse& r, V& v) {
  v("ResponseCode", r.ResponseCode);
  v("ResponseMessage", r.ResponseMessage);
}
template <class V>
void Fields(VardelGameProfile& r, V& v) {
  v("UserId", r.UserId);
  v("DisplayName", r.DisplayName);
  v("PlayerLevel", r.PlayerLevel);
  v("CustomProfileData", r.CustomProfileData);
}
template <class V>
void Fields(BaseLeaderboardsEntry& r, V& v) {
  v("UserId", r.UserId);
  v("DisplayName", r.DisplayName);
  v("TotalScore", r.TotalScore);
  v("Rank", r.Rank);
  v("XPLevel", r.XPLevel);
}
template <class V>
void Fields(SimpleLeaderboardsEntry& r, V& v) {
  Fields(static_cast<BaseLeaderboardsEntry&>(r), v);
  v("PrimaryScore", r.PrimaryScore);
  v("SecondaryScore", r.SecondaryScore);
  v("TertiaryScore", r.TertiaryScore);
  v("GameProfile", r.GameProfile);
}
template <class V>
void Fields(EventLeaderboardsEntry& r, V& v) {
  Fields(static_cast<BaseLeaderboardsEntry&>(r), v);
  v("EventScore", r.EventScore);
}
template <class V>
void Fields(GetLeaderboardEntriesResponse& r, V& v) {
  Fields(static_cast<VardelBaseAPIResponse&>(r), v);
  v("Entries", r.Entries);
}
template <class V>
void Fields(GetLeaderboardEntriesAroundResponse& r, V& v) {
  Fields(static_cast<GetLeaderboardEntriesResponse&>(r), v);
  v("ResultMode", r.ResultMode);
}
template <class V>
void Fields(GetLeaderboardScoreResponse& r, V& v) {
  Fields(static_cast<VardelBaseAPIResponse&>(r), v);
  v("LeaderboardEntry", r.LeaderboardEntry);
}
template <class V>
void Fields(PostLeaderboardScoreResponse& r, V& v) {
  Fields(static_cast<VardelBaseAPIResponse&>(r), v);
  v("UpdatedEntry", r.UpdatedEntry);
}
template <class V>
void Fields(GetEventLeaderboardEntriesResponse& r, V& v) {
  Fields(static_cast<VardelBaseAPIResponse&>(r), v);
  v("Entries", r.Entries);
}
template <class V>
void Fields(GetEventLeaderboardEntriesAroundResponse& r, V& v) {
  Fields(static_cast<GetEventLeaderboardEntriesResponse&>(r), v);
  v("ResultMode", r.ResultMode);
}
template <class V>
void Fields(PostEventLeaderboardScoreResponse& r, V& v) {
  Fields(static_cast<VardelBaseAPIResponse&>(r), v);
  v("UpdatedEntry", r.UpdatedEntry);
}

[[noreturn]] void Wrong(const char* key, const char* what) {
  throw std::runtime_error(std::string("'") + key + "' " + what);
}

struct Reader {
  const json& object;

  template <class F>
  void operator()(const char* key, F& field) {
    auto found = object.find(key);
    if (found == object.end() || found->is_null()) return;
    Read(key, *found, field);
  }

  static void Read(const char* key, const json& value, std::string& field) {
    if (!value.is_string()) Wrong(key, "is not a text");
    field = value.get<std::string>();
  }
  static void Read(const char* key, const json& value, std::int64_t& field) {
    if (!value.is_number_integer()) Wrong(key, "is not a whole number");
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<std::int64_t>::max()))
      Wrong(key, "is out of range");
    field = value.get<std::int64_t>();
  }
  static void Read(const char* key, const json& value, std::int32_t& field) {
    std::int64_t wide = 0;
    Read(key, value, wide);
    if (wide < std::numeric_limits<std::int32_t>::min() || wide > std::numeric_limits<std::int32_t>::max()) {
      Wrong(key, "is out of range");
    }
    field = static_cast<std::int32_t>(wide);
  }
  template <class E>
    requires std::is_enum_v<E>
  static void Read(const char* key, const json& value, E& field) {
    std::int32_t number = 0;
    Read(key, value, number);
    field = static_cast<E>(number);
  }
  static void Read(const char* key, const json& value, std::map<std::string, std::string, std::less<>>& field) {
    if (!value.is_object()) Wrong(key, "is not an object");
    field.clear();
    for (auto it = value.begin(); it != value.end(); ++it) {
      if (!it.value().is_string()) Wrong(key, "holds a value that is not a text");
      field.emplace(it.key(), it.value().get<std::string>());
    }
  }
  template <class R>
  static void Read(const char* key, const json& value, std::vector<R>& field) {
    if (!value.is_array()) Wrong(key, "is not a list");
    field.clear();
    for (const json& item : value) {
      R element;
      Read(key, item, element);
      field.push_back(std::move(element));
    }
  }
  template <class R>
  static void Read(const char* key, const json& value, std::optional<R>& field) {
    R element;
    Read(key, value, element);
    field = std::move(element);
  }
  template <class R>
    requires std::is_class_v<R>
  static void Read(const char* key, const json& value, R& field) {
    if (!value.is_object()) Wrong(key, "is not an object");
    Reader nested{value};
    Fields(field, nested);
  }
};

struct Writer {
  json& object;

  template <class F>
  void operator()(const char* key, F& field) {
    if constexpr (requires { field.has_value(); }) {
      if (field) object[key] = Write(*field);  // an absent member is left out, not written as null
    } else {
      object[key] = Write(field);
    }
  }

  template <class F>
  static json Write(F& field) {
    if constexpr (std::is_enum_v<F>) {
      return static_cast<std::int32_t>(field);
    } else if constexpr (std::is_same_v<F, std::string> || std::is_arithmetic_v<F>) {
      return field;
    } else if constexpr (std::is_same_v<F, std::map<std::string, std::string, std::less<>>>) {
      json map = json::object();
      for (const auto& [key, value] : field) map[key] = value;
      return map;
    } else if constexpr (requires { field.begin(); field.push_back(field.front()); }) {
      json list = json::array();
      for (auto& element : field) list.push_back(Write(element));
      return list;
    } else {
      json nested = json::object();
      Writer inner{nested};
      Fields(field, inner);
      return nested;
    }
  }
};

template <class T>
std::optional<T> Decode(std::string_view text) {
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return std::nullopt;
  json value;
  try {
    value = Json::ReadJson(text);
  } catch (const Json::JsonReadError& error) {
    throw std::runtime_error(std::string("The reply is not JSON: ") + error.what());
  }
  if (value.is_null()) return std::nullopt;
  if (!value.is_object()) throw std::runtime_error("The reply is not a JSON object");
  T record;
  Reader reader{value};
  Fields(record, reader);
  return record;
}

template <class T>
std::string Encode(const T& record) {
  T copy = record;
  return Writer::Write(copy).dump();
}

}  // namespace

#define ISLE_VARDEL_LEADERBOARD_RECORD(T)                                                \
  template <>                                                                            \
  std::optional<T> DecodeVardelReply<T>(std::string_view text) { return Decode<T>(text); } \
  template <>                                                                            \
  std::string EncodeVardelReply<T>(const T& record) { return Encode(record); }

ISLE_VARDEL_LEADERBOARD_RECORD(GetLeaderboardEntriesResponse)
ISLE_VARDEL_LEADERBOARD_RECORD(GetLeaderboardEntriesAroundResponse)
ISLE_VARDEL_LEADERBOARD_RECORD(GetLeaderboardScoreResponse)
ISLE_VARDEL_LEADERBOARD_RECORD(PostLeaderboardScoreResponse)
ISLE_VARDEL_LEADERBOARD_RECORD(GetEventLeaderboardEntriesResponse)
ISLE_VARDEL_LEADERBOARD_RECORD(GetEventLeaderboardEntriesAroundResponse)
ISLE_VARDEL_LEADERBOARD_RECORD(PostEventLeaderboardScoreResponse)

#undef ISLE_VARDEL_LEADERBOARD_RECORD

}  // namespace isle
