#pragma once

#include <QIcon>
#include <QPixmap>

namespace Korvane::ProgramPictures {

// The program's icon, from the pictures drawn when it was built, so that no SVG renderer loads for
// it.
QIcon icon();

// The login window's banner, for a screen of the given device pixel ratio.
QPixmap loginBanner(qreal devicePixelRatio);

} // namespace Korvane::ProgramPictures
