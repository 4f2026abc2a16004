/*
 * Shows the current account and lets the user act on each account through a menu whose entries
 * carry copies of their accounts. The account manager holds the real state: onAccountChanged()
 * reads the list from it, rebuilds the menu and then refreshes the labels and the avatar. The
 * entry slots get their account back from the sending action and hand it to the manager or a
 * dialog. One event filter, installed on the avatar button, its menu and the refresh label, does
 * the round avatar, the hover image and the switch by a click on an account's entry.
 */
#include "account-view.h"

#include "account-info-service.h"
#include "account-manager.h"
#include "avatar-service.h"
#include "dialogs/account-settings-dialog.h"
#include "dialogs/login-dialog.h"
#include "dialogs/settings-dialog.h"
#include "file-browser/auto-update-manager.h"
#include "file-browser/file-browser-manager.h"
#include "modal.h"
#include "nimbrel-applet.h"
#include "rpc/nimbrel-rpc-client.h"
#include "settings-manager.h"
#include "utils/paint-utils.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

// This pair works as a radio mark in both menus: the first image for the chosen entry, the second
// for the others.
const char kSelectedImage[] = ":/images/account-checked.png";
const char kOtherImage[] = ":/images/account-else.png";
const char kRefreshImage[] = ":/images/toolbar/refresh-new.png";
const char kRefreshHoverImage[] = ":/images/toolbar/refresh-orange.png";
const int kRefreshSize = 20;

// Takes the first text that is not empty: name, then contact email, then username. An account
// without a name but with a contact email is therefore shown by that email.
QString displayName(const Account &account)
{
    if (!account.accountInfo.name.isEmpty())
        return account.accountInfo.name;
    if (!account.accountInfo.contactEmail.isEmpty())
        return account.accountInfo.contactEmail;
    return account.username;
}

// The account a menu entry carries, when `sender` is one of our actions.
bool senderAccount(QObject *sender, Account *account)
{
    // sender() is null when a slot is called directly instead of by a signal; the cast then gives
    // null too and the slot does nothing.
    auto *action = qobject_cast<QAction *>(sender);
    if (!action)
        return false;
    *account = action->data().value<Account>();
    return true;
}

QPixmap refreshPixmap(const char *path)
{
    return QIcon(path).pixmap(kRefreshSize, kRefreshSize);
}

} // namespace

