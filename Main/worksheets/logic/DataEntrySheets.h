#pragma once

#include <QString>

#include <array>
#include <optional>

namespace Korvane {

class ReportPreferences;

// The blank data-entry worksheets a user picks in the "Worksheet Reports" window: twelve boxes, each
// saved in a flag column of the user's preference row and shown as one sheet of the worksheet
// report.
namespace DataEntrySheets {

constexpr int Count = 12;
// A box's value: 0 clear, 1 ticked (any other value is kept as it is).
using Boxes = std::array<qint16, Count>;

// The report name the window's preferences are saved under.
QString reportName();

// The flag column of each box, in box order.
const std::array<QString, Count>& columns();

// True when at least one box is not clear.
bool anyChosen(const Boxes& boxes);

// The boxes saved under the report name; nothing when none are saved. A missing value reads as clear.
std::optional<Boxes> saved(const ReportPreferences& preferences, qint32 user, const QString& name);

// Stores the boxes under the report name in place of any saved ones (one transaction).
void save(ReportPreferences& preferences, qint32 user, const QString& name, const Boxes& boxes);

} // namespace DataEntrySheets
} // namespace Korvane
