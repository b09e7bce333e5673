/*
 * Builds a fixed-size, frameless window and fills it in one of two ways, settled once in the
 * constructor. If the animation file exists, a child label plays it across the whole window.
 * Otherwise m_movie stays null, and that null pointer is what makes paintEvent draw the gradient
 * banner.
 */
#include "frmSplash.h"

#include "WindowParts.h"

#include "core/Deliverable.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLinearGradient>
#include <QMovie>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

namespace Korvane {

frmSplash::frmSplash(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(438, 191);
    const QString movie = QDir(Deliverable::folder()).filePath(QStringLiteral("Com/korvane.gif"));
    if (QFileInfo::exists(movie)) {
        m_movie = new QMovie(movie, QByteArray(), this);
        auto* picture = new QLabel(this);
        picture->setObjectName(QStringLiteral("Flash1"));
        picture->setMovie(m_movie);
        picture->setScaledContents(true);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(picture);
        m_movie->start();
    }
    WindowParts::centreWhenFirstShown(this);
}

void frmSplash::paintEvent(QPaintEvent* event)
{
    if (m_movie != nullptr) {
        QWidget::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QLinearGradient background(rect().topLeft(), rect().bottomRight());
    background.setColorAt(0, QColor(0x0b, 0x4f, 0x6c));
    background.setColorAt(1, QColor(0x20, 0xbf, 0x55));
    painter.fillRect(rect(), background);
    painter.setPen(Qt::white);
    QFont title = font();
    title.setPointSize(30);
    title.setBold(true);
    painter.setFont(title);
    // Top and bottom both move by 20, so the centre moves by the full 20: in a height of 191 the
    // title centres near y = 75 instead of 95.
    painter.drawText(rect().adjusted(0, -20, 0, -20), Qt::AlignCenter, QStringLiteral("Korvane"));
    QFont subtitle = font();
    subtitle.setPointSize(11);
    painter.setFont(subtitle);
    // Only the top moves here, so the centre drops by half of the 50, to about y = 120.
    painter.drawText(rect().adjusted(0, 50, 0, 0), Qt::AlignCenter, tr("Fitness for the whole family"));
}

} // namespace Korvane
