// Shared by the login tests: a client home whose account manager runs
// without a daemon, against the test server. Include once per test program.
#pragma once

#include "account-test-support.h"
#include "api-test-support.h"
#include "client-test-support.h"
#include "rest-test-server.h"

#include "account-manager.h"

inline QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// A fresh home (kPreconfigure followed by `rc`), the answer hook and the
// application object; start() sets the folders up and opens the accounts.
struct Client {
    explicit Client(const QByteArray &rc = QByteArray()) : home(kPreconfigure + rc) {}
    TestHome home;
    BoxAnswers boxes;
    TestApplet applet{&boxes};
    bool start()
    {
        applet->configurator()->checkInit();
        return applet->accountManager()->start() == 0;
    }
    AccountManager *accounts() { return applet->accountManager(); }
};
