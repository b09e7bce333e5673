// A component that records the names of the properties it receives, in order.
#include "core/Components.h"
#include "core/Deliverable.h"

#include <QStringList>

namespace {

class clsRecorder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int TrainerId READ none WRITE setTrainerId)
    Q_PROPERTY(QString DatabaseLoc READ text WRITE setDatabaseLoc)
    Q_PROPERTY(QString LastName READ text WRITE setLastName)
    Q_PROPERTY(QString ProgramForm READ text WRITE setProgramForm)
    Q_PROPERTY(QStringList Received READ received)

public:
    int none() const { return 0; }
    QString text() const { return {}; }
    QStringList received() const { return m_received; }

    void setTrainerId(int value) { record(QStringLiteral("TrainerId"), QString::number(value)); }
    void setDatabaseLoc(const QString& value) { record(QStringLiteral("DatabaseLoc"), value); }
    void setLastName(const QString& value) { record(QStringLiteral("LastName"), value); }
    void setProgramForm(const QString& value) { record(QStringLiteral("ProgramForm"), value); }

private:
    void record(const QString& name, const QString& value) { m_received << name + QLatin1Char('=') + value; }

    QStringList m_received;
};

void prepare()
{
    Korvane::Deliverable::setKind(Korvane::DeliverableKind::ProgramDesign);
}

const std::vector<Korvane::ComponentServer::ClassEntry>& classes()
{
    static const std::vector<Korvane::ComponentServer::ClassEntry> table{
        {"KVTEST.clsRecorder", []() -> QObject* { return new clsRecorder; }},
    };
    return table;
}

} // namespace

KORVANE_COMPONENT_SERVER(prepare, classes)

#include "RecorderComponent.moc"
