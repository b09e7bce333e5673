// korvane-regsvr [-u] LIBRARY: runs a component library's DllRegisterServer (or, with -u, its
// DllUnregisterServer), which records its classes in the class registry beside it.
#include <QCoreApplication>
#include <QLibrary>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool unregister = args.removeAll(QStringLiteral("-u")) > 0;
    QTextStream err(stderr);
    if (args.size() != 1) {
        err << "usage: korvane-regsvr [-u] LIBRARY\n";
        return 2;
    }
    QLibrary library(args.first());
    if (!library.load()) {
        err << "cannot load " << args.first() << ": " << library.errorString() << "\n";
        return 1;
    }
    using Entry = long (*)();
    const char* name = unregister ? "DllUnregisterServer" : "DllRegisterServer";
    const auto entry = reinterpret_cast<Entry>(library.resolve(name));
    if (entry == nullptr) {
        err << args.first() << " has no " << name << "\n";
        return 1;
    }
    const long result = entry();
    if (result != 0) {
        err << name << " failed with " << result << "\n";
        return 1;
    }
    return 0;
}
