#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

namespace Korvane {

// Components created by class name. A component library records its classes in the class registry
// ("Classes.ini" beside it) when its DllRegisterServer runs; the program looks a class up there,
// loads the library and asks its DllGetClassObject for a new object, whose write-only properties
// are then set by name.
namespace Components {

constexpr long Ok = 0;
constexpr long NoMoreObjects = 0; // DllCanUnloadNow: nothing alive
constexpr long ObjectsAlive = 1;
constexpr long Failed = static_cast<long>(static_cast<qint32>(0x80004005u));
constexpr long ClassNotAvailable = static_cast<long>(static_cast<qint32>(0x80040111u));

QString registryPath(const QString& folder);

// Creates an object of the registered class; throws AppError when the class is not registered, its
// library does not load or the library cannot make it. The caller owns the object.
std::unique_ptr<QObject> create(const QString& className, const QString& registry);
std::unique_ptr<QObject> create(const QString& className);

// True when the class registry names a library for the class.
bool isRegistered(const QString& className, const QString& registry);
bool isRegistered(const QString& className);

using PropertyList = QList<QPair<QString, QVariant>>;

// Sets the properties in the order given; throws AppError when the object has no such property.
void setProperties(QObject* object, const PropertyList& properties);

} // namespace Components

// The server side of a component library: its class table and the four entry points' work.
namespace ComponentServer {

using Creator = QObject* (*)();

struct ClassEntry
{
    const char* className;
    Creator create;
};

long registerServer(const std::vector<ClassEntry>& classes);
long unregisterServer(const std::vector<ClassEntry>& classes);
long getClassObject(const std::vector<ClassEntry>& classes, const char* className, QObject** object);
long canUnloadNow();

} // namespace ComponentServer
} // namespace Korvane

#define KORVANE_EXPORT extern "C" __attribute__((visibility("default")))

// Defines the four entry points of a component library. `prepare` (a function taking nothing) runs
// first in each, so the library's copy of the shared services knows which deliverable it serves;
// `classTable` returns the library's const std::vector<Korvane::ComponentServer::ClassEntry>&.
#define KORVANE_COMPONENT_SERVER(prepare, classTable)                                                                  \
    KORVANE_EXPORT long DllRegisterServer()                                                                            \
    {                                                                                                                  \
        prepare();                                                                                                     \
        return Korvane::ComponentServer::registerServer(classTable());                                                 \
    }                                                                                                                  \
    KORVANE_EXPORT long DllUnregisterServer()                                                                          \
    {                                                                                                                  \
        prepare();                                                                                                     \
        return Korvane::ComponentServer::unregisterServer(classTable());                                               \
    }                                                                                                                  \
    KORVANE_EXPORT long DllGetClassObject(const char* className, QObject** object)                                     \
    {                                                                                                                  \
        prepare();                                                                                                     \
        return Korvane::ComponentServer::getClassObject(classTable(), className, object);                              \
    }                                                                                                                  \
    KORVANE_EXPORT long DllCanUnloadNow()                                                                              \
    {                                                                                                                  \
        return Korvane::ComponentServer::canUnloadNow();                                                               \
    }
