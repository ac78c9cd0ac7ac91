#include "app/SystemSupport.h"

#include <gtest/gtest.h>

using namespace mivato;

TEST(SystemSupport, NeedsA64BitX86OrArmProcessorFirstAndThenAnX11Session)
{
    struct Row {
        const char* architecture;
        bool display;
        SystemSupport expected;
    };
    for (const Row& row : {
             Row { "x86_64", true, SystemSupport::supported },
             Row { "arm64", true, SystemSupport::supported },
             Row { "aarch64", true, SystemSupport::supported },
             Row { "x86_64", false, SystemSupport::unsupportedOS },
             Row { "arm64", false, SystemSupport::unsupportedOS },
             Row { "i386", true, SystemSupport::unsupportedArchitecture },
             Row { "arm", true, SystemSupport::unsupportedArchitecture },
             Row { "riscv64", false, SystemSupport::unsupportedArchitecture },
             Row { "", true, SystemSupport::unsupportedArchitecture },
         })
        EXPECT_EQ(checkSystemSupport({ QString::fromLatin1(row.architecture), row.display }), row.expected)
            << row.architecture << " display " << row.display;
}

TEST(SystemSupport, OnlyTheUnsupportedCasesExplainThemselvesInLinuxTerms)
{
    EXPECT_EQ(explanation(SystemSupport::supported), std::nullopt);
    for (SystemSupport support : { SystemSupport::unsupportedArchitecture, SystemSupport::unsupportedOS }) {
        const std::optional<QString> text = explanation(support);
        ASSERT_TRUE(text);
        EXPECT_TRUE(text->startsWith(QStringLiteral("Mivato needs ")));
        for (const char* macOnly : { "Mac", "macOS", "Apple", "System Settings" })
            EXPECT_FALSE(text->contains(QLatin1String(macOnly))) << text->toStdString();
    }
    EXPECT_TRUE(explanation(SystemSupport::unsupportedOS)->contains(QStringLiteral("X11")));
}

TEST(SystemSupport, ThisTestMachineIsSupportedUnderTheTestDesktop)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "needs the test desktop's X11 display";
    EXPECT_EQ(checkSystemSupport(SystemFacts::current()), SystemSupport::supported);
}
