#include "ListPicks.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace Korvane::ListPicks {
namespace {

// Whether the box's list is closing: from the moment it hides until the box handles its next key,
// click or loss of focus, or the events of the moment have all been handled. A pick is reported while
// the list closes; a typed text is reported on such a key or loss of focus.
class ListClosing : public QObject
{
public:
    explicit ListClosing(QComboBox* box) : QObject(box), m_list(box->view()->parentWidget())
    {
        m_list->installEventFilter(this);
        box->installEventFilter(this);
        if (box->lineEdit() != nullptr) {
            box->lineEdit()->installEventFilter(this);
        }
    }

    bool closing() const { return m_closing; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_list) {
            if (event->type() == QEvent::Hide) {
                m_closing = true;
                QTimer::singleShot(0, this, [this] { m_closing = false; });
            }
            return false;
        }
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::FocusOut:
        case QEvent::MouseButtonPress:
            m_closing = false;
            break;
        default:
            break;
        }
        return false;
    }

private:
    QObject* m_list;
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
