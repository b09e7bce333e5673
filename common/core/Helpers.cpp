#include "Helpers.h"

#include "Deliverable.h"
#include "ErrorFrame.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QNetworkInterface>

#include <cmath>

namespace Korvane::modVtrUtility {

QString ReplaceQuotes(const QString& text)
{
    QString doubled = text;
    return doubled.replace(QLatin1Char('\''), QStringLiteral("''"));
}

float RoundValue(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return static_cast<float>(std::floor(value * scale + 0.5) / scale);
}

bool isNumberType(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

bool CheckNumeric(const QVariant& value)
{
    if (value.isNull() || !value.isValid()) {
        return false;
    }
    if (isNumberType(value)) {
        return true;
    }
    return readNumber(value.toString()).has_value();
}

std::optional<double> readNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    double number = QLocale().toDouble(trimmed, &ok);
    if (!ok) {
        number = QLocale::c().toDouble(trimmed, &ok);
    }
    return ok ? std::optional<double>(number) : std::nullopt;
}

} // namespace Korvane::modVtrUtility

namespace Korvane::modInterfaceGlobals {

QVariant ConvertNull(const QVariant& value, int numericFlag)
{
    if (!value.isValid() || value.isNull()) {
        return numericFlag != 0 ? QVariant(static_cast<qint16>(0)) : QVariant(QString());
    }
    return value.toString().trimmed();
}

bool FileExists(const QString& path)
{
    if (path.contains(QLatin1Char('*')) || path.contains(QLatin1Char('?'))) {
        const QFileInfo pattern(path);
        return !QDir(pattern.path())
                    .entryList({pattern.fileName()},
                               QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                    .isEmpty();
    }
    return !path.isEmpty() && QFileInfo::exists(path);
}

namespace {
std::function<bool()>& internetCheck()
{
    static std::function<bool()> check;
    return check;
}
} // namespace

bool IsInternetConnected()
{
    if (internetCheck()) {
        return internetCheck()();
    }
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& iface : interfaces) {
        const auto flags = iface.flags();
        if (flags.testFlag(QNetworkInterface::IsLoopBack) || !flags.testFlag(QNetworkInterface::IsUp) ||
            !flags.testFlag(QNetworkInterface::IsRunning)) {
            continue;
        }
        if (!iface.addressEntries().isEmpty()) {
            return true;
        }
    }
    return false;
}

void setInternetCheck(std::function<bool()> check)
{
    internetCheck() = std::move(check);
}

} // namespace Korvane::modInterfaceGlobals
