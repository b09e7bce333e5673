#pragma once

#include <QDate>
#include <QObject>
#include <QString>

namespace Korvane {

// The exercise-entry library's class, created by the name "JVQENT.clsExersiseEntry". Its properties
// are write-only: each hands its value to the library (the user, the calendar's date, the database,
// which it opens, the names and the help paths), and the form property set last opens its grid.
// Every property ends quietly, whatever goes wrong. The properties read back as empty values.
class clsExersiseEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint32 PersonID READ none WRITE setPersonID)
    Q_PROPERTY(QDate CurrentDate READ noDate WRITE setCurrentDate)
    Q_PROPERTY(qint32 TrainerId READ none WRITE setTrainerId)
    Q_PROPERTY(QString DatabaseLoc READ noText WRITE setDatabaseLoc)
    Q_PROPERTY(QString FirstName READ noText WRITE setFirstName)
    Q_PROPERTY(QString LastName READ noText WRITE setLastName)
    Q_PROPERTY(bool ExersiseEntryForm READ noFlag WRITE setExersiseEntryForm)
    Q_PROPERTY(bool ExersiseCardioForm READ noFlag WRITE setExersiseCardioForm)
    Q_PROPERTY(bool ExersiseStretchingForm READ noFlag WRITE setExersiseStretchingForm)
    Q_PROPERTY(QString HelpFileLoc READ noText WRITE setHelpFileLoc)
    Q_PROPERTY(QString ContextHelpLoc READ noText WRITE setContextHelpLoc)

public:
    explicit clsExersiseEntry(QObject* parent = nullptr);

    // Any user number: the member number is the user number.
    void setPersonID(qint32 value);
    void setCurrentDate(const QDate& value);
    void setTrainerId(qint32 value);
    void setDatabaseLoc(const QString& value);
    void setFirstName(const QString& value);
    void setLastName(const QString& value);
    // True opens the weights, the cardio or the stretching grid; false does nothing.
    void setExersiseEntryForm(bool value);
    void setExersiseCardioForm(bool value);
    void setExersiseStretchingForm(bool value);
    void setHelpFileLoc(const QString& value);
    void setContextHelpLoc(const QString& value);

    static QObject* create();

private:
    qint32 none() const { return 0; }
    QDate noDate() const { return {}; }
    QString noText() const { return {}; }
    bool noFlag() const { return false; }
};

} // namespace Korvane
