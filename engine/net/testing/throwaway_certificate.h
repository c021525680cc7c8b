// A self-signed certificate for 127.0.0.1 and localhost, made for one test and written as PEM files
// into a folder: the certificate doubles as the authority a client is told to trust.
#pragma once

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine::testing {

// Does all its work in the constructor: makes a key, fills in and signs a certificate, then writes
// both files. A failure to make the key, an extension, the signature or a file throws, so a
// constructed object has both files in place. Nothing deletes them afterwards, so the folder's
// owner cleans up, and the folder must already exist.
class ThrowawayCertificate {
 public:
  // Writes <name>.crt and <name>.key into folder; names are the subject's alternative names.
  ThrowawayCertificate(const std::filesystem::path& folder, const std::string& name,
                       const std::string& names = "IP:127.0.0.1,DNS:localhost")
      : certificateFile(folder / (name + ".crt")), keyFile(folder / (name + ".key")) {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                            EVP_PKEY_free);
    std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    if (!key || !certificate) throw std::runtime_error("OpenSSL could not make a key");
    // Version numbers count from zero, so 2 means X.509 v3, the version that allows the extensions
    // added below.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    // Validity starts an hour in the past, so a slightly different clock does not reject it, and
    // ends a day from now.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 86400);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* subject = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // The issuer equals the subject, which makes the certificate its own authority.
    X509_set_issuer_name(certificate.get(), subject);
    // CA:TRUE together with keyCertSign lets a client accept this certificate as the root of its
    // own chain.
    AddExtension(certificate.get(), NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(certificate.get(), NID_key_usage, "critical,digitalSignature,keyCertSign");
    AddExtension(certificate.get(), NID_subject_alt_name, names.c_str());
    // Signing comes last because the signature covers the key, names, dates and extensions; a
    // change after it would invalidate the signature.
    if (X509_sign(certificate.get(), key.get(), EVP_sha256()) == 0) throw std::runtime_error("OpenSSL could not sign");
    Write(certificateFile, [&](FILE* file) { return PEM_write_X509(file, certificate.get()); });
    // With no cipher given, the key is written as plain PEM, so a server loads it without a
    // passphrase.
    Write(keyFile,
          [&](FILE* file) { return PEM_write_PrivateKey(file, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
  }

  std::filesystem::path certificateFile;
  std::filesystem::path keyFile;

 private:
  static void AddExtension(X509* certificate, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The certificate is passed as both issuer and subject, matching its self-signed form.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (extension == nullptr) throw std::runtime_error("OpenSSL could not make an extension");
    X509_add_ext(certificate, extension, -1);
    // X509_add_ext stores a copy, so the extension made here is still ours to free.
    X509_EXTENSION_free(extension);
  }

  template <class Writer>
  static void Write(const std::filesystem::path& path, Writer write) {
    FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr) throw std::runtime_error("cannot write " + path.string());
    // The file is closed before the result is checked, so a failed write does not leak the handle.
    const int written = write(file);
    std::fclose(file);
    if (written == 0) throw std::runtime_error("OpenSSL could not write " + path.string());
  }
};

}  // namespace engine::testing
