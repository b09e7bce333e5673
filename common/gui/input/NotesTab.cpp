#include "NotesTab.h"

#include "base/ApplicationFilter.h"

#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace Korvane::NotesTab {
namespace {

constexpr QChar kTab(u'\t');

// Each tab character of the document a blank, as one step of its undo with the change that brought it.
void blankTabs(QTextDocument* document)
{
    QTextCursor tab = document->find(QString(kTab));
    if (tab.isNull()) {
        return;
    }
    QTextCursor edit(document);
    edit.joinPreviousEditBlock();
    for (; !tab.isNull(); tab = document->find(QString(kTab), tab)) {
        edit.setPosition(tab.selectionStart());
        edit.setPosition(tab.selectionEnd(), QTextCursor::KeepAnchor);
        edit.insertText(QStringLiteral(" "));
    }
    edit.endEditBlock();
}

// A display of text (a read-only box) keeps its tabs: they may line its columns up.
template <class Box> void blankTypedTabs(Box* box)
{
    if (!box->isReadOnly()) {
        blankTabs(box->document());
    }
}

template <class Box> void keepNotes(Box* box)
{
    box->setTabChangesFocus(true);
    QObject::connect(box, &Box::textChanged, box, [box] { blankTypedTabs(box); });
    blankTypedTabs(box);
}

class NotesFilter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Polish) {
            return false;
        }
        if (auto* plain = qobject_cast<QPlainTextEdit*>(watched)) {
            keepNotes(plain);
        } else if (auto* rich = qobject_cast<QTextEdit*>(watched);
                   rich != nullptr && !watched->inherits("QTextBrowser")) {
            keepNotes(rich);
        }
        return false;
    }
};

} // namespace

void install()
{
    installApplicationFilter<NotesFilter>();
}

} // namespace Korvane::NotesTab
