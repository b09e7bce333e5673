#include "Parq.h"

#include "fitness/logic/StoredTests.h"

#include "core/Database.h"
#include "core/SystemFormats.h"

#include <QSqlQuery>

#include <algorithm>

namespace Korvane {

namespace ParqTexts {

const QStringList& questions()
{
    static const QStringList texts{
        QStringLiteral("1. Has a doctor ever said you have a heart condition and told you\nto exercise only as the "
                       "doctor advises?"),
        QStringLiteral("2. Do you frequently feel pain in your heart or chest?"),
        QStringLiteral("3. During the last month, have you had pain in your chest while you were at rest?"),
        QStringLiteral("4. Does dizziness ever make you lose your balance, or have you ever fainted?"),
        QStringLiteral("5. Do you have a bone or joint problem that more or different\nexercise could make worse?"),
        QStringLiteral("6. Does a doctor currently prescribe drugs for your blood\npressure or a heart condition?"),
        QStringLiteral("7. Is there any other reason you know of why you should not exercise more?"),
    };
    return texts;
}

const QStringList& paragraphs()
{
    static const QStringList texts{
        QStringLiteral("This questionnaire helps you help yourself. Answering it is a sensible first step for anyone "
                       "who plans to become more physically active."),
        QStringLiteral("Being more active is safe for most people. These questions pick out the few adults for whom "
                       "it may not be suitable, or who should ask a doctor which kind of activity suits them."),
        QStringLiteral("Please read each question carefully and tick Yes or No beside it. Thank you."),
    };
    return texts;
}

QString doctorText(Copy copy)
{
    // The stored copy opens the advice with a capital and ends in a full stop; the window's copy does not.
    const bool save = copy == Copy::Save;
    return QStringLiteral("If you answered YES to one or more questions: ") +
           (save ? QStringLiteral("T") : QStringLiteral("t")) +
           QStringLiteral("alk to your doctor, in person or on the telephone, before you raise your activity a "
                          "great deal or book a fitness appraisal. ") +
           QStringLiteral("Show your doctor this questionnaire and say which questions you answered YES. ") +
           QStringLiteral("Starting gently and building up step by step, you may still be able to do whatever "
                          "activity you like, ") +
           QStringLiteral("or you may be advised to stay with the activities that are safe in your case. ") +
           QStringLiteral("Ask your doctor about the activities you would like to do, and follow that advice. ") +
           QStringLiteral("Look for the community programs that are safe and useful for you") +
           (save ? QStringLiteral(".") : QString());
}

QString goAheadText(Copy copy)
{
    // The stored copy goes on to the appraisal with a small letter, the window's copy with a capital.
    return QStringLiteral("If you answered NO honestly to all PAR-Q questions, you can be fairly confident that it "
                          "is safe for you to become much more physically active: ") +
           QStringLiteral("start gently and build up step by step, which is the safest and easiest way. ") +
           (copy == Copy::Save ? QStringLiteral("t") : QStringLiteral("T")) +
           QStringLiteral("ake a fitness appraisal too: it is a very good way to learn your basic fitness and to "
                          "plan an active life.");
}

bool anyYes(const std::array<bool, QuestionCount>& yes)
{
    return std::any_of(yes.begin(), yes.end(), [](bool answer) { return answer; });
}

QString determination(const std::array<bool, QuestionCount>& yes, Copy copy)
{
    return anyYes(yes) ? doctorText(copy) : goAheadText(copy);
}

} // namespace ParqTexts

void ParqStore::add(const TestOwner& owner, const Questionnaire& questionnaire, std::optional<qint64> replacing)
{
    QVariantList values{owner.user, owner.firstName, owner.lastName, SystemFormats::isoDate(questionnaire.date),
                        StoredTests::minuteOf(questionnaire.time)};
    for (bool yes : questionnaire.yes) {
        values << (yes ? 1 : 0);
    }
    values << ParqTexts::determination(questionnaire.yes, ParqTexts::Copy::Save);
    StoredTests::add(m_db, {"Parq", "Parq_Id", "Parq_TraineeId"}, owner.user,
                     QStringLiteral("INSERT INTO Parq (Parq_TraineeId, Parq_FName, Parq_LName, Parq_Date, Parq_Time, "
                                    "Parq_Question1, Parq_Question2, Parq_Question3, Parq_Question4, Parq_Question5, "
                                    "Parq_Question6, Parq_Question7, Parq_Determination) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     values, replacing);
}

std::optional<Questionnaire> ParqStore::questionnaire(qint32 user, qint64 key) const
{
    Sql::Query row = Sql::exec(QStringLiteral("SELECT Parq_Date, Parq_Time, Parq_Question1, Parq_Question2, "
                                              "Parq_Question3, Parq_Question4, Parq_Question5, Parq_Question6, "
                                              "Parq_Question7 FROM Parq WHERE Parq_Id = ? AND Parq_TraineeId = ?"),
                               {key, user}, m_db);
    if (!row.next()) {
        return std::nullopt;
    }
    Questionnaire questionnaire;
    questionnaire.date = QDate::fromString(row.value(0).toString(), Qt::ISODate);
    questionnaire.time = SystemFormats::storedTime(row.value(1).toString());
    for (int n = 0; n < ParqTexts::QuestionCount; ++n) {
        questionnaire.yes.at(static_cast<size_t>(n)) = row.value(2 + n).toInt() != 0;
    }
    return questionnaire;
}

bool ParqStore::any(qint32 user) const
{
    return Sql::exec(QStringLiteral("SELECT 1 FROM Parq WHERE Parq_TraineeId = ? LIMIT 1"), {user}, m_db).next();
}

} // namespace Korvane
