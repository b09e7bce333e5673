#pragma once

#include <QFileDevice>
#include <QString>

// The family's data is its owner's alone: the database, its copies and the settings file are read
// and written by the owner only, and the folders made for them are open to the owner only.
namespace Korvane::OwnerOnly {

constexpr QFileDevice::Permissions FileMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions FolderMode = FileMode | QFileDevice::ExeOwner;

// Makes the folder and any missing folders above it; those it makes are open to their owner alone,
// folders already there are left as they are. Returns false when a folder could not be made.
bool makeFolder(const QString& path);

// Keeps the process's memory, which holds the signed-in user's secrets, out of files: no core file is
// written when it crashes, and no other process of the user may read it. Called first thing at the start.
void keepMemoryOutOfFiles();

} // namespace Korvane::OwnerOnly
