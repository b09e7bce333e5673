#include "TestLookup.h"

#include "core/Database.h"
#include "core/Helpers.h"
#include "core/SystemFormats.h"

#include <QSqlQuery>
#include <QStringBuilder>

namespace Korvane::TestLookup {
namespace {

const Source kMeasurements{"Measurements", "Measurements_Id", "TraineeId", "Date", "Time", nullptr};
const Source kBodyWeight{"BodyWeight_Log", "Weight_Id",   "Weight_TraineeId",
                         "Weight_Date",    "Weight_Time", "Weight_Pounds"};
const Source kTargetWeight{"Target_Weight", "Target_Id", "Target_TraineeId", "Target_Date", "Target_Time", nullptr};
const Source kIdealWeight{"Relative_Weight", "Weight_Id", "Weight_TraineeId", "Weight_Date", "Weight_Time", nullptr};
const Source kHeartRateReserve{"HeartRateReserve", "Heart_Id", "Heart_TraineeId", "Heart_Date", "Heart_Time", nullptr};
const Source kPercentMax{"PercentMaxHeartRate", "Heart_Id", "Heart_TraineeId", "Heart_Date", "Heart_Time", nullptr};
const Source kParq{"Parq", "Parq_Id", "Parq_TraineeId", "Parq_Date", "Parq_Time", nullptr};
const Source kBodyFatWomen{"BodyFat_Women", "BodyFatW_Id",   "BodyFatW_TraineeId",
                           "BodyFatW_Date", "BodyFatW_Time", "BodyFatW_Percent"};
const Source kBodyFatMen{"BodyFat_Men",   "BodyFatM_Id",   "BodyFatM_TraineeId",
                         "BodyFatM_Date", "BodyFatM_Time", "BodyFatM_Percent"};

const char* const kToBeEdited = "Double click the item to be edited.....";
const char* const kToEdit = "Double click the item to Edit.....";
const char* const kToEditLower = "Double click the item to edit.....";
const char* const kToDelete = "Double click the item to delete.....";

const char* const kMeasurementsWindow = "frmRurMeasurments";
const char* const kBodyWeightWindow = "frmRurBodyWeight";
const char* const kHeartRateWindow = "frmHeartRate";
const char* const kParqWindow = "frmParq";
const char* const kBodyFatWindow = "frmRurBodyFat";

const char* const kWomensTest = "BodyFatW_ChkTest = ?";
const char* const kMensTest = "BodyFatM_ChkTest = ?";
const char* const kWomensBio = "BodyFatW_Test = ?";
const char* const kMensBio = "BodyFatM_Test = ?";
const QVariant kBio(QStringLiteral("Bio Impedance"));

// A stored value as the lines read it: a number as it is stored, anything else as a text without its
// blanks, and a null as the mode shows it.
QVariant storedValue(const QVariant& stored, int nullAsZero)
{
    if (!stored.isNull()) {
        switch (stored.typeId()) {
        case QMetaType::Double:
        case QMetaType::LongLong:
        case QMetaType::Int:
            return stored;
        default:
            break;
        }
    }
    return modInterfaceGlobals::ConvertNull(stored, nullAsZero);
}

using VF = ValueFlag;
using VH = ValueHeading;

const QList<Mode>& table()
{
    static const QList<Mode> rows{
        // name, source, filter, filter value, test name, value, heading, status, edit window, test word
        {"EditMeasurments",
         &kMeasurements,
         nullptr,
         {},
         "Measurements Log",
         VF::None,
         VH::Blank,
         kToBeEdited,
         kMeasurementsWindow,
         nullptr},
        {"DeleteMeasurments",
         &kMeasurements,
         nullptr,
         {},
         "Measurements Log",
         VF::None,
         VH::Blank,
         kToDelete,
         nullptr,
         nullptr},
        {"EditBodyWeight", &kBodyWeight, "Weight_Pounds > ?", 0, "Body Weight Log", VF::Text, VH::Keep, kToBeEdited,
         kBodyWeightWindow, "BodyWeight"},
        {"DeleteBodyWeight", &kBodyWeight, "Weight_Pounds <> ?", 0, "Body Weight Log", VF::Text, VH::Keep, kToDelete,
         nullptr, nullptr},
        {"EditTarget",
         &kTargetWeight,
         nullptr,
         {},
         "Target Weight",
         VF::None,
         VH::Blank,
         kToBeEdited,
         kBodyWeightWindow,
         "EditTarget"},
        {"DeleteTarget",
         &kTargetWeight,
         nullptr,
         {},
         "Target Weight",
         VF::None,
         VH::Blank,
         kToDelete,
         nullptr,
         nullptr},
        {"EditRelative",
         &kIdealWeight,
         nullptr,
         {},
         "Relative Weight",
         VF::None,
         VH::Blank,
         kToBeEdited,
         kBodyWeightWindow,
         "EditRelative"},
        {"DeleteRelative",
         &kIdealWeight,
         nullptr,
         {},
         "Relative Weight",
         VF::None,
         VH::Blank,
         kToDelete,
         nullptr,
         nullptr},
        {"EditHeartRR",
         &kHeartRateReserve,
         nullptr,
         {},
         "Heart Rate Reserve",
         VF::None,
         VH::Blank,
         kToBeEdited,
         kHeartRateWindow,
         "EditHeartRR"},
        {"DeleteHeartRR",
         &kHeartRateReserve,
         nullptr,
         {},
         "Heart Rate Reserve",
         VF::None,
         VH::Blank,
         kToDelete,
         nullptr,
         nullptr},
        {"EditMaxHR",
         &kPercentMax,
         nullptr,
         {},
         "Percent Max Heart Rate",
         VF::None,
         VH::Blank,
         kToBeEdited,
         kHeartRateWindow,
         "EditMaxHR"},
        {"DeleteMaxHR",
         &kPercentMax,
         nullptr,
         {},
         "Percent Max Heart Rate",
         VF::None,
         VH::Blank,
         kToDelete,
         nullptr,
         nullptr},
        {"EditParq",
         &kParq,
         nullptr,
         {},
         "PAR-Q (Health Status)",
         VF::None,
         VH::BlankWhenListed,
         kToEdit,
         kParqWindow,
         nullptr},
        {"DeleteParq",
         &kParq,
         nullptr,
         {},
         "PAR-Q (Health Status)",
         VF::None,
         VH::BlankWhenListed,
         kToDelete,
         nullptr,
         nullptr},
        {"WmEdit3PointA", &kBodyFatWomen, kWomensTest, 1, "3 Point Womens Test A", VF::Numeric, VH::Keep, kToEdit,
         kBodyFatWindow, "WmEdit3PointA"},
        {"WmDelete3PointA", &kBodyFatWomen, kWomensTest, 1, "3 Point Womens Test A", VF::Numeric, VH::Keep, kToDelete,
         nullptr, nullptr},
        {"WmEdit3PointB", &kBodyFatWomen, kWomensTest, 2, "3 Point Womens Test B", VF::Numeric, VH::Keep, kToEdit,
         kBodyFatWindow, "WmEdit3PointB"},
        {"WmDelete3PointB", &kBodyFatWomen, kWomensTest, 2, "3 Point Womens Test B", VF::Numeric, VH::Keep, kToDelete,
         nullptr, nullptr},
        {"WmEdit7PointC", &kBodyFatWomen, kWomensTest, 3, "7 Point Womens Test C", VF::Numeric, VH::Keep, kToEdit,
         kBodyFatWindow, "WmEdit7PointC"},
        {"WmDelete7PointC", &kBodyFatWomen, kWomensTest, 3, "7 Point Womens Test C", VF::Numeric, VH::Keep, kToDelete,
         nullptr, nullptr},
        {"WmEditBioTest", &kBodyFatWomen, kWomensBio, kBio, "Bio Impedance Test", VF::Numeric, VH::Keep, kToEditLower,
         kBodyFatWindow, "WmEditBioTest"},
        {"WmDeleteBioTest", &kBodyFatWomen, kWomensBio, kBio, "Bio Impedance Test", VF::Numeric, VH::Keep, kToDelete,
         nullptr, nullptr, "WmEditBioTest"},
        {"MnEdit3PointA", &kBodyFatMen, kMensTest, 1, "3 Point Mens Test A", VF::Numeric, VH::Keep, kToEdit,
         kBodyFatWindow, "MnEdit3PointA"},
        {"MnDelete3PointA", &kBodyFatMen, kMensTest, 1, "3 Point Mens Test A", VF::Numeric, VH::Keep, kToDelete,
         nullptr, nullptr},
        {"MnEdit3PointB", &kBodyFatMen, kMensTest, 2, "3 Point Mens Test B", VF::Numeric, VH::Keep, kToEdit,
         kBodyFatWindow, "MnEdit3PointB"},
        {"MnDelete3PointB", &kBodyFatMen, kMensTest, 2, "3 Point Mens Test B", VF::Numeric, VH::Keep, kToDelete,
         nullptr, nullptr},
        {"MnEdit7PointC", &kBodyFatMen, kMensTest, 3, "7 Point Mens Test C", VF::Numeric, VH::Keep, kToEdit,
         kBodyFatWindow, "MnEdit7PointC"},
        {"MnDelete7PointC", &kBodyFatMen, kMensTest, 3, "7 Point Mens Test C", VF::Numeric, VH::Keep, kToDelete,
         nullptr, nullptr},
        {"MnEditBioTest", &kBodyFatMen, kMensBio, kBio, "Bio Impedance Test", VF::Numeric, VH::Keep, kToEditLower,
         kBodyFatWindow, "MnEditBioTest"},
        {"MnDeleteBioTest", &kBodyFatMen, kMensBio, kBio, "Bio Impedance Test", VF::Numeric, VH::Keep, kToDelete,
         nullptr, nullptr, "MnEditBioTest"},
    };
    return rows;
}

} // namespace

const QList<Mode>& modes()
{
    return table();
}

const Mode* find(const QString& name)
{
    for (const Mode& mode : table()) {
        if (name == QLatin1String(mode.name)) {
            return &mode;
        }
    }
    return nullptr;
}

QList<Line> lines(const QSqlDatabase& db, const Mode& mode, qint32 user)
{
    const Source& source = *mode.source;
    const bool showsValue = mode.value != ValueFlag::None && source.value != nullptr;
    QString sql = QStringLiteral("SELECT %1, %2, %3%4 FROM %5 WHERE %6 = ?")
                      .arg(QLatin1String(source.key), QLatin1String(source.date), QLatin1String(source.time),
                           showsValue ? QStringLiteral(", ") + QLatin1String(source.value) : QString(),
                           QLatin1String(source.table), QLatin1String(source.user));
    QVariantList values{user};
    if (mode.filter != nullptr) {
        sql += QStringLiteral(" AND ") + QLatin1String(mode.filter);
        values << mode.filterValue;
    }
    sql += QStringLiteral(" ORDER BY %1, %2, %3")
               .arg(QLatin1String(source.date), QLatin1String(source.time), QLatin1String(source.key));
    Sql::Rows rows(sql, values, db);
    const QString tab(QLatin1Char('\t'));
    const QString testName = QLatin1String(mode.testName);
    const SystemFormats::ListedForms forms;
    // A value as the test windows show it: a number as the locale writes it.
    const SystemFormats::StoredNumbers numbers;
    const int nullAsZero = mode.value == ValueFlag::Numeric ? 1 : 0;
    QList<Line> listed;
    while (rows.next()) {
        // Each line is written at once, into a text as long as its fields.
        const QString date = forms.date(rows.value(1));
        const QString time = forms.time(rows.value(2));
        QString text;
        if (showsValue) {
            text = date % tab % time % tab % testName % tab % numbers(storedValue(rows.value(3), nullAsZero));
        } else {
            text = date % tab % time % tab % testName;
        }
        listed.append({rows.value(0).toLongLong(), std::move(text)});
    }
    return listed;
}

Fields split(const QString& line)
{
    const QStringList fields = line.split(QLatin1Char('\t'));
    Fields split;
    split.date = fields.value(0);
    split.time = fields.value(1);
    split.testName = fields.value(2);
    if (fields.size() > 3) {
        split.value = fields.constLast();
    }
    return split;
}

bool remove(const QSqlDatabase& db, const Mode& mode, qint32 user, qint64 key)
{
    const Source& source = *mode.source;
    const Sql::Query deleted =
        Sql::exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND %3 = ?")
                      .arg(QLatin1String(source.table), QLatin1String(source.key), QLatin1String(source.user)),
                  {key, user}, db);
    return deleted.numRowsAffected() > 0;
}

TestRecordHandOver handOver(const Mode& mode, qint64 key, const Fields& fields)
{
    TestRecordHandOver record;
    record.key = key;
    record.date = fields.date;
    record.time = fields.time;
    record.testWord = mode.testWord != nullptr ? QLatin1String(mode.testWord) : QString();
    record.value = fields.value;
    return record;
}

} // namespace Korvane::TestLookup
