#include "PasswordHash.h"

#include "AppError.h"

#include <sodium.h>

namespace Korvane::PasswordHash {
namespace {

// Argon2id at two passes over 19 MiB: the widely recommended floor for interactive sign-in, quick
// enough that signing in does not keep the family waiting.
constexpr unsigned long long kPasses = 2;
constexpr size_t kMemory = 19u * 1024u * 1024u;

void initialise()
{
    static const bool ready = sodium_init() >= 0;
    if (!ready) {
        throw AppError(ErrorNumber::ComponentsMissing, QStringLiteral("The password library could not start."));
    }
}

} // namespace

QString hash(const QString& password)
{
    initialise();
    const QByteArray bytes = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, bytes.constData(), static_cast<unsigned long long>(bytes.size()), kPasses, kMemory) !=
        0) {
        throw AppError(ErrorNumber::ProviderFailure,
                       QStringLiteral("There was not enough memory to protect the password."));
    }
    return QString::fromLatin1(out);
}

bool verify(const QString& storedHash, const QString& password)
{
    initialise();
    const QByteArray stored = storedHash.toLatin1();
    if (stored.isEmpty() || stored.size() >= crypto_pwhash_STRBYTES) {
        return false;
    }
    const QByteArray bytes = password.toUtf8();
    return crypto_pwhash_str_verify(stored.constData(), bytes.constData(),
                                    static_cast<unsigned long long>(bytes.size())) == 0;
}

} // namespace Korvane::PasswordHash
