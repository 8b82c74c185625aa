#pragma once

#include <QHash>
#include <QLabel>

// A word-wrapped label whose height for each width is measured once. Its text is set once,
// but the panel around it is laid out again whenever a figure beside it changes, and each
// layout asks the wrapped height afresh.
class WrappedLabel : public QLabel {
    Q_OBJECT
public:
    explicit WrappedLabel(const QString& text, QWidget* parent = nullptr);

    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    mutable QHash<int, int> heights_;
    mutable QString measured_text_;
};
