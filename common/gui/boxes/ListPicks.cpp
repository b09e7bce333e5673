#include "ListPicks.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace Korvane::ListPicks {
namespace {

// Whether the box's list is closing on a pick: from a click or a key in the list, or the list hiding,
// until the box handles its next key, click or loss of focus, or the events of the moment have all been
// handled. A pick is reported as the list takes such a click or key; a typed text, as such a key or loss
// of focus ends the typing.
class ListClosing : public QObject
{
public:
    explicit ListClosing(QComboBox* box) : QObject(box)
    {
        QAbstractItemView* view = box->view();
        for (QObject* list : std::initializer_list<QObject*>{view, view->viewport(), view->parentWidget()}) {
            m_list << list;
            list->installEventFilter(this);
        }
        box->installEventFilter(this);
        if (box->lineEdit() != nullptr) {
            box->lineEdit()->installEventFilter(this);
        }
    }

    bool closing() const { return m_closing; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (m_list.contains(watched)) {
            if (type == QEvent::KeyPress || type == QEvent::MouseButtonRelease || type == QEvent::Hide) {
                m_closing = true;
                QTimer::singleShot(0, this, [this] { m_closing = false; });
            }
        } else if (type == QEvent::KeyPress || type == QEvent::FocusOut || type == QEvent::MouseButtonPress) {
            m_closing = false;
        }
        return false;
    }

private:
    QList<QObject*> m_list; // the list, its viewport and its popup
    bool m_closing = false;
};

} // namespace

void onPick(QComboBox* box, QObject* context, std::function<void(int)> handler)
{
    auto* list = new ListClosing(box);
    QObject::connect(box, &QComboBox::activated, context, [list, handler = std::move(handler)](int row) {
        if (list->closing()) {
            handler(row);
        }
    });
}

} // namespace Korvane::ListPicks
