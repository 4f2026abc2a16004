/*
 * Asks the question, then either leaves at once or runs the removal thread first; both ways end in
 * doExit. A set remove_thread_ marks the removing phase, and it stays set until destruction. The
 * widgets are built first because centring and the button connections need them.
 */
#include "uninstall-helper-dialog.h"

#include "paint-utils.h"
#include "remove-nimbrel-data-thread.h"
#include "text-utils.h"
#include "ui_uninstall-helper-dialog.h"

#include <QApplication>
#include <QFile>
#include <QIcon>

UninstallHelperDialog::UninstallHelperDialog(QWidget *parent)
    : QDialog(parent), ui_(new Ui::UninstallHelperDialog)
{
    ui_->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral(":/images/nimbrel.png")));
    setWindowTitle(tr("Uninstall %1").arg(getBrand()));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui_->mText->setText(tr("Do you want to remove the %1 account information?").arg(getBrand()));

    // A style file in the working folder replaces the built-in one.
    for (const QString &name : {QStringLiteral("qt.css"), QStringLiteral("qt-custom.css"),
                                QStringLiteral("qt-mac.css")}) {
        if (!loadQss(name))
            loadQss(QStringLiteral(":/") + name);
    }

    // Centred at the size the style sheets give it.
    ensurePolished();
    const QRect screen = getScreenSize(0);
    move(screen.center() - rect().center());

    connect(ui_->mYesBtn, &QPushButton::clicked, this, &UninstallHelperDialog::onYesClicked);
    connect(ui_->mNoBtn, &QPushButton::clicked, this, &UninstallHelperDialog::doExit);
}

UninstallHelperDialog::~UninstallHelperDialog()
{
    // Destroying a running QThread aborts the process, so the thread is joined before the member
    // goes.
    if (remove_thread_)
        remove_thread_->wait();
}

bool UninstallHelperDialog::loadQss(const QString &path)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    style_ += QLatin1Char('\n') + QString::fromUtf8(file.readAll());
    // setStyleSheet replaces the previous sheet, so the whole accumulated text is passed again.
    qApp->setStyleSheet(style_);
    return true;
}

void UninstallHelperDialog::reject()
{
    // Without a call to QDialog::reject the window stays open during a removal.
    if (!remove_thread_)
        doExit();
}

void UninstallHelperDialog::onYesClicked()
{
    // A second click would replace the thread object while it runs.
    ui_->mYesBtn->setEnabled(false);
    ui_->mNoBtn->setEnabled(false);
    ui_->mText->setText(tr("Removing account information..."));
    remove_thread_ = std::make_unique<RemoveNimbrelDataThread>();
    // Connected before start, so a quick finish is not missed.
    connect(remove_thread_.get(), &QThread::finished, this, &UninstallHelperDialog::doExit);
    remove_thread_->start();
}

void UninstallHelperDialog::doExit()
{
    QCoreApplication::exit(0);
}
