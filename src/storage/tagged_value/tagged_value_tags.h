// The tag bytes of the tagged value format.
#pragma once

#include <cstdint>

namespace isle::tagged_value_tags {

// Names the byte that opens a stored value, using printable ASCII. Lower case marks the signed
// integers and upper case the unsigned ones of the same width. True and false have a tag each, so
// a boolean needs no payload.
inline constexpr std::uint8_t kNull = 'n';
inline constexpr std::uint8_t kMap = '{';
inline constexpr std::uint8_t kList = '[';
// Opens a fixed-length array and does not close a list; containers are measured by their count.
inline constexpr std::uint8_t kArray = ']';
inline constexpr std::uint8_t kString = '$';
inline constexpr std::uint8_t kStringReference = '#';
inline constexpr std::uint8_t kTrue = '1';
inline constexpr std::uint8_t kFalse = '0';
inline constexpr std::uint8_t kChar = 'c';
inline constexpr std::uint8_t kFloat = 'f';
inline constexpr std::uint8_t kDouble = 'd';
inline constexpr std::uint8_t kInt8 = 'b';
inline constexpr std::uint8_t kUInt8 = 'B';
inline constexpr std::uint8_t kInt16 = 's';
inline constexpr std::uint8_t kUInt16 = 'S';
inline constexpr std::uint8_t kInt32 = 'i';
inline constexpr std::uint8_t kUInt32 = 'I';
inline constexpr std::uint8_t kInt64 = 'l';
inline constexpr std::uint8_t kUInt64 = 'L';
inline constexpr std::uint8_t kDecimal = 'a';

}  // namespace isle::tagged_value_tags
