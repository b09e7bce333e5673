/*
 * Maps class names to shared libraries through an INI file and turns a name into a live object.
 * The two halves run on opposite sides of the library boundary: registration writes the entries
 * that creation later reads, and creation calls an exported C function that ends in the class
 * table search here. Across that boundary failures travel as status codes; on the calling side
 * they become exceptions. The serving side also counts the objects it handed out, which decides
 * whether its library may be unloaded.
 */
#include "Components.h"

#include "AppError.h"
#include "Deliverable.h"
#include "IniFile.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QMetaProperty>

namespace Korvane {
namespace {

const QString kClassesSection = QStringLiteral("Classes");

AppError cannotCreate(const QString& className, const QString& why)
{
    return AppError(ErrorNumber::CannotCreateObject,
                    QStringLiteral("Cannot create the component \"%1\": %2").arg(className, why));
}

// Starts at zero and is shared by creation, destruction and the unload query, which must all see
// the same count.
int& liveObjects()
{
    static int count = 0;
    return count;
}

} // namespace

namespace Components {

QString registryPath(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("Classes.ini"));
}

bool isRegistered(const QString& className, const QString& registry)
{
    // A missing key and an empty value both mean unregistered, the same test that create() applies
    // before it loads anything.
    return !IniFile::value(registry, kClassesSection, className).value_or(QString()).isEmpty();
}

bool isRegistered(const QString& className)
{
    return isRegistered(className, registryPath(Deliverable::folder()));
}

std::unique_ptr<QObject> create(const QString& className)
{
    return create(className, registryPath(Deliverable::folder()));
}

std::unique_ptr<QObject> create(const QString& className, const QString& registry)
{
    const std::optional<QString> library = IniFile::value(registry, kClassesSection, className);
    if (!library || library->isEmpty()) {
        throw cannotCreate(className, QStringLiteral("the class is not registered."));
    }
    // A relative entry is resolved against the registry's own folder, not the working directory:
    // "libx.so" listed in /opt/app/Classes.ini loads /opt/app/libx.so.
    const QString path = QFileInfo(*library).isAbsolute() ? *library : QFileInfo(registry).dir().filePath(*library);
    // Destroying a QLibrary does not unload the library, so the returned object's code stays
    // mapped after this function ends.
    QLibrary lib(path);
    if (!lib.load()) {
        throw cannotCreate(className, QStringLiteral("its library could not be loaded (%1).").arg(lib.errorString()));
    }
    using GetClassObject = long (*)(const char*, QObject**);
    const auto getClassObject = reinterpret_cast<GetClassObject>(lib.resolve("DllGetClassObject"));
    if (getClassObject == nullptr) {
        throw cannotCreate(className, QStringLiteral("its library is not a component library."));
    }
    QObject* object = nullptr;
    const QByteArray name = className.toUtf8();
    if (getClassObject(name.constData(), &object) != Ok || object == nullptr) {
        throw cannotCreate(className, QStringLiteral("its library does not provide the class."));
    }
    return std::unique_ptr<QObject>(object);
}

// Stops at the first name that is undeclared or not writable; properties earlier in the list keep
// their new values.
void setProperties(QObject* object, const PropertyList& properties)
{
    for (const auto& [name, value] : properties) {
        const QMetaObject* meta = object->metaObject();
        const int index = meta->indexOfProperty(name.toUtf8().constData());
        if (index < 0 || !meta->property(index).isWritable()) {
            throw AppError(ErrorNumber::UnsupportedProperty,
                           QStringLiteral("Object doesn't support this property or method: %1").arg(name));
        }
        meta->property(index).write(object, value);
    }
}

} // namespace Components

namespace ComponentServer {

long registerServer(const std::vector<ClassEntry>& classes)
{
    const QFileInfo library(Deliverable::loadedFrom());
    const QString registry = Components::registryPath(library.absolutePath());
    for (const ClassEntry& entry : classes) {
        // Only the bare file name is stored, so the library and its registry can be moved
        // together. A failed write ends the loop, leaving the entries already written.
        if (!IniFile::setValue(registry, kClassesSection, QString::fromUtf8(entry.className), library.fileName())) {
            return Components::Failed;
        }
    }
    return Components::Ok;
}

long unregisterServer(const std::vector<ClassEntry>& classes)
{
    const QString registry = Components::registryPath(QFileInfo(Deliverable::loadedFrom()).absolutePath());
    for (const ClassEntry& entry : classes) {
        if (!IniFile::removeKey(registry, kClassesSection, QString::fromUtf8(entry.className))) {
            return Components::Failed;
        }
    }
    return Components::Ok;
}

long getClassObject(const std::vector<ClassEntry>& classes, const char* className, QObject** object)
{
    if (object == nullptr) {
        return Components::Failed;
    }
    *object = nullptr;
    // Names are compared exactly, including case; the first match in the table wins.
    for (const ClassEntry& entry : classes) {
        if (qstrcmp(entry.className, className) == 0) {
            QObject* created = entry.create();
            if (created == nullptr) {
                return Components::Failed;
            }
            ++liveObjects();
            // Lowers the count whoever deletes the object. After two creations and one deletion it
            // stands at 1, so canUnloadNow() still answers ObjectsAlive.
            QObject::connect(created, &QObject::destroyed, [] { --liveObjects(); });
            *object = created;
            return Components::Ok;
        }
    }
    return Components::ClassNotAvailable;
}

long canUnloadNow()
{
    return liveObjects() == 0 ? Components::NoMoreObjects : Components::ObjectsAlive;
}

} // namespace ComponentServer
} // namespace Korvane
