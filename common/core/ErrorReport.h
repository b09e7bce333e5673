#pragma once

#include <QSqlDatabase>
#include <QString>

#include <functional>

namespace Korvane::ErrorReport {

// What a report says about the machine. Linux has no registration values; the owner is the
// account's name and the product the operating system's.
struct MachineFacts
{
    bool knownPlatform = true;
    QString registeredOwner;
    QString registeredOrganization;
    QString productName;
    QString productId;
};

MachineFacts collectMachineFacts();
void setMachineFactsSource(std::function<MachineFacts()> source);

// One row of the error-report table; every value is sent as text.
struct Row
{
    QString date;
    QString time;
    QString os;
    QString prodId;
    QString company;
    QString regOwner;
    QString loggedOn;
    QString userId;
    QString errNumber;
    QString errDescription;
    QString errForm;
    QString errProc;
};

// Adds the row to Jvq_Error over the given connection; throws AppError on failure.
void insert(const QSqlDatabase& db, const Row& row);

} // namespace Korvane::ErrorReport
