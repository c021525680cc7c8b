#include "src/foundations/acdt/acdt_debug.h"

#include "engine/core/log.h"

namespace isle {

void ACDTDebug::LogWarning(std::string_view message) { engine::Log::WarningFormat("[{0}] {1}", PackageName, message); }

void ACDTDebug::LogError(std::string_view message) { engine::Log::ErrorFormat("[{0}] {1}", PackageName, message); }

}  // namespace isle
