// The small shared helpers and the workout-number generator.
#include "TestSupport.h"

#include "core/Connections.h"
#include "core/Database.h"
#include "core/DiskState.h"
#include "core/Helpers.h"
#include "core/Prompts.h"
#include "core/Scrambler.h"
#include "core/SignIn.h"
#include "core/SystemFormats.h"
#include "core/TextCut.h"
#include "core/WorkOutId.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTest>

#include <cmath>

using namespace Korvane;

// Checks number reading, text, date and connection-string helpers, the SQL wrappers and the
// workout-number generator, mostly against tables of rows. Qt Test runs a slot once for each row
// its "_data" twin adds, and QFETCH takes the row's columns by name and type. The enums declared
// here are column types, so they need a metatype. The default locale is shared by the whole run:
// it is set once at the start, and a test that changes it puts it back. Tests that touch files or
// tables build their own sandbox first, then fill settings, globals or rows before calling the
// helper.
Q_DECLARE_METATYPE(modVtrUtility::TypedNumber::Verdict)
Q_DECLARE_METATYPE(modVtrUtility::TypingState)
Q_DECLARE_METATYPE(Korvane::StorageProblem)

namespace {

// Writes the group's header and then the lines as they are, so the caller ends each line with its
// own line end. Call it before the helper that reads the settings. A failed QVERIFY returns from
// this function only: the test is marked as failed, but the caller goes on.
void writeErrorReportSettings(const Testing::Sandbox& sandbox, const QByteArray& lines)
{
    QFile ini(sandbox.path(QStringLiteral("JVQUtil.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // The file is closed, and its buffer written out, when the QFile goes out of scope at the end
    // of the function; the settings are complete on disk only then.
    ini.write("[ErrorReport]\n" + lines);
}

} // namespace

// Qt Test calls initTestCase first and the other private slots in the order they are declared. A
// slot whose name ends in "_data" is not a test of its own. As the class with Q_OBJECT stands in a
// .cpp file, its moc output has to be included after it.
class TestHelpers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Number texts depend on the default locale, so it is pinned here rather than taken from
        // the machine. Tests that switch it return to exactly this one; a different choice here
        // has to be repeated in each of them.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        Testing::refuseUnexpectedPrompts();
    }

    // The rows for halves fix the direction of rounding: adding a half and taking the floor gives
    // 3 for 2.5 and -2 for -2.5, where rounding away from zero would give -3. With decimals the
    // same is done on the scaled value: 12.345 becomes 123.45, then 123, then 12.3.
    void roundValue_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<float>("expected");
        QTest::newRow("half up") << 2.5 << 0 << 3.0f;
        QTest::newRow("negative half towards plus") << -2.5 << 0 << -2.0f;
        QTest::newRow("one decimal") << 12.345 << 1 << 12.3f;
        QTest::newRow("two decimals") << 1.005 << 2 << 1.0f; // 1.005 is just below in binary
        // The result is a float, so of the nine decimals asked for only what single precision can
        // hold is left; the expected value is written as a float literal to go through the same
        // loss.
        QTest::newRow("single precision") << 0.1234567891 << 9 << 0.123456789f;
    }

