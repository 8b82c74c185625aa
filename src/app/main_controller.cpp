#include "app/main_controller.h"

#include "ui/music.h"

#include <QCloseEvent>
#include <QLabel>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

MainController::MainController(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(u"Corvane RTS"_s);
    showFullScreen();
    stack = new QStackedWidget(this);
    setCentralWidget(stack);
    init_title();
}

void MainController::init_title()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* title = new QLabel(u"Corvane RTS"_s, page);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(u"font-size: 80px; color: #1565c0; font-weight: bold;"_s);
    layout->addWidget(title);

    if (stack->count() > 0) {
        QWidget* previous = stack->widget(0);
        stack->removeWidget(previous);
        previous->deleteLater();
    }
    stack->insertWidget(0, page);
    stack->setCurrentIndex(0);
    QTimer::singleShot(100, this, [] { sound_manager().play(u"bgm_title.mp3"_s, true); });
}

void MainController::closeEvent(QCloseEvent* event)
{
    sound_manager().stop();
    QMainWindow::closeEvent(event);
}
