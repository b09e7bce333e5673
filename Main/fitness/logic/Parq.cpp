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
        QStringLiteral("1. Has a doctor ever told you that you have a heart condition\nand that you should only do "
                       "the physical activity a doctor recommends?"),
        QStringLiteral("2. Do you often have pains in your heart or chest?"),
        QStringLiteral("3. In the past month, have you had chest pain when you were not being active?"),
        QStringLiteral("4. Do you lose your balance because of dizziness, or do you ever lose consciousness?"),
        QStringLiteral("5. Do you have a bone or joint problem that a change in your\nphysical activity could make "
                       "worse?"),
        QStringLiteral("6. Is a doctor currently prescribing you drugs for your blood\npressure or a heart condition?"),
        QStringLiteral("7. Do you know of any other reason why you should not be physically active?"),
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
    const bool save = copy == Copy::Save;
    return QStringLiteral("If you answered YES to one or more questions: ") +
           (save ? QStringLiteral("T") : QStringLiteral("t")) +
           QStringLiteral("alk with your doctor, by phone or in person, before you become much more physically "
                          "active or before you have a fitness appraisal. ") +
           QStringLiteral("Tell your doctor about this questionnaire and which questions you answered YES. ") +
           QStringLiteral("You may be able to do any activity you want, as long as you start slowly and build up "
                          "gradually, ") +
           QStringLiteral("or you may need to keep to the activities that are safe for you. ") +
           QStringLiteral("Talk with your doctor about the activities you wish to take part in, and follow the "
                          "advice you are given. ") +
           QStringLiteral("Find out which community programs are safe and helpful for you") +
           (save ? QStringLiteral(".") : QString());
}

QString goAheadText(Copy copy)
{
    return QStringLiteral("If you answered NO honestly to all PAR-Q questions, you can be reasonably sure that you "
                          "can start becoming much more physically active: ") +
           QStringLiteral("begin slowly and build up gradually, the safest and easiest way to go. ") +
           (copy == Copy::Save ? QStringLiteral("t") : QStringLiteral("T")) +
           QStringLiteral("ake part in a fitness appraisal: an excellent way to find out your basic fitness and to "
                          "plan how you can live actively.");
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
    QSqlQuery row = Sql::exec(QStringLiteral("SELECT Parq_Date, Parq_Time, Parq_Question1, Parq_Question2, "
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

} // namespace Korvane
