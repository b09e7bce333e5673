/*
 * Gathers what an error report says about the machine and adds report rows to the database. An
 * installed source replaces the gathering entirely; without one the facts come from the
 * environment and the operating system.
 */
#include "ErrorReport.h"

#include "Database.h"

#include <QSysInfo>

namespace Korvane::ErrorReport {
namespace {
std::function<MachineFacts()>& source()
{
    static std::function<MachineFacts()> s;
    return s;
}
} // namespace

MachineFacts collectMachineFacts()
{
    if (source()) {
        return source()();
    }
    MachineFacts facts;
    facts.registeredOwner = qEnvironmentVariable("USER");
    facts.productName = QSysInfo::prettyProductName();
    // Empty when the system has no machine id; the organization is not filled in here and stays
    // empty.
    facts.productId = QString::fromLatin1(QSysInfo::machineUniqueId());
    return facts;
}

void setMachineFactsSource(std::function<MachineFacts()> s)
{
    source() = std::move(s);
}

void insert(const QSqlDatabase& db, const Row& row)
{
    // Columns, placeholders and values pair up by position, twelve of each, so a new column needs
    // all three changed at the same place.
    Sql::exec(QStringLiteral("INSERT INTO Jvq_Error (Jvq_Date, Jvq_Time, Jvq_Os, Jvq_ProdId, Jvq_Company, "
                             "Jvq_RegOwner, Jvq_LoggedOn, Jvq_UserId, Jvq_Err_Number, Jvq_Err_Description, "
                             "Jvq_Err_Form, Jvq_Err_Proc) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {row.date, row.time, row.os, row.prodId, row.company, row.regOwner, row.loggedOn, row.userId,
               row.errNumber, row.errDescription, row.errForm, row.errProc},
              db);
}

} // namespace Korvane::ErrorReport
