// The prompt of the remove-user-data command: asks whether to remove the
// account information and, on "Yes", removes the client's folders on a
// thread it owns and joins. Any answer ends the application's event loop
// with 0. The application has not started when it runs, so it applies the
// style sheets itself. GUI thread only.
//
// It runs as the process's only window through runAsOnlyWindow (modal.h), so
// the answer hook reaches it too. The window's close button and Escape act as
// "No" while it asks.
#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui
{
class UninstallHelperDialog;
}

class RemoveNimbrelDataThread;

class UninstallHelperDialog : public QDialog
{
    Q_OBJECT
public:
    explicit UninstallHelperDialog(QWidget *parent = nullptr);
    // Waits for a removal still running.
    ~UninstallHelperDialog() override;

    // Appends the style file at `path` to the style text applied so far and
    // applies it to the application; false, changing nothing, when it cannot
    // be read.
    bool loadQss(const QString &path);

    // The window's close button and Escape: "No" while asking; nothing while
    // removing, which ends the loop by itself.
    void reject() override;

private Q_SLOTS:
    void onYesClicked();
    void doExit();

private:
    std::unique_ptr<Ui::UninstallHelperDialog> ui_;
    QString style_;
    std::unique_ptr<RemoveNimbrelDataThread> remove_thread_;
};
