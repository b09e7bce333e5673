#include "GeneratedHousehold.h"

#include "core/Database.h"

#include <QDate>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <cmath>
#include <functional>
#include <iterator>

namespace Korvane::ReportSamples {
namespace {

// The letters a name is made of, each a kind of script or of width: a letter is a character, or where
// blanks part it a cluster that prints as one (a consonant with its vowel signs), whose first character
// stands alone where the cluster would make the name too long. Chinese and Japanese, and Thai, are
// written without blanks between words.
struct Alphabet
{
    QString letters;
    bool blankless;
};

const Alphabet kAlphabets[] = {
    {QStringLiteral("aàâäbcçdeéèêëfghiîïjklmnoôöpqrstuùûüvwxyzÀÉÈÊÔÖÜÇŒÆ"), false},
    {QStringLiteral("αβγδεζηθικλμνξοπρστυφχψωάέήίόύώΑΒΓΔΘΛΞΠΣΦΨΩ"), false},
    {QStringLiteral("абвгдежзийклмнопрстуфхцчшщыьэюяАБВГДЖЗИЙЛПФЦШЩЮЯ"), false},
    {QStringLiteral("训练深蹲卧推硬拉引体向上俯卧撑哑铃杠铃跑步机游泳自行车瑜伽伸展腿部肩膀胸背核心力量耐力腕立て伏せ"),
     true},
    {QStringLiteral("iiiiilllIIjtf"), false},
    {QStringLiteral("MWMWMWMWM"), false},
    {QStringLiteral("스쿼트벤치프레데드리팔굽혀펴기윗몸일으달수영자전거요가칭운동근력유산소뛰쭉짧"), false},
    {QStringLiteral("ก ข ค ง จ ช ซ ด ต ท น บ ป พ ฟ ม ย ร ล ว ส ห อ เ แ โ ไ า กำ ลัง กา วิ่ ยก น้ำ หนั ว่า โย คะ "
                    "ยืด เห ยี ที่ ปั่น จัก ร"),
     true},
    {QStringLiteral("क का कि की कु के को ग गा त ता ति द दौ न ना नी प पा म मा मि य या र रा री ल ला व वा स सा सी "
                    "ह हा ज जा श शा ड़ ड़ी व्या स्ट्रे प्रा क्ष ध्या यो"),
     false},
    {QStringLiteral("ابتثجحخدذرزسشصضطظعغفقكلمنهويءآأإةى"), false},
    {QStringLiteral("אבגדהוזחטיכךלמםנןסעפףצץקרשת"), false},
};

// Emoji as people type them into names and notes, each a cluster that prints as one: alone, with a
// variation selector or a skin tone, several joined, a flag; among letters, some with their marks typed
// apart. Each of them one the install's emoji font draws.
const Alphabet kEmojiAndMarks{
    QStringLiteral("B o o\u031B i l o\u0323\u0302 a\u0306\u0301 e\u0302\u0309 u\u031B\u0300 d n h t g m r "
                   "\U0001F3C3 \U0001F4AA \U0001F3CB\uFE0F \U0001F6B4 \U0001F3CA \u2764\uFE0F \U0001F44D\U0001F3FD "
                   "\U0001F1E9\U0001F1EA \U0001F468\u200D\U0001F469\u200D\U0001F467 \u26BD \U0001F947 \U0001F34E "
                   "\u23F1\uFE0F \U0001F525 \U0001F600"),
    false};

// The length of an activity's name: the box takes any length, and a name may run over two lines.
constexpr int kShortestActivity = 46;
constexpr int kLongestActivity = 120;

// The number of readings a test may have: one, two, either side of where a chart's dates crowd,
// and a daily weigher's year and more.
constexpr int kReadingCounts[] = {1, 2, 239, 240, 500};

// A test's table, the column of its reading's date, and the numbers each reading holds with their
// range.
struct Reading
{
    const char* table;
    const char* key;
    const char* dateColumn;
    const char* valueColumn;
    double lowest;
    double highest;
};

const Reading kReadings[] = {
    {"BodyWeight_Log", "Weight_Id", "Weight_Date", "Weight_Pounds", 95, 330},
    {"Relative_Weight", "Weight_Id", "Weight_Date", "Weight_Pounds", 95, 330},
    {"BodyFat_Men", "BodyFatM_Id", "BodyFatM_Date", "BodyFatM_Percent", 4, 45},
    {"BodyFat_Women", "BodyFatW_Id", "BodyFatW_Date", "BodyFatW_Percent", 8, 50},
    {"Measurements", "Measurements_Id", "Date", "Umbilicus", 60, 160},
    {"HeartRateReserve", "Heart_Id", "Heart_Date", "Heart_Resting", 40, 100},
};

// The numbers a person types on the sheets and in the activity log, with their range: each row's
// gets a value of 0 to 3 decimals.
struct Typed
{
    const char* table;
    const char* column;
    double lowest;
    double highest;
};

const Typed kTyped[] = {
    {"WorkOutSchedule", "Schedule_Weight", 5, 450},  {"WorkOutSchedule", "Schedule_Rest", 0, 300},
    {"ExersiseLog", "Exersise_Weight", 5, 450},      {"ExersiseLog", "Exersise_Rest", 0, 300},
    {"ExersiseWorkFile", "Exersise_Weight", 5, 450}, {"ExersiseWorkFile", "Exersise_Rest", 0, 300},
    {"WeightDesign", "WorkOut_Weight", 5, 450},      {"Activity_Log", "Activity_Distance", 0, 60},
};

// The widest number a weight's, a rest's or a distance's box takes.
constexpr double kWidestTyped = 9999.999;

// The notes a person writes on a test, each made anew at its length.
struct Notes
{
    const char* table;
    const char* column;
};

const Notes kNotes[] = {
    {"BodyWeight_Log", "Weight_Notes"}, {"Relative_Weight", "Weight_Notes"}, {"HeartRateReserve", "Heart_Notes"},
    {"BodyFat_Men", "BodyFatM_Notes"},  {"BodyFat_Women", "BodyFatW_Notes"},
};

// The first and the last day the reports cover.
const QDate kFirstDay(2024, 7, 1);
const QDate kLastDay(2026, 6, 30);

QString quoted(const QString& name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

QStringList columnsOf(const QString& table, const QSqlDatabase& db, bool textOnly = false)
{
    QStringList columns;
    Sql::Query info = Sql::exec(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {table}, db);
    while (info.next()) {
        if (!textOnly || info.value(1).toString().contains(QLatin1String("TEXT"), Qt::CaseInsensitive)) {
            columns << info.value(0).toString();
        }
    }
    return columns;
}

// Copies the table's rows that the condition picks, every column as it is but those given a
// formula of their own; the key column is left for the table to number.
void copyRows(const QString& table, const QString& key, const QVector<QPair<QString, QString>>& formulas,
              const QString& condition, const QVariantList& values, const QSqlDatabase& db)
{
    QStringList columns = columnsOf(table, db);
    columns.removeAll(key);
    QStringList names;
    QStringList selected;
    for (const QString& column : std::as_const(columns)) {
        names << quoted(column);
        QString formula = names.last();
        for (const auto& [name, replacement] : formulas) {
            if (name == column) {
                formula = replacement;
            }
        }
        selected << formula;
    }
    Sql::exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE %4")
                  .arg(quoted(table), names.join(QLatin1Char(',')), selected.join(QLatin1Char(',')), condition),
              values, db);
}

} // namespace

GeneratedHousehold::GeneratedHousehold(quint32 seed, HouseholdKind kind) : m_random(seed), m_kind(kind)
{
    m_firstName = name(24);
    m_lastName = name(24);
}

QString GeneratedHousehold::name(int length)
{
    const Alphabet& alphabet = m_kind == HouseholdKind::EmojiAndMarks
                                   ? kEmojiAndMarks
                                   : kAlphabets[m_random.bounded(static_cast<int>(std::size(kAlphabets)))];
    const QStringList letters = alphabet.letters.contains(QLatin1Char(' '))
                                    ? alphabet.letters.split(QLatin1Char(' '))
                                    : alphabet.letters.split(QString(), Qt::SkipEmptyParts);
    const bool oneWord = alphabet.blankless || m_random.bounded(4) == 0;
    QString made;
    int word = 0;
    while (made.size() < length) {
        if (!oneWord && word >= 2 + m_random.bounded(9) && made.size() + 2 < length) {
            made += QLatin1Char(' ');
            word = 0;
            continue;
        }
        const QString& letter = letters.at(m_random.bounded(static_cast<int>(letters.size())));
        // Where the cluster would make the name too long its first character stands alone, or a letter
        // where that is half of a character (an emoji outside the first plane).
        made += made.size() + letter.size() <= length ? letter
                : letter.at(0).isSurrogate()          ? QStringLiteral("o")
                                                      : letter.left(1);
        ++word;
    }
    return made;
}

double GeneratedHousehold::number(double lowest, double highest)
{
    const double scale = std::pow(10.0, m_random.bounded(4));
    return std::round((lowest + m_random.generateDouble() * (highest - lowest)) * scale) / scale;
}

QString GeneratedHousehold::tempo()
{
    QString made = QString::number(m_random.bounded(11));
    while (made.size() < 18 + m_random.bounded(8)) {
        made += QLatin1Char('-') + QString::number(m_random.bounded(11));
    }
    return made;
}

void GeneratedHousehold::apply(const QSqlDatabase& db)
{
    Transaction transaction(db);
    rename(db);
    setReadings(db);
    setTyped(db);
    addCardioExercises(db);
    addDailyActivities(db);
    transaction.commit();
}

// Every name of the fixture's lists, wherever the fixture wrote it, by a new one of its length.
void GeneratedHousehold::rename(const QSqlDatabase& db)
{
    Sql::exec(QStringLiteral("CREATE TEMP TABLE Generated_Names (old TEXT PRIMARY KEY, new TEXT UNIQUE)"), {}, db);
    const auto add = [&](const QString& old, const QString& made) {
        Sql::exec(QStringLiteral("INSERT OR IGNORE INTO Generated_Names VALUES (?, ?)"), {old, made}, db);
    };
    Sql::Query user = Sql::exec(QStringLiteral("SELECT first, last FROM Fixture_Names"), {}, db);
    if (user.next()) {
        add(user.value(0).toString(), m_firstName);
        add(user.value(1).toString(), m_lastName);
    }
    Sql::Query activities = Sql::exec(QStringLiteral("SELECT name FROM Fixture_Activities ORDER BY k"), {}, db);
    while (activities.next()) {
        add(activities.value(0).toString(),
            name(kShortestActivity + m_random.bounded(kLongestActivity - kShortestActivity + 1)));
    }
    Sql::Query listed =
        Sql::exec(QStringLiteral("SELECT name FROM Fixture_Lifts UNION SELECT name FROM Fixture_Cardio "
                                 "UNION SELECT name FROM Fixture_Stretches UNION SELECT part FROM Fixture_Stretches "
                                 "UNION SELECT options FROM Fixture_Activities WHERE options <> ''"),
                  {}, db);
    while (listed.next()) {
        const QString old = listed.value(0).toString();
        add(old, name(static_cast<int>(old.size())));
    }
    add(QStringLiteral("3-1-2-0"), tempo()); // every tempo of the fixture's
    Sql::Query tables = Sql::exec(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'"), {}, db);
    QStringList names;
    while (tables.next()) {
        names << tables.value(0).toString();
    }
    for (const QString& table : std::as_const(names)) {
        for (const QString& column : columnsOf(table, db, true)) {
            Sql::exec(QStringLiteral("UPDATE %1 SET %2 = (SELECT new FROM Generated_Names WHERE old = %1.%2) "
                                     "WHERE %2 IN (SELECT old FROM Generated_Names)")
                          .arg(quoted(table), quoted(column)),
                      {}, db);
        }
    }
}

// Each test's readings, as many as the seed gives, spread evenly over the two years.
void GeneratedHousehold::setReadings(const QSqlDatabase& db)
{
    const int days = static_cast<int>(kFirstDay.daysTo(kLastDay)) + 1;
    for (const Reading& test : kReadings) {
        const QString table = QLatin1String(test.table);
        const QString key = QLatin1String(test.key);
        const int count = kReadingCounts[m_random.bounded(static_cast<int>(std::size(kReadingCounts)))];
        const QVariant first = Sql::scalar(QStringLiteral("SELECT min(%1) FROM %2").arg(key, table), {}, db);
        Sql::exec(QStringLiteral("DELETE FROM %1 WHERE %2 <> ?").arg(table, key), {first}, db);
        const QString update = QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE %4 = ?")
                                   .arg(table, QLatin1String(test.dateColumn), QLatin1String(test.valueColumn), key);
        for (int r = 0; r < count; ++r) {
            if (r > 0) {
                copyRows(table, key, {}, QStringLiteral("%1 = ?").arg(key), {first}, db);
            }
            const QVariant row = r == 0 ? first : Sql::scalar(QStringLiteral("SELECT last_insert_rowid()"), {}, db);
            const double value = number(test.lowest, test.highest);
            const QDate day = kFirstDay.addDays(static_cast<qint64>(r) * days / count);
            Sql::exec(update, {day.toString(Qt::ISODate), value, row}, db);
        }
    }
}

// The rows' typed numbers, and the tests' notes, by new ones.
void GeneratedHousehold::setTyped(const QSqlDatabase& db)
{
    const auto eachRow = [&](const char* table, const char* column, const QString& condition,
                             const std::function<QVariant(const QVariant&)>& made) {
        Sql::Query rows =
            Sql::exec(QStringLiteral("SELECT rowid, %1 FROM %2 WHERE %3").arg(column, table, condition), {}, db);
        QVector<QPair<QVariant, QVariant>> values;
        while (rows.next()) {
            values.append({rows.value(0), made(rows.value(1))});
        }
        for (const auto& [row, value] : std::as_const(values)) {
            Sql::exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(table, column), {value, row}, db);
        }
    };
    for (const Typed& typed : kTyped) {
        eachRow(typed.table, typed.column, QStringLiteral("1"), [&](const QVariant&) {
            return m_kind == HouseholdKind::WidestNumbers ? kWidestTyped : number(typed.lowest, typed.highest);
        });
    }
    for (const Notes& notes : kNotes) {
        eachRow(notes.table, notes.column, QStringLiteral("%1 <> ''").arg(notes.column),
                [&](const QVariant& old) { return name(static_cast<int>(old.toString().size())); });
    }
}

// One cardio workout, the one the completed workouts print, with four more exercises: eight.
void GeneratedHousehold::addCardioExercises(const QSqlDatabase& db)
{
    for (const QString& table : {QStringLiteral("CardioLog"), QStringLiteral("CardioWorkFile")}) {
        const QString condition =
            QStringLiteral("Cardio_Date = '2026-02-27' AND Cardio_Name = (SELECT min(Cardio_Name) FROM %1 WHERE "
                           "Cardio_Date = '2026-02-27')")
                .arg(table);
        for (int e = 0; e < 4; ++e) {
            copyRows(table, QStringLiteral("Cardio_Log"), {{QStringLiteral("Cardio_Name"), QStringLiteral("?")}},
                     condition, {name(30)}, db);
        }
    }
}

// An activity every day of the year, where the fixture has one every other day.
void GeneratedHousehold::addDailyActivities(const QSqlDatabase& db)
{
    copyRows(QStringLiteral("Activity_Log"), QStringLiteral("Activity_Id"),
             {{QStringLiteral("Activity_Date"), QStringLiteral("date(Activity_Date, '+1 day')")}},
             QStringLiteral("Activity_TraineeId = 7"), {}, db);
}

} // namespace Korvane::ReportSamples
