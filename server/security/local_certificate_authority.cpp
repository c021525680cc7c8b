/*
 * Keeps a small certificate authority and a server certificate signed by it as PEM files in one
 * folder. EnsureLocalCertificates returns early when all four files exist and the server
 * certificate covers the wanted names; otherwise it loads or makes the authority and issues a
 * fresh server key and certificate under it. CertificateNamesFor builds the list of names that
 * both the early check and the new certificate's alternative names are taken from.
 */
#include "server/security/local_certificate_authority.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <arpa/inet.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace isle::server {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

Key NewKey() {
  Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
  if (!key) throw std::runtime_error("OpenSSL could not make a key");
  return key;
}

// The context tells OpenSSL which certificates a value may be derived from: "hash", for example,
// is computed from the public key of `certificate`, so that key must already be set. X509_add_ext
// adds a copy, so the extension made here still has to be freed.
void AddExtension(X509* certificate, X509* issuer, int nid, const char* value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
  if (extension == nullptr) throw std::runtime_error("OpenSSL could not make an extension");
  X509_add_ext(certificate, extension, -1);
  X509_EXTENSION_free(extension);
}

Certificate NewCertificate(EVP_PKEY* key, const char* commonName, long days) {
  Certificate certificate(X509_new(), X509_free);
  if (!certificate) throw std::runtime_error("OpenSSL could not make a certificate");
  // X.509 versions count from zero: 2 means version 3, the one that allows extensions.
  X509_set_version(certificate.get(), 2);
  unsigned char serial[16];
  RAND_bytes(serial, sizeof serial);
  // With the top bit clear the serial is below 2^127, so its DER integer needs no leading zero
  // byte and stays within 16 bytes.
  serial[0] &= 0x7f;
  BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
  BN_to_ASN1_INTEGER(number, X509_get_serialNumber(certificate.get()));
  BN_free(number);
  // Valid from an hour ago, so that a client whose clock runs a little behind does not find the
  // certificate not yet valid. The end is counted from now: 825 days are 71,280,000 seconds.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), days * 86400);
  X509_set_pubkey(certificate.get(), key);
  X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate.get()), "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
  return certificate;
}

// Writes to a neighbouring ".tmp" file and renames it over the target, so a failed write leaves an
// existing file as it was. `write` returns OpenSSL's result, where 0 is failure.
template <class Writer>
void Write(const std::filesystem::path& path, bool secret, Writer write) {
  const std::filesystem::path temporary = path.string() + ".tmp";
  FILE* file = std::fopen(temporary.c_str(), "w");
  if (file == nullptr) throw std::runtime_error("cannot write " + temporary.string());
  // The mode is set before the writer puts any key bytes in, and the rename keeps it.
  if (secret) ::fchmod(fileno(file), 0600);
  const int written = write(file);
  // fclose flushes what is still buffered, so a full disk may show only here; its result counts as
  // part of the write.
  const bool closed = std::fclose(file) == 0;
  if (written == 0 || !closed) throw std::runtime_error("OpenSSL could not write " + path.string());
  std::filesystem::rename(temporary, path);
}

template <class T, class Reader>
T Read(const std::filesystem::path& path, Reader read, void (*free)(typename T::element_type*)) {
  FILE* file = std::fopen(path.c_str(), "r");
  if (file == nullptr) throw std::runtime_error("cannot read " + path.string());
  T value(read(file), free);
  // Closed before the check, so that a file which does not parse leaves no open handle behind the
  // exception.
  std::fclose(file);
  if (!value) throw std::runtime_error("OpenSSL could not read " + path.string());
  return value;
}

bool IsIpAddress(const std::string& text) {
  // Sized for IPv6's 16 bytes, which also holds the 4 that inet_pton writes for IPv4.
  unsigned char address[sizeof(in6_addr)];
  return ::inet_pton(AF_INET, text.c_str(), address) == 1 || ::inet_pton(AF_INET6, text.c_str(), address) == 1;
}

// Whether the certificate in the file names every one of `names`.
bool NamesAll(const std::filesystem::path& file, const std::string& names) {
  FILE* in = std::fopen(file.c_str(), "r");
  // A certificate that cannot be opened or parsed counts as naming nothing, which makes
  // EnsureLocalCertificates issue a new one.
  if (in == nullptr) return false;
  Certificate certificate(PEM_read_X509(in, nullptr, nullptr, nullptr), X509_free);
  std::fclose(in);
  if (!certificate) return false;
  std::stringstream list(names);
  std::string entry;
  while (std::getline(list, entry, ',')) {
    // Only the prefix is cut off, so "IP:::1" is checked as "::1" although the address itself
    // begins with colons.
    if (entry.rfind("IP:", 0) == 0) {
      if (X509_check_ip_asc(certificate.get(), entry.c_str() + 3, 0) != 1) return false;
    } else if (entry.rfind("DNS:", 0) == 0) {
      if (X509_check_host(certificate.get(), entry.c_str() + 4, entry.size() - 4, 0, nullptr) != 1) return false;
    }
  }
  return true;
}

}  // namespace

