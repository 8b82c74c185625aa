#pragma once

#include <QTextEdit>

// The message log: read-only rich text a few lines high. Scrolled to its end it shows whole
// lines, its margin taking what is left of the height after as many lines as fit; a line
// cut in half at the top edge reads as noise.
class LogView : public QTextEdit {
    Q_OBJECT
public:
    explicit LogView(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit_whole_lines();
};
