/*
 * Makes one call ahead of the QApplication, then returns RunProgram's result as exit code.
 */
#include <QApplication>

#include "app/entry.h"

int main(int argc, char** argv)
{
    LoadFontConfigurationAhead();
    QApplication app(argc, argv);
    return RunProgram();
}