AccountView::AccountView(QWidget *parent)
    : QWidget(parent), account_menu_(new QMenu), sort_menu_(new QMenu)
{
    setObjectName("AccountView");
    resize(398, 66);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(15, 12, 15, 12);

    mAccountBtn = new QToolButton(this);
    mAccountBtn->setObjectName("mAccountBtn");
    mAccountBtn->setAutoRaise(true);
    mAccountBtn->setArrowType(Qt::NoArrow);
    mAccountBtn->setText(tr("Account"));
    mAccountBtn->setIconSize(QSize(AvatarService::kAvatarSize, AvatarService::kAvatarSize));
    layout->addWidget(mAccountBtn);

    auto *labels = new QVBoxLayout;
    labels->setSpacing(0);
    labels->setContentsMargins(10, 0, 0, 0);
    mEmail = new QLabel(tr("email"), this);
    mEmail->setObjectName("mEmail");
    // The display name comes from the server: never markup.
    mEmail->setTextFormat(Qt::PlainText);
    mServerAddr = new QLabel(tr("server"), this);
    mServerAddr->setObjectName("mServerAddr");
    QFont small = mServerAddr->font();
    small.setPointSize(10);
    mServerAddr->setFont(small);
    // The window may be narrower than a long name or a translated "pro
    // version" needs: such a label takes a second line, not a cut.
    mEmail->setWordWrap(true);
    mServerAddr->setWordWrap(true);
    labels->addWidget(mEmail);
    labels->addWidget(mServerAddr);
    layout->addLayout(labels);
    // Takes the spare width, so the three controls added after it stay at the right edge.
    layout->addStretch();

    mSettingsPushButton = new QPushButton(this);
    mSettingsPushButton->setObjectName("mSettingsPushButton");
    mSettingsPushButton->setToolTip(tr("settings"));
    layout->addWidget(mSettingsPushButton);
    mSortPushButton = new QPushButton(this);
    mSortPushButton->setObjectName("mSortPushButton");
    mSortPushButton->setToolTip(tr("sort"));
    layout->addWidget(mSortPushButton);
    // The text never stays: the pixmap set near the end of the constructor replaces it.
    mRefreshLabel = new QLabel(QStringLiteral("RefreshIcon"), this);
    mRefreshLabel->setObjectName("mRefreshLabel");
    mRefreshLabel->setToolTip(tr("refresh"));
    layout->addWidget(mRefreshLabel);

    mAccountBtn->setMenu(account_menu_);
    // The menu opens on the press itself, so the button needs no click handler of its own.
    mAccountBtn->setPopupMode(QToolButton::InstantPopup);
    mAccountBtn->setFixedSize(AvatarService::kAvatarSize, AvatarService::kAvatarSize);

    // Must come after the labels, the button and the menu exist, since it fills all of them.
    onAccountChanged();

    connect(AvatarService::instance(), &AvatarService::avatarUpdated, this,
            &AccountView::updateAvatar);
    mAccountBtn->setCursor(Qt::PointingHandCursor);
    mAccountBtn->installEventFilter(this);
    account_menu_->installEventFilter(this);
    connect(nimbApplet->accountManager(), &AccountManager::requireAddAccount, this,
            &AccountView::showAddAccountDialog);
    // A QLabel opens no links by itself unless told to; it emits this signal instead, so the click
    // is handled in the slot.
    connect(mServerAddr, &QLabel::linkActivated, this, &AccountView::visitServerInBrowser);

    mRefreshLabel->setPixmap(refreshPixmap(kRefreshImage));
    mRefreshLabel->installEventFilter(this);

    buildSortMenu();
    mSortPushButton->setMenu(sort_menu_);
    connect(mSettingsPushButton, &QPushButton::clicked, this, &AccountView::slotShowSettingsDialog);
}

// setMenu() does not take ownership, so the buttons would leave both menus behind. The submenus
// and their actions are children below account_menu_ and go with it.
AccountView::~AccountView()
{
    delete account_menu_;
    delete sort_menu_;
}

// Called once by the constructor. The order is 0 for modification time and 1 for library names;
// with another stored value neither entry is marked.
void AccountView::buildSortMenu()
{
    QAction *title = sort_menu_->addAction(tr("Sort libraries by"));
    title->setEnabled(false);
    sort_menu_->addSeparator();
    sort_by_time_ = sort_menu_->addAction(tr("Modification time"));
    sort_by_name_ = sort_menu_->addAction(tr("Library names"));
    // The icon is the only mark of the current choice, so it must show even on platforms whose
    // menus hide icons by default.
    for (QAction *a : {sort_by_time_, sort_by_name_})
        a->setIconVisibleInMenu(true);
    const int order = nimbApplet->settingsManager()->repoSortOrder();
    sort_by_time_->setIcon(QIcon(order == 0 ? kSelectedImage : kOtherImage));
    sort_by_name_->setIcon(QIcon(order == 1 ? kSelectedImage : kOtherImage));

    auto choose = [this](int order) {
        sort_by_time_->setIcon(QIcon(order == 0 ? kSelectedImage : kOtherImage));
        sort_by_name_->setIcon(QIcon(order == 1 ? kSelectedImage : kOtherImage));
        // Stored before the signal goes out, so a receiver that reads the setting in its slot
        // finds the new order.
        nimbApplet->settingsManager()->setRepoSortOrder(order);
        Q_EMIT sortOrderUpdated();
    };
    // The lambda is captured by copy because the local one is gone when this function returns.
    connect(sort_by_time_, &QAction::triggered, this, [choose] { choose(0); });
    connect(sort_by_name_, &QAction::triggered, this, [choose] { choose(1); });
}

