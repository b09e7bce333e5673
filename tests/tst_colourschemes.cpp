// Every window of every deliverable, opened under a light, a dark and a high-contrast colour scheme set
// as the desktop sets it, before the window is made: each text it offers to be read stands out from
// what is behind it by at least 4.5:1 as its pixels show it, and each check box and option button
// looks checked and unchecked at least 3:1 apart; so too when the scheme changes while the window is open.
#include "EveryWindow.h"
#include "SampleSchemes.h"

#include "core/Database.h"
#include "core/Deliverable.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOption>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <cmath>

using namespace Korvane;

namespace {

// The relative luminance of a colour, and the contrast of two, as WCAG 2 defines them.
double luminance(QRgb colour)
{
    const auto linear = [](int channel) {
        const double share = channel / 255.0;
        return share <= 0.04045 ? share / 12.92 : std::pow((share + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

double contrast(QRgb one, QRgb other)
{
    const double a = luminance(one);
    const double b = luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// A text's colours as the pixels show them, and their contrast.
struct Measured
{
    QRgb text = 0;
    QRgb behind = 0;
    double ratio = 1.0;

    QString describe() const
    {
        return QStringLiteral("%1:1, %2 on %3").arg(ratio, 0, 'f', 2).arg(QColor(text).name(), QColor(behind).name());
    }
};

// The contrast of a text drawn in the area of the picture: the area's commonest colour is taken for
// what is behind the text, and the colour farthest from it for the text's own.
Measured textContrast(const QImage& picture, const QRect& area)
{
    const QRect inside = area.intersected(picture.rect());
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            ++counts[picture.pixel(x, y) | 0xff000000u];
        }
    }
    QRgb behind = 0;
    int most = -1;
    for (auto each = counts.cbegin(); each != counts.cend(); ++each) {
        if (each.value() > most) {
            most = each.value();
            behind = each.key();
        }
    }
    Measured farthest{behind, behind, 1.0};
    for (auto each = counts.cbegin(); each != counts.cend(); ++each) {
        if (contrast(behind, each.key()) > farthest.ratio) {
            farthest = {each.key(), behind, contrast(behind, each.key())};
        }
    }
    return farthest;
}

// A text of the window, where it stands in the window, and the least contrast it needs: text 4.5:1,
// but a selection, whose colours are the desktop's both, 3:1 for being seen.
struct ShownText
{
    QString what;
    QRect area;
    double least = 4.5;
};

constexpr double kSelection = 3.0;

QString nameOf(const QWidget* widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

bool shows(const QString& text)
{
    return !text.trimmed().isEmpty();
}

// The texts a person reads in the items of a list, table or calendar, and in its headers.
void itemTexts(QWidget* window, QAbstractItemView* view, QList<ShownText>& texts)
{
    if (view->model() == nullptr) {
        return;
    }
    const QRect visible = view->viewport()->rect();
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
            const QModelIndex index = model->index(row, column, view->rootIndex());
            const QRect cell = view->visualRect(index).intersected(visible);
            if (cell.isEmpty() || !shows(index.data().toString())) {
                continue;
            }
            const bool selected = view->selectionModel() != nullptr && view->selectionModel()->isSelected(index);
            texts << ShownText{nameOf(view) + QStringLiteral(" \"") + index.data().toString() + QLatin1Char('"'),
                               QRect(view->viewport()->mapTo(window, cell.topLeft()), cell.size()),
                               selected ? kSelection : 4.5};
        }
    }
}

void headerTexts(QWidget* window, QHeaderView* header, QList<ShownText>& texts)
{
    if (header->model() == nullptr || !header->isVisibleTo(window)) {
        return;
    }
    for (int section = 0; section < header->count(); ++section) {
        const QString text = header->model()->headerData(section, header->orientation()).toString();
        if (header->isSectionHidden(section) || header->sectionSize(section) <= 0 || !shows(text)) {
            continue;
        }
        const int at = header->sectionViewportPosition(section);
        const QRect place = header->orientation() == Qt::Horizontal
                                ? QRect(at, 0, header->sectionSize(section), header->viewport()->height())
                                : QRect(0, at, header->viewport()->width(), header->sectionSize(section));
        const QRect cell = place.intersected(header->viewport()->rect()).adjusted(2, 2, -2, -2);
        if (!cell.isEmpty()) {
            texts << ShownText{nameOf(header) + QStringLiteral(" \"") + text + QLatin1Char('"'),
                               QRect(header->viewport()->mapTo(window, cell.topLeft()), cell.size())};
        }
    }
}

// Where a control draws its text, in its own co-ordinates; an empty rectangle for one without text.
QRect textArea(QWidget* widget)
{
    QStyle* style = widget->style();
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return shows(label->text()) ? label->contentsRect() : QRect();
    }
    if (auto* box = qobject_cast<QLineEdit*>(widget)) {
        QStyleOptionFrame option;
        option.initFrom(box);
        option.lineWidth = box->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
        return shows(box->text()) && box->echoMode() == QLineEdit::Normal
                   ? style->subElementRect(QStyle::SE_LineEditContents, &option, box)
                   : QRect();
    }
    if (auto* list = qobject_cast<QComboBox*>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = list->isEditable();
        return shows(list->currentText()) && !list->isEditable()
                   ? style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
                   : QRect();
    }
    if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.textAlignment = frame->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        option.lineWidth = 1;
        return shows(frame->title()) && !frame->isCheckable()
                   ? style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame)
                   : QRect();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget); button != nullptr && shows(button->text())) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        if (qobject_cast<QCheckBox*>(button) != nullptr) {
            return style->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
        }
        if (qobject_cast<QRadioButton*>(button) != nullptr) {
            return style->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
        }
        if (auto* tool = qobject_cast<QToolButton*>(button)) {
            return tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull()
                       ? QRect()
                       : tool->rect().adjusted(3, 3, -3, -3);
        }
        return style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    if (auto* text = qobject_cast<QTextEdit*>(widget)) {
        return shows(text->toPlainText()) ? text->viewport()->geometry() : QRect();
    }
    if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) {
        return shows(text->toPlainText()) ? text->viewport()->geometry() : QRect();
    }
    return {};
}

