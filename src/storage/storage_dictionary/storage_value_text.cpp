/*
 * Turns a save-tree value into readable text by walking the tree and appending to a single string.
 * Append picks the form for the type a value holds and AppendMap writes the entries of a map, each
 * calling the other for nested values. Text and keys go in without quotes or escapes, so the
 * result is for reading and cannot be parsed back reliably.
 */
#include "src/storage/storage_dictionary/storage_value_text.h"

#include <charconv>
#include <type_traits>

namespace isle {

namespace {

template <class T>
std::string NumberText(T value) {
  char buffer[64];
  // The text does not depend on the locale, and a floating-point value gets the shortest form that
  // reads back as the same number. A 64-bit integer needs at most 20 characters.
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : std::string();
}

// Encodes one UTF-16 unit as UTF-8. Three bytes are enough, since a unit ends at 0xFFFF: 0xE9
// becomes C3 A9 and 0x20AC becomes E2 82 AC.
std::string CharText(char16_t unit) {
  std::string text;
  auto c = static_cast<std::uint32_t>(unit);
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c >= 0xD800 && c <= 0xDFFF) {
    text += "\xEF\xBF\xBD";  // a lone surrogate has no text of its own
  } else {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
  return text;
}

void Append(std::string& out, const StorageValue& value);

void AppendMap(std::string& out, const StorageMap& map) {
  out += '{';
  bool first = true;
  for (const auto& [key, entry] : map) {
    if (!first) out += ',';
    first = false;
    out += key.View();
    out += ':';
    Append(out, entry);
  }
  out += '}';
}

void Append(std::string& out, const StorageValue& value) {
  // A type without a branch of its own falls through to NumberText, which compiles only if
  // std::to_chars accepts it.
  std::visit(
      [&out](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          out += "null";
        } else if constexpr (std::is_same_v<T, StorageText>) {
          out += v.View();
        } else if constexpr (std::is_same_v<T, bool>) {
          out += v ? "True" : "False";
        } else if constexpr (std::is_same_v<T, char16_t>) {
          out += CharText(v);
        } else if constexpr (std::is_same_v<T, engine::Decimal>) {
          out += v.ToString();
        } else if constexpr (std::is_same_v<T, StorageMapPtr>) {
          // The pointer is followed unchecked, so a map value must hold a map.
          AppendMap(out, *v);
        } else if constexpr (std::is_same_v<T, StorageListBox>) {
          const StorageList& list = v.List();
          out += '[';
          for (size_t i = 0; i < list.size(); ++i) {
            if (i > 0) out += ',';
            Append(out, list[i]);
          }
          out += ']';
        } else if constexpr (std::is_same_v<T, std::int8_t> || std::is_same_v<T, std::uint8_t>) {
          out += NumberText(static_cast<int>(v));
        } else {
          out += NumberText(v);
        }
      },
      value.Raw());
}

}  // namespace

std::string ToString(const StorageValue& value) {
  std::string out;
  Append(out, value);
  return out;
}

std::string ToString(const StorageMap& map) {
  std::string out;
  AppendMap(out, map);
  return out;
}

}  // namespace isle
