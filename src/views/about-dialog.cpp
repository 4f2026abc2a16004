/*
 * Fills the generated form with brand and version once, at construction; nothing is updated later.
 */
#include "about-dialog.h"

#include "text-utils.h"
#include "ui_about-dialog.h"

#include <QIcon>

AboutDialog::AboutDialog(QWidget *parent) : QDialog(parent), ui_(new Ui::AboutDialog)
{
    ui_->setupUi(this);
    setWindowTitle(tr("About %1").arg(getBrand()));
    setWindowIcon(QIcon(QStringLiteral(":/images/nimbrel.png")));
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowStaysOnTopHint);

    // The same version every REST request sends in its client-version header.
    version_text_ =
        tr("<h2>%1 Client %2</h2>").arg(getBrand(), QStringLiteral(AMBERSTRAND_VERSION));
    ui_->mVersionText->setText(version_text_);

    connect(ui_->mOKBtn, &QPushButton::clicked, this, &QDialog::close);
}

// Defined here because the unique_ptr needs the complete Ui::AboutDialog to delete it, and the
// header only declares that class.
AboutDialog::~AboutDialog() = default;
