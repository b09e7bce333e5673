/*
 * Holds the fixed choices behind the body fat menus and decides which tests a save stores. One
 * table ties each menu item to a command, a sex and a test, and editedTest turns a lookup's edit
 * word back into that sex and test. chooseTests works only on the entries it is given: it relies
 * on complete for the deciding test and returns either tests to store or a message.
 */
#include "BodyFatChoices.h"

namespace Korvane::BodyFat {
namespace {

using Item = MenuItem;
constexpr Sex W = Sex::Women;
constexpr Sex M = Sex::Men;
constexpr Test A = Test::ThreePointA;
constexpr Test B = Test::ThreePointB;
constexpr Test C = Test::SevenPointC;
constexpr Test Bio = Test::BioImpedance;

const char* const kReady = "Ready";

// clang-format off
const QList<MenuItem> kMenuItems{
    // control,             command,      sex, test, lookup mode,      bio off, park,  clear, status
    {"mnuWmNew3PointA",    Item::New,    W, A,   nullptr,           true,  false, true,  nullptr},
    {"mnuWmNew3PointB",    Item::New,    W, B,   nullptr,           true,  true,  true,  nullptr},
    {"mnuWmNew7PointC",    Item::New,    W, C,   nullptr,           true,  true,  true,  nullptr},
    {"mnuNewBioW",         Item::New,    W, Bio, nullptr,           false, false, false, nullptr},
    {"mnuMnNew3PointA",    Item::New,    M, A,   nullptr,           true,  false, false, nullptr},
    {"mnuMnNew3PointB",    Item::New,    M, B,   nullptr,           true,  false, false, nullptr},
    {"mnuMnNew7PointC",    Item::New,    M, C,   nullptr,           true,  false, false, nullptr},
    {"mnuNewBioM",         Item::New,    M, Bio, nullptr,           false, false, false, nullptr},
    {"mnuWmEdit3PointA",   Item::Edit,   W, A,   "WmEdit3PointA",   true,  true,  true,  nullptr},
    {"mnuWmEdit3PointB",   Item::Edit,   W, B,   "WmEdit3PointB",   true,  true,  true,  nullptr},
    {"mnuWmEdit7PointC",   Item::Edit,   W, C,   "WmEdit7PointC",   true,  true,  true,  nullptr},
    {"mnuEditBioW",        Item::Edit,   W, Bio, "WmEditBioTest",   false, true,  true,  kReady},
    {"mnuMnEdit3PointA",   Item::Edit,   M, A,   "MnEdit3PointA",   true,  true,  true,  nullptr},
    {"mnuMnEdit3PointB",   Item::Edit,   M, B,   "MnEdit3PointB",   true,  true,  true,  nullptr},
    {"mnuMnEdit7PointC",   Item::Edit,   M, C,   "MnEdit7PointC",   true,  true,  true,  nullptr},
    {"mnuEditBioM",        Item::Edit,   M, Bio, "MnEditBioTest",   false, true,  true,  kReady},
    {"mnuWmDelete3PointA", Item::Delete, W, A,   "WmDelete3PointA", false, true,  true,  nullptr},
    {"mnuWmDelete3PointB", Item::Delete, W, B,   "WmDelete3PointB", false, true,  true,  nullptr},
    {"mnuWmDelete7PointC", Item::Delete, W, C,   "WmDelete7PointC", false, true,  true,  nullptr},
    {"mnuDeleteBioW",      Item::Delete, W, Bio, "WmDeleteBioTest", false, true,  true,  kReady},
    {"mnuMnDelete3PointA", Item::Delete, M, A,   "MnDelete3PointA", false, true,  true,  nullptr},
    {"mnuMnDelete3PointB", Item::Delete, M, B,   "MnDelete3PointB", false, true,  true,  nullptr},
    {"mnuMnDelete7PointC", Item::Delete, M, C,   "MnDelete7PointC", false, true,  true,  nullptr},
    {"mnuDeleteBioM",      Item::Delete, M, Bio, "MnDeleteBioTest", false, true,  true,  SelectTest},
};
// clang-format on

// The edit words: the sex's prefix, then the test's.
struct WordPart
{
    const char* word;
    int value;
};
// Each sex word has six characters, the length at which editedTest splits. A prefix of another
// length would never match.
const WordPart kSexWords[]{{"WmEdit", static_cast<int>(W)}, {"MnEdit", static_cast<int>(M)}};
// Together with a sex word these must spell the lookup modes of the Edit items in kMenuItems, or a
// test chosen for editing is not recognised.
const WordPart kTestWords[]{{"3PointA", static_cast<int>(A)},
                            {"3PointB", static_cast<int>(B)},
                            {"7PointC", static_cast<int>(C)},
                            {"BioTest", static_cast<int>(Bio)}};

// Finds a word by exact, case-sensitive comparison. The values are plain ints so that one function
// serves both the sex and the test table, and the caller casts the result back.
template <std::size_t Count> std::optional<int> valueOf(const WordPart (&parts)[Count], QStringView word)
{
    for (const WordPart& part : parts) {
        if (word == QLatin1String(part.word)) {
            return part.value;
        }
    }
    return std::nullopt;
}

} // namespace

// The list is built on the first call and lives until the program ends, so the reference stays
// valid. The submenu names follow no pattern: plain mnuWomens sits under Edit and plain mnuMens
// under Delete.
const QList<CommandMenu>& commandMenus()
{
    static const QList<CommandMenu> menus{
        {Item::New, "mnuWmNew", "New", {"mnuWomensNew", "mnuMensNew"}},
        {Item::Edit, "mnuWmEdit", "Edit", {"mnuWomens", "mnuMensEdit"}},
        {Item::Delete, "mnuWmDelete", "Delete", {"mnuWomensDelete", "mnuMens"}},
    };
    return menus;
}

QString sexMenuCaption(Sex sex)
{
    return sex == Sex::Women ? QStringLiteral("Womens") : QStringLiteral("Mens");
}

const QList<MenuItem>& menuItems()
{
    return kMenuItems;
}

// "WmEdit3PointA" splits into "WmEdit" and "3PointA" and gives the women's 3 Point A. Both halves
// must be known: "WmDelete3PointA" starts with "WmDele", so it gives nothing.
std::optional<EditedTest> editedTest(const QString& word)
{
    const std::optional<int> sex = valueOf(kSexWords, QStringView(word).left(6));
    const std::optional<int> test = valueOf(kTestWords, QStringView(word).mid(6));
    if (!sex || !test) {
        return std::nullopt;
    }
    return EditedTest{static_cast<Sex>(*sex), static_cast<Test>(*test)};
}

// A bio-impedance entry, when present, alone decides whether the save can go on; otherwise the
// last skinfold entry does. Earlier skinfold entries are not checked for completeness here.
SaveChoice chooseTests(const QList<Entry>& skinfolds, std::optional<Entry> bio, std::optional<Sex> sex)
{
    // The check for an empty list has to come first, because constLast needs at least one element.
    const bool ready = bio ? complete(*bio) : !skinfolds.isEmpty() && complete(skinfolds.constLast());
    if (!ready || !sex) {
        return {{},
                ready || !bio ? QStringLiteral("Fill in required fields. Then press calc")
                              : QStringLiteral("The ( % ) field cannot be blank.")};
    }
    // Only the tests of the sex selected are stored, into that sex's table.
    SaveChoice choice;
    // With Women selected, a men's entry in the list is skipped without a message; the others keep
    // their order.
    for (const Entry& entry : skinfolds) {
        if (entry.sex == *sex) {
            choice.tests << entry;
        }
    }
    if (bio) {
        // The bio-impedance entry is not filtered by sex but takes the selected one, which later
        // picks its table. The parameter is a copy, so the caller's entry is unchanged.
        bio->sex = *sex;
        choice.tests << *bio;
    }
    return choice;
}

} // namespace Korvane::BodyFat
