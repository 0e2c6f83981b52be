/*
 * Runs the linked GoogleTest suites inside one QApplication on Qt's offscreen platform and returns
 * their result.
 */
#include <QApplication>
#include <gtest/gtest.h>

#include "gui/application.h"

int main(int argc, char** argv)
{
    // Tests never need a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(resources);
    return RUN_ALL_TESTS();
}
