// The "load more" row at the end of a paged list: a centred button that, once
// clicked, gives way to a spinner until the list replaces the row. Single
// use. GUI thread only.
#pragma once

#include <QWidget>

class LoadingView;
class QHBoxLayout;
class QToolButton;

class LoadMoreButton : public QWidget
{
    Q_OBJECT
public:
    explicit LoadMoreButton(QWidget *parent = nullptr);

Q_SIGNALS:
    // Once, on the first click of the button.
    void clicked();

private Q_SLOTS:
    void onBtnClicked();

private:
    QHBoxLayout *layout_;
    QToolButton *load_more_btn_;
    LoadingView *loading_label_;
};
