// SPDX-License-Identifier: GPL-3.0-or-later
// Entry point of the high-resolution tests: every screen has two device
// pixels per logical pixel, set before the application object exists.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zerkel"));
    return RUN_ALL_TESTS();
}
