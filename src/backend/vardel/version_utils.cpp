#include "src/backend/vardel/version_utils.h"

namespace isle {

namespace {

// Raised with every change of the records the game and the backend share.
constexpr std::string_view kContractVersion = "1.0.0";

}  // namespace

std::string_view VersionUtils::Version() { return kContractVersion.empty() ? UnknownVersion : kContractVersion; }

}  // namespace isle
