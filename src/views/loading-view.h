// A centred animated spinner for pages that wait for data. The animation runs
// only while the view is shown. GUI thread only.
#pragma once

#include <QLabel>

class QMovie;

class LoadingView : public QLabel
{
    Q_OBJECT
public:
    explicit LoadingView(QWidget *parent = nullptr);

    // The look of a tab's loading page (a border on top, the tabs' grey).
    void setQssStyleForTab();

    QMovie *movie() const { return gif_; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QMovie *gif_;
};
