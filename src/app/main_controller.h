#pragma once

#include <QMainWindow>

class QStackedWidget;

// The one window: a stack of pages, the title page always at index 0.
class MainController : public QMainWindow {
    Q_OBJECT
public:
    explicit MainController(QWidget* parent = nullptr);

    QStackedWidget* stack = nullptr;

    void init_title();

protected:
    void closeEvent(QCloseEvent* event) override;
};
