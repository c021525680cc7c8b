// When the game may ask for a rating, from the balance data's "ratingRequester" section.
#pragma once

#include <cstdint>
#include <string_view>

namespace isle {

class IPropertyDictionaryRoot;

struct RatingRequesterProperties {
  static constexpr std::string_view SectionKey = "ratingRequester";

  RatingRequesterProperties() = default;
  RatingRequesterProperties(std::int32_t minimumLevel, std::int32_t minimumSessionLengthSeconds,
                            std::int32_t delayAfterRatingDays)
      : MinimumLevel(minimumLevel),
        MinimumSessionLengthSeconds(minimumSessionLengthSeconds),
        DelayAfterRatingDays(delayAfterRatingDays) {}
  // Throws PropertiesException when a value is missing or not a whole number.
  explicit RatingRequesterProperties(const IPropertyDictionaryRoot& root);

  std::int32_t MinimumLevel = 0;
  std::int32_t MinimumSessionLengthSeconds = 0;
  std::int32_t DelayAfterRatingDays = 0;
};

}  // namespace isle
