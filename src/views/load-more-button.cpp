#include "load-more-button.h"

#include "loading-view.h"

#include <QHBoxLayout>
#include <QToolButton>

LoadMoreButton::LoadMoreButton(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    layout_ = new QHBoxLayout(this);

    load_more_btn_ = new QToolButton;
    load_more_btn_->setObjectName("loadMoreBtn");
    load_more_btn_->setText(tr("load more"));
    layout_->addWidget(load_more_btn_, 0, Qt::AlignCenter);

    // Owned by the row from the start, hidden and outside the layout until
    // the click: a row dropped unclicked then frees it too.
    loading_label_ = new LoadingView(this);
    loading_label_->hide();

    connect(load_more_btn_, &QToolButton::clicked, this, &LoadMoreButton::onBtnClicked);
}

void LoadMoreButton::onBtnClicked()
{
    if (layout_->indexOf(loading_label_) >= 0)
        return;
    load_more_btn_->hide();
    layout_->addWidget(loading_label_);
    loading_label_->show();
    Q_EMIT clicked();
}
