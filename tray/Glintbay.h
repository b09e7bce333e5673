#pragma once

#include <QIcon>
#include <QObject>
#include <QString>
#include <QVariant>

namespace Korvane {

class hidden;

// The notification-area icon of the program. The first Show places the icon with its picture and
// tooltip, every later Show updates them in place, and Hide removes it; setting Icon or ShowToolTip
// changes only what the next Show sends. Clicks on the icon arrive as the six button signals.
//
// Clients bind late: Show and Hide by name (QMetaObject::invokeMethod), Icon and ShowToolTip as
// properties (setProperty / property). Where no notification area exists the calls succeed all
// the same.
class Glintbay : public QObject
{
    Q_OBJECT
    // The icon's handle. Takes a picture (QIcon or QPixmap, stored by its handle) or a number (a
    // number, a text that reads as one, or an empty value for 0); anything else is ignored. Reads
    // as a 32-bit number.
    Q_PROPERTY(QVariant Icon READ icon WRITE setIcon)
    // The tooltip; an empty text or a value that reads as no text keeps the previous one.
    Q_PROPERTY(QVariant ShowToolTip READ showToolTip WRITE setShowToolTip)

public:
    explicit Glintbay(QObject* parent = nullptr);
    ~Glintbay() override;

    // Nonzero when the icon was placed or updated, 0 when it was not.
    Q_INVOKABLE qint16 Show();
    // Nonzero when an icon was there to remove, 0 when there was none.
    Q_INVOKABLE qint16 Hide();

    QVariant icon() const;
    void setIcon(const QVariant& vNewValue);
    QVariant showToolTip() const;
    void setShowToolTip(const QVariant& vNewValue);

signals:
    void leftBtnDown();
    void leftBtnUp();
    void leftBtnDblClick();
    void rigthBtnDown();
    void rigthBtnUp();
    void rigthBtnDblClick();

private:
    void xx_Clicked(qint32 message);
    QIcon shownIcon() const;

    hidden* const m_receiver;
    // True while the next Show places the icon rather than updating it.
    bool m_addPending = true;
    qint32 m_iconHandle = 0;
    // The client's picture whose handle m_iconHandle holds; empty when a bare number was given.
    QIcon m_picture;
    QString m_toolTip = QStringLiteral("Tooltip");
};

} // namespace Korvane
