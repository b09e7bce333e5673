#include "PasswordHash.h"

#include "AppError.h"

#include <sodium.h>

#include <dlfcn.h>

namespace Korvane::PasswordHash {
namespace {

// Argon2id at two passes over 19 MiB: the widely recommended floor for interactive sign-in, quick
// enough that signing in does not keep the family waiting.
constexpr unsigned long long kPasses = 2;
constexpr size_t kMemory = 19u * 1024u * 1024u;

// The password library's calls, found when a password is first hashed or checked: the program does
// not load the library at start, where the login window needs nothing of it.
struct Library
{
    decltype(&crypto_pwhash_str) hash = nullptr;
    decltype(&crypto_pwhash_str_verify) verify = nullptr;
    QString failure; // why the calls cannot be made, in words for the user; empty when they can
};

Library load()
{
    const QString name = QStringLiteral(KORVANE_SODIUM_LIBRARY);
    void* handle = dlopen(KORVANE_SODIUM_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        Library missing;
        missing.failure = QStringLiteral("The password library %1 is not installed or cannot be opened (%2).")
                              .arg(name, QString::fromLocal8Bit(dlerror()));
        return missing;
    }
    const auto initialise = reinterpret_cast<decltype(&sodium_init)>(dlsym(handle, "sodium_init"));
    Library library;
    library.hash = reinterpret_cast<decltype(&crypto_pwhash_str)>(dlsym(handle, "crypto_pwhash_str"));
    library.verify = reinterpret_cast<decltype(&crypto_pwhash_str_verify)>(dlsym(handle, "crypto_pwhash_str_verify"));
    if (initialise == nullptr || library.hash == nullptr || library.verify == nullptr || initialise() < 0) {
        Library unusable;
        unusable.failure = QStringLiteral("The password library %1 could not start.").arg(name);
        return unusable;
    }
    return library;
}

const Library& library()
{
    static const Library loaded = load();
    if (!loaded.failure.isEmpty()) {
        throw AppError(ErrorNumber::ComponentsMissing, loaded.failure);
    }
    return loaded;
}

} // namespace

QString hash(const QString& password)
{
    const Library& sodium = library();
    const QByteArray bytes = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (sodium.hash(out, bytes.constData(), static_cast<unsigned long long>(bytes.size()), kPasses, kMemory) != 0) {
        throw AppError(ErrorNumber::ProviderFailure,
                       QStringLiteral("There was not enough memory to protect the password."));
    }
    return QString::fromLatin1(out);
}

bool verify(const QString& storedHash, const QString& password)
{
    const Library& sodium = library();
    const QByteArray stored = storedHash.toLatin1();
    if (stored.isEmpty() || stored.size() >= crypto_pwhash_STRBYTES) {
        return false;
    }
    const QByteArray bytes = password.toUtf8();
    return sodium.verify(stored.constData(), bytes.constData(), static_cast<unsigned long long>(bytes.size())) == 0;
}

} // namespace Korvane::PasswordHash
