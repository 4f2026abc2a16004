#include "window-height.h"

#include <QEvent>
#include <QLayout>
#include <QWidget>

namespace
{

class WrappedTextHeight : public QObject
{
public:
    explicit WrappedTextHeight(QWidget *window) : QObject(window), window_(window)
    {
        window->installEventFilter(this);
        apply();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The window's layout has seen these already (Qt hands them to it
        // before any filter), so its measures are those of the new text,
        // font or width.
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::LayoutRequest:
        case QEvent::Show:
            if (watched == window_)
                apply();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void apply()
    {
        QLayout *layout = window_->layout();
        if (!layout)
            return;
        int needed = layout->totalMinimumSize().height();
        if (layout->hasHeightForWidth())
            needed = qMax(needed, layout->totalHeightForWidth(window_->width()));
        // Raising the minimum resizes a shorter window, which comes back
        // here once with the same answer.
        if (needed != window_->minimumHeight())
            window_->setMinimumHeight(needed);
    }

    QWidget *window_;
};

} // namespace

void followWrappedTextHeight(QWidget *window)
{
    new WrappedTextHeight(window);
}
