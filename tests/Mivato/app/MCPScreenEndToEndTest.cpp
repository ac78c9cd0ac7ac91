// The MCP screen of the real program, driven from the keyboard on a desktop of
// its own: the service switch opens the socket, the Claude Code card registers
// the bridge that sits beside the program, an MCP client on the official SDK
// reaches the tools through the registered command, and removing the entry
// leaves the rest of the client's file alone. Runs only inside
// scripts/test-env.sh.
//
// The card offers "Install" only where Claude Code's tool is found, so a
// stand-in `claude` sits in ~/.local/bin, the first folder looked at (PATH
// stays without one). Like the real tool it writes the entry it is handed into
// ~/.claude.json; its `mcp remove` fails, so the program edits the file itself.
// The file is there from the start, private, with members of its own, as the
// real tool leaves it.
#include "support/PrivateXvfb.h"
#include "support/SpinUntil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

using namespace mivato;
using namespace std::chrono_literals;
using nlohmann::json;

namespace {
const QString program = QStringLiteral(MIVATO_BINARY_DIR "/bin/Mivato");
const QString bridge = QStringLiteral(MIVATO_BINARY_DIR "/bin/mivato-mcp");
constexpr std::chrono::milliseconds lookEvery = 100ms;

bool registered(const json& config)
{
    return config.is_object() && config.value("mcpServers", json::object()).contains("mivato");
}

// Merges `mcp add-json NAME JSON` into ~/.claude.json in place as the real
// tool does; every call is logged.
constexpr char claudeStandIn[] = R"(#!/bin/sh
printf '%s\n' "$*" >> "$HOME/claude-calls.log"
if [ "$2" = add-json ]; then
  exec python3 - "$3" "$4" <<'EOF'
import json, os, sys
path = os.path.expanduser("~/.claude.json")
config = json.load(open(path))
config.setdefault("mcpServers", {})[sys.argv[1]] = json.loads(sys.argv[2])
json.dump(config, open(path, "w"))
EOF
fi
echo "No MCP server named $3 in user scope" >&2
exit 1
)";

class MCPScreenEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("MIVATO_TEST_ENV"))
            GTEST_SKIP() << "runs inside scripts/test-env.sh";
        ASSERT_TRUE(xvfb.started());
        for (const char* folder : { "data", "config/app.mivato.Mivato", "cache", "runtime", ".local/bin" })
            ASSERT_TRUE(QDir(home.path()).mkpath(QString::fromLatin1(folder)));
        QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        write(QStringLiteral("config/app.mivato.Mivato/preferences.json"),
            R"({"onboardingCompleted": true, "soundEffects": "off"})");
        write(QStringLiteral(".local/bin/claude"), claudeStandIn);
        QFile::setPermissions(home.filePath(QStringLiteral(".local/bin/claude")),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        write(QStringLiteral(".claude.json"), R"({"numStartups": 3, "theme": "dark", "mcpServers": {}})");
        QFile::setPermissions(
            home.filePath(QStringLiteral(".claude.json")), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    void TearDown() override
    {
        if (app.state() != QProcess::NotRunning) {
            app.kill();
            app.waitForFinished(5000);
        }
    }

    void write(const QString& name, const QByteArray& bytes)
    {
        QFile file(home.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    QByteArray read(const QString& name) const
    {
        QFile file(home.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Null while the file is half written.
    json claudeConfig() const
    {
        const json config = json::parse(read(QStringLiteral(".claude.json")).toStdString(), nullptr, false);
        return config.is_discarded() ? json() : config;
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = xvfb.environment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
        env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/local/bin:/usr/bin:/bin"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("app.mivato.Mivato.*.debug=true"));
        env.remove(QStringLiteral("MIVATO_TEST_HOST"));
        env.remove(QStringLiteral("MIVATO_ALLOW_MULTIPLE_INSTANCES"));
        return env;
    }
    QString run(const QString& tool, const QStringList& arguments)
    {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.start(tool, arguments);
        process.waitForFinished(60000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }
    void key(const char* name, int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            run(QStringLiteral("xdotool"), { "key", name });
            QThread::msleep(120);
        }
    }
    // Nothing here turns the event loop, so the pipe is read by hand.
    QString output()
    {
        while (app.state() == QProcess::Running && app.waitForReadyRead(0))
            ;
        log += app.readAll();
        return QString::fromUtf8(log);
    }
    // The card shows its buttons once it has looked for the client, and only
    // shown buttons take the focus.
    bool claudeCodeCardChecked(const char* state)
    {
        const QString line = QStringLiteral("client claudeCode checked: ") + QLatin1String(state);
        return test::pollUntil([&] { return output().contains(line); }, 30s, lookEvery);
    }

    // Starts the program and brings its main window to the front; the
    // sidebar holds the focus.
    void openMainWindow()
    {
        app.setProcessEnvironment(environment());
        app.setProcessChannelMode(QProcess::MergedChannels);
        app.start(program);
        ASSERT_TRUE(app.waitForStarted());
        QString window;
        ASSERT_TRUE(test::pollUntil(
            [&] {
                window = run(QStringLiteral("xdotool"), { "search", "--onlyvisible", "--name", "^Mivato$" })
                             .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                             .value(0);
                return !window.isEmpty();
            },
            60s, lookEvery))
            << output().toStdString();
        run(QStringLiteral("xdotool"), { "windowfocus", "--sync", window });
        QThread::msleep(1000);
    }
    void quit()
    {
        app.terminate();
        EXPECT_TRUE(app.waitForFinished(10000)) << output().toStdString();
    }

    test::PrivateXvfb xvfb;
    QTemporaryDir home;
    QProcess app;
    QByteArray log;
};
} // namespace

TEST_F(MCPScreenEndToEndTest, ClaudeCodeIsRegisteredReachedAndRemovedFromTheKeyboard)
{
    const QString socket = home.filePath(QStringLiteral("data/app.mivato.Mivato/mcp.sock"));
    ASSERT_NO_FATAL_FAILURE(openMainWindow());
    // Down to MCP; the first Tab reaches the service switch.
    key("Down", 4);
    key("Tab");
    key("space");
    ASSERT_TRUE(test::pollUntil([&] { return QFileInfo::exists(socket); }, 30s, lookEvery)) << output().toStdString();
    EXPECT_EQ(
        json::parse(read(QStringLiteral("config/app.mivato.Mivato/preferences.json")).toStdString(), nullptr, false)
            .value("mcpEnabled", false),
        true);

    // Past the history switch, now enabled, to the Claude Code card's "Install".
    ASSERT_TRUE(claudeCodeCardChecked("notInstalled")) << output().toStdString();
    key("Tab", 2);
    key("space");
    ASSERT_TRUE(test::pollUntil([&] { return registered(claudeConfig()); }, 30s, lookEvery))
        << read(QStringLiteral("claude-calls.log")).constData() << output().toStdString();
    EXPECT_EQ(read(QStringLiteral("claude-calls.log")),
        "mcp add-json mivato {\"command\":\"" + bridge.toUtf8() + "\",\"type\":\"stdio\"} --scope user\n");
    const json installed = claudeConfig();
    EXPECT_EQ(installed["mcpServers"]["mivato"].value("command", ""), bridge.toStdString()) << installed.dump();

    // A client runs the registered command as the client would.
    QProcess client;
    client.setProcessEnvironment(environment());
    client.start(QStringLiteral("node"),
        { QStringLiteral(MIVATO_SOURCE_DIR "/tests/mcp-bridge/sdk-client.mjs"),
            QString::fromStdString(installed["mcpServers"]["mivato"]["command"].get<std::string>()), home.path(),
            home.filePath(QStringLiteral("data")), QStringLiteral("list") });
    ASSERT_TRUE(client.waitForFinished(60000));
    const QByteArray listed = client.readAllStandardOutput();
    ASSERT_EQ(client.exitCode(), 0) << client.readAllStandardError().constData();
    const json tools = json::parse(listed.toStdString(), nullptr, false).value("tools", json::array());
    EXPECT_NE(std::find(tools.begin(), tools.end(), "vocabulary_list"), tools.end()) << listed.constData();
    EXPECT_NE(std::find(tools.begin(), tools.end(), "transcribe_file"), tools.end()) << listed.constData();

    // Opened again, the card finds the entry up to date and offers "Remove"
    // where "Install" was.
    quit();
    log.clear();
    ASSERT_NO_FATAL_FAILURE(openMainWindow());
    key("Down", 4);
    ASSERT_TRUE(claudeCodeCardChecked("upToDate")) << output().toStdString();
    key("Tab", 3);
    key("space");
    ASSERT_TRUE(test::pollUntil(
        [&] {
            const json config = claudeConfig();
            return config.is_object() && !registered(config);
        },
        30s, lookEvery))
        << claudeConfig().dump() << read(QStringLiteral("claude-calls.log")).constData() << output().toStdString();
    // The tool was asked first; its refusal left the edit to the program.
    EXPECT_TRUE(read(QStringLiteral("claude-calls.log")).endsWith("\nmcp remove mivato --scope user\n"))
        << read(QStringLiteral("claude-calls.log")).constData();
    const json removed = claudeConfig();
    EXPECT_EQ(removed.value("numStartups", 0), 3) << removed.dump();
    EXPECT_EQ(removed.value("theme", ""), "dark") << removed.dump();
    // Written anew beside the old one and moved over it, yet as private.
    struct stat status { };
    ASSERT_EQ(::stat(QFile::encodeName(home.filePath(QStringLiteral(".claude.json"))).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    quit();
}
