/*
 * Sorts letters by their Unicode bidirectional class to tell whether a text needs isolating from
 * its surroundings, and which way it is set. isolated() rests on holdsRightToLeft(), which passes
 * over isolated runs, so a balanced text wrapped once comes back unchanged when wrapped again.
 */
#include "text/TextDirection.h"

#include <QVector>

#include <algorithm>

namespace Korvane::Reporting::TextDirection {

namespace {

constexpr char16_t kFirstStrongIsolate = 0x2068;
constexpr char16_t kPopDirectionalIsolate = 0x2069;

} // namespace

bool holdsRightToLeft(const QString& text)
{
    int isolates = 0;
    // Whole code points are read, since half a surrogate pair does not give its letter's
    // direction.
    for (const char32_t c : text.toUcs4()) {
        switch (QChar::direction(c)) {
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
            ++isolates;
            break;
        case QChar::DirPDI:
            // A stray closing mark must not take the count below zero: from -1, the next opening
            // mark would give 0, and a Hebrew letter inside that isolate would count as outside.
            isolates = std::max(0, isolates - 1);
            break;
        case QChar::DirR:
        case QChar::DirAL:
            if (isolates == 0) {
                return true;
            }
            break;
        default:
            break;
        }
    }
    return false;
}

QString isolated(const QString& text)
{
    if (!holdsRightToLeft(text)) {
        return text;
    }
    return QChar(kFirstStrongIsolate) + text + QChar(kPopDirectionalIsolate);
}

Qt::LayoutDirection of(const QString& text)
{
    return text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

} // namespace Korvane::Reporting::TextDirection
