#include <QApplication>

#include "app/entry.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return RunProgram();
}
