// A server answer's overrides laid over the shipped balance data, read by every typed properties
// object of a game. Whatever the answer holds, the balance data is built or refused with a
// PropertiesException.
#include <cstdint>
#include <string_view>

#include "fuzz/server_answer_provider.h"
#include "src/core/properties_root/properties.h"
#include "src/storage/properties/overrides/property_override_providers.h"
#include "src/storage/properties/parsing/properties_exception.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::ServerAnswerProvider answer(std::string_view(reinterpret_cast<const char*>(data), size));
  if (answer.GetPropertyOverrides()->Count() == 0) return 0;  // the shipped data alone is tested elsewhere
  const isle::PropertyOverrideProviders providers({&answer});
  try {
    const isle::Properties properties(&providers);
  } catch (const isle::PropertiesException&) {
    // a refused override set
  }
  return 0;
}
