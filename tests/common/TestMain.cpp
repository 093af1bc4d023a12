// SPDX-License-Identifier: GPL-3.0-or-later
// Entry point of the widget test programs: a real QApplication on the
// offscreen platform, so no display is needed.
#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zerkel"));
    return RUN_ALL_TESTS();
}
