#pragma once

#include "fitness/logic/TestRecord.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTime>

#include <array>
#include <optional>

namespace Korvane {

// The health-screening questionnaire: seven Yes / No questions and the advice that follows them.
namespace ParqTexts {

constexpr int QuestionCount = 7;

// The questions, each begun by its number ("1. "); a line break stands where a long one wraps.
const QStringList& questions();
// The three paragraphs above the questions.
const QStringList& paragraphs();

// Where the advice is shown: the check shows its own copy, the save stores (and shows) its copy,
// which differs in two capitals and a closing full stop.
enum class Copy
{
    Check,
    Save,
};
// The advice for any Yes answer (talk with a doctor first), or for all answers No.
QString doctorText(Copy copy);
QString goAheadText(Copy copy);
// The advice the answers call for.
QString determination(const std::array<bool, QuestionCount>& yes, Copy copy);
bool anyYes(const std::array<bool, QuestionCount>& yes);

} // namespace ParqTexts

// A questionnaire as stored: its date, its time to the minute and the seven answers.
struct Questionnaire
{
    QDate date;
    QTime time;
    std::array<bool, ParqTexts::QuestionCount> yes{};
};

// The user's stored questionnaires.
class ParqStore
{
public:
    explicit ParqStore(const QSqlDatabase& db) : m_db(db) {}

    // Stores the questionnaire with the save's copy of its advice; with `replacing`, in place of that
    // row of the user, in one transaction.
    void add(const TestOwner& owner, const Questionnaire& questionnaire,
             std::optional<qint64> replacing = std::nullopt);
    // A stored questionnaire of the user by its key (a null answer as No); nothing when it is gone.
    std::optional<Questionnaire> questionnaire(qint32 user, qint64 key) const;
    // True when the user has saved at least one questionnaire.
    bool any(qint32 user) const;

private:
    QSqlDatabase m_db;
};

} // namespace Korvane
