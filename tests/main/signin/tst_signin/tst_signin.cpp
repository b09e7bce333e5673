// The login window driven offscreen: signing in, a refused password, the offer of a new account
// with its confirmation and disclaimer, the start beside other running instances; and the
// birthdays and metrics read at sign-in.
#include "TestSignIn.h"

#include "TestSupport.h"

#include "signin/frmLogin.h"

#include "base/WindowPause.h"
#include "core/Shutdown.h"
#include "signin/logic/InstanceLock.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <QTimer>

void TestSignIn::countNewAccounts()
{
    frmLogin::setNewAccountOpener([this](const QString& loginName, const QString& password) {
        ++m_newAccounts;
        m_offered = QStringList{loginName, password};
    });
}

void TestSignIn::pressInNextMessage(const char* button)
{
    QTimer::singleShot(0, this, [button] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box);
        box->findChild<QPushButton*>(QLatin1String(button))->click();
    });
}

void TestSignIn::type(frmLogin& login, const QString& name, const QString& password)
{
    login.findChild<QLineEdit*>(QStringLiteral("txtUserName"))->setText(name);
    login.findChild<QLineEdit*>(QStringLiteral("txtPassword"))->setText(password);
}

void TestSignIn::initTestCase()
{
    Testing::refuseUnexpectedPrompts();
    WindowPause::setScale(0);
    // Another instance gets a short while to let go of the database.
    InstanceLock::setPatience(std::chrono::milliseconds(300));
    Shutdown::setHandler([this] { ++m_quits; });
    countNewAccounts();
}

void TestSignIn::init()
{
    m_quits = 0;
    m_newAccounts = 0;
    m_offered.clear();
}

void TestSignIn::cleanup()
{
    Testing::closeLeftoverWindows();
}

QTEST_MAIN(TestSignIn)
