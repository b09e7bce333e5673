#pragma once

// The page tests' fixture: reports laid out from small templates, and what is read back of their
// pages.

#include "layout/RenderedReport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Korvane::Testing::PageTests {

using namespace Korvane::Reporting;

// The texts of a page from top to bottom (left to right on a line), each with its box.
inline QVector<const PageItem*> textsInOrder(const RenderedPage& page)
{
    QVector<const PageItem*> texts;
    for (const PageItem& item : page.items) {
        if (item.kind == PageItem::Text && !item.text.isEmpty()) {
            texts << &item;
        }
    }
    std::stable_sort(texts.begin(), texts.end(), [](const PageItem* a, const PageItem* b) {
        return a->rect.top() != b->rect.top() ? a->rect.top() < b->rect.top() : a->rect.left() < b->rect.left();
    });
    return texts;
}

// A one-section report over the table Probe (one row) printing the field, or with caption the
// template's own text, and a text just below it.
inline QByteArray fieldReport(const QString& value, const QString& format, double width, bool canGrow,
                              bool caption = false)
{
    QJsonObject field{{"type", caption ? "text" : "field"},
                      {"y", 0},
                      {"width", width},
                      {"height", 14},
                      {caption ? "text" : "value", value}};
    if (!caption) {
        field.insert("canGrow", canGrow);
    }
    if (!format.isEmpty()) {
        field.insert("format", format);
    }
    const QJsonObject below{{"type", "text"}, {"y", 14}, {"width", 100}, {"height", 14}, {"text", "Below"}};
    const QJsonObject section{{"height", 28}, {"objects", QJsonArray{field, below}}};
    const QJsonObject report{
        {"table", QJsonObject{{"name", "Probe"}}},
        {"areas", QJsonArray{QJsonObject{{"kind", "details"}, {"sections", QJsonArray{section}}}}}};
    return QJsonDocument(report).toJson();
}

} // namespace Korvane::Testing::PageTests
