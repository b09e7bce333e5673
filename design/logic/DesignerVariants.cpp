#include "DesignerVariants.h"

namespace Korvane {
namespace {

const char* const kMissing = "Please check all the parameters are filled out to Delete this workout ";

} // namespace

int DesignerVariant::optionFor(const QString& type) const
{
    for (int index = 0; index < userDefinedIndex(); ++index) {
        if (type == QLatin1String(options.at(static_cast<std::size_t>(index)).type)) {
            return index;
        }
    }
    return userDefinedIndex();
}

const DesignerVariant& DesignerVariant::of(WorkoutKind kind)
{
    static const DesignerVariant weights{
        WorkoutKind::Weights,
        "Weight Workout Designer",
        "frmProgramDesign(Des.dll)",
        "frmProgramDesign(Des.dll)",
        "frmWeightsDesign(Des.dll)",
        1015,
        "Frame2",
        "Frame8",
        "Frame7",
        "txtWorkOutId",
        "optWorkOutType",
        "mnuImportFile",
        "Weight Workout Design",
        "Save As  ",
        "Workout Name",
        {{"Base", "Base Program"},
         {"Health/Fitness", "Health / Fitness Program"},
         {"Functional", "Functional Program"},
         {"BodyBuilding", "BodyBuilding Program"},
         {"PowerLifting", "PowerLifting Program"},
         {"Endurance", "Endurance Program"},
         {"Periodization", "Periodization Program"},
         {"User Defined", nullptr}},
        false,
        false,
        true,
        true,
        false,
        true,
        true,
        "You are about to delete a strength training workout. ",
        "Please check To See that all the parameters are filled out to delete this workout ",
    };
    static const DesignerVariant cardio{
        WorkoutKind::Cardio,
        "Cardio Workout Designer",
        "frmCardioDesign(Des.dll)",
        "frmCardioDesign(Des.dll)",
        "frmCardioDesign(Des.dll)",
        1014,
        "fraCardio",
        "fraCardioWorkOut",
        "fraCardoOptions",
        "txtCardioId",
        "optCardio",
        "mnuImport",
        "Cardio Workout Design",
        "Save As   ",
        "Workout Name",
        {{"Continuous", "Continuous Training"},
         {"Interval", "Interval Training"},
         {"Fartlek", "Fartlek Training"},
         {"Periodization", "Periodization Training"},
         {"Circuit", "Circuit Training"},
         {"Aerobic Cross", "Aerobic Cross Training"},
         {"Advanced", "Advanced Training"},
         {"User Defined", nullptr}},
        true,
        true,
        true,
        false,
        false,
        false,
        true,
        "You are about to delete a cardo training workout. ",
        kMissing,
    };
    static const DesignerVariant stretching{
        WorkoutKind::Stretching,
        "Stretching Workout Designer",
        "frmStretchingDesign(Des.dll)",
        "frmProgramDesign(Des.dll)",
        "frmStretchingDesign(Des.dll)",
        1016,
        "Frame4",
        "Frame9",
        "Frame6",
        "txtStretchingId",
        "optStretching",
        "mnuStretchingImport",
        "Stretching Workout Design",
        "Save As   ",
        " Workout Name",
        {{"PNF", "PNF Training"},
         {"Ballistic", "Ballistic Training"},
         {"Advanced", "Advanced Training"},
         {"Periodization", "Periodization Training"},
         {"Static", "Static Training"},
         {"User Defined", nullptr}},
        true,
        false,
        false,
        false,
        true,
        false,
        false,
        "You are about to delete a flexibility training workout. ",
        kMissing,
    };
    for (const DesignerVariant* variant : {&weights, &cardio, &stretching}) {
        if (variant->kind == kind) {
            return *variant;
        }
    }
    return weights;
}

QString designLine(const WorkoutNames& names)
{
    return QStringList{names.type, names.program, names.workout}.join(QLatin1Char('\t'));
}

} // namespace Korvane