// Every text a person reads in the window: of its enabled controls (a greyed one is not there to be
// read), labels, frames, boxes, buttons, lists and their headings, tabs and menus.
QList<ShownText> shownTexts(QWidget* window)
{
    QList<ShownText> texts;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window) || !widget->isEnabled()) {
            continue;
        }
        if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
            if (auto* header = qobject_cast<QHeaderView*>(view)) {
                headerTexts(window, header, texts);
            } else {
                itemTexts(window, view, texts);
            }
            continue;
        }
        if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab) {
                if (tabs->isTabEnabled(tab) && shows(tabs->tabText(tab))) {
                    const QRect place = tabs->tabRect(tab).adjusted(3, 3, -3, -3);
                    texts << ShownText{QStringLiteral("tab \"") + tabs->tabText(tab) + QLatin1Char('"'),
                                       QRect(tabs->mapTo(window, place.topLeft()), place.size())};
                }
            }
            continue;
        }
        if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
            for (QAction* menu : bar->actions()) {
                const QRect place = bar->actionGeometry(menu).adjusted(2, 2, -2, -2);
                if (menu->isVisible() && menu->isEnabled() && shows(menu->text()) && !place.isEmpty()) {
                    texts << ShownText{QStringLiteral("menu \"") + menu->text() + QLatin1Char('"'),
                                       QRect(bar->mapTo(window, place.topLeft()), place.size())};
                }
            }
            continue;
        }
        const QRect area = textArea(widget);
        if (!area.isEmpty()) {
            // A calendar's month and year stand on its bar of the selection's colours.
            const bool onSelection = widget->parentWidget() != nullptr &&
                                     widget->parentWidget()->objectName() == QLatin1String("qt_calendar_navigationbar");
            texts << ShownText{nameOf(widget), QRect(widget->mapTo(window, area.topLeft()), area.size()),
                               onSelection ? kSelection : 4.5};
        }
    }
    return texts;
}

// The least contrast between the button's look checked and its look unchecked at any one pixel of
// its indicator: the look it has is its grab, the other state is painted over the grab by the style.
double stateContrast(QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
    const QRect indicator = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
    const QImage shown = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage other = shown;
    {
        QPainter painter(&other);
        painter.scale(static_cast<double>(other.width()) / button->width(),
                      static_cast<double>(other.height()) / button->height());
        option.rect = indicator;
        option.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_HasFocus | QStyle::State_MouseOver);
        option.state |= button->isChecked() ? QStyle::State_Off : QStyle::State_On;
        button->style()->drawPrimitive(radio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox, &option,
                                       &painter, button);
    }
    const double ratio = static_cast<double>(shown.width()) / button->width();
    const QRect pixels(QPoint(qRound(indicator.left() * ratio), qRound(indicator.top() * ratio)),
                       QPoint(qRound(indicator.right() * ratio), qRound(indicator.bottom() * ratio)));
    double most = 1.0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            most = std::max(most, contrast(shown.pixel(x, y), other.pixel(x, y)));
        }
    }
    return most;
}

} // namespace

