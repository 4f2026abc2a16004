// The cloud file browser window: one library of one account as it is on the
// server, without syncing it. A navigation bar (back, forward, home, the
// clickable path), a search field on pro servers, a stack of pages (loading,
// the file table, loading failed, logged out, search results) and a status
// bar (upload menu, item count, refresh). Listings come from the
// application's data manager through a relay bound to the library. Made,
// found and closed only by FileBrowserManager; deletes itself when closed.
// GUI thread only.
//
// DESIGN
// - Answers of the data manager and of the search arrive queued; a listing
//   answer for another folder than the one shown (a quick move from folder
//   to folder) is dropped, so rows never show under a path they are not in.
//   The trailing "/" of either path is not looked at.
// - Names from the server (library, folders) are shown as plain text.
// - Transfers (file-browser-transfers.cpp) run in their own machinery; the
//   window only listens to their finished signal and reacts to the folder
//   it shows when the signal comes. Uploads show a progress dialog that is
//   not modal; downloads show in the table. An upload whose name the folder
//   shows already (merged into, replaced or numbered by the server) lists
//   the folder again instead of adding a row.
// - Two save folders for the whole process, the user's download folder at
//   first (the home folder whenever the one named is gone): saves of
//   entries start where the last one went, saves of cached copies always
//   in the first.
// - One library password prompt per window for failed transfers: once it
//   was shown, a later transfer failing for want of the password gets the
//   ordinary failure box instead of a second prompt.
// - Local paths made of a server name or a link path (a save target in the
//   chosen folder, the synced file, the cache folder of the folder shown)
//   are refused when they would leave their folder; a file the user picked
//   in a save dialog is taken as picked.
//
// - Files: the commands that change entries on the server (new folder, lock,
//   rename, delete, links, paste, sub-library) live in
//   file-browser-actions.cpp: successes change only rows of the folder still
//   shown, failures box in every open window, link requests are children of
//   the window until they answer, and a move pauses 500 ms on purpose before
//   listing again. The commands that move contents (open, save as, uploads,
//   the cached copy's commands) live in file-browser-transfers.cpp: downloads
//   go through the transfer queue, uploads are tasks with a progress dialog
//   of their own, file choosers run through runModal. The search asks one
//   page of 10000 and shows only the current request's answer. Drops from
//   outside the application land on the page stack.
#pragma once

#include "account.h"
#include "server-api/api-error.h"
#include "server-api/file-search-result.h"
#include "server-api/nimb-dirent.h"
#include "server-api/server-repo.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class DataManager;
class DataManagerNotify;
class FileBrowserSearchItemDelegate;
class FileBrowserSearchModel;
class FileBrowserSearchView;
class FileDownloadTask;
class FileNetworkTask;
class FileSearchRequest;
class FileTableModel;
class FileTableView;
class FileUploadTask;
class LoadingView;
class LogoutView;
class QAction;
class QButtonGroup;
class QLabel;
class QMenu;
class QStackedWidget;
class QTimer;
class QToolBar;
class QToolButton;
class SearchBar;

class FileBrowserDialog : public QDialog
{
    Q_OBJECT
public:
    // The pages of the stack, in their order.
    enum Page { LOADING_VIEW = 0, TABLE_VIEW, LOADING_FAILED_VIEW, LOGOUT_VIEW, SEARCH_VIEW };

    // `path` starts and ends with "/" (the manager makes it so); the window
    // lists it once the event loop runs.
    FileBrowserDialog(const Account &account, const ServerRepo &repo, const QString &path,
                      QWidget *parent = nullptr);
    ~FileBrowserDialog() override;

    // Shows `path`; the navigation history stays as it is.
    void enterPath(const QString &path);
    // Lists the current folder: from the listing cache unless
    // `force_refresh`, else from the server (the loading page meanwhile).
    // An encrypted library without a recorded password asks for it first,
    // once control is back in the event loop, and lists after the answer;
    // a refused prompt closes the window.
    void fetchDirents(bool force_refresh = false);

