#pragma once

#include <QFile>

namespace Korvane::Bench {

// The process's resident memory, and its peak since the last start(): the kernel keeps the peak
// (VmHWM) and lets the process set it back to what is resident now.
class PeakMemory
{
public:
    // Megabytes resident now.
    static double residentMegabytes() { return read("VmRSS:"); }

    // Sets the peak back to what is resident now; false where the kernel does not allow it.
    static bool start()
    {
        QFile refs(QStringLiteral("/proc/self/clear_refs"));
        return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
    }
    // Megabytes at the most resident since start().
    static double peakMegabytes() { return read("VmHWM:"); }

private:
    static double read(const char* field)
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly)) {
            return 0;
        }
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith(field)) {
                return line.mid(static_cast<int>(qstrlen(field))).trimmed().split(' ').constFirst().toDouble() / 1024;
            }
        }
        return 0;
    }
};

} // namespace Korvane::Bench
