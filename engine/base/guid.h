// A 128-bit identifier: random version-4 values and the 36-character text form in which saves, tiles
// and installs keep their identities.
#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Guid {
 public:
  // The bytes in the order the text form is read from: the first three groups are little-endian
  // (bytes 3 2 1 0 - 5 4 - 7 6 - 8 9 - 10 ... 15).
  using Bytes = std::array<std::uint8_t, 16>;

  static const Guid Empty;

  constexpr Guid() = default;
  constexpr explicit Guid(const Bytes& bytes) : _bytes(bytes) {}

  // Random bytes from OpenSSL with the version-4 and variant bits set; throws std::runtime_error when
  // the generator fails.
  static Guid NewGuid();
  // "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx", also in braces "{...}" or parentheses "(...)", or the 32
  // digits alone, in either case and with surrounding spaces.
  static std::optional<Guid> TryParse(std::string_view text);
  // As TryParse, but bad text throws std::invalid_argument.
  static Guid Parse(std::string_view text);

  constexpr const Bytes& ToByteArray() const { return _bytes; }
  // The lower-case 36-character form.
  std::string ToString() const;

  friend constexpr bool operator==(const Guid&, const Guid&) = default;
  // Orders as the text forms do.
  friend std::strong_ordering operator<=>(const Guid& a, const Guid& b);

 private:
  Bytes _bytes{};
};

inline constexpr Guid Guid::Empty{};

inline std::string ToString(const Guid& guid) { return guid.ToString(); }

}  // namespace engine

template <>
struct std::hash<engine::Guid> {
  std::size_t operator()(const engine::Guid& guid) const noexcept;
};
