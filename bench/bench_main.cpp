#include <QApplication>
#include <cstdio>

// Prints one line per performance budget; the figures arrive with the parts they measure.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    std::printf("corvane bench: no budgets measured yet\n");
    return 0;
}
