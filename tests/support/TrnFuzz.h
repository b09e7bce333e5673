#pragma once

#include "logic/DesignNumbers.h"
#include "logic/RunProgress.h"
#include "logic/TrainingFile.h"
#include "logic/WorkoutKind.h"

#include <QByteArray>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <random>

namespace Korvane::Testing {

// A file of the plain lines, as the export stores them.
inline QByteArray fileOf(const QStringList& plain)
{
    QByteArray file;
    for (const QString& line : plain) {
        file += TrainingFile::storedLine(line.split(QLatin1Char('|')));
    }
    return file;
}

// A run's progress as a list: the running total after each step, and "pause" for each pause.
class RecordedProgress : public RunProgress
{
public:
    void step(int amount) override { m_events << QString::number(m_total += amount); }
    void pause() override { m_events << QStringLiteral("pause"); }
    const QStringList& events() const { return m_events; }

private:
    int m_total = 0;
    QStringList m_events;
};

// Training files spoilt the ways a disk, a mail program or a person spoils them: bytes flipped,
// inserted and dropped; lines swapped, doubled and left unscrambled; long fields, stray "|", bad
// UTF-8 and bare CRs. One to three of them per input, drawn from the seeded generator.
QByteArray mutate(const QByteArray& file, std::mt19937& random);

// Imports inputs for one user, each inside a transaction that is rolled back after it, and checks
// each: either its whole workout was stored and an export of it gives the file's workout back (names,
// rows, loaded groups and note, as the database returns them), or it was refused with a message and
// nothing written.
class ImportChecker
{
public:
    ImportChecker(QSqlDatabase db, qint32 user);

    // What went wrong with the input; empty when it behaved.
    QString check(const QByteArray& input, WorkoutKind kind);

    int imported() const { return m_imported; }
    int refused() const { return m_refused; }

    // How many rows the connection has written so far.
    static qint64 changes(const QSqlDatabase& db);

private:
    QSqlDatabase m_db;
    qint32 m_user;
    DesignNumbers m_numbers;
    int m_imported = 0;
    int m_refused = 0;
};

} // namespace Korvane::Testing
