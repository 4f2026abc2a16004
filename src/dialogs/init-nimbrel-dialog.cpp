/*
 * Turns the folder named in the dialog's field into the client's data folder and reports its path.
 * The field is the only state: the chooser writes it and OK reads it once, then runs its checks
 * before it makes anything on disk. Both buttons that end the dialog go through a slot here, and
 * leaving without a folder needs a confirmed question.
 */
#include "init-nimbrel-dialog.h"

#include "configurator.h"
#include "modal.h"
#include "nimbrel-applet.h"
#include "paint-utils.h"
#include "paths.h"
#include "text-utils.h"
#include "ui_init-nimbrel-dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QPixmap>

#include <sys/stat.h>

InitNimbrelDialog::InitNimbrelDialog(QWidget *parent)
    : QDialog(parent), ui_(new Ui::InitNimbrelDialog)
{
    ui_->setupUi(this);
    setWindowTitle(tr("%1 Initialization").arg(getBrand()));
    setWindowIcon(QIcon(QStringLiteral(":/images/nimbrel.png")));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    ui_->mTitle->setText(tr("Choose %1 folder").arg(getBrand()));
    ui_->mLogo->setPixmap(QPixmap(QStringLiteral(":/images/nimbrel-32.png")));
    ui_->mCentralText->setText(tr("Please choose a folder. We will create a %1 subfolder in it. "
                                  "When you download a library, it will be saved there by "
                                  "default.")
                                   .arg(getBrand()));
    ui_->mDirectory->setText(QDir(QDir::homePath()).path());

    // Sized before it is centred, because rect() must already have the final size: its centre is
    // (274, 174), so on a 1920 x 1080 screen at the origin the dialog moves to (685, 365).
    resize(550, 350);
    const QRect screen = getScreenSize(0);
    move(screen.center() - rect().center());

    connect(ui_->mChooseDirBtn, &QPushButton::clicked, this, &InitNimbrelDialog::chooseDir);
    connect(ui_->mOkBtn, &QPushButton::clicked, this, &InitNimbrelDialog::onOkClicked);
    connect(ui_->mCancelBtn, &QPushButton::clicked, this, &InitNimbrelDialog::onCancelClicked);
}

// Defaulted here, where the generated header completes the type that unique_ptr deletes; the class
// header only declares it.
InitNimbrelDialog::~InitNimbrelDialog() = default;

void InitNimbrelDialog::chooseDir()
{
    const QString dir = chooseFolder(this, tr("Please choose a directory"), QDir::homePath());
    if (!dir.isEmpty())
        ui_->mDirectory->setText(dir);
}

void InitNimbrelDialog::onOkClicked()
{
    const QString field = ui_->mDirectory->text();
    if (field.isEmpty()) {
        nimbApplet->warningBox(tr("Please choose a directory"), this);
        return;
    }
    if (!QDir(field).exists()) {
        nimbApplet->warningBox(tr("The folder %1 does not exist").arg(field), this);
        return;
    }
    // A relative entry is resolved against the current directory. "/data" with a brand "X" gives
    // "/data/X", and the data folder below it.
    const QString brand_dir = QFileInfo(QDir(field).filePath(getBrand())).absoluteFilePath();
    const QString data_dir = pathJoin(brand_dir, QStringLiteral(".amberstrand-data"));
    // Tested before the folders are made, so a refused choice leaves nothing behind.
    if (!Configurator::canHoldSockets(data_dir)) {
        nimbApplet->warningBox(Configurator::folderTooDeepText(field), this);
        return;
    }
    // A data folder that was not made would be reported as set and fail the
    // daemon's start later, far from the choice that caused it.
    if (!createDirIfNotExists(brand_dir) || !createPrivateDirIfNotExists(data_dir)) {
        nimbApplet->warningBox(tr("Failed to create the folder %1").arg(data_dir), this);
        return;
    }
    // 0700 rather than group access: the folder will hold the accounts'
    // tokens.
    if (::chmod(QFile::encodeName(data_dir).constData(), 0700) < 0)
        qWarning("Modify the file \"%s\" permission error.", data_dir.toUtf8().constData());
    Q_EMIT nimbrelDirSet(data_dir);
    accept();
}

void InitNimbrelDialog::onCancelClicked()
{
    reject();
}

void InitNimbrelDialog::reject()
{
    // The base class is named explicitly: a plain reject() would call this override again and
    // repeat the question.
    if (nimbApplet->yesOrNoBox(tr("Initialization is not finished. Really quit?"), this, false))
        QDialog::reject();
}
