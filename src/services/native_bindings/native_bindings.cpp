#include "src/services/native_bindings/native_bindings.h"

#include "sdk/native/native_bindings_sdk.h"

namespace isle {

void NativeBindings::Initialize() { sdk::NativeBindingsSdk::Get(); }

std::string NativeBindings::Referrer() { return sdk::NativeBindingsSdk::Get()->Referrer(); }
std::string NativeBindings::DeviceUUID() { return sdk::NativeBindingsSdk::Get()->DeviceUUID(); }
std::string NativeBindings::UniqueID() { return sdk::NativeBindingsSdk::Get()->UniqueID(); }
std::string NativeBindings::AdvertisingID() { return sdk::NativeBindingsSdk::Get()->AdvertisingID(); }
std::string NativeBindings::VendorID() { return sdk::NativeBindingsSdk::Get()->VendorID(); }
void NativeBindings::ShowSpinner() { sdk::NativeBindingsSdk::Get()->ShowSpinner(); }
void NativeBindings::HideSpinner() { sdk::NativeBindingsSdk::Get()->HideSpinner(); }
void NativeBindings::RateThisApp(std::string_view applicationId) {
  sdk::NativeBindingsSdk::Get()->RateThisApp(applicationId);
}

}  // namespace isle