void AccountView::onAccountChanged()
{
    // clear() drops the actions but not the submenus, which are children of
    // the menu. Later, not now: this may run from one of their own actions
    // (a logout changes the accounts).
    for (QMenu *submenu : account_menu_->findChildren<QMenu *>(Qt::FindDirectChildrenOnly))
        submenu->deleteLater();
    account_menu_->clear();
    // Cleared actions are owned by the menu and gone; the stored one too.
    add_account_action_ = nullptr;

    const std::vector<Account> accounts = nimbApplet->accountManager()->accounts();
    for (size_t i = 0; i < accounts.size(); ++i) {
        const Account &account = accounts[i];
        // Gives for instance "Ann (host)", and "Ann (host), not logged in" for an account that is
        // not valid.
        QString title = displayName(account) + " (" + account.serverUrl.host() + ")";
        if (!account.isValid())
            title += ", " + tr("not logged in");
        QMenu *submenu = new QMenu(title, account_menu_);
        // Relies on the manager's list having the current account first: only index 0 gets the
        // selected mark.
        submenu->setIcon(QIcon(i == 0 ? kSelectedImage : kOtherImage));
        // A copy of the account as it is now. The entries do not follow later changes, so the menu
        // has to be rebuilt whenever an account changes.
        const QVariant carried = QVariant::fromValue(account);
        // The submenu's own action needs the account as well, because eventFilter() triggers it
        // directly and onAccountItemClicked() reads its data.
        submenu->menuAction()->setData(carried);
        connect(submenu->menuAction(), &QAction::triggered, this,
                &AccountView::onAccountItemClicked);

        // Captures by reference, which is fine only because it is used within this round of the
        // loop. The actions are children of the submenu and are deleted with it.
        auto add = [&](const char *icon, const QString &text, void (AccountView::*slot)()) {
            QAction *action = new QAction(QIcon(icon), text, submenu);
            action->setData(carried);
            action->setIconVisibleInMenu(true);
            connect(action, &QAction::triggered, this, slot);
            submenu->addAction(action);
            return action;
        };
        QAction *choose = add(kSelectedImage, tr("Choose"), &AccountView::onAccountItemClicked);
        submenu->setDefaultAction(choose);
        add(":/images/account-settings.png", tr("Account settings"),
            &AccountView::editAccountSettings);
        // One slot serves both texts. toggleAccount() tests isValid() on the same copy that chose
        // the text here, so the entry does what it says even if the account has changed since.
        add(":/images/logout.png", account.isValid() ? tr("Logout") : tr("Login"),
            &AccountView::toggleAccount);
        add(":/images/delete-account.png", tr("Delete"), &AccountView::deleteAccount);
        account_menu_->addMenu(submenu);
    }
    if (!accounts.empty())
        account_menu_->addSeparator();

    add_account_action_ =
        new QAction(QIcon(":/images/add-account.png"), tr("Add an account"), account_menu_);
    add_account_action_->setIconVisibleInMenu(true);
    connect(add_account_action_, &QAction::triggered, this, &AccountView::showAddAccountDialog);
    account_menu_->addAction(add_account_action_);

    updateAccountInfoDisplay();
}

// Also ends each rebuild of the menu. It finishes with updateAvatar(), so the texts and the
// picture always change together.
void AccountView::updateAccountInfoDisplay()
{
    const Account current = nimbApplet->accountManager()->currentAccount();
    if (nimbApplet->accountManager()->hasAccount()) {
        mEmail->setText(displayName(current));
        mServerAddr->setToolTip(tr("click to open the website"));
        // The label shows this as rich text, so address and host are escaped. Both go in through a
        // single arg() call, which replaces in one pass: a percent escape such as %20 in the
        // address is not taken for a placeholder.
        QString link = QString("<a style=\"color:#A4A4A4; text-decoration: none;\" "
                               "href=\"%1\">%2</a>")
                           .arg(current.serverUrl.toString().toHtmlEscaped(),
                                current.serverUrl.host().toHtmlEscaped());
        if (current.serverInfo.proEdition)
            link = QString("%1 <small>%2<small>").arg(link, tr("pro version"));
        mServerAddr->setText(link);
    } else {
        mEmail->setText(tr("No account"));
        // An empty text also removes the link, so there is nothing to click without an account.
        mServerAddr->setText(QString());
    }
    updateAvatar();
}

