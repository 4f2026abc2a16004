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
#include <QString>
#include <QStringList>

#include <vector>

class DataManager;
class DataManagerNotify;
class FileBrowserSearchItemDelegate;
class FileBrowserSearchModel;
class FileBrowserSearchView;
class FileSearchRequest;
class FileTableModel;
class FileTableView;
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
    // An encrypted library without a recorded password asks for it first;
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

    // Called by the file table. The clipboard is kept; pasting and these
    // two commands do nothing from the window.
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

    // The file actions. Each arrives with the file actions and does nothing
    // until then.
    void onFileClicked(const NimbDirent &dirent);
    void onDirentSaveAs(const QList<const NimbDirent *> &dirents);
    void onGetDirentLock(const NimbDirent &dirent);
    void onGetDirentRename(const NimbDirent &dirent, QString new_name = QString());
    void onGetDirentRemove(const NimbDirent &dirent);
    void onGetDirentRemove(const QList<const NimbDirent *> &dirents);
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
    void uploadOrUpdateMutipleFile(const QList<QString> &paths);
    // The answers of the file actions (through the relay, or from the data
    // manager for failures). Handled with the file actions; nothing yet.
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
    void createToolBar();
    void createStatusBar();
    void createLoadingFailedView();
    void createFileTable();
    void createSearchView();
    void onDirClicked(const NimbDirent &dirent);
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
    QToolButton *refresh_button_;

    QStackedWidget *stack_;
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

    // File actions (new folder, lock, rename, delete, links, paste,
    // sub-library).
    // `pathJoin(current path, name)`.
    QString entryPath(const NimbDirent &dirent) const;
    // Whether the parent folder of the library path `path` is shown.
    bool isInCurrentFolder(const QString &path) const;
    // Whether a row of the table has exactly this name (letter case counts).
    bool hasEntryNamed(const QString &name) const;
    // The answers of the link requests the window made; each request is
    // released once it reported.
    void onGetUploadLinkSuccess(const QString &link);
    void onGetUploadLinkFailed(const ApiError &error);
    void onGetSmartLinkSuccess(const QString &link, const QString &protocol_link);
    void onGetSmartLinkFailed(const ApiError &error);
};
