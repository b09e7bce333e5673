#include "BodyWeightSteps.h"

#include "core/Helpers.h"

namespace Korvane::BodyWeight {
namespace {

using C = Control;
using T = Toggle;
using S = Shade;

const char* const kSaved = "Record saved successfully. ";
const char* const kAddNotes = "Add notes and press the save button to save this record. ";
const char* const kPressCalculate = "After you edit your values you must press 'calculate' to change the results......";
const char* const kEditAndSave = "Please edit your record and re-save";
const char* const kFillInWeight = "Fill in a bodyweight value and press save. ";
const char* const kCalculating = "Calculating values";

struct ModeWord
{
    Mode mode;
    const char* word;
};
const ModeWord kModeWords[]{
    {Mode::WeightEntry, "Body Weight Entry"},
    {Mode::TargetCalculation, "Target BodyWeight"},
    {Mode::Ideal, "Relative Weight"},
    {Mode::NewTarget, "BodyWeight Target"},
};

const char* const kLogLookup = "This lookup will access all values in your body weight log.  ";
const Lookup kTargetLookups[]{
    {TargetPanel, 2, "This lookup will access bodyfat % values already entered.  "},
    {TargetPanel, 3, "This lookup will access all previously entered bodyfat % desired.  "},
    {TargetPanel, 4, kLogLookup},
};
const Lookup kIdealLookups[]{
    {IdealPanel, 5, "This lookup will access all your previous height values entered.  "},
    {IdealPanel, 6, kLogLookup},
};
const Control kPickedBoxes[]{C::Percent, C::Desired, C::PresentWeight, C::Height, C::IdealWeight};
constexpr int kFirstPickedKind = 3;

template <class Item, std::size_t Count> std::optional<Item> at(const Item (&items)[Count], int index)
{
    return index >= 0 && index < static_cast<int>(Count) ? std::optional<Item>(items[index]) : std::nullopt;
}

Step box(Control control, Toggle enabled, Shade shade = S::Keep, bool empty = false)
{
    Step step;
    step.control = control;
    step.enabled = enabled;
    step.shade = shade;
    step.empty = empty;
    return step;
}

Step emptied(Control control)
{
    return box(control, T::Keep, S::Keep, true);
}

Step said(Control control, const QString& text)
{
    Step step = box(control, T::Keep);
    step.text = text;
    return step;
}

Step status(const char* text)
{
    return said(C::Status, QLatin1String(text));
}

Step dialogue(const QString& text)
{
    return said(C::Dialogue, text);
}

Step select(Control group, int option)
{
    Step step = box(group, T::Keep);
    step.select = option;
    return step;
}

Step closeOption(Control group, int option)
{
    Step step = box(group, T::Keep);
    step.closedOption = option;
    return step;
}

Steps boxes(std::initializer_list<Control> controls, Toggle enabled, Shade shade, bool empty)
{
    Steps steps;
    for (Control control : controls) {
        steps << box(control, enabled, shade, empty);
    }
    return steps;
}

// The ideal panel's boxes emptied, opened or closed, and shaded.
Steps idealBoxes(Toggle enabled, Shade shade)
{
    return boxes({C::Height, C::IdealWeight}, enabled, shade, true) + Steps{box(C::Frame, enabled, shade),
                                                                            box(C::Lower, T::Keep, shade, true),
                                                                            box(C::Upper, T::Keep, shade, true)};
}

Steps targetBoxes(Toggle enabled, Shade shade)
{
    return boxes({C::Percent, C::Desired, C::PresentWeight}, enabled, shade, true);
}

Steps closeIdeal()
{
    return idealBoxes(T::Off, S::Closed);
}

Steps closeTarget()
{
    return targetBoxes(T::Off, S::Closed);
}

// A panel's option clicked away from the log: its status text, the notes and the log emptied, the
// sex options opened or closed.
Steps leaveLog(const char* hint, Toggle gender)
{
    return {status(hint),
            emptied(C::Notes),
            box(C::Gender, gender, S::Keep, true),
            box(C::Weight, T::Off, S::Keep, true),
            box(C::LogWeight, T::Off, S::Closed, true),
            box(C::LogTarget, T::Off, S::Closed)};
}

// The ideal panel filled with the subject's height and sex.
Step subjectHeight(const TestSubject& subject)
{
    return said(C::Height, QString::number(subject.height));
}

Step subjectSex(const TestSubject& subject)
{
    return select(C::Gender, genderOption(subject.sex));
}

bool filled(const QString& text)
{
    return amount(text).has_value();
}

bool blank(const QString& text)
{
    return text.trimmed().isEmpty();
}

} // namespace

QStringList frameSizes()
{
    return {QStringLiteral("Small"), QStringLiteral("Medium"), QStringLiteral("Large"), QStringLiteral("   ")};
}

int frameItem(const QString& frame)
{
    const QStringList sizes = frameSizes();
    const int item = frame.isEmpty() ? -1 : int(sizes.indexOf(frame));
    return item >= 0 ? item : int(sizes.size()) - 1;
}

const QList<TestsItem>& testsMenu()
{
    using T = TestsItem;
    static const QList<TestsItem> items{
        {"Body Weight", "mnuBodyWeight", "mnuNewBodyWeight", T::New, "New", "Body Weight Entry", true},
        {"Body Weight", "mnuBodyWeight", "mnuEditBodyWeight", T::Edit, "Edit", "EditBodyWeight", false},
        {"Body Weight", "mnuBodyWeight", "mnuDeleteBodyWeight", T::Delete, "Delete", "DeleteBodyWeight", false},
        {"Target Weight", "mnuNewTarget", "mnuNewTargetWeight", T::New, "New", "Target BodyWeight", false},
        {"Target Weight", "mnuNewTarget", "mnuEditTargetWeight", T::Edit, "Edit", "EditTarget", false},
        {"Target Weight", "mnuNewTarget", "mnuDeleteTargetWeight", T::Delete, "Delete", "DeleteTarget", false},
        {"Ideal Weight", "mnuRelativeWeight", "mnuNewRelative", T::New, "New", "Relative Weight", false},
        {"Ideal Weight", "mnuRelativeWeight", "mnuEditRelative", T::Edit, "Edit", "EditRelative", false},
        {"Ideal Weight", "mnuRelativeWeight", "mnuDeleteRelative", T::Delete, "Delete", "DeleteRelative", false},
    };
    return items;
}

std::optional<Mode> modeOf(const QString& word)
{
    for (const ModeWord& each : kModeWords) {
        if (word == QLatin1String(each.word)) {
            return each.mode;
        }
    }
    return std::nullopt;
}

QString modeWord(Mode mode)
{
    for (const ModeWord& each : kModeWords) {
        if (each.mode == mode) {
            return QLatin1String(each.word);
        }
    }
    return {};
}

SetUp setUpOf(Mode mode, bool target)
{
    switch (mode) {
    case Mode::WeightEntry:
        return target ? SetUp::EntryWithTarget : SetUp::EntryWithoutTarget;
    case Mode::TargetCalculation:
        return SetUp::TargetCalculation;
    case Mode::Ideal:
        return SetUp::Ideal;
    case Mode::NewTarget:
        break;
    }
    return SetUp::NewTarget;
}

int genderOption(const QString& sex)
{
    return sex == QLatin1String("M") ? 0 : 1;
}

Steps setUp(SetUp which, const TestSubject& subject)
{
    switch (which) {
    case SetUp::IdealPanel:
        return leaveLog(IdealHint, T::On) + idealBoxes(T::On, S::Open) + closeTarget() +
               Steps{box(C::Target, T::Keep, S::Closed, true), subjectSex(subject), subjectHeight(subject)};
    case SetUp::TargetPanel:
        return leaveLog(TargetHint, T::Off) + closeIdeal() + targetBoxes(T::On, S::Open) +
               Steps{box(C::Target, T::Keep, S::Open, true)};
    case SetUp::LogWithTarget:
        return Steps{status(kFillInWeight),
                     emptied(C::Notes),
                     box(C::Gender, T::Off),
                     box(C::Weight, T::On),
                     select(C::Weight, WeightOption),
                     box(C::LogWeight, T::On, S::Open, true),
                     box(C::LogTarget, T::Off, S::Closed)} +
               closeIdeal() + closeTarget() + Steps{box(C::Target, T::Keep, S::Closed)};
    case SetUp::LogWithoutTarget:
        return Steps{status("Enter a value for your target weight and press save. "), select(C::Weight, TargetOption),
                     box(C::Notes, T::On), box(C::LogWeight, T::Off, S::Closed, true),
                     box(C::LogTarget, T::On, S::Open)} +
               closeIdeal() + closeTarget() + Steps{box(C::Target, T::Keep, S::Closed)};
    case SetUp::WeightEntry:
        return {box(C::Notes, T::On), box(C::LogWeight, T::On, S::Open, true), box(C::LogTarget, T::Off, S::Closed),
                status("Enter a new bodyweight and then press the save button. ")};
    case SetUp::TargetEntry:
        return {box(C::Notes, T::Off), box(C::LogWeight, T::Off, S::ButtonFace, true),
                box(C::LogTarget, T::On, S::Open),
                status("Enter a new target weight and then press the save button. ")};
    case SetUp::EntryWithTarget:
        return Steps{status(kFillInWeight), box(C::Notes, T::On), box(C::LogWeight, T::On, S::Keep, true),
                     select(C::Weight, WeightOption), select(C::Tests, LogPanel)} +
               closeIdeal() + closeTarget() + Steps{box(C::Notes, T::On, S::Keep, true)};
    case SetUp::EntryWithoutTarget:
        return Steps{status("Enter a value for your target body weight and press save. "),
                     dialogue(QStringLiteral("There is no target bodyweight set. Please add a new target bodyweight "
                                             "into the target weight text box and then press the save button. Your "
                                             "target Body Weight is a body weight that you would desire to weigh.")),
                     box(C::Notes, T::Off),
                     select(C::Weight, TargetOption),
                     closeOption(C::Weight, WeightOption),
                     select(C::Tests, LogPanel)} +
               closeIdeal() + closeTarget() +
               Steps{box(C::LogTarget, T::On, S::Open), box(C::LogWeight, T::Off, S::ButtonFace, true),
                     box(C::Notes, T::On, S::Keep, true)};
    case SetUp::TargetCalculation:
        // The present body fat percent stays for the next calculation.
        return Steps{status(TargetHint), select(C::Tests, TargetPanel), box(C::Weight, T::Off),
                     box(C::LogWeight, T::Off, S::Keep, true)} +
               closeIdeal() +
               Steps{box(C::Percent, T::On), box(C::Desired, T::On, S::Keep, true),
                     box(C::PresentWeight, T::On, S::Keep, true), emptied(C::Target),
                     box(C::Notes, T::On, S::Keep, true)};
    case SetUp::Ideal:
        return Steps{status(IdealHint),
                     select(C::Tests, IdealPanel),
                     box(C::Weight, T::Off),
                     box(C::LogWeight, T::Off, S::Keep, true),
                     box(C::Height, T::On),
                     subjectHeight(subject),
                     box(C::IdealWeight, T::On, S::Keep, true),
                     emptied(C::Lower),
                     emptied(C::Upper)} +
               closeTarget() + Steps{emptied(C::Target), box(C::Notes, T::On, S::Keep, true), subjectSex(subject)};
    case SetUp::NewTarget:
        return Steps{status("Fill in a Target Weight value and press save. "), box(C::Notes, T::On),
                     box(C::LogWeight, T::On, S::Keep, true), select(C::Tests, LogPanel)} +
               closeIdeal() + closeTarget() + Steps{box(C::Notes, T::On, S::Keep, true)};
    case SetUp::NewIdeal:
        return {emptied(C::Notes), emptied(C::IdealWeight), emptied(C::Lower), emptied(C::Upper)};
    case SetUp::NewCalculation:
        return {emptied(C::Notes), emptied(C::Percent), emptied(C::Desired), emptied(C::PresentWeight)};
    case SetUp::IdealSaved:
        return {emptied(C::Frame),
                box(C::Height, T::Off, S::Keep, true),
                box(C::IdealWeight, T::Off, S::Keep, true),
                emptied(C::Lower),
                emptied(C::Upper),
                box(C::LogWeight, T::Off),
                emptied(C::Notes),
                status(kSaved)};
    case SetUp::CalculationSaved:
        return boxes({C::Percent, C::Desired, C::PresentWeight}, T::Off, S::Keep, true) +
               Steps{emptied(C::Target), emptied(C::Notes), status(kSaved)};
    case SetUp::WeightSaved:
        return {status("Weight record saved successfully. "), emptied(C::LogWeight), emptied(C::Notes)};
    case SetUp::FirstTargetSaved:
        return {box(C::LogTarget, T::Off), box(C::Weight, T::On), emptied(C::Notes),
                said(C::Information, QStringLiteral("Your new bodyweight log value has been saved.  By adding  these "
                                                    "values regularly you will be able to generate reports and track "
                                                    "your progress."))};
    case SetUp::TargetChanged:
    case SetUp::TargetUnchanged: {
        Steps steps{box(C::LogTarget, T::Off)};
        if (which == SetUp::TargetChanged) {
            steps << status(kSaved) << emptied(C::Notes);
        }
        return steps << said(C::Information, QStringLiteral("Your new target body weight log value has been saved.  "
                                                            "The target weight value can be very helpful in "
                                                            "tracking your bodyweight goals"));
    }
    case SetUp::SetTarget:
        return {emptied(C::LogWeight), emptied(C::Notes), box(C::LogWeight, T::Off), select(C::Weight, TargetOption),
                box(C::LogTarget, T::On, S::Keep, true)};
    case SetUp::WeightEdited:
        return {select(C::Weight, WeightOption), closeOption(C::Weight, TargetOption), select(C::Tests, LogPanel),
                box(C::Notes, T::On), status(kEditAndSave)};
    case SetUp::CalculationEdited:
        return Steps{select(C::Tests, TargetPanel)} +
               boxes({C::Percent, C::Desired, C::PresentWeight, C::Notes}, T::On, S::Keep, false) +
               Steps{status(kPressCalculate)};
    case SetUp::IdealEdited:
        return Steps{select(C::Tests, IdealPanel)} +
               boxes({C::Height, C::IdealWeight, C::Notes}, T::On, S::Keep, false) + Steps{status(kPressCalculate)};
    }
    return {};
}

Steps calculateTarget(const QString& percent, const QString& desired, const QString& pounds)
{
    const bool complete = filled(percent) && filled(desired) && filled(pounds);
    const std::optional<float> target =
        complete ? targetWeight(*amount(pounds), *amount(percent), *amount(desired)) : std::nullopt;
    if (!target) {
        const QString message = QStringLiteral("Please be sure that % BF, % Desired and Weight are filled out.");
        return {status(kCalculating), dialogue(message), said(C::Status, message)};
    }
    return {status(kCalculating), said(C::Target, shown(*target)), status(kAddNotes)};
}

Steps calculateIdeal(std::optional<int> gender, const QString& height, const QString& pounds, const QString& frame)
{
    if (!gender) {
        return {status(kCalculating), dialogue(QStringLiteral("Please select the male or female option button."))};
    }
    if (!filled(height) || !filled(pounds) || blank(frame)) {
        return {status(kCalculating),
                dialogue(QStringLiteral("Please be sure that height, weight, and frame size are filled out and that "
                                        "they are numeric. ")),
                status("Please be sure that height, weight, and frame size are filled out")};
    }
    const QString sex = *gender == 0 ? QStringLiteral("Male") : QStringLiteral("Female");
    const IdealRange range = idealRange(frame, sex, *amount(height));
    return Steps{status(kCalculating)} + showRange(range) + Steps{status(kAddNotes)};
}

Steps showRange(const IdealRange& range)
{
    switch (range.outcome) {
    case IdealOutcome::Found:
        return {said(C::Lower, QString::number(range.lower)), said(C::Upper, QString::number(range.upper))};
    case IdealOutcome::OutsideTable:
        return {dialogue(range.message)};
    case IdealOutcome::Nothing:
        break;
    }
    return {};
}

Steps idealRefusal(const IdealResult& result)
{
    if (!blank(result.height) && !blank(result.pounds) && result.frame != frameSizes().constLast() &&
        !blank(result.lower)) {
        return {};
    }
    return {status("Fill in all required fields, then press Calc. ")};
}

Steps calculationRefusal(const TargetCalculation& calculation)
{
    if (!blank(calculation.percent) && !blank(calculation.desired) && !blank(calculation.pounds) &&
        !calculation.target.isEmpty()) {
        return {};
    }
    return {status("Fill in %BF, %BFD and Weight field then press Calculate. ")};
}

Steps weightRefusal(const QString& pounds)
{
    if (filled(pounds)) {
        return {};
    }
    return {dialogue(QStringLiteral("Please be sure the Bodyweight text box is not blank."))};
}

Steps targetRefusal(const QString& target)
{
    if (filled(target)) {
        return {};
    }
    return {dialogue(QStringLiteral("Please be sure the target body weight text box is not blank."))};
}

SetUp afterTarget(const TargetSaved& saved)
{
    if (saved.first) {
        return SetUp::FirstTargetSaved;
    }
    return saved.rows > 0 ? SetUp::TargetChanged : SetUp::TargetUnchanged;
}

std::optional<Lookup> targetLookup(int button)
{
    return at(kTargetLookups, button);
}

std::optional<Lookup> idealLookup(int button)
{
    return at(kIdealLookups, button);
}

std::optional<Control> pickedBox(int kind)
{
    return at(kPickedBoxes, kind - kFirstPickedKind);
}

std::optional<Panel> editedPanel(const QString& word)
{
    if (word == QLatin1String("BodyWeight")) {
        return LogPanel;
    }
    if (word == QLatin1String("EditTarget")) {
        return TargetPanel;
    }
    if (word == QLatin1String("EditRelative")) {
        return IdealPanel;
    }
    return std::nullopt;
}

} // namespace Korvane::BodyWeight
