/*
 * Checks the desktop entry that starts the program at login, from the quoting of its Exec line to
 * creating, reading and removing the entry. The tests that touch files do so under a temporary
 * home, where entryPath() gives the one path that both the service and the tests write.
 */
#include "platform/desktop/LoginItemService.h"
#include "support/TempHome.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace mivato;

TEST(LoginItemService, ExecLineQuotingTable)
{
    // Two rules stack up. Quoting puts a backslash before a dollar sign, backtick, double quote or
    // backslash, then the string rule of desktop files doubles it, so one backslash in the path
    // ends up as four. A percent sign is doubled because a single one starts a field code.
    const std::pair<QString, QString> cases[] = {
        { "/opt/mivato/Mivato", R"("/opt/mivato/Mivato")" },
        { "/home/a b/Mivato", R"("/home/a b/Mivato")" },
        { "/opt/100%/Mivato", R"("/opt/100%%/Mivato")" },
        { "/opt/$HOME/`x`/Mivato", R"("/opt/\\$HOME/\\`x\\`/Mivato")" },
        { R"(/opt/q"uote\back/Mivato)", R"("/opt/q\\"uote\\\\back/Mivato")" },
        { "/opt/new\nline/Mivato", R"("/opt/new\nline/Mivato")" },
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(LoginItemService::execLine(path), expected) << path.toStdString();
}

TEST(LoginItemService, CreateReadBackAndRemove)
{
    test::TempHome home;
    LoginItemService service("/opt/my apps/100% Mivato/Mivato");
    EXPECT_EQ(service.entryPath(), home.path() + "/.config/autostart/app.mivato.Mivato.desktop");
    EXPECT_FALSE(service.isEnabled());

    service.setEnabled(true);
    EXPECT_TRUE(service.isEnabled());
    const QString entry = QString::fromUtf8(test::readFile(service.entryPath()));
    EXPECT_TRUE(entry.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(entry.contains("\nExec=\"/opt/my apps/100%% Mivato/Mivato\"\n")) << entry.toStdString();
    EXPECT_TRUE(entry.contains("\nType=Application\n"));

    service.setEnabled(false);
    EXPECT_FALSE(QFile::exists(service.entryPath()));
    EXPECT_FALSE(service.isEnabled());
    // Switching off twice is allowed: an entry that is already gone is no error.
    EXPECT_NO_THROW(service.setEnabled(false));
}

TEST(LoginItemService, HiddenOrDisabledEntryIsOff)
{
    test::TempHome home;
    LoginItemService service("/opt/Mivato");
    // The file being there is not enough to count as enabled. Hidden=true, the GNOME key set to
    // false, or an Exec line outside the [Desktop Entry] group each make it read as off.
    test::writeFile(service.entryPath(), "[Desktop Entry]\nType=Application\nExec=/opt/Mivato\nHidden=true\n");
    EXPECT_FALSE(service.isEnabled());
    test::writeFile(service.entryPath(), "[Desktop Entry]\nExec=/opt/Mivato\nX-GNOME-Autostart-enabled=false\n");
    EXPECT_FALSE(service.isEnabled());
    test::writeFile(service.entryPath(), "[Other]\nExec=/opt/Mivato\n");
    EXPECT_FALSE(service.isEnabled());
}