class TestColourSchemes : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Testing::Sandbox> m_sandbox;
    QPalette m_desktop;

private slots:
    // The light scheme is the one the desktop of the run has.
    void initTestCase_data()
    {
        QTest::addColumn<QPalette>("scheme");
        for (const SampleSchemes::Scheme& scheme : SampleSchemes::all()) {
            QTest::newRow(qPrintable(scheme.name)) << scheme.palette;
        }
    }

    void initTestCase()
    {
        m_desktop = QApplication::palette();
        Testing::prepareWindowTests();
    }

    void init()
    {
        QFETCH_GLOBAL(QPalette, scheme);
        QApplication::setPalette(scheme);
        m_sandbox = Testing::signedInSandbox();
        // Names and workouts, so that the lists have lines to read.
        QVERIFY(Testing::runFixtureScript(QStringLiteral("long_names.sql")));
        QVERIFY(Testing::keepInstalledCopy(*m_sandbox));
    }

    void cleanup()
    {
        Testing::closeWindowsAndLibraries();
        m_sandbox.reset();
        QApplication::setPalette(m_desktop);
    }

    void everyTextAndStateStandsOut_data() { Testing::everyWindowRows(); }

    void everyTextAndStateStandsOut()
    {
        QFETCH(Testing::Opener, open);
        QPointer<QWidget> window = open();
        QVERIFY(window);
        const QStringList faint = faintParts(window);
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("; "))));
    }

    // The desktop changes its scheme while the window is open: the window takes it as it would have
    // been made under it.
    void everyTextAndStateStandsOutAfterASchemeChange_data() { Testing::everyWindowRows(); }

    void everyTextAndStateStandsOutAfterASchemeChange()
    {
        QFETCH_GLOBAL(QPalette, scheme);
        QFETCH(Testing::Opener, open);
        // One change tells it: the windows take every scheme alike.
        if (scheme != SampleSchemes::named(QStringLiteral("dark"))) {
            QSKIP("Changed to the dark scheme only.");
        }
        QApplication::setPalette(m_desktop);
        QPointer<QWidget> window = open();
        QVERIFY(window);
        window->show();
        QCoreApplication::processEvents();
        QApplication::setPalette(scheme);
        const QStringList faint = faintParts(window);
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("; "))));
    }

private:
    // The texts and check marks of the shown window that do not stand out enough.
    QStringList faintParts(QWidget* window)
    {
        // A grid of another deliverable works over that deliverable's own connection.
        if (!Database::connection().isOpen()) {
            Database::open(m_sandbox->databasePath());
        }
        // The pointer away from the window: what is under it shows lit.
        QCursor::setPos(window->screen()->geometry().bottomRight() + QPoint(100, 100));
        window->show();
        QCoreApplication::processEvents();
        // Drawn at twice the size, so that the strokes of small letters have pixels of their own colour
        // and not only their smoothed edges.
        QImage picture(window->size() * 2, QImage::Format_RGB32);
        picture.setDevicePixelRatio(2);
        picture.fill(Qt::black);
        window->render(&picture);
        const double ratio = static_cast<double>(picture.width()) / window->width();
        QStringList faint;
        for (const ShownText& text : shownTexts(window)) {
            const QRect pixels(QPoint(qRound(text.area.left() * ratio), qRound(text.area.top() * ratio)),
                               QSize(qRound(text.area.width() * ratio), qRound(text.area.height() * ratio)));
            const Measured measured = textContrast(picture, pixels);
            if (measured.ratio < text.least) {
                faint << text.what + QLatin1Char(' ') + measured.describe();
            }
        }
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if ((qobject_cast<QCheckBox*>(button) != nullptr || qobject_cast<QRadioButton*>(button) != nullptr) &&
                button->isVisibleTo(window) && button->isEnabled()) {
                const double measured = stateContrast(button);
                if (measured < 3.0) {
                    faint << QStringLiteral("%1 checked against unchecked %2:1")
                                 .arg(nameOf(button))
                                 .arg(measured, 0, 'f', 2);
                }
            }
        }
        return faint;
    }
};

QTEST_MAIN(TestColourSchemes)
#include "tst_colourschemes.moc"
