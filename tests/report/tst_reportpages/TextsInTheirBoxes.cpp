// Texts fitted to their boxes: long words broken, letters without a glyph, low boxes, overlaps, and
// cells and log grids that grow with their rows.
#include "TestReportPages.h"

#include "Report.h"
#include "checks/PageFaults.h"
#include "layout/RenderedReport.h"
#include "layout/ReportLayout.h"
#include "text/TextBreaks.h"

#include "core/Database.h"

#include <QFontMetricsF>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

void TestReportPages::longWordsBreakInside_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fitting"); // the box is as wide as this text
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("a tempo breaks after a hyphen") << "10-10-10-10"
                                                   << "10-10-10-" << QStringList{"10-10-10-", "10"};
    QTest::newRow("a path breaks after a slash") << "Rameur/Vélo/Tapis"
                                                 << "Rameur/Vélo/T" << QStringList{"Rameur/Vélo/", "Tapis"};
    QTest::newRow("words break between them")
        << "Farmer's walk with kettlebells"
        << "Farmer's walk with" << QStringList{"Farmer's walk with", "kettlebells"};
    QTest::newRow("a word longer than the line")
        << "Ausdauerfahrradergometertest12"
        << "Ausdauerfahrradergo" << QStringList{"Ausdauerfahrradergo", "metertest12"};
    QTest::newRow("Chinese breaks between ideographs") << "训练深蹲卧推硬拉引体向上"
                                                       << "训练深蹲卧推" << QStringList{"训练深蹲卧推", "硬拉引体向上"};
}

// A word longer than its line breaks inside the word, after a hyphen or a slash where it can;
// Chinese wraps between its ideographs, which no blank parts.
void TestReportPages::longWordsBreakInside()
{
    QFETCH(QString, text);
    QFETCH(QString, fitting);
    QFETCH(QStringList, lines);
    const QFontMetricsF metrics(QFont(QStringLiteral("DejaVu Sans"), 10));
    QCOMPARE(TextBreaks::wrap(text, metrics, metrics.horizontalAdvance(fitting)), lines);
}

void TestReportPages::lettersWithoutAGlyphAreFaults_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("missing"); // as the fault names them; empty: no fault
    QTest::addColumn<QString>("family");  // the font the field asks for; empty: the set's own
    QTest::newRow("Arabic, from a fallback font") << "تمرين الصباح"
                                                  << "" << QString();
    QTest::newRow("Hebrew, from a fallback font") << "אימון בוקר"
                                                  << "" << QString();
    QTest::newRow("Thai, from a fallback font") << "วิ่งตอนเช้า"
                                                << "" << QString();
    QTest::newRow("Chinese, from a fallback font") << "晨跑"
                                                   << "" << QString();
    QTest::newRow("Devanagari, from a fallback font") << "सुबह की दौड़"
                                                      << "" << QString();
    QTest::newRow("emoji, from the emoji font") << "Run 🏃 lift 💪 🏋️ ❤️ ⏱️"
                                                << "" << QString();
    QTest::newRow("emoji with a skin tone, joined, a flag") << "👍🏽 👨‍👩‍👧 🇩🇪"
                                                            << "" << QString();
    QTest::newRow("an emoji newer than the emoji font") << "Run 🦩 twice 🥰"
                                                        << "" << QString();
    // Unicode 16's splatter, which no font of the install has yet.
    QTest::newRow("an emoji no font has") << "Run \U0001FADF twice \U0001FADF"
                                          << "\"\U0001FADF\" (U+1FADF)" << QString();
    QTest::newRow("letters of the private use area") << "A\uE100B\uE101"
                                                     << "\"\uE100\" (U+E100), \"\uE101\" (U+E101)" << QString();
    // "Bơi lội" typed as letters with their marks apart: the shaper draws each letter whole.
    QTest::newRow("marks typed apart from their letters") << "Bo\u031Bi lo\u0323\u0302i"
                                                          << "" << QString();
    // A mark no font of the sets draws, on a letter: the letter with its mark is what prints wrong.
    QTest::newRow("a mark no font draws") << "Ke\u1AC1p"
                                          << "\"e\u1AC1\" (U+0065 U+1AC1)" << QString();
    // Vietnamese with a horn and a grave: each set draws the letters it lacks from a fallback that
    // draws them right, as the pages of the suite print them.
    QTest::newRow("Vietnamese letters with horns and graves") << "đường vườn ờ ừ Ờ Ừ ỡ"
                                                              << "" << QString();
    QTest::newRow("Vietnamese with marks typed apart") << "đu\u031Bo\u031B\u0300ng"
                                                       << "" << QString();
    // A font that draws "ờ" with the outline of "ớ", and "ỡ" as "õ": the wrong letter prints. Of two
    // letters drawn alike, the one with a mark the other lacks is the fault; where each has a mark the
    // other lacks ("ờ", "ớ"), one of them prints wrong and both are named.
    const QString wrongLetters = QStringLiteral("WenQuanYi Micro Hei");
    QTest::newRow("a letter drawn as another of its base") << "đường vườn ỡ"
                                                           << "\"ờ\" (U+1EDD), \"ỡ\" (U+1EE1)" << wrongLetters;
    QTest::newRow("a letter drawn alike with another of other marks") << "ướt"
                                                                      << "\"ớ\" (U+1EDB)" << wrongLetters;
    QTest::newRow("letters drawn as their own") << "Bơi lội õ ò é ừ ứ"
                                                << "" << wrongLetters;
}

