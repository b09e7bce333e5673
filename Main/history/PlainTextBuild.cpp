/*
 * Lays out a text as a document on a worker thread; take() joins that thread before it reads the
 * pointer the worker sets.
 */
#include "PlainTextBuild.h"

#include <QPlainTextDocumentLayout>
#include <QTextDocument>
#include <QThread>

#include <utility>

namespace Korvane {

PlainTextBuild::PlainTextBuild(const QString& text, const QFont& font)
{
    QThread* const taker = QThread::currentThread();
    m_thread = std::thread([this, text, font, taker] {
        auto* document = new QTextDocument;
        document->setDefaultFont(font);
        document->setDocumentLayout(new QPlainTextDocumentLayout(document));
        document->setPlainText(text);
        // Qt only lets an object be pushed away from its current thread, so the worker itself must
        // do this.
        document->moveToThread(taker);
        m_document = document;
    });
}

PlainTextBuild::~PlainTextBuild()
{
    delete take();
}

QTextDocument* PlainTextBuild::take()
{
    if (m_thread.joinable()) {
        m_thread.join();
    }
    return std::exchange(m_document, nullptr);
}

} // namespace Korvane
