// The local server's own certificate authority and its server certificate, made in the data folder
// at first start. The game trusts that authority only through a setting naming "ca.crt"; the keys
// stay readable by their owner only.
#pragma once

#include <filesystem>
#include <string>

namespace isle::server {

struct LocalCertificates {
  std::filesystem::path AuthorityCertificate;  // ca.crt
  std::filesystem::path ServerCertificate;     // server.crt
  std::filesystem::path ServerKey;             // server.key
};

// Makes what is missing (an existing authority is kept, so clients that trust it go on trusting the
// server). `names` are the server certificate's subject alternative names ("IP:..." and "DNS:...",
// comma-separated); a server certificate that does not name them all is made again. Throws
// std::runtime_error.
LocalCertificates EnsureLocalCertificates(const std::filesystem::path& folder,
                                          const std::string& names = "IP:127.0.0.1,DNS:localhost");

// The names a server bound to `bindAddress` must be known by: that address (an IP address, or a host
// name; for the wildcard, this machine's name) and loopback.
std::string CertificateNamesFor(const std::string& bindAddress);

}  // namespace isle::server
