#pragma once

#include <QFont>
#include <QString>

#include <thread>

class QTextDocument;

namespace Korvane {

// A long plain text laid out as a plain text box's document on a thread of its own, while the
// window's thread goes on: started with the text and the box's font, taken when it is needed.
class PlainTextBuild
{
public:
    PlainTextBuild(const QString& text, const QFont& font);
    ~PlainTextBuild(); // waits for the build; a document not taken is deleted
    PlainTextBuild(const PlainTextBuild&) = delete;
    PlainTextBuild& operator=(const PlainTextBuild&) = delete;

    // Waits for the build and gives its document, without parent, to the calling thread.
    QTextDocument* take();

private:
    QTextDocument* m_document = nullptr;
    std::thread m_thread;
};

} // namespace Korvane
