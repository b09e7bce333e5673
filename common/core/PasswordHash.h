#pragma once

#include <QString>

namespace Korvane::PasswordHash {

// A password as stored: an Argon2id hash with its own salt and costs, never the password itself.
QString hash(const QString& password);

// True when the password is the one the stored hash was made from. A stored text that is not a
// hash matches nothing.
bool verify(const QString& storedHash, const QString& password);

} // namespace Korvane::PasswordHash
