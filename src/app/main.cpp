#include "app/main_controller.h"
#include "model/resource_path.h"

#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("Meiryo UI"), 9));

    const QString icon = resource_path(QStringLiteral("icon.png"));
    if (QFileInfo::exists(icon))
        QApplication::setWindowIcon(QIcon(icon));

    MainController window;
    return app.exec();
}
