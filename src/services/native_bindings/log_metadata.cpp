/*
 * Hands each key and value to whichever native bridge is registered when it is called.
 */
#include "src/services/native_bindings/log_metadata.h"

#include "sdk/native/native_bindings_sdk.h"

namespace isle {

void LogMetadata::SetUserMetadata(std::string_view key, std::string_view value) {
  sdk::NativeBindingsSdk::Get()->SetUserMetadata(key, value);
}

}  // namespace isle
