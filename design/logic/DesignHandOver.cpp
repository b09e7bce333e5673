#include "DesignHandOver.h"

namespace Korvane::DesignHandOver {
namespace {

struct Openers
{
    SaveAs saveAs;
    Export exportWindow;
    Import importWindow;
};

Openers& openers()
{
    static Openers installed;
    return installed;
}

} // namespace

void setSaveAs(SaveAs opener)
{
    openers().saveAs = std::move(opener);
}

void setExport(Export opener)
{
    openers().exportWindow = std::move(opener);
}

void setImport(Import opener)
{
    openers().importWindow = std::move(opener);
}

const SaveAs& saveAs()
{
    return openers().saveAs;
}

const Export& exportWindow()
{
    return openers().exportWindow;
}

const Import& importWindow()
{
    return openers().importWindow;
}

} // namespace Korvane::DesignHandOver
