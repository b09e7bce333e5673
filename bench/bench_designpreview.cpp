// The design preview of three 40-row designs (weights, cardio, stretching): copied into the work
// table and printed in one transaction, beside the copy's statements through SQLite's own C API and
// the printing of the same rows from the table filled, the two in turns. The copy and its
// transaction should cost no more than 20 ms over its statements and the printing alone.
#include "Anchored.h"
#include "BenchMain.h"
#include "Growth.h"
#include "Report.h"
#include "ReportViewer.h"
#include "clsVantorReports.h"
#include "core/Database.h"
#include "core/Schema.h"
#include "core/SignIn.h"
#include "data/DesignPreview.h"
#include "layout/RenderedReport.h"

#include <QDir>
#include <QTemporaryDir>

#include <utility>

using namespace Korvane;

namespace {

// Takes the printed report and shows nothing.
class Keeper : public ReportViewer
{
public:
    void loadReport(std::shared_ptr<const Reporting::RenderedReport> report, const QString&) override
    {
        pages = static_cast<int>(report->pages.size());
    }
    void showModeless() override {}
    void showModal() override {}

    int pages = 0;
};

// A database with a 40-row design of each kind for user 7, each with its note.
class Designs
{
public:
    Designs()
    {
        m_path = QDir(m_dir.path()).filePath(QStringLiteral("bench.mdb"));
        Schema::create(m_path);
        const QSqlDatabase db = Database::open(m_path);
        // The row each kind's design takes, its exercise bound, and the word the exercise's name starts with.
        const std::pair<const char*, const char*> kinds[] = {
            {"INSERT INTO WeightDesign (WorkOut_TrainerNum, WorkOut_Type, WorkOut_Program, WorkOut_Name, "
             "WorkOut_Exersise, WorkOut_Sets, WorkOut_Reps, WorkOut_Weight, WorkOut_Tempo, WorkOut_Rest, "
             "WorkOut_Max) VALUES (7, 'Strength', 'Spring', 'Upper Body', ?, 3, 10, 95, '2-1-2', 60, 70)",
             "Press"},
            {"INSERT INTO CardioDesign (Cardio_TrainerNum, Cardio_Type, Cardio_Program, Cardio_Name, "
             "Cardio_Exersise, Cardio_Duration, Cardio_Intensity, Cardio_Hr, Cardio_Rest, Cardio_Options) VALUES "
             "(7, 'Endurance', 'Spring', 'Intervals', ?, 20, 65, 130, 2, 'Hills')",
             "Bike"},
            {"INSERT INTO StretchingDesign (Stretching_TrainerNum, Stretching_Type, Stretching_Program, "
             "Stretching_Name, Stretching_Exersise, Stretching_WarmUp, Stretching_Hold, Stretching_Rest, "
             "Stretching_Part) VALUES (7, 'Flex', 'Spring', 'Cool Down', ?, 5, 30, 10, 'Legs')",
             "Reach"},
        };
        Transaction transaction(db);
        for (int row = 1; row <= 40; ++row) {
            for (const auto& [insert, exercise] : kinds) {
                Sql::exec(QString::fromLatin1(insert), {QStringLiteral("%1 %2").arg(QLatin1String(exercise)).arg(row)},
                          db);
            }
        }
        Sql::exec(QStringLiteral("INSERT INTO Workout_Notes (Notes_Trainer, Notes_Workout, Notes_Type, Notes_Program, "
                                 "Notes_Text, Notes_Workout_Type) VALUES (7, 'Upper Body', 'Strength', 'Spring', "
                                 "'Keep the back flat', 1), (7, 'Intervals', 'Endurance', 'Spring', 'Easy spin', 2), "
                                 "(7, 'Cool Down', 'Flex', 'Spring', 'Breathe out', 3)"),
                  {}, db);
        transaction.commit();
        g().glngTrainerId = 7;
        g().gstrDatabaseLoc = m_path;
        g().gstrReportsLoc = QStringLiteral(KORVANE_REPORTS_DIR);
        ReportViewer::setProvider([this] { return &m_keeper; });
    }
    ~Designs()
    {
        ReportViewer::setProvider({});
        Database::close();
    }

    const QString& path() const { return m_path; }
    Keeper m_keeper;

private:
    QTemporaryDir m_dir;
    QString m_path;
};

bool preview()
{
    clsVantorReports reports;
    return reports.BuildPreview(QStringLiteral("Preview"), QStringLiteral("Spring"), QStringLiteral("Strength"),
                                QStringLiteral("Upper Body"), QStringLiteral("Spring"), QStringLiteral("Endurance"),
                                QStringLiteral("Intervals"), QStringLiteral("Spring"), QStringLiteral("Flex"),
                                QStringLiteral("Cool Down"));
}

// The preview's printing alone, from the work table as the preview left it.
int printFilledTable(const Designs& designs)
{
    auto report = Reporting::Report::open(QStringLiteral(KORVANE_REPORTS_DIR "/crPreviewWorkOut.rpt"));
    report->locateTable(1, designs.path());
    return static_cast<int>(report->render()->pages.size());
}

} // namespace

// The preview (the work table filled and printed in one transaction) beside its anchor: the fill's
// statements through SQLite's own C API, then the same printing from the work table the preview filled.
int main(int argc, char** argv)
{
    return Bench::withQApplication(argc, argv, [] {
        Designs designs;
        const QSqlDatabase db = Database::connection();
        const Bench::BesideAnchor shown = Bench::timeBesideStatementsOf(
            db,
            [] {
                if (!preview()) {
                    qFatal("the preview failed");
                }
            },
            [&] {
                Transaction transaction(db);
                DesignPreview::fill(
                    db, 7, {QStringLiteral("Spring"), QStringLiteral("Strength"), QStringLiteral("Upper Body")},
                    {QStringLiteral("Spring"), QStringLiteral("Endurance"), QStringLiteral("Intervals")},
                    {QStringLiteral("Spring"), QStringLiteral("Flex"), QStringLiteral("Cool Down")});
                transaction.commit();
            },
            [&] { printFilledTable(designs); }, Bench::sized(15, 1));
        Bench::printBesideAnchor(QStringLiteral("The preview of %1 pages").arg(designs.m_keeper.pages), shown);
        Bench::printTarget(QStringLiteral("the preview over its fill's statements and its printing"), shown.over, 20,
                           " ms");
        return 0;
    });
}
