// Scenes of sharing a folder: the share dialog in user mode with the
// user-name list open, in group mode with a selected row and its drop-down
// mark, and with the permission editor open. No server is asked: the
// dialog's loading requests are cut off and fixed shares handed in.
#include "scenes.h"

#include "account.h"
#include "server-api/api-request.h"
#include "server-api/share-info.h"
#include "views/private-share-dialog.h"
#include "views/shared-items-table.h"
#include "views/user-name-completer.h"

#include <QLineEdit>

namespace
{

NimbrelUser user(const QString &email, const QString &name)
{
    NimbrelUser u;
    u.email = email;
    u.name = name;
    return u;
}

// Sets only the id and the name; the other fields stay as NimbrelGroup itself initialises them.
// The id has to be the same wherever one group is described twice, as Design is 1 both in the
// fetched list and in its share.
NimbrelGroup group(int id, const QString &name)
{
    NimbrelGroup g;
    g.id = id;
    g.name = name;
    return g;
}

// The dialog with every request it sent cut off, so that no answer (nor a
// failure box) reaches it.
PrivateShareDialog *shareDialog(bool to_group)
{
    auto *dialog = new PrivateShareDialog(
        Account(QUrl(QStringLiteral("https://files.example.org/")),
                QStringLiteral("alice@example.com"), QStringLiteral("token")),
        QStringLiteral("0b5f0cde-6f5d-4e8a-9d2e-8c5f8f7a1e11"), QStringLiteral("Project Documents"),
        QStringLiteral("/reports/2026"), to_group);
    // Finds the requests through the object tree, so it reaches only those that are descendants of
    // the dialog at the time of the call. A request is not aborted: it merely loses its
    // connections to the dialog, and can finish without calling back into it.
    auto cut = [dialog] {
        for (NimbrelApiRequest *request : dialog->findChildren<NimbrelApiRequest *>())
            request->disconnect(dialog);
    };
    // Has to come before control returns to the event loop, where a reply would be delivered.
    cut();
    if (to_group) {
        // The slot is looked up by name at run time, and the type in Q_ARG must match its
        // signature; after a rename the call would only print a warning and leave the dialog
        // unfilled. The extra parentheses keep the commas of the braced list from splitting the
        // macro's arguments.
        QMetaObject::invokeMethod(
            dialog, "onFetchGroupsSuccess",
            Q_ARG(QList<NimbrelGroup>, (QList<NimbrelGroup>{group(1, QStringLiteral("Design")),
                                                            group(2, QStringLiteral("Finance")),
                                                            group(3, QStringLiteral("Sales"))})));
        // Repeated because the slot just run may have sent requests of its own, which the first
        // cut could not see.
        cut();
        // Design and Finance get a share, one with each permission, while Sales stays a group
        // without one.
        QMetaObject::invokeMethod(
            dialog, "onGetSharedItemsSuccess",
            Q_ARG(QList<GroupShareInfo>,
                  (QList<GroupShareInfo>{{READ_WRITE, group(1, QStringLiteral("Design"))},
                                         {READ_ONLY, group(2, QStringLiteral("Finance"))}})),
            Q_ARG(QList<UserShareInfo>, QList<UserShareInfo>()));
    } else {
        // The same slot serves both modes: here the group list is empty and the users carry the
        // two permissions.
        QMetaObject::invokeMethod(
            dialog, "onGetSharedItemsSuccess",
            Q_ARG(QList<GroupShareInfo>, QList<GroupShareInfo>()),
            Q_ARG(QList<UserShareInfo>,
                  (QList<UserShareInfo>{{READ_WRITE, user(QStringLiteral("bob@example.com"),
                                                          QStringLiteral("Bob Baker"))},
                                        {READ_ONLY, user(QStringLiteral("carol@example.com"),
                                                         QStringLiteral("Carol Clark"))}})));
    }
    return dialog;
}

} // namespace

void addShareScenes(QList<Scene> *scenes)
{
    scenes->append({QStringLiteral("share-users"), [] { return shareDialog(false); },
                    [](QWidget *window) {
                        auto *input = window->findChild<QLineEdit *>("mUsernameInputBar");
                        // Text set this way emits textChanged but not textEdited, so the list is
                        // not left to depend on simulated typing; it is handed in by the next
                        // call.
                        input->setText(QStringLiteral("da"));
                        // Stands in for the answer to a user search. Both entries match the typed
                        // "da", in the name as well as in the address.
                        QMetaObject::invokeMethod(
                            input->findChild<NimbrelUserNameCompleter *>(), "showCompletion",
                            Q_ARG(QList<NimbrelUser>,
                                  (QList<NimbrelUser>{user(QStringLiteral("dana@example.com"),
                                                           QStringLiteral("Dana Davis")),
                                                      user(QStringLiteral("daniel@example.com"),
                                                           QStringLiteral("Daniel Dunn"))})),
                            Q_ARG(QString, QStringLiteral("da")));
                    }});
    scenes->append({QStringLiteral("share-groups"),
                    [] {
                        PrivateShareDialog *dialog = shareDialog(true);
                        auto *table = dialog->findChild<SharedItemsTableView *>();
                        // Rows count from 0, so this selects the second one. It needs the shares
                        // already in the model, which holds because shareDialog hands them in
                        // before it returns.
                        table->setCurrentIndex(table->model()->index(1, 0));
                        return dialog;
                    },
                    {}});
    scenes->append({QStringLiteral("share-editor"), [] { return shareDialog(false); },
                    [](QWidget *window) {
                        auto *table = window->findChild<SharedItemsTableView *>();
                        // Row 0, column 1 is the permission cell of the first share. The view
                        // opens its editor directly, without a click or key press.
                        table->edit(table->model()->index(0, 1));
                    }});
}
