/*
 * Widens combo boxes to fit their entries and paints a chosen text that still does not fit with an
 * ellipsis. An event filter fits a box when it is polished, and again when its font, style or
 * entries change. Each fit sets a minimum width from the widest entry, held to a limit, plus the
 * frame the style draws around the text. Painting and tooltips test the current text against the
 * room found by the same style calculation.
 */
#include "ComboWidths.h"

#include "base/ApplicationFilter.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QToolTip>

namespace Korvane::ComboWidths {
namespace {

// Holds the minimum width a box had before its first fit; its presence also marks the box as
// already fitted.
constexpr char kOwnMinimum[] = "korvaneOwnMinimumWidth";

// Reaches the style option a combo box paints itself with.
struct OptionOf : QComboBox
{
    using QComboBox::initStyleOption;
};

QStyleOptionComboBox optionOf(const QComboBox* box)
{
    // initStyleOption is protected in QComboBox. Naming it through OptionOf yields a pointer to
    // the QComboBox member, so it can be called on any box without a cast.
    QStyleOptionComboBox option;
    (box->*(&OptionOf::initStyleOption))(&option);
    return option;
}

// The room for the text in a box of the given width (the label leaves a pixel on each side).
int roomAt(const QComboBox* box, QStyleOptionComboBox option, int width)
{
    option.rect = QRect(0, 0, width, box->height());
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    const int icon = option.currentIcon.isNull() ? 0 : option.iconSize.width() + 4;
    return field.width() - 2 - icon;
}

int widestEntry(const QComboBox* box)
{
    const QFontMetrics metrics(box->font());
    int widest = 7 * metrics.horizontalAdvance(QLatin1Char('x')); // as an empty box has
    for (int row = 0; row < box->count(); ++row) {
        widest = qMax(widest, metrics.horizontalAdvance(box->itemText(row)));
    }
    return widest;
}

void fit(QComboBox* box)
{
    // Later fits start from the remembered width, not the last fitted one, so a box can narrow
    // again: with 80 remembered, entries wanting 200 and then 120 give 200 and then 120.
    QVariant own = box->property(kOwnMinimum);
    if (!own.isValid()) {
        own = box->minimumWidth();
        box->setProperty(kOwnMinimum, own);
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
    const QStyleOptionComboBox option = optionOf(box);
    // The frame is measured at a made-up width, so the box need not be laid out yet. If 970 of the
    // 1000 pixels are left for text, the frame is 30, and a widest entry of 150 wants 180.
    constexpr int probe = 1000;
    const int frame = probe - roomAt(box, option, probe);
    const int wanted = qMin(widestEntry(box), mostRoom(box)) + frame;
    box->setMinimumWidth(qMin(qMax(own.toInt(), wanted), box->maximumWidth()));
}

bool shownCut(const QComboBox* box)
{
    return QFontMetrics(box->font()).horizontalAdvance(box->currentText()) > textRoom(box);
}

// The chosen entry, cut with "…" to the room the box has.
void paintCut(QComboBox* box)
{
    QStylePainter painter(box);
    QStyleOptionComboBox option = optionOf(box);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText = box->fontMetrics().elidedText(option.currentText, Qt::ElideRight, textRoom(box));
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

class Fitter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Every event of the program passes here: the few that matter are told apart before the cast.
        switch (event->type()) {
        case QEvent::Polish:
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::Paint:
        case QEvent::ToolTip:
            break;
        default:
            return false;
        }
        // The widget flag is a cheap test that spares other objects the cast.
        auto* box = watched->isWidgetType() ? qobject_cast<QComboBox*>(watched) : nullptr;
        if (box == nullptr) {
            return false;
        }
        switch (event->type()) {
        case QEvent::Polish:
            follow(box);
            fit(box);
            break;
        case QEvent::FontChange:
        case QEvent::StyleChange:
            // Before the first fit there is nothing to redo: Polish will measure with the font and
            // style then in force.
            if (box->property(kOwnMinimum).isValid()) {
                fit(box);
            }
            break;
        case QEvent::Paint:
            // An editable box shows its text in a line edit, so only the others are painted here.
            // Returning true keeps the box's own painting from running afterwards.
            if (!box->isEditable() && shownCut(box)) {
                paintCut(box);
                return true;
            }
            break;
        case QEvent::ToolTip:
            if (shownCut(box)) {
                QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), box->currentText(), box);
                return true;
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Fits the box again whenever its entries change.
    void follow(QComboBox* box)
    {
        const QAbstractItemModel* model = box->model();
        // The box is the context object of each connection below, so they end with it and the
        // captured pointer is not used after its destruction.
        const auto refit = [box] { fit(box); };
        connect(model, &QAbstractItemModel::rowsInserted, box, refit);
        connect(model, &QAbstractItemModel::rowsRemoved, box, refit);
        connect(model, &QAbstractItemModel::dataChanged, box, refit);
        connect(model, &QAbstractItemModel::modelReset, box, refit);
        connect(model, &QAbstractItemModel::layoutChanged, box, refit);
    }
};

} // namespace

void install()
{
    installApplicationFilter<Fitter>();
}

int textRoom(const QComboBox* box)
{
    return roomAt(box, optionOf(box), box->width());
}

int mostRoom(const QComboBox* box)
{
    return ComboWidths::kMostCharacters * QFontMetrics(box->font()).averageCharWidth();
}

} // namespace Korvane::ComboWidths
