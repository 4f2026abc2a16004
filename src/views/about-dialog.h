// The About window: the brand, the word "Client" and the client version as
// one heading, with an OK button that only hides it. The tray icon creates
// it without a parent on first use and keeps it. GUI thread only.
#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui
{
class AboutDialog;
}

class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget *parent = nullptr);
    ~AboutDialog() override;

private:
    std::unique_ptr<Ui::AboutDialog> ui_;
    QString version_text_;
};