    const Account &account() const { return account_; }
    const ServerRepo &repo() const { return repo_; }
    const QString &currentPath() const { return current_path_; }
    bool currentReadonly() const { return current_readonly_; }
    const QStringList &backwardHistory() const { return backward_history_; }
    const QStringList &forwardHistory() const { return forward_history_; }
    Page currentPage() const;

    // The parts tests and pictures look at.
    QToolButton *backButton() const { return backward_button_; }
    QToolButton *forwardButton() const { return forward_button_; }
    QAction *homeAction() const { return gohome_action_; }
    QButtonGroup *pathButtons() const { return path_navigator_; }
    const QList<QWidget *> &pathLabels() const { return path_labels_; }
    QToolButton *uploadButton() const { return upload_button_; }
    QMenu *uploadMenu() const { return upload_menu_; }
    QLabel *itemCountLabel() const { return details_label_; }
    QToolButton *refreshButton() const { return refresh_button_; }
    QLabel *loadingFailedPage() const { return loading_failed_view_; }
    QStackedWidget *pageStack() const { return stack_; }
    FileTableView *tableView() const { return table_view_; }
    FileTableModel *tableModel() const { return table_model_; }
    SearchBar *searchBar() const { return filter_text_; }
    QToolBar *searchToolBar() const { return toolbar2_; }
    FileBrowserSearchModel *searchModel() const { return search_model_; }
    FileBrowserSearchView *searchView() const { return search_view_; }
    // The search sent last, until the next one.
    FileSearchRequest *searchRequest() const;

    // Called by the file table: the paste clipboard (a copy or cut in any
    // window replaces it), the upload of an entry's cached copy over its
    // library file without a parent commit (the copy is watched first, so
    // one the automatic upload has not seen since a restart goes to its own
    // library and folder; nothing without a copy), and opening the cache
    // folder of the folder shown (a box when it cannot be made or opened).
    bool hasFilesToBePasted();
    void setFilesToBePasted(bool is_copy, const QMap<QString, int> &names);
    void onGetDirentReupload(const NimbDirent &dirent);
    void onOpenLocalCacheFolder();

    // The paste clipboard shared by every window.
    static bool is_copyed_when_pasted_;
    static Account account_to_be_pasted_from_;
    static QString repo_id_to_be_pasted_from_;
    static QString dir_path_to_be_pasted_from_;
    static QMap<QString, int> file_names_to_be_pasted_;

public Q_SLOTS:
    void done(int r) override;
    void onRefresh();
    void onAccountInfoUpdated();
    // The automatic upload sent an edited copy of `repo_id`: list again.
    void onFileAutoUpdated(const QString &repo_id, const QString &path);

Q_SIGNALS:
    void aboutToClose();

protected:
    bool eventFilter(QObject *obj, QEvent *event) override;

private Q_SLOTS:
    void init();
    void goForward();
    void goBackward();
    void goHome();
    void onNavigatorClick(int id);
    void onDirentClicked(const NimbDirent &dirent);
    void onGetDirentsSuccess(bool current_readonly, const QList<NimbDirent> &dirents,
                             const QString &path);
    void onGetDirentsFailed(const ApiError &error, const QString &path);
    void doSearch(const QString &keyword);
    void doRealSearch();
    void onSearchSuccess(const std::vector<FileSearchResult> &results, bool is_loading_more,
                         bool has_more);
    void onSearchFailed(const ApiError &error);
    void uploadFileOrMkdir();
    void fixUploadButtonHighlightStyle();
    void fixUploadButtonNonHighlightStyle();