// A letter that no font of the set draws prints as an empty box: the fault names each such letter.
void TestReportPages::lettersWithoutAGlyphAreFaults()
{
    QFETCH(QString, text);
    QFETCH(QString, missing);
    QFETCH(QString, family);
    Sql::exec(QStringLiteral("CREATE TABLE Probe (Name TEXT)"));
    Sql::exec(QStringLiteral("INSERT INTO Probe VALUES (?)"), {text});
    QByteArray probe = fieldReport(QStringLiteral("{Name}"), QString(), 300, false);
    if (!family.isEmpty()) {
        probe.replace("\"type\": \"field\"",
                      "\"type\": \"field\", \"font\": {\"family\": \"" + family.toUtf8() + "\"}");
    }
    const Report report(ReportTemplate::parse(probe, QStringLiteral("probe")));
    const auto rendered = report.render();
    const QStringList faults = ReportLayout::faults(*rendered);
    if (missing.isEmpty()) {
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    } else {
        QCOMPARE(faults, QStringList{QStringLiteral("page 1: \"%1\" prints %2 without a glyph").arg(text, missing)});
    }
}

void TestReportPages::textFitsWhereItsLettersDo_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("height"); // of the box, for a line of 12 points
    QTest::addColumn<bool>("grows");
    QTest::newRow("as high as the font's line") << "MONDAY 21" << 20.0 << false;
    QTest::newRow("lower than the line, as high as its letters") << "MONDAY 21" << 12.5 << false;
    QTest::newRow("lower than its letters") << "MONDAY 21" << 6.0 << true;
    QTest::newRow("accents above the box") << "ÉTÉ À ÔÂ" << 10.0 << true;
}

