#include "localserver/https/certificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <ctime>
#include <memory>
#include <stdexcept>

namespace brumvale::localserver {
namespace {

constexpr long kDaySeconds = 24L * 60 * 60;
constexpr long kValidDays = 3650;
constexpr long kRenewalDays = 30;

template <class T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* pointer) { release(pointer); })>;

void Require(bool succeeded) {
    if (!succeeded) {
        throw std::runtime_error("The server's certificate could not be made");
    }
}

auto Open(const std::filesystem::path& file, const char* mode) {
    return Owned<BIO, BIO_free>(BIO_new_file(file.c_str(), mode));
}

bool IsUsable(const Certificate& files) {
    const auto certificateFile = Open(files.certificateFile, "r");
    const auto keyFile = Open(files.keyFile, "r");
    if (!certificateFile || !keyFile) {
        return false;
    }
    const Owned<X509, X509_free> certificate(
        PEM_read_bio_X509(certificateFile.get(), nullptr, nullptr, nullptr));
    const Owned<EVP_PKEY, EVP_PKEY_free> key(
        PEM_read_bio_PrivateKey(keyFile.get(), nullptr, nullptr, nullptr));
    std::time_t renewal = std::time(nullptr) + kRenewalDays * kDaySeconds;
    return certificate && key && X509_check_private_key(certificate.get(), key.get()) == 1 &&
           X509_cmp_current_time(X509_get0_notBefore(certificate.get())) < 0 &&
           X509_cmp_time(X509_get0_notAfter(certificate.get()), &renewal) > 0;
}

void AddExtension(X509* certificate, int kind, const char* value) {
    const Owned<X509_EXTENSION, X509_EXTENSION_free> extension(
        X509V3_EXT_conf_nid(nullptr, nullptr, kind, value));
    Require(extension && X509_add_ext(certificate, extension.get(), -1) == 1);
}

void Create(const Certificate& files) {
    const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    const Owned<X509, X509_free> owned(X509_new());
    X509* certificate = owned.get();
    Require(key && certificate);

    X509_set_version(certificate, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), std::time(nullptr));
    X509_gmtime_adj(X509_getm_notBefore(certificate), -kDaySeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate), kValidDays * kDaySeconds);
    X509_set_pubkey(certificate, key.get());
    X509_NAME* name = X509_get_subject_name(certificate);
    const auto* commonName = reinterpret_cast<const unsigned char*>("Brumvale local server");
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0);
    X509_set_issuer_name(certificate, name);
    AddExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    // Trusting it must not let its key vouch for any other host.
    AddExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
    Require(X509_sign(certificate, key.get(), EVP_sha256()) > 0);

    const auto keyFile = Open(files.keyFile, "w");
    const auto certificateFile = Open(files.certificateFile, "w");
    Require(keyFile && certificateFile);
    Require(PEM_write_bio_PrivateKey(keyFile.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1);
    Require(PEM_write_bio_X509(certificateFile.get(), certificate) == 1);
}

} // namespace

Certificate Certificate::InFolder(const std::filesystem::path& folder) {
    Certificate files{folder / "certificate.pem", folder / "key.pem"};
    if (!IsUsable(files)) {
        Create(files);
    }
    return files;
}

} // namespace brumvale::localserver
