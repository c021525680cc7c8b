// Deep links, gift codes and server parameters reach the query parser and the typed reads; their
// text also goes through percent-encoding and the stable hash.
#include <cstdint>
#include <string>
#include <string_view>

#include "src/foundations/utilities/lumo_utilities.h"
#include "src/foundations/utilities/parsing_utility.h"
#include "src/foundations/utilities/url_builder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto parameters = isle::ParsingUtility::ParseUrlParameters(text);
  for (const auto& [key, value] : parameters) {
    (void)isle::ParsingUtility::Get(parameters, key, false);
    (void)isle::ParsingUtility::Get(parameters, key, std::int32_t{0});
    (void)isle::ParsingUtility::Get(parameters, key, std::int64_t{0});
    (void)isle::ParsingUtility::Get(parameters, key, 0.0);
    (void)isle::ParsingUtility::Get(parameters, key, engine::Decimal::Zero);
  }
  (void)isle::ParsingUtility::ParseDouble(text);
  (void)isle::ParsingUtility::ParseDecimal(text);
  (void)isle::LumoUtilities::GetDeterministicHashCode(text);
  (void)isle::LumoUtilities::EqualsWithoutWhitespace(text, text);

  // Whatever the text, an encoded value must come back as exactly one parameter.
  isle::URLBuilder builder("https://host/path");
  builder.AddParameter("code", text);
  const auto roundTrip = isle::ParsingUtility::ParseUrlParameters(builder.ToString());
  if (roundTrip.size() != 1 || !roundTrip.contains("code")) __builtin_trap();
  return 0;
}
