#pragma once

#include <QString>

namespace Korvane::ProgramInfo {

// The program's release as the build gives it: its major and minor numbers, "2.0".
QString release();

// "Version " and the program's major, minor and patch numbers, as the build gives them.
QString versionText();

// The main window's caption: " Korvane v" and the release.
QString mainCaption();

// The maker's web site: the setting WebSite in the section Support of the settings file; empty
// when it is not set.
QString webSiteAddress();

// What the operating system tells about itself: its name and version, the kernel, the processor
// architecture and the machine's host name, one per line; empty when it tells nothing.
QString systemInformation();

} // namespace Korvane::ProgramInfo
