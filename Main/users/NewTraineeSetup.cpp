#include "NewTraineeSetup.h"

#include "dialogs/frmStatus.h"

#include "core/Clock.h"
#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/SignIn.h"

#include <memory>

namespace Korvane {
namespace {

// The progress window, shown at the first step reported (once the checks have passed and the
// copies begin) and closed when the attempt ends, however it ends.
class ProgressWindow
{
public:
    explicit ProgressWindow(QWidget* parent) : m_parent(parent) {}
    ~ProgressWindow()
    {
        if (m_window) {
            m_window->UnloadForm();
        }
    }
    ProgressWindow(const ProgressWindow&) = delete;
    ProgressWindow& operator=(const ProgressWindow&) = delete;

    void report(qint16 steps)
    {
        if (!m_window) {
            m_window = std::make_unique<frmStatus>(m_parent);
            m_window->show();
        }
        m_window->DisplayProcedures(steps);
    }

private:
    QWidget* m_parent;
    std::unique_ptr<frmStatus> m_window;
};

} // namespace

std::optional<NewUserStore::Created> NewTraineeSetup(QWidget* parent, const NewUserRecord& record)
{
    ErrorFrame frame(QStringLiteral("frmTraineeEntry"), QStringLiteral("NewTraineeSetup"));
    std::optional<NewUserStore::Created> created;
    frame.run([&] {
        created = frame.step([&] {
            g().gblnDeleteTrainee = false;
            g().gintStatusTotal = 0;
            ProgressWindow progress(parent);
            return NewUserStore::create(Database::connection(), record, Clock::today(),
                                        [&progress](qint16 steps) { progress.report(steps); });
        });
    });
    return created;
}

} // namespace Korvane
