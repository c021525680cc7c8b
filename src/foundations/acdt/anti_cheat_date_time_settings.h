// Deployment settings of the trusted clock.
#pragma once

#include <string>

namespace isle {

struct AntiCheatDateTimeSettings {
  // The game's server, which answers HEAD "/time.html" with its time in the "Date" header. Only an
  // https address is asked, with its certificate checked: the answer sets the game's time. It lies in
  // the reserved ".example" domain until the real one is configured.
  std::string ServerAddress = "https://pinewick.lumo.example";
  // A file of certificate authorities to trust instead of the system's; empty for the system's.
  std::string CertificateAuthorityFile;
  // Seconds a time request may take.
  int RequestTimeoutSeconds = 30;
};

}  // namespace isle
