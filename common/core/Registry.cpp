/*
 * Looks a setting up in a QSettings store and decodes its textual form into a signed number or
 * plain text.
 */
#include "Registry.h"

#include <QRegularExpression>
#include <QSettings>

namespace Korvane::basRegistry {

QVariant ReadRegistryValue(quint32 rootKey, const QString& keyPath, const QString& valueName)
{
    Q_UNUSED(rootKey);
    QSettings store(QStringLiteral("Quenmor"), QStringLiteral("Radoz"));
    QString group = keyPath;
    // QSettings nests groups on forward slashes, so "A\B" must become "A/B" to reach group B
    // inside A.
    group.replace(QLatin1Char('\\'), QLatin1Char('/'));
    store.beginGroup(group);
    const QVariant raw = store.value(valueName);
    if (raw.typeId() != QMetaType::QString) {
        return QString(); // missing, a list (multi-string) or binary data
    }
    const QString text = raw.toString();
    static const QRegularExpression dword(QStringLiteral("^dword:([0-9A-Fa-f]{8})$"));
    const QRegularExpressionMatch match = dword.match(text);
    if (match.hasMatch()) {
        // The pattern guarantees eight hex digits, so the parse fits 32 bits; the cast makes the
        // result signed: "dword:FFFFFFFF" gives -1.
        return static_cast<qint32>(match.captured(1).toUInt(nullptr, 16));
    }
    if (text.contains(QRegularExpression(QStringLiteral("^hex(\\([0-9a-fA-F]+\\))?:")))) {
        return QString(); // other registry kinds (expandable text, multi-string, binary)
    }
    const qsizetype nul = text.indexOf(QChar(0));
    return nul >= 0 ? text.left(nul) : text;
}

} // namespace Korvane::basRegistry
