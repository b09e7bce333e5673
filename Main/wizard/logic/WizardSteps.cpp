#include "WizardSteps.h"

#include "core/Database.h"
#include "core/UserPresence.h"

#include <QSqlQuery>

#include <algorithm>

namespace Korvane::Wizard {
namespace {

constexpr int GroupsStep = 3;
constexpr int ExercisesStep = 4;

Message noQuestionnaireOnNext()
{
    return {QStringLiteral("Please click the PAR-Q button to fill out a questionnaire about your readiness to start a "
                           "fitness program or appraisal. You must complete a Par-Q to continue with this wizard."),
            QStringLiteral("Korvane Dialogue")};
}

Message noQuestionnaireOnResume()
{
    return {QStringLiteral("There has not been a Par-Q completed. You must complete a Par-Q to continue."),
            QStringLiteral("Korvane Dialogue")};
}

// The step a questionnaire check lets the user onto: `onward` with a stored questionnaire, else
// `held`, with the message only when the check found none.
Move gated(int onward, int held, const Message& missing, const QuestionnaireCheck& check)
{
    switch (check()) {
    case Questionnaire::Stored:
        return {onward, {}};
    case Questionnaire::Missing:
        return {held, missing};
    case Questionnaire::Unknown:
        break;
    }
    return {held, {}};
}

// Writes the values into the user's first row of the table, or adds a row with the user number and
// the values when the user has none; one transaction.
void writeFirstRow(const QSqlDatabase& db, const QString& table, const QString& userColumn, qint32 user,
                   const QStringList& columns, const QVariantList& values)
{
    Transaction transaction(db);
    UserPresence::require(db, user);
    QStringList assignments;
    for (const QString& column : columns) {
        assignments << column + QStringLiteral(" = ?");
    }
    QVariantList bound = values;
    bound << user;
    const Sql::Query updated =
        Sql::exec(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = (SELECT rowid FROM %1 WHERE %3 = ? ORDER BY rowid "
                                 "LIMIT 1)")
                      .arg(table, assignments.join(QStringLiteral(", ")), userColumn),
                  bound, db);
    if (updated.numRowsAffected() == 0) {
        QVariantList inserted{user};
        inserted << values;
        Sql::exec(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?%4)")
                      .arg(table, userColumn, columns.join(QStringLiteral(", ")),
                           QStringLiteral(", ?").repeated(static_cast<int>(columns.size()))),
                  inserted, db);
    }
    transaction.commit();
}

} // namespace

StepView viewOf(int step)
{
    const int shown = std::clamp(step, FirstStep, LastStep);
    const bool last = shown == LastStep;
    return {shown - 1, last ? QStringLiteral("Finish") : QStringLiteral("Save"), !last};
}

Move next(int step, const QuestionnaireCheck& check)
{
    const int to = std::min(std::max(step, FirstStep) + 1, LastStep);
    return to != GroupsStep ? Move{to, {}} : gated(to, to - 1, noQuestionnaireOnNext(), check);
}

Move back(int step)
{
    return {std::max(step - 1, FirstStep), {}};
}

Move resume(int savedStep, const QuestionnaireCheck& check)
{
    if (savedStep < FirstStep || savedStep > LastStep) {
        return {0, {}};
    }
    return savedStep != ExercisesStep ? Move{savedStep, {}}
                                      : gated(savedStep, GroupsStep, noQuestionnaireOnResume(), check);
}

int stepToSave(int step)
{
    return std::max(step, FirstStep);
}

WizardStore::WizardStore(QSqlDatabase db) : m_db(std::move(db)) {}

int WizardStore::savedStep(qint32 user) const
{
    return Sql::scalar(QStringLiteral("SELECT Wizard_Saved_Point FROM App_Wizard WHERE Wizard_UserId = ? ORDER BY "
                                      "rowid LIMIT 1"),
                       {user}, m_db)
        .toInt();
}

bool WizardStore::hasQuestionnaire(qint32 user) const
{
    return Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM Parq WHERE Parq_TraineeId = ?"), {user}, m_db).toInt() > 0;
}

void WizardStore::saveStep(qint32 user, int step, const QDate& day) const
{
    writeFirstRow(m_db, QStringLiteral("App_Wizard"), QStringLiteral("Wizard_UserId"), user,
                  {QStringLiteral("Wizard_Saved_Point"), QStringLiteral("Wizard_Date")},
                  {step, day.toString(Qt::ISODate)});
}

void WizardStore::storeShowAtStartup(qint32 user, bool show) const
{
    writeFirstRow(m_db, QStringLiteral("Program_Options"), QStringLiteral("Options_TraineeNum"), user,
                  {QStringLiteral("Option_Show_Wizard")}, {show ? 1 : 0});
}

} // namespace Korvane::Wizard
