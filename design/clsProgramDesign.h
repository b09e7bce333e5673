#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

namespace Korvane {

// The program-design library's class, created by the name "JVQDES.clsProgramDesign". Its properties
// are write-only, in this order: the member number (kept, read by nothing), the user number, the
// database (which the library opens), the first and last name, ClassDebugID (read-only, always
// empty), the designer to open ("Weights", "Cardio" or "Stretching", exactly) and the help paths.
// No property shows a box when it fails; a failure, and a designer word that names no designer, is
// written to the error log.
class clsProgramDesign : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString TraineeId READ noText WRITE setTraineeId)
    Q_PROPERTY(qint32 TrainerId READ none WRITE setTrainerId)
    Q_PROPERTY(QString DatabaseLoc READ noText WRITE setDatabaseLoc)
    Q_PROPERTY(QString FirstName READ noText WRITE setFirstName)
    Q_PROPERTY(QString LastName READ noText WRITE setLastName)
    Q_PROPERTY(QVariant ClassDebugID READ ClassDebugID)
    Q_PROPERTY(QString ProgramForm READ noText WRITE setProgramForm)
    Q_PROPERTY(QString HelpFileLoc READ noText WRITE setHelpFileLoc)
    Q_PROPERTY(QString ContextHelpLoc READ noText WRITE setContextHelpLoc)

public:
    explicit clsProgramDesign(QObject* parent = nullptr);

    void setTraineeId(const QString& value);
    void setTrainerId(qint32 value);
    void setDatabaseLoc(const QString& value);
    void setFirstName(const QString& value);
    void setLastName(const QString& value);
    QVariant ClassDebugID() const { return {}; }
    // Shows the designer of the word, or brings the open one to the front.
    void setProgramForm(const QString& value);
    void setHelpFileLoc(const QString& value);
    void setContextHelpLoc(const QString& value);

    static QObject* create();

private:
    qint32 none() const { return 0; }
    QString noText() const { return {}; }

    QString m_traineeId;
};

} // namespace Korvane