// A line of text fits a box lower than its font's line where its letters fit; a box lower than its
// letters grows until they fit, and the text below it moves down.
void TestReportPages::textFitsWhereItsLettersDo()
{
    QFETCH(QString, text);
    QFETCH(double, height);
    QFETCH(bool, grows);
    Sql::exec(QStringLiteral("CREATE TABLE Probe (Id INTEGER)"));
    Sql::exec(QStringLiteral("INSERT INTO Probe VALUES (1)"));
    const QJsonObject box{{"type", "text"},   {"y", 2},       {"width", 300},
                          {"height", height}, {"text", text}, {"font", QJsonObject{{"size", 12}}}};
    const QJsonObject below{{"type", "text"}, {"y", 2 + height}, {"width", 100}, {"height", 14}, {"text", "Below"}};
    const QJsonObject section{{"height", 40}, {"objects", QJsonArray{box, below}}};
    const QJsonObject document{
        {"table", QJsonObject{{"name", "Probe"}}},
        {"areas", QJsonArray{QJsonObject{{"kind", "details"}, {"sections", QJsonArray{section}}}}}};
    const Report report(ReportTemplate::parse(QJsonDocument(document).toJson(), QStringLiteral("probe")));
    const auto rendered = report.render();
    const QVector<const PageItem*> texts = textsInOrder(rendered->pages.at(0));
    const PageItem& shown = *texts.at(0);
    QCOMPARE(shown.text, text);
    QCOMPARE(shown.rect.height() > height, grows);
    QVERIFY(texts.at(1)->rect.top() >= shown.rect.bottom() - 0.01);
    const QStringList faults = ReportLayout::faults(*rendered);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestReportPages::overlapsAreFaults()
{
    Sql::exec(QStringLiteral("CREATE TABLE Probe (Id INTEGER)"));
    Sql::exec(QStringLiteral("INSERT INTO Probe VALUES (1)"));
    QByteArray document = fieldReport(QStringLiteral("'Heart rate'"), QString(), 100, false);
    document.replace("\"y\": 14", "\"y\": 6");
    const Report report(ReportTemplate::parse(document, QStringLiteral("probe")));
    QCOMPARE(ReportLayout::faults(*report.render()),
             QStringList{QStringLiteral("page 1: \"Heart rate\" overlaps \"Below\"")});
}

// A row of cells to write in: a cell holding a growing name, four more level with it, and a box to
// tick, smaller, beside them. The cells grow as far as the name does; the box to tick keeps its size.
void TestReportPages::cellsGrowWithTheirRow()
{
    Sql::exec(QStringLiteral("CREATE TABLE Probe (Name TEXT)"));
    Sql::exec(QStringLiteral("INSERT INTO Probe VALUES ('Farmer''s walk with kettlebells, forty metres "
                             "each way, then back to the start')"));
    QJsonArray objects{QJsonObject{{"type", "box"}, {"width", 100}, {"height", 20}},
                       QJsonObject{{"type", "field"},
                                   {"x", 4},
                                   {"y", 0.5},
                                   {"width", 92},
                                   {"height", 19},
                                   {"value", "{Name}"},
                                   {"canGrow", true},
                                   {"font", QJsonObject{{"size", 8}}}},
                       QJsonObject{{"type", "box"}, {"x", 420}, {"y", 3}, {"width", 14}, {"height", 14}}};
    for (int cell = 1; cell <= 4; ++cell) {
        objects.append(QJsonObject{{"type", "box"}, {"x", 100 * cell}, {"width", 100}, {"height", 20}});
    }
    objects.append(QJsonObject{{"type", "text"}, {"y", 24}, {"width", 100}, {"height", 14}, {"text", "Below"}});
    const QJsonObject report{
        {"table", QJsonObject{{"name", "Probe"}}},
        {"areas",
         QJsonArray{QJsonObject{{"kind", "details"},
                                {"sections", QJsonArray{QJsonObject{{"height", 40}, {"objects", objects}}}}}}}};
    const auto rendered =
        Report(ReportTemplate::parse(QJsonDocument(report).toJson(), QStringLiteral("probe"))).render();
    QCOMPARE(ReportLayout::faults(*rendered), QStringList());
    const PageItem* name = nullptr;
    const PageItem* below = nullptr;
    QVector<const PageItem*> cells;
    const PageItem* tick = nullptr;
    for (const PageItem& item : rendered->pages.at(0).items) {
        if (item.kind == PageItem::Box) {
            (item.rect.width() < 20 ? tick : cells.emplace_back()) = &item;
        } else if (item.kind == PageItem::Text) {
            (item.text == QLatin1String("Below") ? below : name) = &item;
        }
    }
    QVERIFY(name != nullptr && below != nullptr && tick != nullptr);
    QCOMPARE(cells.size(), 5);
    QVERIFY2(name->lines.size() >= 3, qPrintable(name->lines.join(QLatin1Char('|'))));
    QVERIFY(cells.first()->rect.contains(name->rect));
    for (const PageItem* cell : std::as_const(cells)) {
        QCOMPARE(cell->rect.top(), cells.first()->rect.top());
        QCOMPARE(cell->rect.height(), name->rect.height() + 1);
    }
    QCOMPARE(tick->rect.size(), QSizeF(14, 14));
    QVERIFY(below->rect.top() >= cells.first()->rect.bottom() + 4 - 0.01);
}

void TestReportPages::logGridNamesWrap_data()
{
    QTest::addColumn<QString>("name"); // of the 30 characters an exercise's name takes
    QTest::newRow("wide letters") << "WWWMMWWMWWWWMMWMMWWMMMMMMWWWMW";
    QTest::newRow("Chinese and Japanese") << "引机卧拉心腕步腕立推部撑力腿胸俯机训て伽上步游游硬杠伽练力卧";
    QTest::newRow("Korean") << "스쿼트벤치프레스 데드리프트 팔굽혀펴기 윗몸일으키기 운동";
    QTest::newRow("Thai") << "ออกกำลังกายยกน้ำหนักวิ่งว่ายน้ำ";
    QTest::newRow("Devanagari") << "व्यायाम दौड़ना योगासन स्ट्रेचिंग";
    QTest::newRow("a short name") << "Squat";
}

// A name in the workout sheet's log grid that is longer than its cell wraps there rather than
// being shortened, the cells of its row growing with it; the grid goes on over pages row by row.
void TestReportPages::logGridNamesWrap()
{
    QFETCH(QString, name);
    constexpr int kRows = 40;
    for (int row = 0; row < kRows; ++row) {
        Sql::exec(QStringLiteral("INSERT INTO WorkSheetWorkFile (Schedule_Log, Schedule_Name, Schedule_Date, "
                                 "Schedule_Time, Schedule_Order, Schedule_Exersise) "
                                 "VALUES (1, 'Day A', '2026-03-02', '06:30:00', 3, ?)"),
                  {name});
    }
    auto report = Report::open(QStringLiteral(KORVANE_SOURCE_DIR "/reports/crWorkOutSheet.rpt"));
    for (int parameter = 1; parameter <= 6; ++parameter) {
        report->setParameter(parameter, parameter == 4 ? "True" : "False"); // the weights' log grid only
    }
    const auto rendered = report->render();
    QCOMPARE(ReportLayout::faults(*rendered), QStringList());
    QImage points(1, 1, QImage::Format_Mono); // the layout measures at 72 dots per inch: one dot a point
    points.setDotsPerMeterX(qRound(72 / 0.0254));
    points.setDotsPerMeterY(qRound(72 / 0.0254));
    int names = 0;
    for (const RenderedPage& page : rendered->pages) {
        for (const PageItem& text : page.items) {
            const auto holds = [&text](const PageItem& box) {
                return box.kind == PageItem::Box && box.rect.contains(text.rect);
            };
            const auto cell = std::find_if(page.items.begin(), page.items.end(), holds);
            if (text.kind != PageItem::Text || cell == page.items.end()) {
                continue;
            }
            ++names;
            QCOMPARE(text.text, name);
            QVERIFY(!text.cut);
            QCOMPARE(QStringList(text.lines).join(QString()).remove(' '),
                     text.lines.isEmpty() ? QString() : QString(name).remove(' '));
            const QFontMetricsF metrics(text.font.font(), &points);
            const QRectF printed = metrics.boundingRect(text.rect, text.flags, printedText(text));
            QVERIFY2(cell->rect.contains(printed), qPrintable(text.lines.join(QLatin1Char('|'))));
            // The cell grows where the name takes more than its box's height (within half a point), and not
            // for a line.
            QVERIFY(cell->rect.height() > 20 || printed.height() <= 19.5);
            QVERIFY(cell->rect.height() == 20 || !text.lines.isEmpty());
            // The row's six cells, one height.
            const auto row = std::count_if(page.items.begin(), page.items.end(), [&](const PageItem& box) {
                return box.kind == PageItem::Box && box.rect.top() == cell->rect.top() &&
                       box.rect.height() == cell->rect.height();
            });
            QCOMPARE(row, 6);
        }
    }
    QCOMPARE(names, kRows);
    QVERIFY(rendered->pages.size() >= 2);
}
