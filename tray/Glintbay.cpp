/*
 * Keeps a picture, a handle number and a tooltip that clients set through two QVariant properties,
 * and passes them to the tray icon only when Show runs. The tray icon belongs to the receiver
 * object, which also reports clicks as mouse message numbers for xx_Clicked to turn into signals.
 * Show and Hide share one flag that decides whether the next Show places the icon or just
 * refreshes it.
 */
#include "Glintbay.h"

#include "chgIcon.h"
#include "core/ErrorFrame.h"
#include "core/TextCut.h"
#include "hidden.h"

#include <QLocale>
#include <QPixmap>

#include <cmath>
#include <limits>
#include <optional>

namespace Korvane {
namespace {

const QString kModule = QStringLiteral("Glintbay");

// The notification area keeps 63 characters of a tooltip.
constexpr int kToolTipLength = 63;

// A picture's handle: the serial number Qt gives its image data (the upper half of its cache key);
// 0 for no picture.
qint32 handleOf(const QIcon& picture)
{
    // The shift drops the low 32 bits, so a key of 5 * 2^32 + 3 gives 5.
    return static_cast<qint32>(picture.cacheKey() >> 32);
}

// Matches the stored type exactly, without conversions. An empty result sends setIcon on to the
// number path, while a null QIcon still counts as a picture and gives handle 0.
std::optional<QIcon> pictureOf(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QIcon:
        return value.value<QIcon>();
    case QMetaType::QPixmap:
        return QIcon(value.value<QPixmap>());
    default:
        return std::nullopt;
    }
}

// Tests the stored type because QVariant would also convert texts and booleans to double. A
// boolean is therefore no number here.
bool isNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Float:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

// The handle a numeric value gives, rounded to the nearest whole number with halves to the even
// one; none for a value that is not numeric or lies outside the 32-bit range.
std::optional<qint32> handleFromNumber(const QVariant& value)
{
    double number = 0;
    if (!value.isValid()) {
        number = 0;
    } else if (value.typeId() == QMetaType::QString) {
        bool ok = false;
        // Reads the text by the default locale, so the decimal separator follows it. Empty text
        // fails and yields no handle.
        number = QLocale().toDouble(value.toString(), &ok);
        if (!ok) {
            return std::nullopt;
        }
    } else if (isNumber(value)) {
        number = value.toDouble();
    } else {
        return std::nullopt;
    }
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    const double rounded = std::nearbyint(number);
    // Must come before the cast, which is undefined outside the range. The negated form also
    // rejects NaN, for which both comparisons are false. 2147483647.4 has been rounded down and
    // passes; 2147483648 does not.
    if (!(rounded >= std::numeric_limits<qint32>::min() && rounded <= std::numeric_limits<qint32>::max())) {
        return std::nullopt;
    }
    return static_cast<qint32>(rounded);
}

// The program's own icon, shown when the client has given no picture.
QIcon programIcon()
{
    return QIcon(QStringLiteral(":/icons/korvane.svg"));
}

} // namespace

// The receiver is a child of this object, so QObject deletes it, and the tray icon it owns, along
// with its parent.
Glintbay::Glintbay(QObject* parent) : QObject(parent), m_receiver(new hidden(this))
{
    connect(m_receiver, &hidden::Clicked, this, &Glintbay::xx_Clicked);
}

// Releasing the object takes its icon out of the notification area with it.
Glintbay::~Glintbay() = default;

qint16 Glintbay::Show()
{
    qint16 accepted = 0;
    ErrorFrame frame(kModule, QStringLiteral("Form_Load"), &chgIcon::WriteErrorLog);
    frame.run([&] {
        QSystemTrayIcon& tray = m_receiver->trayIcon();
        // Picture and tooltip go in before show(), so the icon never appears without them.
        tray.setIcon(shownIcon());
        // Only the tray gets the shortened text; the property still reads back in full.
        tray.setToolTip(cutText(m_toolTip, kToolTipLength));
        // Cleared only after show() has returned, so a Show that stops earlier leaves the icon
        // still to be placed.
        if (m_addPending) {
            tray.show();
            m_addPending = false;
            accepted = 1;
        } else {
            accepted = tray.isVisible() ? 1 : 0;
        }
    });
    return accepted;
}

qint16 Glintbay::Hide()
{
    // Set ahead of the guarded block, so the next Show places the icon again even if hiding fails.
    m_addPending = true;
    qint16 removed = 0;
    ErrorFrame frame(kModule, QStringLiteral("Form_Load"), &chgIcon::WriteErrorLog);
    frame.run([&] {
        QSystemTrayIcon& tray = m_receiver->trayIcon();
        // Read before hide(), which makes it false. A second Hide in a row therefore returns 0.
        removed = tray.isVisible() ? 1 : 0;
        tray.hide();
    });
    return removed;
}

QVariant Glintbay::icon() const
{
    return QVariant(m_iconHandle);
}

void Glintbay::setIcon(const QVariant& vNewValue)
{
    if (const std::optional<QIcon> picture = pictureOf(vNewValue)) {
        m_picture = *picture;
        m_iconHandle = handleOf(m_picture);
        return;
    }
    const std::optional<qint32> handle = handleFromNumber(vNewValue);
    if (!handle) {
        return;
    }
    // Writing back the handle of the held picture keeps that picture. With a picture of handle 5,
    // writing 5 changes nothing, while writing 9 drops it: Icon then reads 9 and Show uses the
    // program icon.
    if (*handle != handleOf(m_picture)) {
        m_picture = QIcon();
    }
    m_iconHandle = *handle;
}

QVariant Glintbay::showToolTip() const
{
    return QVariant(m_toolTip);
}

void Glintbay::setShowToolTip(const QVariant& vNewValue)
{
    if (!vNewValue.isValid() || !vNewValue.canConvert<QString>()) {
        return;
    }
    // Numbers convert too, so 12 becomes the tooltip "12".
    const QString text = vNewValue.toString();
    if (!text.isEmpty()) {
        m_toolTip = text;
    }
}

void Glintbay::xx_Clicked(qint32 message)
{
    ErrorFrame frame(kModule, QStringLiteral("Form_Load"), &chgIcon::WriteErrorLog);
    frame.run([&] {
        switch (message) {
        case MouseMessage::LeftButtonDown:
            emit leftBtnDown();
            break;
        case MouseMessage::LeftButtonUp:
            emit leftBtnUp();
            break;
        case MouseMessage::LeftButtonDoubleClick:
            emit leftBtnDblClick();
            break;
        case MouseMessage::RightButtonDown:
            emit rigthBtnDown();
            break;
        case MouseMessage::RightButtonUp:
            emit rigthBtnUp();
            break;
        case MouseMessage::RightButtonDoubleClick:
            emit rigthBtnDblClick();
            break;
        // The middle button's numbers, 519 and 520, end here without a signal.
        default:
            break;
        }
    });
}

QIcon Glintbay::shownIcon() const
{
    return m_picture.isNull() ? programIcon() : m_picture;
}

} // namespace Korvane
