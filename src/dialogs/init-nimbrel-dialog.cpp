#include "init-nimbrel-dialog.h"

#include "configurator.h"
#include "modal.h"
#include "nimbrel-applet.h"
#include "paths.h"
#include "text-utils.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

InitNimbrelDialog::InitNimbrelDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("%1 Initialization").arg(getBrand()));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto *text = new QLabel(
        tr("Choose a folder. The %1 folder will be created in it.").arg(getBrand()), this);
    location_ = new QLineEdit(QDir::homePath(), this);
    location_->setObjectName("mLocation");
    choose_btn_ = new QPushButton(tr("Choose..."), this);
    choose_btn_->setObjectName("mChooseDirBtn");
    ok_btn_ = new QPushButton(tr("OK"), this);
    ok_btn_->setObjectName("mOkBtn");
    ok_btn_->setDefault(true);
    cancel_btn_ = new QPushButton(tr("Cancel"), this);
    cancel_btn_->setObjectName("mCancelBtn");

    auto *row = new QHBoxLayout;
    row->addWidget(location_);
    row->addWidget(choose_btn_);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel_btn_);
    buttons->addWidget(ok_btn_);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(row);
    layout->addLayout(buttons);

    connect(choose_btn_, &QPushButton::clicked, this, &InitNimbrelDialog::onChooseClicked);
    connect(ok_btn_, &QPushButton::clicked, this, &InitNimbrelDialog::onOkClicked);
    connect(cancel_btn_, &QPushButton::clicked, this, &InitNimbrelDialog::reject);
}

void InitNimbrelDialog::onChooseClicked()
{
    QFileDialog chooser(this, tr("Choose a folder"), location_->text());
    chooser.setFileMode(QFileDialog::Directory);
    chooser.setOption(QFileDialog::ShowDirsOnly);
    if (runModal(&chooser) != QDialog::Accepted)
        return;
    const QString dir = chooser.selectedFiles().value(0);
    if (!dir.isEmpty())
        location_->setText(dir);
}

void InitNimbrelDialog::onOkClicked()
{
    const QString parent = location_->text().trimmed();
    if (parent.isEmpty() || !QFileInfo(parent).isDir()) {
        nimbApplet->warningBox(tr("The folder %1 does not exist").arg(parent), this);
        return;
    }
    const QString brand_dir = pathJoin(QFileInfo(parent).absoluteFilePath(), getBrand());
    const QString data_dir = pathJoin(brand_dir, "." + QStringLiteral("amberstrand-data"));
    if (!Configurator::canHoldSockets(data_dir)) {
        nimbApplet->warningBox(Configurator::folderTooDeepText(parent), this);
        return;
    }
    if (!createDirIfNotExists(brand_dir) || !createPrivateDirIfNotExists(data_dir)) {
        nimbApplet->warningBox(tr("Failed to create the folder %1").arg(data_dir), this);
        return;
    }
    Q_EMIT nimbrelDirSet(data_dir);
    accept();
}

void InitNimbrelDialog::reject()
{
    if (nimbApplet->yesOrNoBox(tr("Initialization is not finished. Really quit?"), this, false))
        QDialog::reject();
}