std::string CertificateNamesFor(const std::string& bindAddress) {
  const std::string loopback = "IP:127.0.0.1,IP:::1,DNS:localhost";
  if (bindAddress.empty() || bindAddress == "127.0.0.1" || bindAddress == "::1" || bindAddress == "localhost") {
    return loopback;
  }
  // A wildcard is no address that a client connects to by name, so the machine's host name is
  // listed instead; without one, loopback is all that is left.
  if (bindAddress == "0.0.0.0" || bindAddress == "::") {
    // Zeroed, with one byte held back from gethostname, so the name ends in a zero even when it
    // was cut short.
    char host[HOST_NAME_MAX + 1] = {};
    if (::gethostname(host, sizeof host - 1) != 0 || host[0] == '\0') return loopback;
    return "DNS:" + std::string(host) + "," + loopback;
  }
  return (IsIpAddress(bindAddress) ? "IP:" : "DNS:") + bindAddress + "," + loopback;
}

LocalCertificates EnsureLocalCertificates(const std::filesystem::path& folder, const std::string& names) {
  std::filesystem::create_directories(folder);
  LocalCertificates files{folder / "ca.crt", folder / "server.crt", folder / "server.key"};
  const std::filesystem::path authorityKeyFile = folder / "ca.key";
  // The authority counts only as a pair: without its key the certificate cannot sign anything new.
  // If either file is missing, both are made again, and clients must then trust the new ca.crt.
  const bool haveAuthority = std::filesystem::exists(files.AuthorityCertificate) && std::filesystem::exists(authorityKeyFile);
  if (haveAuthority && std::filesystem::exists(files.ServerCertificate) && std::filesystem::exists(files.ServerKey) &&
      NamesAll(files.ServerCertificate, names)) {
    return files;
  }
  Key authorityKey(nullptr, EVP_PKEY_free);
  Certificate authority(nullptr, X509_free);
  if (haveAuthority) {
    authorityKey = Read<Key>(authorityKeyFile, [](FILE* f) { return PEM_read_PrivateKey(f, nullptr, nullptr, nullptr); },
                             EVP_PKEY_free);
    authority = Read<Certificate>(files.AuthorityCertificate, [](FILE* f) { return PEM_read_X509(f, nullptr, nullptr, nullptr); },
                                  X509_free);
  } else {
    authorityKey = NewKey();
    authority = NewCertificate(authorityKey.get(), "Isletown local server authority", 3650);
    // The authority signs itself, so its issuer is its own subject.
    X509_set_issuer_name(authority.get(), X509_get_subject_name(authority.get()));
    // pathlen:0 lets this authority sign server certificates but no further authorities below it.
    AddExtension(authority.get(), authority.get(), NID_basic_constraints, "critical,CA:TRUE,pathlen:0");
    AddExtension(authority.get(), authority.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
    AddExtension(authority.get(), authority.get(), NID_subject_key_identifier, "hash");
    // Signing comes last because the signature covers the issuer name and the extensions; a change
    // after it would make the signature invalid.
    if (X509_sign(authority.get(), authorityKey.get(), EVP_sha256()) == 0) throw std::runtime_error("OpenSSL could not sign");
    Write(authorityKeyFile, true, [&](FILE* f) {
      return PEM_write_PrivateKey(f, authorityKey.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    Write(files.AuthorityCertificate, false, [&](FILE* f) { return PEM_write_X509(f, authority.get()); });
  }
  Key serverKey = NewKey();
  // The common name is only a label here; the addresses and host names that clients match come
  // from the alternative names added below.
  Certificate serverCertificate = NewCertificate(serverKey.get(), "127.0.0.1", 825);
  // Must equal the authority's subject, since clients find the signing certificate by this name.
  X509_set_issuer_name(serverCertificate.get(), X509_get_subject_name(authority.get()));
  AddExtension(serverCertificate.get(), authority.get(), NID_basic_constraints, "critical,CA:FALSE");
  AddExtension(serverCertificate.get(), authority.get(), NID_key_usage, "critical,digitalSignature");
  AddExtension(serverCertificate.get(), authority.get(), NID_ext_key_usage, "serverAuth");
  AddExtension(serverCertificate.get(), authority.get(), NID_subject_alt_name, names.c_str());
  if (X509_sign(serverCertificate.get(), authorityKey.get(), EVP_sha256()) == 0) {
    throw std::runtime_error("OpenSSL could not sign");
  }
  Write(files.ServerKey, true, [&](FILE* f) {
    return PEM_write_PrivateKey(f, serverKey.get(), nullptr, nullptr, 0, nullptr, nullptr);
  });
  Write(files.ServerCertificate, false, [&](FILE* f) { return PEM_write_X509(f, serverCertificate.get()); });
  return files;
}

}  // namespace isle::server