    void roundValue()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(float, expected);
        // QCOMPARE allows two floats a relative difference of about one part in 100000. That still
        // tells 1.00 from 1.01 in the row with two decimals.
        QCOMPARE(modVtrUtility::RoundValue(value, decimals), expected);
    }

    // An SQL text literal holds an apostrophe as two, which is what the helper makes of each one,
    // at the ends of the text too. It adds no quotes around the text: "Bench Press" comes back
    // unchanged, and an empty text stays empty.
    void replaceQuotes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one apostrophe") << "O'Neil"
                                        << "O''Neil";
        QTest::newRow("two") << "'a'"
                             << "''a''";
        QTest::newRow("none") << "Bench Press"
                              << "Bench Press";
        QTest::newRow("empty") << ""
                               << "";
    }

    void replaceQuotes()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(modVtrUtility::ReplaceQuotes(text), expected);
    }

    // The flag picks what stands in for a null: 1 gives a 16-bit zero, 0 an empty text. A value
    // that is there becomes trimmed text whatever the flag, so the number 5 with flag 1 comes back
    // as "5" and not as a number.
    void convertNull_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("flag");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("null numeric") << QVariant() << 1 << QVariant(qint16(0));
        QTest::newRow("null text") << QVariant() << 0 << QVariant(QString());
        // A variant can be null and still carry a type. The expected 16-bit zero shows that the
        // flag decides the result's type, not the int the null was declared with.
        QTest::newRow("typed null") << QVariant(QMetaType::fromType<int>()) << 1 << QVariant(qint16(0));
        QTest::newRow("blanks trimmed") << QVariant(QStringLiteral("  Squat ")) << 0
                                        << QVariant(QStringLiteral("Squat"));
        QTest::newRow("number becomes text") << QVariant(5) << 1 << QVariant(QStringLiteral("5"));
    }

    void convertNull()
    {
        QFETCH(QVariant, value);
        QFETCH(int, flag);
        QFETCH(QVariant, expected);
        const QVariant result = modInterfaceGlobals::ConvertNull(value, flag);
        QCOMPARE(result, expected);
        // QVariant compares numbers of different types by value, so an int 0 would equal the
        // expected 16-bit 0 in the line before. The type has to be compared on its own.
        QCOMPARE(result.typeId(), expected.typeId());
    }

    // Numeric here means a finite number. QString's own conversion reads "nan" and "inf"
    // successfully, so those rows need a test for finiteness on top of it. 1e309 lies above the
    // largest double, about 1.8e308. Empty and null are not numbers either.
    void checkNumeric_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("expected");
        QTest::newRow("decimal text") << QVariant(QStringLiteral("12.5")) << true;
        QTest::newRow("blanks around") << QVariant(QStringLiteral("  7 ")) << true;
        QTest::newRow("number") << QVariant(3.25) << true;
        QTest::newRow("word") << QVariant(QStringLiteral("twelve")) << false;
        QTest::newRow("NaN") << QVariant(QStringLiteral("NaN")) << false;
        QTest::newRow("infinity") << QVariant(QStringLiteral("-inf")) << false;
        QTest::newRow("beyond a double") << QVariant(QStringLiteral("1e309")) << false;
        QTest::newRow("empty") << QVariant(QString()) << false;
        QTest::newRow("null") << QVariant() << false;
    }

    void checkNumeric()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, expected);
        QCOMPARE(modVtrUtility::CheckNumeric(value), expected);
    }

    // Every typed number goes through one reader: what it accepts, what it refuses and why.
    void readTyped_data()
    {
        using V = modVtrUtility::TypedNumber::Verdict;
        // A verdict other than Number comes with the value 0, so the last column is 0.0 in those
        // rows. The locale is a column because the same text can be a number in one locale and
        // garbage in another.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("range"); // 0 any finite, 16 or 32 bits
        QTest::addColumn<V>("verdict");
        QTest::addColumn<double>("value");
        const QString us = QStringLiteral("en_US");
        QTest::newRow("garbage after") << us << "12abc" << 0 << V::NotANumber << 0.0;
        // The words for not-a-number and infinity are judged as out of range, unlike "12abc",
        // which is no number at all. A person thus gets the message about limits for them, as for
        // 1e309.
        QTest::newRow("NaN") << us << "NaN" << 0 << V::OutOfRange << 0.0;
        QTest::newRow("nan") << us << "nan" << 0 << V::OutOfRange << 0.0;
        QTest::newRow("inf") << us << "inf" << 0 << V::OutOfRange << 0.0;
        QTest::newRow("-inf") << us << "-inf" << 0 << V::OutOfRange << 0.0;
        QTest::newRow("beyond a double") << us << "1e309" << 0 << V::OutOfRange << 0.0;
        QTest::newRow("400 digits") << us << QString(400, QLatin1Char('9')) << 0 << V::OutOfRange << 0.0;
        // The lowest 32-bit number is -2147483648. One below it is refused with the 32-bit range,
        // yet accepted further down with the range of any finite number, as a double holds it
        // exactly: the limit comes from the range, not from the reader.
        QTest::newRow("below 32 bits") << us << "-2147483649" << 32 << V::OutOfRange << 0.0;
        QTest::newRow("lowest 32 bits") << us << "-2147483648" << 32 << V::Number << -2147483648.0;
        QTest::newRow("32-bit text in a double") << us << "-2147483649" << 0 << V::Number << -2147483649.0;
        QTest::newRow("1e20 in 32 bits") << us << "1e20" << 32 << V::OutOfRange << 0.0;
        QTest::newRow("1e20 in a double") << us << "1e20" << 0 << V::Number << 1e20;
        QTest::newRow("empty") << us << "" << 0 << V::Blank << 0.0;
        QTest::newRow("blank") << us << " " << 0 << V::Blank << 0.0;
        // A typed "-0" has to come back as plain zero, without its sign, so that it is not shown
        // as "-0" later. The comparison with 0.0 can't see the difference; the last check of the
        // test does.
        QTest::newRow("negative zero") << us << "-0" << 16 << V::Number << 0.0;
        QTest::newRow("exponent") << us << "1e5" << 32 << V::Number << 100000.0;
        // An exponent is accepted as a way of writing a number, then the range judges the result:
        // 1e5 is 100000, within 32 bits but above 32767.
        QTest::newRow("exponent beyond 16 bits") << us << "1e5" << 16 << V::OutOfRange << 0.0;
        QTest::newRow("hexadecimal") << us << "0x10" << 0 << V::NotANumber << 0.0;
        // Digits other than the Latin ones count only in a locale that writes with them. These two
        // are the Arabic-Indic 1 and 2: refused in English, read as 12 in Egyptian Arabic.
        QTest::newRow("other digits") << us << QStringLiteral("\u0661\u0662") << 0 << V::NotANumber << 0.0;
        QTest::newRow("other digits in their locale")
            << QStringLiteral("ar_EG") << QStringLiteral("\u0661\u0662") << 0 << V::Number << 12.0;
        QTest::newRow("Persian digits in their locale")
            << QStringLiteral("fa_IR") << QStringLiteral("\u06F6\u06F2\u066B\u06F5") << 0 << V::Number << 62.5;
        // The point form is accepted beside the locale's own decimal separator, also with the
        // locale's own digits: the row before has U+066B between 62 and 5, this one a point, and
        // both are 62.5.
        QTest::newRow("Persian digits in the point form")
            << QStringLiteral("fa_IR") << QStringLiteral("\u06F6\u06F2.\u06F5") << 0 << V::Number << 62.5;
        QTest::newRow("Arabic digits in the point form")
            << QStringLiteral("ar_EG") << QStringLiteral("\u0666\u0662.\u0665") << 0 << V::Number << 62.5;
        // Persian digits start at U+06F0 and Arabic-Indic ones at U+0660. They look alike but are
        // different characters, and the Egyptian locale takes only its own.
        QTest::newRow("Persian digits in Arabic")
            << QStringLiteral("ar_EG") << QStringLiteral("\u06F6\u06F2.\u06F5") << 0 << V::NotANumber << 0.0;
        QTest::newRow("Latin digits in Persian") << QStringLiteral("fa_IR") << "62.5" << 0 << V::Number << 62.5;
        QTest::newRow("blank after") << us << "12 " << 16 << V::Number << 12.0;
        QTest::newRow("locale separator") << QStringLiteral("de_DE") << "12,5" << 0 << V::Number << 12.5;
        // In German the point separates thousands, but a single digit after it can't be a group of
        // three, so the text is read in the point form as 12.5 and not as 125.
        QTest::newRow("point form in a comma locale") << QStringLiteral("de_DE") << "12.5" << 0 << V::Number << 12.5;
        QTest::newRow("point form") << us << "12.5" << 0 << V::Number << 12.5;
        // 12.5 lies well within 16 bits; it is refused for its fraction, with a verdict of its own
        // so that the message can say "whole number" rather than name the limits.
        QTest::newRow("fraction of a whole column") << us << "12.5" << 16 << V::NotWhole << 0.0;
    }

    void readTyped()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(int, range);
        QFETCH(modVtrUtility::TypedNumber::Verdict, verdict);
        QFETCH(double, value);
        // The reader is given no locale and takes the default one, so the row's locale is set just
        // around the call. It is put back before the checks: a failed QCOMPARE returns at once and
        // would leave the wrong locale to the tests that follow.
        QLocale::setDefault(QLocale(locale));
        const auto limits = range == 16   ? modVtrUtility::NumberRange::integer16()
                            : range == 32 ? modVtrUtility::NumberRange::integer32()
                                          : modVtrUtility::NumberRange::finite();
        const modVtrUtility::TypedNumber typed = modVtrUtility::readTyped(text, limits);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(typed.verdict, verdict);
        QCOMPARE(typed.value, value);
        // -0.0 equals 0.0 in a comparison, so the sign bit is looked at too. A real negative
        // number passes because it isn't zero.
        QVERIFY(!std::signbit(typed.value) || typed.value != 0);
    }

    // A number as it arrives at a box, made plain before the box's rule judges it.
    void plainNumber_data()
    {
        // The result keeps the locale's own decimal separator and loses only what the box can't
        // read: blanks, line ends, group separators and other forms of digits and signs. "1.250,5"
        // in German becomes "1250,5", not "1250.5". A text that can't be made plain comes back
        // unchanged.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plain");
        QTest::newRow("line end") << "en_US"
                                  << "12\n"
                                  << "12";
        QTest::newRow("CR LF and blanks") << "en_US"
                                          << " 12\r\n"
                                          << "12";
        QTest::newRow("full-width") << "en_US" << QStringLiteral("\uFF16\uFF12\uFF0E\uFF15") << "62.5";
        QTest::newRow("full-width minus") << "en_US" << QStringLiteral("\uFF0D\uFF13") << "-3";
        QTest::newRow("thousands in English") << "en_US"
                                              << "1,250"
                                              << "1250";
        QTest::newRow("millions in English") << "en_US"
                                             << "1,250,000.5"
                                             << "1250000.5";
        // A comma in English separates groups of three, and only one digit follows here. Dropping
        // it would turn a decimal typed the European way into 25, ten times too much, so the text
        // is left for the box to judge.
        QTest::newRow("decimal comma in English") << "en_US"
                                                  << "2,5"
                                                  << "2,5";
        // Three digits follow the point, so in German it is a group separator and goes. In "62.5"
        // only one follows, and the point stays.
        QTest::newRow("thousands in German") << "de_DE"
                                             << "1.250"
                                             << "1250";
        QTest::newRow("thousands and fraction in German") << "de_DE"
                                                          << "1.250,5"
                                                          << "1250,5";
        QTest::newRow("a point in German") << "de_DE"
                                           << "62.5"
                                           << "62.5";
        QTest::newRow("letters") << "en_US"
                                 << "4O.5"
                                 << "4O.5";
        QTest::newRow("minus sign") << "en_US" << QStringLiteral("\u22125") << "-5";
        QTest::newRow("small hyphen-minus") << "en_US" << QStringLiteral("\uFE635") << "-5";
        QTest::newRow("Arabic-Indic in English") << "en_US" << QStringLiteral("\u0666\u0662\u066B\u0665") << "62.5";
        // The Arabic decimal separator U+066B becomes the decimal separator of the locale given,
        // not a fixed point: the same text ends as "62.5" in English and "62,5" in German.
        QTest::newRow("Arabic-Indic in German") << "de_DE" << QStringLiteral("\u0666\u0662\u066B\u0665") << "62,5";
        QTest::newRow("full-width thousands") << "en_US" << QStringLiteral("\uFF11\uFF0C\uFF12\uFF15\uFF10") << "1250";
        // The full-width comma is first of all a comma, and the locale gives it its meaning: a
        // decimal separator here, a group separator in the English row above, where three digits
        // follow it.
        QTest::newRow("full-width decimal comma in German")
            << "de_DE" << QStringLiteral("\uFF16\uFF12\uFF0C\uFF15") << "62,5";
        // Characters no number is written with stay, for the box to refuse.
        QTest::newRow("middle dot") << "en_US" << QStringLiteral("62\u00B75") << QStringLiteral("62\u00B75");
        QTest::newRow("exponent") << "en_US"
                                  << "62.5e3"
                                  << "62.5e3";
    }

    void plainNumber()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(QString, plain);
        // The locale is passed in, so unlike the tests of the typed-number reader this one leaves
        // the default locale alone.
        QCOMPARE(modVtrUtility::plainNumber(text, QLocale(locale)), plain);
    }

    // How far a text being typed into a cell of numbers is from a number of its range.
    void typingState_data()
    {
        using S = modVtrUtility::TypingState;
        // Number means the text could be stored as it stands, Beginning that more typing can still
        // make it a number, and Refused that the character typed last can't be let in. An empty
        // cell counts as Number, so a cell can be cleared.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<S>("state");
        QTest::newRow("nothing") << "en_US"
                                 << "" << false << S::Number;
        QTest::newRow("digits") << "en_US"
                                << "12" << false << S::Number;
        QTest::newRow("minus alone") << "en_US"
                                     << "-" << false << S::Beginning;
        // The key the Czech layout's digit row types unshifted where a "1" was meant.
        QTest::newRow("plus alone") << "en_US"
                                    << "+" << false << S::Refused;
        QTest::newRow("plus and digits") << "en_US"
                                         << "+5" << false << S::Number;
        QTest::newRow("point at the end") << "en_US"
                                          << "12." << false << S::Number;
        QTest::newRow("sign and a point") << "en_US"
                                          << "-." << false << S::Beginning;
        QTest::newRow("fraction") << "en_US"
                                  << "4.5" << false << S::Number;
        // With a whole range the text is refused as soon as the point is typed, not only once a
        // digit follows; nothing typed after "4." could make it acceptable.
        QTest::newRow("fraction of a whole range") << "en_US"
                                                   << "4." << true << S::Refused;
        QTest::newRow("letter O") << "en_US"
                                  << "1O" << false << S::Refused;
        QTest::newRow("Czech digit row") << "en_US" << QStringLiteral("+\u011B") << false << S::Refused;
        // Stricter than the reader of finished texts, which takes "1e5" as 100000: while typing
        // into a cell an exponent is refused like any other letter.
        QTest::newRow("exponent") << "en_US"
                                  << "1e5" << false << S::Refused;
        // Two digits after the group separator are one short: "1,25" may yet become "1,250", which
        // is a number. With a fourth digit, as in "1,2500", the group is broken and the text is
        // refused.
        QTest::newRow("group being typed") << "en_US"
                                           << "1,25" << false << S::Beginning;
        QTest::newRow("thousands") << "en_US"
                                   << "1,250" << false << S::Number;
        QTest::newRow("group too long") << "en_US"
                                        << "1,2500" << false << S::Refused;
        QTest::newRow("decimal comma in German") << "de_DE"
                                                 << "22,5" << false << S::Number;
        // Eleven nines are far above 2147483647, and further digits only make the number larger,
        // so it is refused while typing instead of at the end.
        QTest::newRow("beyond the range") << "en_US"
                                          << "99999999999" << false << S::Refused;
        QTest::newRow("Persian digits in Persian")
            << "fa_IR" << QStringLiteral("\u06F6\u06F2\u066B\u06F5") << false << S::Number;
        // U+066C is the Persian group separator, so this is 1250 written with a group, and it
        // passes for a whole range too: a group separator must not be mistaken for the start of a
        // fraction.
        QTest::newRow("Persian thousands in Persian")
            << "fa_IR" << QStringLiteral("\u06F1\u066C\u06F2\u06F5\u06F0") << true << S::Number;
        QTest::newRow("Persian digits beyond the range")
            << "fa_IR" << QStringLiteral("\u06F9\u06F9\u06F9\u06F9\u06F9\u06F9\u06F9\u06F9\u06F9\u06F9\u06F9") << false
            << S::Refused;
        QTest::newRow("Arabic digits in Arabic") << "ar_EG" << QStringLiteral("\u0666\u0662") << true << S::Number;
        QTest::newRow("Arabic digits in English") << "en_US" << QStringLiteral("\u0666\u0662") << true << S::Refused;
    }

    void typingState()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(bool, whole);
        QFETCH(modVtrUtility::TypingState, state);
        QLocale::setDefault(QLocale(locale));
        // The limits stay those of 32 bits in each row and only the demand for a whole number is
        // overwritten, so "4.5" can pass while eleven nines can't.
        modVtrUtility::NumberRange range = modVtrUtility::NumberRange::integer32();
        range.whole = whole;
        const modVtrUtility::TypingState typed = modVtrUtility::typingState(text, range);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Compared only after the default locale is back, as a failure leaves the function here.
        QCOMPARE(typed, state);
    }

    // An empty message means the text is accepted. A blank is refused only where the field is
    // required; "7.5" gets the words for a fraction though it lies between the limits, and 40000,
    // above 32767, gets the limits themselves.
    void refusalNamesTheField_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("required");
        QTest::addColumn<QString>("message");
        QTest::newRow("garbage") << "12abc" << false << "Resting rate must be a number.";
        QTest::newRow("out of range") << "40000" << false << "Resting rate must be a number from -32768 to 32767.";
        QTest::newRow("fraction") << "7.5" << false << "Resting rate must be a whole number.";
        QTest::newRow("required blank") << " " << true << "Resting rate must be filled in.";
        QTest::newRow("optional blank") << "" << false << "";
        QTest::newRow("number") << "72" << true << "";
    }

    void refusalNamesTheField()
    {
        QFETCH(QString, text);
        QFETCH(bool, required);
        QFETCH(QString, message);
        const auto range = modVtrUtility::NumberRange::integer16();
        // The same range goes to both calls: the reader judges by it, and the refusal puts its
        // limits into words. Two different ranges would give a message that contradicts the
        // verdict.
        QCOMPARE(modVtrUtility::refusal(modVtrUtility::readTyped(text, range), QStringLiteral("Resting rate"), range,
                                        required),
                 message);
    }

    // A folder counts as existing, and so does a pattern that at least one file matches. A pattern
    // without a match is false, like a plain name that isn't there.
    void fileExists()
    {
        Testing::Sandbox sandbox(false);
        QDir(sandbox.folder()).mkdir(QStringLiteral("Reports"));
        // Opening for writing is enough to create the file, empty. The temporary QFile closes it
        // at the end of the statement.
        QFile(sandbox.path(QStringLiteral("backup.pcw"))).open(QIODevice::WriteOnly);
        QVERIFY(modInterfaceGlobals::FileExists(sandbox.path(QStringLiteral("Reports"))));
        QVERIFY(modInterfaceGlobals::FileExists(sandbox.path(QStringLiteral("*.pcw"))));
        QVERIFY(!modInterfaceGlobals::FileExists(sandbox.path(QStringLiteral("*.trn"))));
        QVERIFY(!modInterfaceGlobals::FileExists(sandbox.path(QStringLiteral("missing.txt"))));
    }

    // A list writes its dates with a format read once; every locale's dates read as the locale itself
    // writes them, its own formats and formats with names, quoted text, odd runs of letters and
    // letters of times.
    void dateFormWritesEveryDateAsTheLocale()
    {
        // Besides plain dates these hold a leap day, years of fewer than four digits, the last
        // four-digit year, a year before the common era and an invalid date, where padding, signs
        // and empty results go wrong most easily.
        const QList<QDate> dates{
            QDate(2021, 3, 10),  QDate(1999, 12, 31), QDate(2000, 1, 1), QDate(2024, 2, 29), QDate(2008, 11, 2),
            QDate(9999, 12, 31), QDate(42, 7, 4),     QDate(1, 1, 1),    QDate(-44, 3, 15),  QDate()};
        // The runs "yyy", "yyyyy", "ddddd" and "MMMMM" are longer or shorter than the usual
        // fields, doubled apostrophes stand for a literal one, and the last format ends in a quote
        // that is never closed. No result is written down for them: what QLocale makes of them is
        // the measure.
        const QStringList formats{QStringLiteral("dddd d MMMM yyyy"), QStringLiteral("ddd, MMM d, yy"),
                                  QStringLiteral("yyy-M-d"),          QStringLiteral("yyyyy ddddd MMMMM"),
                                  QStringLiteral("y.M.d hh:mm AP t"), QStringLiteral("d 'de' MMMM 'yy'"),
                                  QStringLiteral("''d''M''"),         QStringLiteral("dd/MM/yyyy '")};
        int checked = 0;
        for (const QLocale& locale :
             QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
            const QStringList ownFormats{locale.dateFormat(QLocale::ShortFormat),
                                         locale.dateFormat(QLocale::LongFormat)};
            for (const QString& format : ownFormats + formats) {
                // The form is built once for a locale and format and then writes all ten dates, as
                // a list would use it, so anything one date left behind in it would show in the
                // next.
                const SystemFormats::DateForm form(locale, format);
                for (const QDate& date : dates) {
                    const QString written = form.write(date);
                    const QString expected = locale.toString(date, format);
                    // The message names the locale, format and date, since one test covers all of
                    // them and a bare comparison would not tell which combination failed.
                    QVERIFY2(written == expected, qPrintable(QStringLiteral("%1, \"%2\", %3: \"%4\" for \"%5\"")
                                                                 .arg(locale.name(), format, date.toString(Qt::ISODate),
                                                                      written, expected)));
                    ++checked;
                }
            }
        }
        // Keeps the test from passing with next to nothing compared. Ten formats with ten dates
        // make 100 checks a locale, so more than ten locales must have been found.
        QVERIFY(checked > 1000);
    }

    // A stored number as a box shows it is read back equal by the typed-number reader, in every locale
    // Qt knows: in plain digits, never in an exponent form some locales write ("1×10^+05"); a writer of
    // many numbers writes each alike every time it comes.
    void storedNumberReadsBackInEveryLocale()
    {
        // Large and small values that a general number format may write with an exponent,
        // fractions with and without an exact binary form, a zero, a negative, and a number stored
        // as text.
        const QList<QVariant> stored{100000, 0.00001, 97.25, 2.125, 0, -12.5, 1234567, 0.1, 1e15, 62.5, QString("150")};
        // A failed check returns from the middle of the loops, and a guard restores the locale on
        // that way out as well.
        const auto usAgain = qScopeGuard([] { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); });
        for (const QLocale& locale :
             QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
            QLocale::setDefault(locale);
            // Built anew inside the loop, after the locale is set, so a writer serves one locale
            // only. The list is walked twice, which makes the same writer write each value a
            // second time.
            const SystemFormats::StoredNumbers numbers;
            for (const QVariant& value : stored + stored) {
                const QString shown = SystemFormats::storedNumber(value);
                QCOMPARE(numbers(value), shown);
                const modVtrUtility::TypedNumber read = modVtrUtility::readTyped(shown);
                // Compared with == and not with QCOMPARE, whose tolerance for doubles would hide a
                // digit lost in the last places.
                QVERIFY2(
                    read.isNumber() && read.value == value.toDouble(),
                    qPrintable(QStringLiteral("%1: %2 shown as \"%3\"").arg(locale.name(), value.toString(), shown)));
            }
        }
    }

    // Stored dates read as Qt reads ISO dates, the common form as well as near misses of it.
    void storedDateReadsAsAnIsoDate()
    {
        // Near misses differ from a valid date in one respect each: a day or month that doesn't
        // exist, other separators, a missing or extra digit, full-width digits, a time behind it,
        // a blank before it. QDate has no year 0 either.
        for (const char* text : {"2021-03-10", "2024-02-29", "2023-02-29", "0999-12-31", "0000-01-01", "9999-12-31",
                                 "2021-13-01", "2021-00-10", "2021-03-32", "2021/03/10", "2021-3-10", "2021-03-1x",
                                 "２０２１-03-10", "2021-03-10T07:00:00", "2021-03-100", " 2021-03-10", "", "today"}) {
            const QString stored = QString::fromUtf8(text);
            // The expected date comes from Qt itself, so the list need not say which texts are
            // valid. Two invalid dates are equal, so a text both refuse passes too.
            QCOMPARE(SystemFormats::storedDate(stored), QDate::fromString(stored, Qt::ISODate));
        }
    }

    // Rotating moves a character 47 places: "a" (97) becomes "2" (50), and "2" becomes "a" again,
    // which is why one function goes both ways. The blank stays as it is.
    void scramblerIsSelfInverse()
    {
        const QString address = QStringLiteral("reports.example.org:1433");
        const QString scrambled = Scrambler::rotate(address);
        // Without this a function that returned its argument unchanged would pass the round trip
        // below.
        QVERIFY(scrambled != address);
        QCOMPARE(Scrambler::rotate(scrambled), address);
        QCOMPARE(Scrambler::rotate(QStringLiteral("abc 123")), QStringLiteral("234 `ab"));
    }

    // The limit counts UTF-16 code units, while a cut falls only between whole characters as a
    // reader sees them, so the result may be shorter than the limit. "ab" and a thumb take 4
    // units: with a limit of 4 all stays, with 3 the thumb would be split and "ab" is left.
    void cutText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("expected");
        const QString thumbsUp = QStringLiteral("\U0001F44D");                               // two code units
        const QString eAcute = QStringLiteral("e\u0301");                                    // a letter and its mark
        const QString flag = QStringLiteral("\U0001F1E9\U0001F1EA");                         // two regional letters
        const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467"); // joined emoji
        QTest::newRow("ascii") << "Bench press" << 5 << "Bench";
        QTest::newRow("fits") << QStringLiteral("ab") + thumbsUp << 4 << QStringLiteral("ab") + thumbsUp;
        QTest::newRow("emoji across the limit") << QStringLiteral("ab") + thumbsUp << 3 << "ab";
        QTest::newRow("emoji within the limit") << QStringLiteral("ab") + thumbsUp + QStringLiteral("cd") << 5
                                                << QStringLiteral("ab") + thumbsUp + QStringLiteral("c");
        // The fourth unit is the plain letter e and the fifth its accent. Cutting after four would
        // turn the last letter into another one, so the letter goes with its mark.
        QTest::newRow("combining mark") << QStringLiteral("Caf") + eAcute + QStringLiteral("s") << 4 << "Caf";
        QTest::newRow("flag") << QStringLiteral("Go ") + flag << 6 << "Go ";
        // The family is three emoji of two units each with two joiners, 8 units in all. After "x"
        // only 6 are left, room for two of its members, but the family goes as a whole.
        QTest::newRow("joined emoji") << QStringLiteral("x") + family << 7 << "x";
        // When even the first character doesn't fit the result is empty; half of a surrogate pair
        // would not be valid text.
        QTest::newRow("first character too long") << thumbsUp << 1 << "";
        QTest::newRow("no room") << "abc" << 0 << "";
    }

    void cutText()
    {
        QFETCH(QString, text);
        QFETCH(int, limit);
        QFETCH(QString, expected);
        QCOMPARE(Korvane::cutText(text, limit), expected);
    }

    // The first purpose gives the path of the database exactly as the global holds it, blanks and
    // all, without quotes. The purpose must match to the letter: a lower-case first letter already
    // gives an empty text, like any unknown word.
    void buildConnectString_data()
    {
        QTest::addColumn<QString>("purpose");
        QTest::addColumn<QString>("expected");
        QTest::newRow("local database, path with blanks") << "Excersise"
                                                          << "/home/kim/My Files/Pacewell-Data.mdb";
        QTest::newRow("case counts") << "excersise"
                                     << "";
        // The settings of this test hold a password only, so driver, port, database and user shown
        // here are the defaults. The value with a blank in it is put in braces, while plain values
        // stay bare.
        QTest::newRow("error report") << "ErrorConn"
                                      << "DRIVER={FreeTDS};SERVER=reports.example.org;PORT=1433;DATABASE=jvqinf;"
                                         "UID=JVQUser;PWD={Velvet Thunderbolt};Encryption=require";
        QTest::newRow("any other word") << "Reports"
                                        << "";
    }

    void buildConnectString()
    {
        QFETCH(QString, purpose);
        QFETCH(QString, expected);
        Testing::Sandbox sandbox(false);
        // The settings file and the globals both feed the result, so they are in place before the
        // call: the password comes from the file, the server address and the database path from
        // the globals.
        writeErrorReportSettings(sandbox, "Password=Velvet Thunderbolt\n");
        g().gstrDatabaseLoc = QStringLiteral("/home/kim/My Files/Pacewell-Data.mdb");
        g().gstrServerAddress = QStringLiteral("reports.example.org");
        QCOMPARE(modVtrUtility::BuildConnectString(purpose), expected);
    }

    // In an ODBC connection string a semicolon ends a value unless the value stands in braces, and
    // a closing brace inside them is written twice. The rows put such characters into each setting
    // and expect them to stay inside that one value.
    void errorConnectStringQuotesWhatTheSettingsHold_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("expected");
        const QString server = QStringLiteral("reports.example.org");
        // Of the three closing braces at the end of the password, two are the one it contains,
        // doubled, and the third closes the value. The rest of the text stays part of the password
        // and doesn't become a keyword.
        QTest::newRow("password") << QByteArray("Password=x;Encrypt=no}\n") << server
                                  << "DRIVER={FreeTDS};SERVER=reports.example.org;PORT=1433;DATABASE=jvqinf;"
                                     "UID=JVQUser;PWD={x;Encrypt=no}}};Encryption=require";
        QTest::newRow("driver") << QByteArray("Driver=FreeTDS};SAVEFILE=/tmp/leak\n") << server
                                << "DRIVER={FreeTDS}};SAVEFILE=/tmp/leak};SERVER=reports.example.org;PORT=1433;"
                                   "DATABASE=jvqinf;UID=JVQUser;PWD=;Encryption=require";
        // An opening brace is not doubled, only a closing one: {jvqinf} becomes {{jvqinf}}}. The
        // blank before the user's name is gone from the result, and the name, being plain, needs
        // no braces.
        QTest::newRow("port, database and user")
            << QByteArray("Port=1433;UID=sa\nDatabase={jvqinf}\nUserId= JVQUser\n") << server
            << "DRIVER={FreeTDS};SERVER=reports.example.org;PORT={1433;UID=sa};DATABASE={{jvqinf}}};"
               "UID=JVQUser;PWD=;Encryption=require";
        QTest::newRow("server address") << QByteArray() << "reports.example.org;UID=sa"
                                        << "DRIVER={FreeTDS};SERVER={reports.example.org;UID=sa};PORT=1433;"
                                           "DATABASE=jvqinf;UID=JVQUser;PWD=;Encryption=require";
        // Only the TDS version and the character set come through. Options that would repeat or
        // change what is fixed are dropped, in small letters too, as are a name with a blank and a
        // word without "=". An option is split at its first "=", so "{a}=b" is a value as a whole
        // and is quoted as such.
        QTest::newRow("options") << QByteArray("Options=Encryption=require; SAVEFILE=/tmp/leak;pwd=x;DSN=other;"
                                               "Bad Name=1;TDS_Version=7.4;ClientCharset={a}=b;Lone\n")
                                 << server
                                 << "DRIVER={FreeTDS};SERVER=reports.example.org;PORT=1433;DATABASE=jvqinf;"
                                    "UID=JVQUser;PWD=;Encryption=require;TDS_Version=7.4;ClientCharset={{a}}=b}";
    }

    void errorConnectStringQuotesWhatTheSettingsHold()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QString, server);
        QFETCH(QString, expected);
        Testing::Sandbox sandbox(false);
        writeErrorReportSettings(sandbox, settings);
        g().gstrServerAddress = server;
        QCOMPARE(modVtrUtility::BuildConnectString(QStringLiteral("ErrorConn")), expected);
    }

    // Rows inserted by a statement prepared once keep every character of their texts, in their order.
    void insertedRowsKeepTheirTexts()
    {
        Testing::Sandbox sandbox;
        QString controls;
        // Codes 1 to 31; the null character is left out here and has its place in the tests of
        // rows and prepared statements below.
        for (char16_t code = 1; code < 0x20; ++code) {
            controls += QChar(code);
        }
        const QVariantList texts{QStringLiteral("Felt good\r\n  Legs: 3 x 10\r\n"), controls,
                                 QStringLiteral("\"quoted\" \\ back\\slash / \u00e9\u4e2d\U0001F3CB"), QVariant()};
        // Prepared once and run for each row, so a value left bound from the row before would show
        // up in the next. The null comes last, after three texts, where such a leftover would be
        // seen.
        Sql::Prepared insert(QStringLiteral("INSERT INTO History_WorkFile (History_Date, History_Time, History_Memo) "
                                            "VALUES (?, ?, ?)"),
                             sandbox.db());
        for (const QVariant& text : texts) {
            insert.run({QStringLiteral("2024-03-01"), QStringLiteral("07:00:00"), text});
        }
        Sql::Query stored = Sql::exec(QStringLiteral("SELECT History_Memo FROM History_WorkFile ORDER BY rowid"));
        for (const QVariant& text : texts) {
            QVERIFY(stored.next());
            QCOMPARE(stored.value(0).toString(), text.toString());
            // A null and an empty text both read as "" through toString, so whether the value is
            // null is compared separately.
            QCOMPARE(stored.value(0).isNull(), text.isNull());
        }
        QVERIFY(!stored.next());
    }

    // Rows inserted many to a statement are all stored, in their order, whatever their number; those
    // not finished are not.
    void rowInsertsStoreEveryRowInOrder_data()
    {
        // The counts lie around multiples of 32: one below, at and one above it, twice 32, and one
        // more than three times 32. Mistakes at the edge of a full group, or in a rest of one row,
        // show at these.
        QTest::addColumn<int>("rows");
        for (const int rows : {0, 1, 31, 32, 33, 64, 97}) {
            QTest::addRow("%d", rows) << rows;
        }
    }
    void rowInsertsStoreEveryRowInOrder()
    {
        QFETCH(int, rows);
        Testing::Sandbox sandbox;
        // The inner query puts the rows in order before group_concat joins them, so one text shows
        // both which rows are there and their order. With no rows group_concat gives null, which
        // reads as the empty text the empty list joins to.
        const QString stored = QStringLiteral("SELECT COUNT(*), group_concat(History_Memo, ',') FROM "
                                              "(SELECT History_Memo FROM History_WorkFile ORDER BY rowid)");
        QStringList expected;
        {
            // The block ends the inserter's life before the rows are counted, so what happens to
            // the unfinished row when it is destroyed is part of the check.
            Sql::RowInserts insert(QStringLiteral("History_WorkFile"),
                                   {QStringLiteral("History_Date"), QStringLiteral("History_Memo")}, sandbox.db());
            for (int row = 0; row < rows; ++row) {
                expected << QString::number(row);
                insert.add({QStringLiteral("2024-03-01"), expected.constLast()});
            }
            insert.finish();
            // Added after finish() and never finished itself: it must not be in the table, or both
            // the count and the joined text would have one row too many.
            insert.add({QStringLiteral("2024-03-02"), QStringLiteral("unfinished")});
        }
        Sql::Query query = Sql::exec(stored, {}, sandbox.db());
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), rows);
        QCOMPARE(query.value(1).toString(), expected.join(QLatin1Char(',')));
    }

    // Rows read straight from the statement give each stored value as the driver gives it, and as its
    // value reads as a text, a null as a null, and every row the statement selects with its bound values.
    void rowsReadWhatTheDriverReads()
    {
        Testing::Sandbox sandbox;
        const QSqlDatabase db = sandbox.db();
        // The value column has no declared type, so SQLite converts nothing on the way in: 2.0
        // stays a real and a text stays a text. A declared type could hide a difference between
        // the two readers.
        Sql::exec(QStringLiteral("CREATE TEMP TABLE stored (at INTEGER, value)"), {}, db);
        const QVariantList values{
            QVariant(),
            QStringLiteral(""),
            QStringLiteral("  Legs  "),
            QString(QStringLiteral("a")) + QChar(0) + QStringLiteral("b"),
            QStringLiteral("\u00e9\u4e2d\U0001F3CB \u05e9\u05dc\u05d5\u05dd \u0645\u0631\u062d\u0628\u0627"),
            -7,
            qint64(1) << 40,
            97.25,
            0.1,
            2.0,
            1e21,
            QByteArray("\xc3\xa9t\xc3\xa9", 5)};
        for (int at = 0; at < values.size(); ++at) {
            Sql::exec(QStringLiteral("INSERT INTO stored (at, value) VALUES (?, ?)"), {at, values.at(at)}, db);
        }
        // The same statement, with the same bound value, is read through the driver and through
        // Rows, one step each at a time. The ORDER BY is needed for the two and the list of values
        // to stay in step.
        Sql::Query driver = Sql::exec(QStringLiteral("SELECT value FROM stored WHERE at >= ? ORDER BY at"), {0}, db);
        Sql::Rows rows(QStringLiteral("SELECT value FROM stored WHERE at >= ? ORDER BY at"), {0}, db);
        for (const QVariant& value : values) {
            QVERIFY(driver.next());
            QVERIFY(rows.next());
            QCOMPARE(rows.text(0), driver.value(0).toString());
            // A stored empty text must come back empty but not null, and only a stored null as a
            // null text; the comparison of the texts above sees no difference between them.
            QCOMPARE(rows.text(0).isNull(), value.isNull());
            QCOMPARE(rows.value(0).isNull(), driver.value(0).isNull());
            if (!value.isNull()) {
                // Numbers in variants are compared by value across types, so a 32-bit and a 64-bit
                // result would pass as equal. The type's name is compared first.
                QCOMPARE(rows.value(0).metaType().name(), driver.value(0).metaType().name());
                QCOMPARE(rows.value(0), driver.value(0));
            }
        }
        QVERIFY(!rows.next());
    }

    // A statement prepared once stores each value as the driver's own binding stores it, and a
    // refused row is reported without spoiling the rows after it.
    void preparedStatementStoresWhatTheDriverStores()
    {
        Testing::Sandbox sandbox;
        const QSqlDatabase db = sandbox.db();
        // The UNIQUE pair lets each value be stored once for each way, and makes the repeated row
        // further down fail on purpose.
        Sql::exec(QStringLiteral("CREATE TEMP TABLE bound (way TEXT, at INTEGER, value, UNIQUE (way, at))"), {}, db);
        const QVariantList values{QVariant(),
                                  QString(),
                                  QStringLiteral(""),
                                  QString(QStringLiteral("a")) + QChar(0) + QStringLiteral("b"),
                                  QStringLiteral("\u00e9\u4e2d\U0001F3CB 97,25"),
                                  QString(QChar(0xd83c)) + QStringLiteral(" unpaired"),
                                  QStringLiteral("unpaired ") + QChar(0xdfcb),
                                  QStringLiteral("ends unpaired ") + QChar(0xd83c),
                                  QStringLiteral("after it"),
                                  -7,
                                  qint64(1) << 40,
                                  true,
                                  false,
                                  97.25,
                                  0.1,
                                  QByteArray("\0\1\xff", 3),
                                  QByteArray()};
        Sql::Prepared prepared(QStringLiteral("INSERT INTO bound (way, at, value) VALUES ('prepared', ?, ?)"), db);
        for (int at = 0; at < values.size(); ++at) {
            // Each value goes in twice under the same position, once by the driver's binding and
            // once by the prepared statement. Values follow each other in one prepared statement,
            // so the text after the unpaired surrogates shows whether they spoiled anything.
            Sql::exec(QStringLiteral("INSERT INTO bound (way, at, value) VALUES ('driver', ?, ?)"), {at, values.at(at)},
                      db);
            prepared.run({at, values.at(at)});
        }
        // Position 0 is already stored for this way, so the UNIQUE pair refuses it. The row after
        // it takes a free position and has to go through on the same statement.
        QCOMPARE(Testing::appErrorOf([&] { prepared.run({0, 1}); }), qint32(ErrorNumber::ProviderFailure));
        prepared.run({values.size(), 1});
        // typeof and quote turn both sides into texts that can be compared in C++, nulls included;
        // in SQL a null equals nothing. The extra row stored after the refused one has no partner
        // from the driver, so the join leaves it out.
        Sql::Query stored = Sql::exec(QStringLiteral("SELECT d.at, typeof(d.value), quote(d.value), typeof(p.value), "
                                                     "quote(p.value) FROM bound d JOIN bound p ON p.at = d.at AND "
                                                     "p.way = 'prepared' WHERE d.way = 'driver' ORDER BY d.at"),
                                      {}, db);
        int rows = 0;
        while (stored.next()) {
            const QByteArray at = QByteArray::number(stored.value(0).toInt());
            QVERIFY2(stored.value(1) == stored.value(3), at);
            QVERIFY2(stored.value(2) == stored.value(4), at);
            ++rows;
        }
        // The join drops a position that is missing on either side without a word, so the number
        // of pairs is checked as well.
        QCOMPARE(rows, values.size());
    }

    void workOutIdSkipsNumbersIssuedOrInUse()
    {
        Testing::Sandbox sandbox;
        Sql::exec(QStringLiteral("INSERT INTO WorkOutSchedule (Schedule_Log) VALUES (2)"));
        Sql::exec(QStringLiteral("INSERT INTO StretchingLog (Stretching_WorkOutId) VALUES (3)"));
        // The first call takes 1. The second draws 2 and 3, both found in tables, then 1, which no
        // table holds but which was issued before, and settles on 4. Numbers are shared by all
        // kinds: a stretching log blocks one for cardio.
        QList<qint32> draws{1, 2, 3, 1, 4};
        WorkOutIdGenerator generator([&] { return draws.takeFirst(); });
        QCOMPARE(generator.next(QStringLiteral("Weights"), sandbox.db()), 1);
        QCOMPARE(generator.next(QStringLiteral("cardio"), sandbox.db()), 4);
        // All five draws are used up, so each refused number cost exactly one draw and none was
        // passed over unseen.
        QVERIFY(draws.isEmpty());
    }

    void workOutIdStartsANewRoundAfterEveryNumberWasIssued()
    {
        // Empty tables, without a query per number, so that a whole round is quick to draw.
        struct NoneInUse : WorkOutIdGenerator::NumbersInUse
        {
            bool holds(qint32) const override { return false; }
            void mark(std::vector<bool>&) const override {}
        } none;
        qint32 drawn = 0;
        // Counts through the range and wraps round: the first draw gives 1, the draw numbered
        // Largest gives Largest, and the one after it gives 1 again.
        WorkOutIdGenerator generator([&] { return drawn++ % WorkOutIdGenerator::Largest + 1; });
        for (qint32 expected = 1; expected <= WorkOutIdGenerator::Largest; ++expected) {
            // A plain comparison, with the message built only on failure, keeps a loop over the
            // whole range quick.
            if (generator.next(QStringLiteral("Weights"), none) != expected) {
                QFAIL(qPrintable(QStringLiteral("number %1 was not issued in turn").arg(expected)));
            }
        }
        // No table holds a number here, so only the memory of issued ones could stand in the way.
        // Once all are issued it has to be given up, or no number could ever be had again.
        QCOMPARE(generator.next(QStringLiteral("Weights"), none), 1);
        QCOMPARE(generator.next(QStringLiteral("Cardio"), none), 2);
    }

    void workOutIdFindsTheLastFreeNumberAndStopsWhenNoneIsLeft()
    {
        Testing::Sandbox sandbox;
        // Fills one table with the whole range except 777. The numbers are asked for under another
        // kind, so the search has to look beyond that kind's own tables.
        Sql::exec(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
                                 "INSERT INTO CardioSchedule (CardioSchedule_Log) SELECT x FROM n WHERE x <> 777"),
                  {WorkOutIdGenerator::Largest});
        // The source gives 5 each time, which is in use. Drawing again can't end, so the generator
        // must at some point look for a free number itself, and 777 is the only one.
        WorkOutIdGenerator generator([] { return 5; });
        QCOMPARE(generator.next(QStringLiteral("Stretching"), sandbox.db()), 777);
        try {
            // 777 has been issued by now and the tables hold the rest. The call has to fail with
            // its own error number instead of drawing forever or issuing 777 a second time.
            generator.next(QStringLiteral("Stretching"), sandbox.db());
            QFAIL("a full range must fail");
        } catch (const AppError& error) {
            QCOMPARE(error.number(), ErrorNumber::OutOfIdentifiers);
            QVERIFY(error.description().contains(QStringLiteral("999999")));
        }
    }

    void workOutIdRefusesAnUnknownKindAndNeverReturnsZero()
    {
        Testing::Sandbox sandbox;
        // The source gives 0, which lies below the range. It may neither be returned nor keep the
        // generator drawing without end, so the number has to come from somewhere else in the
        // range.
        WorkOutIdGenerator generator([] { return 0; });
        QVERIFY_THROWS_EXCEPTION(AppError, generator.next(QStringLiteral("Yoga"), sandbox.db()));
        const qint32 id = generator.next(QStringLiteral("Weights"), sandbox.db());
        QVERIFY(id >= 1 && id <= WorkOutIdGenerator::Largest);
    }

    void workOutIdThroughTheFrameGivesEmptyAfterCancel()
    {
        Testing::Sandbox sandbox(false); // no open connection: the query fails
        // The answer is queued before the call because the prompt comes up inside it, where the
        // test can't step in.
        Prompts::queueAnswers({PromptAnswer::Cancel});
        // After Cancel the caller gets an invalid variant, not 0, and has to test for it before
        // using the number.
        QVERIFY(!modInterfaceGlobals::WorkOutId(QStringLiteral("Weights")).isValid());
        // The message has several parts divided by carriage returns; only the first, with the
        // error's number, is compared.
        QCOMPARE(Prompts::log().constFirst().text.section(QLatin1Char('\r'), 0, 0), QStringLiteral("Error# 3709"));
    }

    // A disk out of room fails writes in many ways; the person is told it is full whichever it was.
    void refusedWriteIsToldAsTheDiskShowsIt_data()
    {
        // The columns are what the failed write reported, whether the disk is read-only, and the
        // bytes left on it, with -1 for not known. Nothing here touches a disk: the function
        // decides from these three alone.
        QTest::addColumn<StorageProblem>("reported");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<qint64>("available");
        QTest::addColumn<StorageProblem>("told");
        const qint64 room = qint64(64) * 1024 * 1024;
        QTest::newRow("failed write, room left")
            << StorageProblem::WriteFailed << false << room << StorageProblem::WriteFailed;
        QTest::newRow("failed write, nothing left")
            << StorageProblem::WriteFailed << false << qint64(0) << StorageProblem::Full;
        // Some bytes are left, but 3000 are fewer than a page, so no page could be written and the
        // disk counts as full.
        QTest::newRow("failed write, less than a page left")
            << StorageProblem::WriteFailed << false << qint64(3000) << StorageProblem::Full;
        // A write refused as read-only on a disk that isn't read-only, with nothing left, is told
        // as full. With room left the report stands as it came.
        QTest::newRow("refused as read-only, nothing left")
            << StorageProblem::ReadOnly << false << qint64(0) << StorageProblem::Full;
        QTest::newRow("refused as read-only, room left")
            << StorageProblem::ReadOnly << false << room << StorageProblem::ReadOnly;
        // The read-only disk comes before the missing room: such a disk may well show nothing
        // available, and freeing space on it would not help.
        QTest::newRow("read-only disk") << StorageProblem::WriteFailed << true << qint64(0) << StorageProblem::ReadOnly;
        // With the free space unknown there is nothing to correct the report by, so it stays as it
        // is; -1 must not be taken for an amount.
        QTest::newRow("full, the disk not known")
            << StorageProblem::Full << false << qint64(-1) << StorageProblem::Full;
    }

    void refusedWriteIsToldAsTheDiskShowsIt()
    {
        QFETCH(StorageProblem, reported);
        QFETCH(bool, readOnly);
        QFETCH(qint64, available);
        QFETCH(StorageProblem, told);
        QCOMPARE(storageProblemOf(reported, readOnly, available), told);
    }
};

// Gives the test a main with a QCoreApplication and no GUI, so it runs without a display.
QTEST_GUILESS_MAIN(TestHelpers)
#include "tst_helpers.moc"