    // The file actions: opening, saving, uploading and the commands on a
    // cached copy (file-browser-transfers.cpp); the changes on the server
    // (file-browser-actions.cpp). Every failure shows a box.
    void onFileClicked(const NimbDirent &dirent);
    void onDirentSaveAs(const QList<NimbDirent> &dirents);
    void onGetDirentLock(const NimbDirent &dirent);
    void onGetDirentRename(const NimbDirent &dirent, QString new_name = QString());
    void onGetDirentRemove(const NimbDirent &dirent);
    void onGetDirentRemove(const QList<NimbDirent> &dirents);
    void onGetDirentShare(const NimbDirent &dirent);
    void onGetDirentShareToUserOrGroup(const NimbDirent &dirent, bool to_group);
    void onGetDirentShareNimbrel(const NimbDirent &dirent);
    void onGetDirentUploadLink(const NimbDirent &dirent);
    void onGetDirentUpdate(const NimbDirent &dirent);
    void onGetDirentsPaste();
    void onCancelDownload(const NimbDirent &dirent);
    void onGetSyncSubdirectory(const QString &folder_name);
    void onDeleteLocalVersion(const NimbDirent &dirent);
    void onLocalVersionSaveAs(const NimbDirent &dirent);
    void chooseFileToUpload();
    void chooseDirectoryToUpload();
    void onMkdirButtonClicked();
    // Into the folder shown. One path: uploadOrUpdateFile; several:
    // uploadMultipleFile.
    void uploadOrUpdateMutipleFile(const QList<QString> &paths);
    // The end of a download the window started: a cached copy is opened
    // (read-only when its file was locked at the click), a save-as needs
    // nothing more; a failure is boxed unless it was cancelled or the
    // library password prompt takes it over. The one-argument form is for
    // files that were not locked.
    void onDownloadFinished(bool success, bool is_locked);
    void onDownloadFinished(bool success);
    // The end of an upload: the rows of the folder still shown change, or
    // it is listed again; a failure is boxed unless cancelled.
    void onUploadFinished(bool success);
    // The answers of the file actions (through the relay, or from the data
    // manager for failures).
    void onDirectoryCreateSuccess(const QString &path);
    void onDirectoryCreateFailed(const ApiError &error);
    void onFileLockSuccess(const QString &path, bool lock);
    void onFileLockFailed(const ApiError &error);
    void onDirentRenameSuccess(const QString &path, const QString &new_name);
    void onDirentRenameFailed(const ApiError &error);
    void onDirentRemoveSuccess(const QString &path);
    void onDirentRemoveFailed(const ApiError &error);
    void onDirentsRemoveSuccess(const QString &parent_path, const QStringList &names);
    void onDirentsRemoveFailed(const ApiError &error);
    void onDirentShareSuccess(const QString &link, const QString &repo_id, const QString &path);
    void onDirentShareFailed(const ApiError &error);
    void onDirentsCopySuccess();
    void onDirentsCopyFailed(const ApiError &error);
    void onDirentsMoveSuccess();
    void onDirentsMoveFailed(const ApiError &error);
    void onCreateSubrepoSuccess(const ServerRepo &repo);
    void onCreateSubrepoFailed(const ApiError &error);

private:
    // A save target (a file, a folder for several, and each file in it)
    // whose write would land in the client's data folder, links followed to
    // their end whether that exists or not, is refused with a box naming
    // `name`: true then.
    bool refuseDataFolderTarget(const QString &target, const QString &name);
    void createToolBar();
    void createStatusBar();
    void createLoadingFailedView();
    void createFileTable();
    void createSearchView();
    void onDirClicked(const NimbDirent &dirent);
    // The listing's library password prompt (fetchDirents): accepted, the
    // listing goes on; refused, the window closes.
    void askListingPassword(bool force_refresh);
    void updateTable(const QList<NimbDirent> &dirents);
    void setUnlockedFilesWritable(const QList<NimbDirent> &dirents);
    void updateFileCount();
    void showPage(Page page);
    void fixUploadButtonStyle(bool highlight);
    bool handleDragDropEvent(QObject *obj, QEvent *event);
    // `path` is the folder shown, with or without its trailing "/".
    bool isCurrentFolder(const QString &path) const;

    Account account_;
    ServerRepo repo_;
    QString current_path_;
    QStringList current_lpath_;
    bool current_readonly_;
    QStringList forward_history_;
    QStringList backward_history_;

    QTimer *search_timer_;
    QPointer<FileSearchRequest> search_request_;

