// The training file's format: its lines and scrambler, the checks a chosen file passes, and which
// files the import reads at all.
#include "TrnFuzz.h"

#include "logic/TrainingFile.h"

#include "core/Scrambler.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Korvane;
using Testing::fileOf;

namespace {

// A sound weights file, one line of each sort: header at index 0, exercise row at 1, group at 2,
// member at 3, note at 4. structureCheck_data inserts and replaces by these indexes, so a line
// added here shifts its cases.
const QStringList kSoundWeights{QStringLiteral("1|Weights|Strength|Spring|Day A"),
                                QStringLiteral("2|Squat|3|10|100||0|80"), QStringLiteral("3|Legs"),
                                QStringLiteral("4|Legs|Squat"), QStringLiteral("6|Strength|Spring|Day A|Go")};

} // namespace

// The tests go from single fields and lines, through the scrambler and the code page, to the check
// of a whole file, and end with reading from disk. Text reaches the checks through fileOf and
// plainLines, so those cases cover the scrambling as well; no database is involved.
class TestTrainingFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

private slots:
    // Undoes the German default locale set by linesOfTheWorkedExamples. It runs after a failed
    // test too, so the locale cannot leak into the next one.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void linesOfTheWorkedExamples()
    {
        // Numbers keep "." in a locale that writes ",".
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // One row as a grid may hold it. Writing it trims "Squat" and turns 3.0 into 3. Of the two
        // missing values, the one in cell 4, a text cell, becomes an empty field, and the one in
        // cell 5, a number cell, becomes 0.
        const QVariantList squat{QStringLiteral(" Squat "), 3.0, 10, 100, QVariant(), QVariant(), 80};
        QStringList fields{QStringLiteral("2")};
        for (int cell = 0; cell < squat.size(); ++cell) {
            fields << TrainingFile::field(squat.at(cell), TrainingFile::isNumberCell(cell));
        }
        QCOMPARE(fields.join(QLatin1Char('|')), QStringLiteral("2|Squat|3|10|100||0|80"));
        QCOMPARE(TrainingFile::field(2.5, true), QStringLiteral("2.5"));
        // A comma is read as a decimal point, so a number typed either way is understood.
        QCOMPARE(TrainingFile::numberOf(QStringLiteral("2,5")), std::optional<double>(2.5));
        // Under German rules the point would group thousands and give 1125; the result must stay
        // 1.125.
        QCOMPARE(TrainingFile::numberOf(QStringLiteral("1.125")), std::optional<double>(1.125));
        // What is refused: words that stand for no finite number, a value too large for a double,
        // empty text, and a text that uses both point and comma.
        for (const char* notANumber : {"nan", "inf", "-inf", "1e999", "", "x", "1.000,5"}) {
            QVERIFY2(!TrainingFile::numberOf(QLatin1String(notANumber)), notANumber);
        }

        // The second line ends with a bar and an empty note; that last empty field must survive
        // the way there and back.
        const QByteArray file =
            fileOf({QStringLiteral("1|Weights|Strength|Spring|Day A"), QStringLiteral("6|Strength|Spring|Day A|")});
        // The last line is ended as well, so two lines give two line ends.
        QVERIFY(file.endsWith("\r\n"));
        QCOMPARE(file.count("\r\n"), 2);
        QVERIFY(!file.contains("Weights"));
        QCOMPARE(TrainingFile::plainLines(file), QStringList({QStringLiteral("1|Weights|Strength|Spring|Day A"),
                                                              QStringLiteral("6|Strength|Spring|Day A|")}));
        // Lines ended by LF or CR alone read the same.
        QCOMPARE(TrainingFile::plainLines(QByteArray(file).replace("\r\n", "\n")), TrainingFile::plainLines(file));
        QCOMPARE(TrainingFile::plainLines(QByteArray(file).replace("\r\n", "\r")), TrainingFile::plainLines(file));
        // CR ends "a", the next CR ends "b", and the CR LF after it ends an empty line, which is
        // kept. "c" has no line end and still counts as a line.
        QCOMPARE(TrainingFile::plainLines(Scrambler::rotate(QStringLiteral("a\rb\r\r\nc")).toUtf8()),
                 QStringList({"a", "b", "", "c"}));
    }

    void scramblerIsItsOwnInverseOnEveryByte()
    {
        for (int byte = 0; byte < 256; ++byte) {
            const QString text(1, QChar(byte));
            const QString once = Scrambler::rotate(text);
            QCOMPARE(Scrambler::rotate(once), text);
            // Only the codes 33 to 126 change. Blanks, CR, LF and the codes above 126 pass
            // through, which keeps the line structure visible in a scrambled file.
            QCOMPARE(once != text, byte >= 33 && byte <= 126);
        }
    }

    // A file that is not UTF-8 is read as Windows-1252, its other bytes unchanged; the bytes that code
    // page leaves unassigned read as in Latin-1.
    void fileNotInUtf8IsReadAsWindows1252()
    {
        // E9 followed by "t" is not valid UTF-8, which brings in the fallback. Only the "t" is
        // scrambled and reads as "E"; 93, 80 and 9F become the code page's quote, euro sign and Y
        // with diaeresis, while 81, 8D and 9D keep their own codes.
        QCOMPARE(TrainingFile::plainLines(QByteArray("\xE9t\xE9 \x93\x80\x9F\x81\x8D\x9D\r\n")),
                 QStringList{QStringLiteral("\u00e9E\u00e9 \u201c\u20ac\u0178\u0081\u008d\u009d")});
    }

    void structureCheck_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("sound");
        const QStringList sound = kSoundWeights;
        // Gives a copy of the sound lines with one more before index at; the base list stays
        // untouched for the other cases.
        const auto with = [&sound](int at, const QString& line) {
            QStringList lines = sound;
            lines.insert(at, line);
            return lines;
        };
        // Gives a copy with the line at index at exchanged, so a case differs from the sound file
        // in that line alone.
        const auto replaced = [&sound](int at, const QString& line) {
            QStringList lines = sound;
            lines[at] = line;
            return lines;
        };
        QTest::newRow("sound") << sound << true;
        QTest::newRow("empty file") << QStringList() << false;
        QTest::newRow("header alone") << sound.mid(0, 1) << false;
        QTest::newRow("no exercise line") << (sound.mid(0, 1) + sound.mid(2)) << false;
        QTest::newRow("empty line") << with(2, QString()) << false;
        // Lines before the header do not count, so the exercise is lost and the file has none.
        QTest::newRow("only exercise before the header") << (sound.mid(1, 1) + sound.mid(0, 1) + sound.mid(2)) << false;
        QTest::newRow("lines before the header")
            << (QStringList{QStringLiteral("Written by hand"), QStringLiteral("3|a|b|c")} + sound) << true;
        // Once the header has been found, another one makes the file unsound, even an identical
        // one.
        QTest::newRow("second header") << with(3, sound.first()) << false;
        // The note line repeats type, program and workout, and these are compared with the
        // header's without the blanks around them.
        QTest::newRow("names with blanks") << replaced(4, QStringLiteral("6| Strength |Spring|Day A |Go")) << true;
        QTest::newRow("unknown category") << replaced(0, QStringLiteral("1|Yoga|Strength|Spring|Day A")) << false;
        // Seven fields, counting the leading 2, where a weights row has eight.
        QTest::newRow("weights row of 7") << replaced(1, QStringLiteral("2|Squat|3|10|100||0")) << false;
        QTest::newRow("number not finite") << replaced(1, QStringLiteral("2|Squat|nan|10|100||0|80")) << false;
        QTest::newRow("number with comma") << replaced(1, QStringLiteral("2|Squat|3|10|52,5||0|80")) << true;
        QTest::newRow("number as text") << replaced(1, QStringLiteral("2|Squat|three|10|100||0|80")) << false;
        // Writing a missing number gives 0, so a blank number field is not something the export
        // produces, and reading refuses it. The empty text field after 100 is accepted.
        QTest::newRow("number blank") << replaced(1, QStringLiteral("2|Squat||10|100||0|80")) << false;
        // The numbers a grid's cell takes, fractions and negatives among them, and no others.
        QTest::newRow("sets of -3") << replaced(1, QStringLiteral("2|Squat|-3|10|100||0|80")) << true;
        // Reps and rest are held to the 32-bit integer range: 2147483647 and -2147483648 pass, one
        // step beyond either is refused.
        QTest::newRow("reps at the largest") << replaced(1, QStringLiteral("2|Squat|3|2147483647|100||0|80")) << true;
        QTest::newRow("reps past the largest")
            << replaced(1, QStringLiteral("2|Squat|3|2147483648|100||0|80")) << false;
        QTest::newRow("rest at the smallest")
            << replaced(1, QStringLiteral("2|Squat|3|10|100||-2147483648|80")) << true;
        QTest::newRow("rest past the smallest")
            << replaced(1, QStringLiteral("2|Squat|3|10|100||-2147483649|80")) << false;
        QTest::newRow("reps of 1e20") << replaced(1, QStringLiteral("2|Squat|3|1e20|100||0|80")) << false;
        // A finite double, so numberOf alone would not stop it; the limit for the weight cell
        // does.
        QTest::newRow("weight of 1e308") << replaced(1, QStringLiteral("2|Squat|3|10|1e308||0|80")) << false;
        QTest::newRow("weight in hexadecimal") << replaced(1, QStringLiteral("2|Squat|3|10|0x10||0|80")) << false;
        QTest::newRow("NUL in the workout")
            << QStringList{QStringLiteral("1|Weights|Strength|Spring|Day") + QChar(0) + QStringLiteral("A"),
                           sound.at(1)}
            << false;
        QTest::newRow("NUL in an exercise")
            << replaced(1, QStringLiteral("2|Squ") + QChar(0) + QStringLiteral("at|3|10|100||0|80")) << false;
        QTest::newRow("NUL in a member") << replaced(3, QStringLiteral("4|Legs|Squ") + QChar(0) + QStringLiteral("at"))
                                         << false;
        QTest::newRow("NUL in the note") << replaced(4, QStringLiteral("6|Strength|Spring|Day A|G") + QChar(0))
                                         << false;
        // The note is the fifth field after the leading number's four, and what follows the next
        // bar is not checked, so this NUL does no harm while the one in the note itself does.
        QTest::newRow("NUL after the note")
            << replaced(4, QStringLiteral("6|Strength|Spring|Day A|Go|") + QChar(0)) << true;
        // Weights files have no use for lines starting with 5, so their shape is not checked; in
        // the cardio case below the same excess field is refused.
        QTest::newRow("weights value line of 3") << with(4, QStringLiteral("5|a|b")) << true;
        QTest::newRow("| in a group") << replaced(2, QStringLiteral("3|Le|gs")) << false;
        QTest::newRow("| in the workout") << replaced(0, QStringLiteral("1|Weights|Strength|Spring|Day|A")) << false;
        // A further bar is accepted in the note line but not in a group line or the header, where
        // it changes the number of fields.
        QTest::newRow("| in the note") << replaced(4, QStringLiteral("6|Strength|Spring|Day A|Go|on")) << true;
        QTest::newRow("note of another workout") << replaced(4, QStringLiteral("6|Strength|Spring|Day B|Go")) << false;
        // A line whose leading number is not known is passed over, whatever it holds.
        QTest::newRow("line of no kind") << with(4, QStringLiteral("9|anything|at|all")) << true;
        // Seven fields are right for a cardio row, though one short for weights. The file also
        // shows that member and note lines may be absent.
        QTest::newRow("cardio rows of 7")
            << QStringList{QStringLiteral("1|Cardio|E|P|Run"), QStringLiteral("2|Bike|30|60|0||2"),
                           QStringLiteral("3|M"), QStringLiteral("5|Incline")}
            << true;
        QTest::newRow("cardio value line of 3")
            << QStringList{QStringLiteral("1|Cardio|E|P|Run"), QStringLiteral("2|Bike|30|60|0||2"),
                           QStringLiteral("5|Incline|x")}
            << false;
        // The same seven fields that suit cardio are refused for stretching: each kind has its own
        // row length.
        QTest::newRow("stretching row of 7")
            << QStringList{QStringLiteral("1|Stretching|F|P|Cool"), QStringLiteral("2|Reach|1|30|10|Back|0")} << false;
    }
    void structureCheck()
    {
        QFETCH(QStringList, lines);
        QFETCH(bool, sound);
        // Scrambles the lines, reads them back and checks those, so a case fails as well if a
        // character such as NUL is lost on the way.
        QCOMPARE(TrainingFile::checkStructure(TrainingFile::plainLines(fileOf(lines))).has_value(), sound);
    }

    void selectionCheck_data()
    {
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<QString>("category");
        // The outcome travels as an int, since the enum is not declared to Qt's meta-type system
        // here.
        QTest::addColumn<int>("selection");
        const int accepted = static_cast<int>(TrainingFile::Selection::Accepted);
        const int other = static_cast<int>(TrainingFile::Selection::OtherCategory);
        QTest::newRow("accepted") << "1|Weights|Strength|Spring|Day A"
                                  << "Weights" << accepted;
        QTest::newRow("other category") << "1|Weights|Strength|Spring|Day A"
                                        << "Cardio" << other;
        // The category must match in letter case as well: "weights" is not "Weights".
        QTest::newRow("letter case") << "1|weights|Strength|Spring|Day A"
                                     << "Weights" << other;
        // A header with a field missing or empty has no outcome of its own; it is reported as
        // another category.
        QTest::newRow("four fields") << "1|Weights|Strength|Spring"
                                     << "Weights" << other;
        QTest::newRow("empty name") << "1|Weights||Spring|Day A"
                                    << "Weights" << other;
        QTest::newRow("first line empty") << ""
                                          << "Weights" << static_cast<int>(TrainingFile::Selection::FirstLineEmpty);
    }
    void selectionCheck()
    {
        QFETCH(QString, firstLine);
        QFETCH(QString, category);
        QFETCH(int, selection);
        TrainingFile::FileHeader header;
        // The second line is no valid exercise row, and the first case is accepted all the same:
        // the selection judges the header and leaves the rest to checkStructure.
        QCOMPARE(static_cast<int>(TrainingFile::select(fileOf({firstLine, QStringLiteral("2|x")}), category, &header)),
                 selection);
    }

    void readsOnlyRegularFilesUpToOneMegabyte()
    {
        const QString folder = m_folder.path();
        QFile small(folder + QStringLiteral("/small.trn"));
        QVERIFY(small.open(QIODevice::WriteOnly));
        small.write(fileOf(kSoundWeights));
        small.close();
        QFile large(folder + QStringLiteral("/large.trn"));
        QVERIFY(large.open(QIODevice::WriteOnly));
        // Sets the length without writing any data, which is enough for a check that goes by size.
        QVERIFY(large.resize(2 * TrainingFile::LargestFile));
        large.close();
        const QString fifo = folder + QStringLiteral("/pipe.trn");
        // Opening a pipe without a writer blocks, so read has to find out what the path is before
        // it opens it for reading; a wrong order would hang this test instead of failing it.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

        QCOMPARE(TrainingFile::read(small.fileName()).content, fileOf(kSoundWeights));
        QCOMPARE(TrainingFile::read(folder + QStringLiteral("/none.trn")).outcome, TrainingFile::Readable::Missing);
        QCOMPARE(TrainingFile::read(folder).outcome, TrainingFile::Readable::NotAFile);
        QCOMPARE(TrainingFile::read(fifo).outcome, TrainingFile::Readable::NotAFile);
        QCOMPARE(TrainingFile::read(large.fileName()).outcome, TrainingFile::Readable::TooLarge);
        // There, but every read of it fails: not missing.
        QCOMPARE(TrainingFile::read(QStringLiteral("/proc/self/mem")).outcome, TrainingFile::Readable::Unreadable);
        // Root may read a file whatever its permissions say, so the case would fail there and is
        // left out.
        if (::geteuid() != 0) {
            // Comes last, as the file can no longer be read by its owner after this.
            QVERIFY(small.setPermissions(QFileDevice::WriteOwner));
            QCOMPARE(TrainingFile::read(small.fileName()).outcome, TrainingFile::Readable::Unreadable);
        }
    }
};

// No window is needed, so a core application is enough.
QTEST_GUILESS_MAIN(TestTrainingFile)
#include "tst_trainingfile.moc"
