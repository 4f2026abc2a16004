// The settings and uninstall dialogs as far as their
// callers use them before their own code is written. GUI thread only.
#pragma once

#include <QCoreApplication>
#include <QDialog>

// Stand-in until the preferences dialog lands: an empty dialog; selecting a
// tab does nothing.
class SettingsDialog : public QDialog
{
public:
    explicit SettingsDialog(QWidget *parent = nullptr) : QDialog(parent) {}
    void setCurrentTab(int index) {}
};

// Stand-in until the uninstall prompt lands: removes nothing and, like the
// prompt's "No", ends the event loop with 0 as soon as it runs.
class UninstallHelperDialog : public QDialog
{
public:
    explicit UninstallHelperDialog(QWidget *parent = nullptr) : QDialog(parent)
    {
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    }
};