    QToolBar *toolbar_;
    QToolBar *toolbar2_;
    QToolButton *backward_button_;
    QToolButton *forward_button_;
    QButtonGroup *path_navigator_;
    QList<QWidget *> path_labels_;
    QAction *gohome_action_;

    QWidget *status_bar_;
    QToolButton *upload_button_;
    QMenu *upload_menu_;
    QLabel *details_label_;
    // Null until made: the window filters the upload button's events from
    // the moment it is installed, before these two exist.
    QToolButton *refresh_button_ = nullptr;

    QStackedWidget *stack_ = nullptr;
    LoadingView *loading_view_;
    QLabel *loading_failed_view_;
    LogoutView *logout_view_;
    FileTableView *table_view_;
    FileTableModel *table_model_;

    SearchBar *filter_text_;
    FileBrowserSearchView *search_view_;
    FileBrowserSearchModel *search_model_;
    FileBrowserSearchItemDelegate *search_delegate_;

    DataManager *data_mgr_;
    DataManagerNotify *data_mgr_notify_;
    bool password_prompt_mark_ = false;

    // Transfers (open, save as, uploads, cached copy).
    // A transfer of this encrypted library failed with HTTP 400: asks for
    // the password once per window and, accepted, starts the download
    // again or offers the upload again; true when it did, or when the
    // window went in the prompt. False (the caller reports the failure) for
    // another error, a refused prompt, and once the prompt was shown.
    bool setPasswordAndRetry(FileNetworkTask *task, bool is_locked);
    // A folder of the library and the names of its entries, both as the
    // window showed them when a command was given (no names: none known).
    // A command that asks something first (a box, a prompt, a chooser)
    // takes this before it asks: while it waits, the window may be sent to
    // another folder.
    struct ShownFolder {
        QString path;
        QSet<QString> names;
    };
    ShownFolder shownFolder() const;
    void uploadOrUpdateMutipleFile(const QList<QString> &paths, const ShownFolder &target);
    // One local file or folder into `target`; a file whose name is taken
    // there asks whether to overwrite it.
    void uploadOrUpdateFile(const QString &path, const ShownFolder &target);
    // Uploads `path` as `name` into the library folder `folder`, replacing
    // the file of that name with `overwrite`; a progress dialog shows it.
    void uploadFile(const QString &path, const QString &name, bool overwrite,
                    const QString &folder);
    // Folders each on their own; the files of the first file's folder in one
    // upload, without a question; files of other folders are skipped.
    void uploadMultipleFile(const QList<QString> &paths, bool overwrite, const ShownFolder &target);
    // Connects the upload's end, shows its progress dialog and starts it.
    void startUpload(FileUploadTask *task);
    // Opens a local file in its program (or shows it in the file manager)
    // and records the opening for the automatic upload.
    void openLocalCopy(const QString &local);
    // Has the window hear the end of `task` (a download or a save as); a copy
    // of a file locked at the click becomes read-only.
    void listenToDownload(FileDownloadTask *task, bool is_locked);
    // Downloads of files that were locked when they were clicked, until they
    // end.
    QSet<const QObject *> locked_downloads_;

    // File actions (new folder, lock, rename, delete, links, paste,
    // sub-library).
    // `pathJoin(current path, name)`.
    QString entryPath(const NimbDirent &dirent) const;
    // Whether the parent folder of the library path `path` is shown.
    bool isInCurrentFolder(const QString &path) const;
    // Whether a row of the table has exactly this name (letter case counts).
    bool hasEntryNamed(const QString &name) const;
    // The move this window started last, as the clipboard held it then.
    struct PendingMove {
        Account account;
        QString repo_id;
        QString dir;
        QMap<QString, int> names;
    };
    std::optional<PendingMove> move_;
    // The answers of the link requests the window made; each request is
    // released once it reported.
    void onGetUploadLinkSuccess(const QString &link);
    void onGetUploadLinkFailed(const ApiError &error);
    void onGetSmartLinkSuccess(const QString &link, const QString &protocol_link);
    void onGetSmartLinkFailed(const ApiError &error);
};
