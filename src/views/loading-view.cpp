/*
 * Ties the spinner's animation to the label's visibility through the show and hide events.
 */
#include "loading-view.h"

#include <QMovie>

LoadingView::LoadingView(QWidget *parent) : QLabel(parent)
{
    // QLabel::setMovie() does not take ownership, so the parent given here frees the movie.
    gif_ = new QMovie(":/images/loading-spinner.gif", QByteArray(), this);
    gif_->setScaledSize(QSize(24, 24));
    setMovie(gif_);
    setAlignment(Qt::AlignCenter);
}

void LoadingView::setQssStyleForTab()
{
    setStyleSheet("border: 0; margin: 0;border-top: 1px solid #DCDCDE;background-color: #F5F5F7;");
}

void LoadingView::showEvent(QShowEvent *event)
{
    gif_->start();
    QLabel::showEvent(event);
}

void LoadingView::hideEvent(QHideEvent *event)
{
    gif_->stop();
    QLabel::hideEvent(event);
}
