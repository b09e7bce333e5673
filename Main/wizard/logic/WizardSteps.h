#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include <functional>

namespace Korvane::Wizard {

// The wizard's steps run from 1 to 9; step n shows page n - 1. A wizard opened without a saved step
// stands on step 0, which every move counts as step 1.
constexpr int FirstStep = 1;
constexpr int LastStep = 9;

// What the window shows on a step.
struct StepView
{
    int page = 0;
    QString fourthCaption; // the Save/Finish button's caption
    bool nextEnabled = true;
};

StepView viewOf(int step);

// What the questionnaire check found. A check that failed has already been reported by its error
// frame, so nothing more is said about it.
enum class Questionnaire
{
    Stored,
    Missing,
    Unknown,
};

using QuestionnaireCheck = std::function<Questionnaire()>;

// A message of the program's message box.
struct Message
{
    QString text;
    QString caption;

    bool isEmpty() const { return text.isEmpty(); }
};

// Where a move leads, and what is said on the way.
struct Move
{
    int step = 0;
    Message message;
};

// Next: onto step 3 only with a stored questionnaire; never past the last step.
Move next(int step, const QuestionnaireCheck& check);
// Back: never before the first step.
Move back(int step);
// The step the wizard opens on for a saved step (0 when the user has none). Only a saved step of 4
// checks the questionnaire; without one the wizard opens on step 3 instead. A saved step outside
// 1 to 9 opens like none.
Move resume(int savedStep, const QuestionnaireCheck& check);
// The step Save and Finish store.
int stepToSave(int step);

// The wizard's rows: the step each user saved, the start-up switch, and whether the user has stored
// a health-screening questionnaire. Every call reads or writes one row of the user.
class WizardStore
{
public:
    explicit WizardStore(QSqlDatabase db);

    // The saved step of the user's first row; 0 for a user without one or with an empty one.
    int savedStep(qint32 user) const;
    // True when the user has at least one stored questionnaire.
    bool hasQuestionnaire(qint32 user) const;
    // Stores the step and the day in the user's row, adding the row for a user without one.
    void saveStep(qint32 user, int step, const QDate& day) const;
    // Stores whether the wizard opens after sign-in, adding a row of the user's start-up switches for
    // a user without one (the tips switch of a new row stays empty).
    void storeShowAtStartup(qint32 user, bool show) const;

private:
    QSqlDatabase m_db;
};

} // namespace Korvane::Wizard
