#include "DrawnTexts.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QWidget>

namespace Korvane::Testing {
namespace {

// A paint engine that draws nothing and keeps each text item painted.
class TextRecorder : public QPaintEngine
{
public:
    TextRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}

    QStringList texts;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts.append(item.text()); }
    Type type() const override { return QPaintEngine::User; }
};

// A device of the widget's size and resolution that paints on the recorder.
class RecordingDevice : public QPaintDevice
{
public:
    explicit RecordingDevice(const QWidget* widget) : m_widget(widget) {}

    QPaintEngine* paintEngine() const override { return &m_recorder; }
    QStringList texts() const { return m_recorder.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_widget->width();
        case PdmHeight:
            return m_widget->height();
        case PdmWidthMM:
            return m_widget->widthMM();
        case PdmHeightMM:
            return m_widget->heightMM();
        case PdmNumColors:
            return m_widget->colorCount();
        case PdmDepth:
            return m_widget->depth();
        case PdmDpiX:
            return m_widget->logicalDpiX();
        case PdmDpiY:
            return m_widget->logicalDpiY();
        case PdmPhysicalDpiX:
            return m_widget->physicalDpiX();
        case PdmPhysicalDpiY:
            return m_widget->physicalDpiY();
        case PdmDevicePixelRatio:
            return static_cast<int>(m_widget->devicePixelRatio());
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(m_widget->devicePixelRatioF() * devicePixelRatioFScale());
        }
        return 0;
    }

private:
    const QWidget* m_widget;
    mutable TextRecorder m_recorder;
};

} // namespace

QStringList drawnTexts(QWidget* widget)
{
    RecordingDevice device(widget);
    widget->render(&device, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return device.texts();
}

} // namespace Korvane::Testing
