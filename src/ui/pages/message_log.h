#pragma once

#include <QGroupBox>

class LogView;
class QStyle;

// The message log along the bottom of the game page: dated lines in their colours, the
// newest in view, as many as a save keeps.
class MessageLog : public QGroupBox {
    Q_OBJECT
public:
    explicit MessageLog(QStyle* title_style, QWidget* parent = nullptr);

    // One line dated `year`/`month`; `text` is plain text.
    void add_line(int year, int month, const QString& text, const QString& color);
    // The whole log as a save keeps it, and a saved log put back.
    QString html() const;
    void set_html(const QString& html);
    void scroll_to_end();

    LogView* view() const { return view_; }

private:
    LogView* view_ = nullptr;
};
