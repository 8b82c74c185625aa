#pragma once

#include <QWidget>

// Switches a widget's screen updates off for a scope and back to what they were, so a
// whole-map refresh inside the monthly step does not switch them on early.
class UpdatesSuspended {
public:
    explicit UpdatesSuspended(QWidget* widget) : widget_(widget), were_on_(widget->updatesEnabled())
    {
        widget_->setUpdatesEnabled(false);
    }
    ~UpdatesSuspended()
    {
        if (were_on_)
            widget_->setUpdatesEnabled(true);
    }
    UpdatesSuspended(const UpdatesSuspended&) = delete;
    UpdatesSuspended& operator=(const UpdatesSuspended&) = delete;

private:
    QWidget* widget_;
    bool were_on_;
};
