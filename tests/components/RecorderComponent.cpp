// A component that records the properties it receives, in order, as "name=value". It stands in for
// the program's design and entry classes. When it goes, it leaves its record on the application
// object, where a test can read it after the program has released the component.
#include "core/Components.h"
#include "core/Deliverable.h"

#include <QCoreApplication>
#include <QDate>
#include <QStringList>

namespace {

// Each WRITE setter ends in record(), so the order of entries is the order of the setter calls. A
// property added here needs its own setter that passes its exact name, as the name in the record
// is typed by hand and not taken from the property.
class clsRecorder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QDate CurrentDate READ date WRITE setCurrentDate)
    Q_PROPERTY(int TrainerId READ number WRITE setTrainerId)
    Q_PROPERTY(QString DatabaseLoc READ text WRITE setDatabaseLoc)
    Q_PROPERTY(QString FirstName READ text WRITE setFirstName)
    Q_PROPERTY(int PersonID READ number WRITE setPersonID)
    Q_PROPERTY(QString LastName READ text WRITE setLastName)
    Q_PROPERTY(QString HelpFileLoc READ text WRITE setHelpFileLoc)
    Q_PROPERTY(QString ContextHelpLoc READ text WRITE setContextHelpLoc)
    Q_PROPERTY(bool ExersiseEntryForm READ flag WRITE setExersiseEntryForm)
    Q_PROPERTY(bool ExersiseCardioForm READ flag WRITE setExersiseCardioForm)
    Q_PROPERTY(bool ExersiseStretchingForm READ flag WRITE setExersiseStretchingForm)
    Q_PROPERTY(QString TraineeId READ text WRITE setTraineeId)
    Q_PROPERTY(QString ProgramForm READ text WRITE setProgramForm)
    Q_PROPERTY(QStringList Received READ received)

public:
    // Needs a living application object, since instance() is used unchecked. All recorders write
    // the same property, so the last one destroyed leaves its record and replaces an earlier
    // one's.
    ~clsRecorder() override { QCoreApplication::instance()->setProperty("recorderReceived", m_received); }

    // These getters only give the properties something to read: they return fixed empty values
    // whatever was set. What was set can be read through Received alone.
    QDate date() const { return {}; }
    int number() const { return 0; }
    QString text() const { return {}; }
    bool flag() const { return false; }
    QStringList received() const { return m_received; }

    // The ISO form keeps the entry free of the locale: 5 January 2004 is recorded as
    // "CurrentDate=2004-01-05", and an invalid date as "CurrentDate=".
    void setCurrentDate(const QDate& v) { record("CurrentDate", v.toString(Qt::ISODate)); }
    void setTrainerId(int v) { record("TrainerId", QString::number(v)); }
    void setDatabaseLoc(const QString& v) { record("DatabaseLoc", v); }
    void setFirstName(const QString& v) { record("FirstName", v); }
    void setPersonID(int v) { record("PersonID", QString::number(v)); }
    void setLastName(const QString& v) { record("LastName", v); }
    void setHelpFileLoc(const QString& v) { record("HelpFileLoc", v); }
    void setContextHelpLoc(const QString& v) { record("ContextHelpLoc", v); }
    void setExersiseEntryForm(bool v) { record("ExersiseEntryForm", v ? "true" : "false"); }
    void setExersiseCardioForm(bool v) { record("ExersiseCardioForm", v ? "true" : "false"); }
    void setExersiseStretchingForm(bool v) { record("ExersiseStretchingForm", v ? "true" : "false"); }
    void setTraineeId(const QString& v) { record("TraineeId", v); }
    void setProgramForm(const QString& v) { record("ProgramForm", v); }

private:
    // Nothing is merged or replaced, so setting a property twice leaves two entries, and an empty
    // value still leaves "name=".
    void record(const char* name, const QString& value)
    {
        // The + operators bind before <<, so the three parts join into one entry.
        m_received << QLatin1String(name) + QLatin1Char('=') + value;
    }

    QStringList m_received;
};

void prepare()
{
    Korvane::Deliverable::setKind(Korvane::DeliverableKind::ProgramDesign);
}

QObject* createRecorder()
{
    // The object has no parent, so whoever receives it must delete it; its record reaches the
    // application object only then.
    return new clsRecorder;
}

const std::vector<Korvane::ComponentServer::ClassEntry>& classes()
{
    // Built on the first call and kept for the life of the library, since callers get a reference
    // to it. Three class names share one factory, so the record does not tell under which name a
    // recorder was created.
    static const std::vector<Korvane::ComponentServer::ClassEntry> table{
        {"KVTEST.clsRecorder", createRecorder},
        {"JVQDES.clsProgramDesign", createRecorder},
        {"JVQENT.clsExersiseEntry", createRecorder},
    };
    return table;
}

} // namespace

KORVANE_COMPONENT_SERVER(prepare, classes)

#include "RecorderComponent.moc"
