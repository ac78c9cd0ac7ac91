/*
 * Checks how a processor name and two desktop facts, a display and the Wayland portals, turn into
 * a support verdict, and what text goes with each verdict. Made-up facts go through
 * checkSystemSupport first, then explanation is asked about the verdicts. At the end the facts of
 * the running machine take the same path.
 */
#include "app/SystemSupport.h"

#include <gtest/gtest.h>

using namespace mivato;

// The processor is judged first: riscv64 without a display is reported as an unsupported
// architecture, not an unsupported OS, and portals do not rescue i386. For a supported processor
// either desktop fact is enough.
TEST(SystemSupport, NeedsA64BitX86OrArmProcessorFirstAndThenAnX11SessionOrTheWaylandPortals)
{
    struct Row {
        const char* architecture;
        bool display;
        SystemSupport expected;
        bool portals = false;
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
             Row { "x86_64", false, SystemSupport::supported, true },
             Row { "aarch64", false, SystemSupport::supported, true },
             Row { "i386", false, SystemSupport::unsupportedArchitecture, true },
         })
        EXPECT_EQ(checkSystemSupport({ QString::fromLatin1(row.architecture), row.display, row.portals }), row.expected)
            << row.architecture << " display " << row.display << " portals " << row.portals;
}

TEST(SystemSupport, OnlyTheUnsupportedCasesExplainThemselvesInLinuxTerms)
{
    EXPECT_EQ(explanation(SystemSupport::supported), std::nullopt);
    for (SystemSupport support : { SystemSupport::unsupportedArchitecture, SystemSupport::unsupportedOS }) {
        const std::optional<QString> text = explanation(support);
        ASSERT_TRUE(text);
        EXPECT_TRUE(text->startsWith(QStringLiteral("Mivato needs ")));
        // The search is case-sensitive, so "Mac" would not catch "macOS" and both are listed.
        for (const char* macOnly : { "Mac", "macOS", "Apple", "System Settings" })
            EXPECT_FALSE(text->contains(QLatin1String(macOnly))) << text->toStdString();
    }
    EXPECT_TRUE(explanation(SystemSupport::unsupportedOS)->contains(QStringLiteral("X11")));
}

TEST(SystemSupport, ThisTestMachineIsSupportedUnderTheTestDesktop)
{
    // Skips only when both variables are unset or empty; one of them is enough to run.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        GTEST_SKIP() << "needs the test desktop's X11 display or the Wayland test desktop";
    EXPECT_EQ(checkSystemSupport(SystemFacts::current()), SystemSupport::supported);
}
