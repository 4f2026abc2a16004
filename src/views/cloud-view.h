// The whole content of the main window: the account strip, the tabs the
// current server allows, a drop area that starts the synchronisation of a
// local folder, and a footer with storage use, server status and transfer
// rates. Owned by the main window; the tab pages are owned by the view (the
// activities and search pages also while they are out of the tab widget).
// GUI thread only.
//
// The view is a designer form. The activities and search pages move in and out
// of the tab widget with the current server's features. The storage bar keeps
// its range in 64-bit until it scales both ends into the bar's int together,
// and clamps the value to the maximum (an account over its quota shows a full
// bar rather than the last account's value). Rates are read only while the main
// window is visible, both or none.
#pragma once

#include "ui_cloud-view.h"

#include <QString>
#include <QTimer>
#include <QWidget>

class Account;
class AccountView;
class ActivitiesTab;
class NimbrelTabWidget;
class ReposTab;
class SearchTab;
class StarredFilesTab;
class QUrl;

class CloudView : public QWidget, private Ui::CloudView
{
    Q_OBJECT
public:
    explicit CloudView(QWidget *parent = nullptr);
    ~CloudView() override;

    // Opens the create-library dialog for `path` with the current account;
    // nothing without an account.
    void showCreateRepoDialog(const QString &path);

    AccountView *accountView() const { return account_view_; }
    NimbrelTabWidget *tabWidget() const { return tabs_; }
    ReposTab *reposTab() const { return repos_tab_; }
    StarredFilesTab *starredFilesTab() const { return starred_files_tab_; }
    ActivitiesTab *activitiesTab() const { return activities_tab_; }
    SearchTab *searchTab() const { return search_tab_; }

    // The footer's text for a transfer rate in bytes per second: "N kB/s"
    // below 1024 kB/s, then "N.N MB/s" below 10 MB/s and "N MB/s" above.
    static QString readableRate(qint64 bytes_per_second);

    // The storage bar's range for `used` of `total` bytes (total > 0): a
    // thousandth of each, at least 3 % filled and never past the end, scaled
    // down together where the total would not fit QProgressBar's int.
    struct StorageBar {
        int maximum;
        int value;
    };
    static StorageBar storageBarRange(qint64 used, qint64 total);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *obj, QEvent *event) override;

private Q_SLOTS:
    void refreshStatusBar();
    void showServerStatusDialog();
    void onRefreshClicked();
    void onSortOrderUpdated();
    void onMinimizeBtnClicked();
    void onCloseBtnClicked();
    void chooseFolderToSync();
    void onAccountChanged();
    void onTabChanged(int index);
    void refreshServerStatus();
    void onServerLogoFetched(const QUrl &url);
    void onAccountInfoUpdated(const Account &account);

private:
    void createTabs();
    void showProperTabs();
    void setupLogoAndBrand();
    void updateStorageUsage(const Account &account);
    // The drop area's border; `color` is a "#RRGGBB" text.
    void setDropAreaBorder(const QString &color);

    QTimer refresh_status_bar_timer_;
    AccountView *account_view_;
    NimbrelTabWidget *tabs_ = nullptr;
    ReposTab *repos_tab_ = nullptr;
    StarredFilesTab *starred_files_tab_ = nullptr;
    ActivitiesTab *activities_tab_ = nullptr;
    SearchTab *search_tab_ = nullptr;
};
