#pragma once

#include "core/Deliverable.h"

#include <QTemporaryDir>

namespace Korvane::Bench {

// Points the folder the program keeps its own files in (the journal of working copies, the error log,
// the settings) at `path` while it lives, then back at the folder it had.
class FolderFor
{
public:
    explicit FolderFor(const QString& path) : m_previous(Deliverable::folder()) { Deliverable::setFolder(path); }
    ~FolderFor() { Deliverable::setFolder(m_previous); }
    FolderFor(const FolderFor&) = delete;
    FolderFor& operator=(const FolderFor&) = delete;

private:
    QString m_previous;
};

// The program's folder in a temporary place, removed afterwards: a benchmark writes nothing beside
// its own program.
class ScratchFolder
{
public:
    ScratchFolder() : m_folder(m_dir.path()) {}

private:
    QTemporaryDir m_dir;
    FolderFor m_folder;
};

} // namespace Korvane::Bench