// Runs on every avatarUpdated signal too, and asks for the current account's picture whichever
// avatar was updated. An account that is not valid gets the stock image, the same as no account.
void AccountView::updateAvatar()
{
    mAccountBtn->setIconSize(QSize(AvatarService::kAvatarSize, AvatarService::kAvatarSize));
    const Account current = nimbApplet->accountManager()->currentAccount();
    if (current.isValid())
        mAccountBtn->setIcon(
            QPixmap::fromImage(AvatarService::instance()->getAvatar(current.username)));
    else
        mAccountBtn->setIcon(QIcon(":/images/account.png"));
}

// Called from eventFilter() during the button's paint event, the only time a QPainter may draw on
// a widget. It draws into an image first, because the masking needs an alpha channel of its own.
void AccountView::paintAvatar()
{
    const qreal ratio = globalDevicePixelRatio();
    // Works in device pixels to stay sharp on dense screens: an edge of 40 at a ratio of 1.5 would
    // give 60.
    const int side = int(AvatarService::kAvatarSize * ratio);
    const QPixmap avatar = mAccountBtn->icon()
                               .pixmap(AvatarService::kAvatarSize, AvatarService::kAvatarSize)
                               .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    QImage masked(side, side, QImage::Format_ARGB32_Premultiplied);
    masked.fill(Qt::transparent);
    {
        const QRect rect(0, 0, side - 1, side - 1);
        // The enclosing block ends this painter before the image is changed and drawn below.
        QPainter p(&masked);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(rect);
        // Keeps the avatar only where the ellipse has already been painted. Just the alpha of the
        // white brush counts, so its colour never shows and the antialiased rim stays soft.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.drawPixmap(rect, avatar);
        p.setCompositionMode(QPainter::CompositionMode_DestinationOver);
        p.fillRect(rect, Qt::transparent);
    }
    // Set only after the painting, which counts in device pixels. From here on the image measures
    // side / ratio, so it covers the button's logical size when drawn at the origin.
    masked.setDevicePixelRatio(ratio);

    QPainter painter(mAccountBtn);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(QPoint(0, 0), masked);
}

bool AccountView::eventFilter(QObject *obj, QEvent *event)
{
    if (obj == mAccountBtn && event->type() == QEvent::Paint) {
        paintAvatar();
        // Returning true keeps the event from the button, whose own painting would otherwise draw
        // the square icon over the circle.
        return true;
    }
    if (obj == mRefreshLabel) {
        switch (event->type()) {
        case QEvent::Enter:
            mRefreshLabel->setPixmap(refreshPixmap(kRefreshHoverImage));
            return true;
        case QEvent::Leave:
            mRefreshLabel->setPixmap(refreshPixmap(kRefreshImage));
            return true;
        // Reacts to the press, not the release, and to whichever mouse button it was.
        case QEvent::MouseButtonPress:
            Q_EMIT refresh();
            return true;
        default:
            break;
        }
    }
    // An account's own entry opens its submenu, which the menu never
    // triggers by itself: the release over it is what switches accounts.
    // A plain entry is left to the menu, which triggers it on the same
    // release; triggering it here too would run "Add an account" twice.
    if (obj == account_menu_ && event->type() == QEvent::MouseButtonRelease) {
        auto *release = static_cast<QMouseEvent *>(event);
        // Null where no entry lies under the pointer. Plain entries and separators have no menu
        // and are passed over by the test below.
        QAction *action = account_menu_->actionAt(release->position().toPoint());
        if (action && action->menu())
            action->trigger();
    }
    // The base filter returns false, so the menu still handles the release after an entry was
    // triggered here.
    return QWidget::eventFilter(obj, event);
}

