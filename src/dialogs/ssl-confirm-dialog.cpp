/*
 * Builds the yes/no question shown for a certificate problem and reports the outcome in two
 * independent parts. The constructor does all the work: it lays out the controls, digests both
 * certificates and composes the hint from the host and the fingerprints. Yes and No end the dialog
 * as accepted or rejected, which is the answer itself. The tick box is read separately through
 * rememberChoice() once the dialog has finished.
 */
#include "ssl-confirm-dialog.h"

#include "ssl-dump.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

SslConfirmDialog::SslConfirmDialog(const QUrl &url, const QSslCertificate &certificate,
                                   const QSslCertificate &previous_certificate, QWidget *parent)
    : QDialog(parent), url_(url)
{
    setObjectName("SslConfirmDialog");
    resize(400, 166);
    setWindowTitle(tr("Untrusted Connection"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowIcon(QIcon(":/images/nimbrel.png"));

    hint_ = new QLabel(this);
    hint_->setObjectName("mHint");
    // Plain text keeps the label from interpreting markup in the host name or fingerprints.
    hint_->setTextFormat(Qt::PlainText);
    hint_->setWordWrap(true);
    remember_choice_ = new QCheckBox(tr("Remember my choice"), this);
    remember_choice_->setObjectName("mRememberChoiceCheckBox");
    auto *line = new QFrame(this);
    line->setObjectName("line");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    yes_btn_ = new QPushButton(tr("Yes"), this);
    yes_btn_->setObjectName("mYesBtn");
    no_btn_ = new QPushButton(tr("No"), this);
    no_btn_->setObjectName("mNoBtn");

    auto *buttons = new QHBoxLayout;
    // A margin of -1 leaves the style's own left and right value; only top and bottom are forced
    // to 0.
    buttons->setContentsMargins(-1, 0, -1, 0);
    buttons->addStretch();
    buttons->addWidget(yes_btn_);
    buttons->addWidget(no_btn_);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(hint_);
    layout->addWidget(remember_choice_);
    layout->addWidget(line);
    layout->addLayout(buttons);
    // Tab goes from Yes to the tick box to No, unlike the creation order, which would put the tick
    // box first.
    setTabOrder(yes_btn_, remember_choice_);
    setTabOrder(remember_choice_, no_btn_);

    const QString current = dumpCertificateFingerprint(certificate, QCryptographicHash::Md5);
    const QString previous =
        dumpCertificateFingerprint(previous_certificate, QCryptographicHash::Md5);
    QString hint = tr("%1 uses an invalid security certificate. The connection may be insecure. "
                      "Do you want to continue?")
                       .arg(url_.host(QUrl::FullyDecoded));
    hint += "\n\n" + tr("Current RSA key fingerprint is %1").arg(current);
    // A missing previous certificate is recognised by its empty fingerprint.
    if (!previous.isEmpty())
        hint += "\n" + tr("Previous RSA key fingerprint is %1").arg(previous);
    hint_->setText(hint);
    adjustSize();

    connect(yes_btn_, &QPushButton::clicked, this, &SslConfirmDialog::accept);
    connect(no_btn_, &QPushButton::clicked, this, &SslConfirmDialog::reject);
}

bool SslConfirmDialog::rememberChoice() const
{
    // The tick counts after No as well as Yes, so callers must check the dialog result too.
    return remember_choice_->checkState() == Qt::Checked;
}
