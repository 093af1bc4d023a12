// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/GuiTest.h"
#include "platform/ui/Help.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>

// A widget test whose program runs from <root>/bin, as an installed one runs
// from <prefix>/bin: the help and the licence are looked for beside it and in
// the share folder the build names (ZERKEL_HELP_DIR_FROM_BIN below bin).
class ProgramFolderTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        ASSERT_TRUE(root_.isValid());
        ASSERT_TRUE(QDir(root_.path()).mkpath(QStringLiteral("bin")));
        help::SetProgramDirectory(root_.filePath(QStringLiteral("bin")));
    }
    void TearDown() override
    {
        help::SetProgramDirectory({});
        GuiTest::TearDown();
    }

    QTemporaryDir root_;
};