// Reached from the "Choose" action and from eventFilter() by way of the submenu's own action. An
// account that is not valid cannot simply become current, so it goes through the login again.
void AccountView::onAccountItemClicked()
{
    Account account;
    if (!senderAccount(sender(), &account))
        return;
    if (!account.isValid())
        nimbApplet->accountManager()->reloginAccount(account);
    else
        nimbApplet->accountManager()->setCurrentAccount(account);
}

void AccountView::editAccountSettings()
{
    Account account;
    if (!senderAccount(sender(), &account))
        return;
    // Lives on the stack and is destroyed when the slot returns, so runModal() has to be done with
    // it by then.
    AccountSettingsDialog dialog(account, this);
    runModal(&dialog);
}

void AccountView::toggleAccount()
{
    // A local copy, so it stays usable even if the logout leads to a rebuild that clears the
    // action it came from.
    Account account;
    if (!senderAccount(sender(), &account))
        return;
    if (!account.isValid()) {
        nimbApplet->accountManager()->reloginAccount(account);
        return;
    }
    qWarning("Logging out current account %s", account.username.toUtf8().constData());
    // The account's cached files and open browser windows are dealt with first; the logout itself
    // comes last.
    AutoUpdateManager::instance()->cleanCachedFile(account);
    FileBrowserManager::getInstance()->closeAllDialogByAccount(account);
    nimbApplet->accountManager()->logoutDevice(account);
}

// Nothing is touched until the user agrees. Then the browser windows are closed, the daemon is
// told to unsync, and the account is removed last, so the earlier steps still run while the
// manager has it.
void AccountView::deleteAccount()
{
    Account account;
    if (!senderAccount(sender(), &account))
        return;
    const QString name = account.accountInfo.contactEmail.isEmpty()
                             ? account.username
                             : account.accountInfo.contactEmail;
    // The breaks make this rich text, so the name is escaped; an angle bracket in it would
    // otherwise be read as markup.
    const QString question =
        tr("Are you sure you want to remove account %1?<br><br>The account will be removed "
           "locally. All syncing configuration will be removed too. The account at the server "
           "will not be affected.")
            .arg(name.toHtmlEscaped());
    if (!nimbApplet->yesOrNoBox(question, this, false, Qt::RichText))
        return;

    FileBrowserManager::getInstance()->closeAllDialogByAccount(account);
    QUrl server = account.serverUrl;
    // The daemon gets the server with its path cut back to the root: a path "/a/b" becomes "/".
    // The account's own address stays as it is, since this is a copy.
    server.setPath("/");
    QString error;
    const std::shared_ptr<NimbrelRpcClient> rpc = nimbApplet->rpcClient();
    // Without a client the call is skipped and the warning shows an empty reason. A failure only
    // warns; the account is removed in either case.
    if (!rpc || rpc->unsyncReposByAccount(server, account.username, &error) < 0)
        nimbApplet->warningBox(tr("Failed to unsync libraries of this account: %1").arg(error),
                               this);
    nimbApplet->accountManager()->removeAccount(account);
}

// Serves both the menu entry and the manager's requireAddAccount signal.
void AccountView::showAddAccountDialog()
{
    LoginDialog dialog(this);
    runModal(&dialog);
}

void AccountView::visitServerInBrowser(const QString &link)
{
    Q_UNUSED(link);
    AutoLoginService::instance()->startAutoLogin("/");
}

// The dialog belongs to the applet and is not modal, so it may be open already. show() does
// nothing for a visible window; raise() and activateWindow() bring it to the front.
void AccountView::slotShowSettingsDialog()
{
    SettingsDialog *dialog = nimbApplet->settingsDialog();
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}
