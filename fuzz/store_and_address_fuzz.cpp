// Small texts from outside that decide where things go: a purchase receipt and its order id, a store
// answer's outcome name, a store product's currencies, a save file's name, and the final web address
// after redirects. The first byte picks the kind.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/net/web_request.h"
#include "sdk/purchasing/purchasing_sdk.h"
#include "src/economy/currencies/currencies.h"
#include "src/economy/iap/iap_order_id_parser.h"
#include "src/storage/storage_library/storage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 5) {
    case 0: {
      const std::string id = isle::IAPOrderIdParser::GetOrderId(text, "transaction", "com.isletown.gold");
      if (id.empty()) std::abort();  // falls back to the transaction, never to nothing
      break;
    }
    case 1:
      (void)sdk::PurchaseOutcome::Parse(text);
      break;
    case 2:
      if (auto currencies = isle::Currencies::TryParseStoreProductString(text)) {
        if (currencies->ContainsNegative()) std::abort();  // a product grants, never takes
      }
      break;
    case 3:
      if (auto version = isle::Storage::ParseFileVersion(text)) {
        if (*version < 0) std::abort();
      }
      break;
    default:
      if (auto address = engine::ParseWebAddress(text)) {
        if (address->scheme != "http" && address->scheme != "https") std::abort();
        if (address->host.empty() || address->port <= 0 || address->port > 65535) std::abort();
      }
      break;
  }
  return 0;
}
