/*
 * Runs a delayed user search from a line edit: an edit restarts a timer, whose timeout calls
 * autoSuggest(), which answers from the cache or sends a request. Both ways end in
 * showCompletion(), which drops answers that no longer match the field. The pop-up takes the keys
 * while it is open, so eventFilter() sorts them into choosing, moving, closing and further typing.
 * doneCompletion() stores the chosen user before it signals the field, so listeners can read it.
 */
#include "user-name-completer.h"

#include "avatar-service.h"
#include "server-api/share-requests.h"

#include <QDateTime>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>

namespace
{

// Restarted by each edit: keystrokes at 0, 100 and 200 ms lead to one search at 350 ms.
const int kPauseMs = 150;
const qint64 kCacheMs = 5000;
// Limits the height only; further users stay in the list and are reached by scrolling.
const int kMaxVisibleRows = 7;
const int kPopupExtraHeight = 6;

} // namespace

NimbrelUserNameCompleter::NimbrelUserNameCompleter(const Account &account, QLineEdit *editor)
    : QObject(editor), account_(account), editor_(editor), popup_(new QTreeWidget),
      timer_(new QTimer(this)), now_([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    popup_->setWindowFlags(Qt::Popup);
    popup_->setFocusPolicy(Qt::NoFocus);
    // Focus given to the pop-up passes on to the line edit, so the field keeps its cursor.
    popup_->setFocusProxy(editor_);
    popup_->setMouseTracking(true);
    popup_->setColumnCount(2);
    popup_->setUniformRowHeights(true);
    popup_->setRootIsDecorated(false);
    popup_->setEditTriggers(QTreeWidget::NoEditTriggers);
    popup_->setSelectionBehavior(QTreeWidget::SelectRows);
    popup_->setFrameStyle(QFrame::Box | QFrame::Plain);
    popup_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    popup_->header()->hide();
    popup_->installEventFilter(this);
    connect(popup_, &QTreeWidget::itemClicked, this, &NimbrelUserNameCompleter::doneCompletion);

    timer_->setSingleShot(true);
    timer_->setInterval(kPauseMs);
    connect(timer_, &QTimer::timeout, this, &NimbrelUserNameCompleter::autoSuggest);
    // textEdited is emitted for the user's typing but not for setText(), so putting a chosen name
    // into the field starts no new search.
    connect(editor_, &QLineEdit::textEdited, timer_, qOverload<>(&QTimer::start));

    connect(AvatarService::instance(), &AvatarService::avatarUpdated, this,
            &NimbrelUserNameCompleter::onAvatarUpdated);
}

NimbrelUserNameCompleter::~NimbrelUserNameCompleter()
{
    // The pop-up has no parent to free it. Deferred deletion lets it finish an event it may be
    // handling, such as the click that led here.
    popup_->deleteLater();
}

void NimbrelUserNameCompleter::preventSuggest()
{
    timer_->stop();
}

void NimbrelUserNameCompleter::autoSuggest()
{
    // Cleared before any early return, so an emptied or changed text cannot leave an earlier
    // choice selected.
    selected_user_ = NimbrelUser();
    const QString pattern = editor_->text().trimmed();
    if (pattern.isEmpty())
        return;

    const auto cached = cache_.constFind(pattern);
    // An answer stored at 10000 ms serves until 14999; at 15000 the server is asked again, and the
    // new answer overwrites the entry.
    if (cached != cache_.constEnd() && now_() < cached->stored_msec + kCacheMs) {
        showCompletion(cached->users.values(), pattern);
        return;
    }
    // The request already under way will show the list when it answers, if the text still matches.
    if (pending_.contains(pattern))
        return;

    auto *request = new SearchUsersRequest(account_, pattern);
    request->setParent(this);
    connect(request, &SearchUsersRequest::success, this,
            &NimbrelUserNameCompleter::onSearchUsersSuccess);
    connect(request, &SearchUsersRequest::failed, this,
            &NimbrelUserNameCompleter::onSearchUsersFailed);
    request->send();
    // Marked after send(), so the answer has to arrive later, through the event loop; otherwise
    // the mark would outlast the request.
    pending_.insert(pattern);
}

void NimbrelUserNameCompleter::onSearchUsersSuccess(const QList<NimbrelUser> &contacts)
{
    // The slot finds its request through sender(), so it works only when called by the signal.
    auto *request = qobject_cast<SearchUsersRequest *>(sender());
    if (!request)
        return;
    const QString pattern = request->pattern();
    // Done on failure as well; a pattern left in the set would be searched again only from a
    // cached answer.
    pending_.remove(pattern);
    request->deleteLater();

    // Stored even if the user has typed on, so returning to this text within 5 s needs no request.
    CachedAnswer &entry = cache_[pattern];
    entry.users = QSet<NimbrelUser>(contacts.begin(), contacts.end());
    entry.stored_msec = now_();
    showCompletion(contacts, pattern);
}

void NimbrelUserNameCompleter::onSearchUsersFailed(const ApiError &)
{
    auto *request = qobject_cast<SearchUsersRequest *>(sender());
    if (!request)
        return;
    pending_.remove(request->pattern());
    request->deleteLater();
}

void NimbrelUserNameCompleter::showCompletion(const QList<NimbrelUser> &users,
                                              const QString &pattern)
{
    if (users.isEmpty())
        return;
    // An answer for a text the user has since typed on.
    if (pattern != editor_->text().trimmed())
        return;

    // Painting is held back while the rows are replaced, so the half-filled list is not drawn.
    popup_->setUpdatesEnabled(false);
    popup_->clear();
    for (const NimbrelUser &user : users) {
        if (user.email == account_.username)
            continue;
        auto *item = new QTreeWidgetItem(popup_);
        item->setIcon(0,
                      QIcon(QPixmap::fromImage(AvatarService::instance()->getAvatar(user.email))));
        const QString &shown_email = user.contact_email.isEmpty() ? user.email : user.contact_email;
        item->setText(1, QStringLiteral("%1 <%2>").arg(user.name, shown_email));
        // The row carries the whole user, from which doneCompletion() reads the choice; the
        // visible text is only for display.
        item->setData(1, Qt::UserRole, QVariant::fromValue(user));
    }
    // Preselects the first row, so Enter works without an arrow key.
    popup_->setCurrentItem(popup_->topLevelItem(0));
    popup_->resizeColumnToContents(0);
    popup_->setUpdatesEnabled(true);

    const QPoint corner = editor_->mapToGlobal(QPoint(0, editor_->height()));
    popup_->move(corner);
    const int rows = std::min(popup_->topLevelItemCount(), kMaxVisibleRows);
    const int row_height = popup_->sizeHintForRow(0);
    // With rows 20 pixels high, 3 users give 3 * 20 + 6 = 66 pixels and 10 users give 7 * 20 + 6 =
    // 146.
    popup_->setGeometry(corner.x(), corner.y(), editor_->width(),
                        std::max(popup_->minimumHeight(), row_height * rows + kPopupExtraHeight));

    popup_->setFocus(Qt::OtherFocusReason);
    if (popup_->isHidden())
        popup_->show();
}

void NimbrelUserNameCompleter::doneCompletion()
{
    // A search still waiting would clear selected_user_ again when it started.
    timer_->stop();
    popup_->hide();
    editor_->setFocus(Qt::OtherFocusReason);
    QTreeWidgetItem *item = popup_->currentItem();
    if (!item)
        return;
    selected_user_ = item->data(1, Qt::UserRole).value<NimbrelUser>();
    editor_->setText(selected_user_.name);
    // Comes last, because listeners run during this call and expect both the name and
    // selected_user_ to be set.
    QMetaObject::invokeMethod(editor_, "returnPressed");
}

void NimbrelUserNameCompleter::onAvatarUpdated(const QString &email, const QImage &avatar)
{
    // Updates rows already listed, so a picture that arrives late appears without rebuilding the
    // list.
    for (int i = 0; i < popup_->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = popup_->topLevelItem(i);
        if (item->text(1).contains(email))
            item->setIcon(0, QIcon(QPixmap::fromImage(avatar)));
    }
}

bool NimbrelUserNameCompleter::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj != popup_)
        return false;

    if (ev->type() == QEvent::KeyPress) {
        auto *key_event = static_cast<QKeyEvent *>(ev);
        switch (key_event->key()) {
        case Qt::Key_Enter:
        case Qt::Key_Return:
            doneCompletion();
            return true;
        case Qt::Key_Escape:
            popup_->hide();
            editor_->setFocus(Qt::OtherFocusReason);
            return true;
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // Left to the tree, which moves its current row.
            return false;
        default:
            editor_->setFocus(Qt::OtherFocusReason);
            // Hands the key to the field, so typing goes on while the list closes; an edit
            // restarts the timer.
            editor_->event(ev);
            popup_->hide();
            return false;
        }
    }
    // Clicks on rows go to the tree's viewport, a widget of its own, and lead to itemClicked; a
    // press that reaches the pop-up itself closes it.
    if (ev->type() == QEvent::MouseButtonPress) {
        popup_->hide();
        editor_->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}
