#pragma once
// A private PulseAudio server for the ThreadSanitizer programs, laid out as
// PulseServerLayout says (48 kHz stereo "spk" as the default sink, 16 kHz mono
// "micfeed", the microphone "vmic" over its monitor), with the server and its
// helper tools started by posix_spawn.
//
// Not QProcess: on Linux it starts children with clone(CLONE_VM | CLONE_VFORK),
// so the child runs the sanitizer's interceptors on the parent's memory and
// leaves the parent thread's sanitizer state as if it were still inside one
// of them; from then on the sanitizer no longer sees that thread's mutex
// operations and reports every hand-over under a mutex as a race.
// posix_spawn does its clone inside the C library, out of the sanitizer's way.
//
//     SpawnedPulseServer server;
//     auto client = std::make_shared<PulseClient>(server.address());
//     server.pactl({ "set-default-sink", "micfeed" });
//     server.play("spk", file);
//
// Thread rule: one thread. Hidden state: the server's process and folder.
#include "support/PulseServerLayout.h"

#include <QByteArray>
#include <QStringList>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace mivato::test {
class SpawnedPulseServer {
public:
    SpawnedPulseServer()
    {
        std::map<std::string, std::string> changes;
        for (const auto& [name, value] : layout_.environmentChanges())
            changes[name.toStdString()] = value.toStdString();
        server_ = spawn(QString::fromLatin1(PulseServerLayout::serverProgram), layout_.serverArguments(), changes);
        PulseServerLayout::waitUntilAnswering([this] { return pactlSucceeds({ QStringLiteral("info") }); });
    }
    ~SpawnedPulseServer()
    {
        if (server_ > 0) {
            ::kill(server_, SIGTERM);
            int status = 0;
            ::waitpid(server_, &status, 0);
        }
    }
    SpawnedPulseServer(const SpawnedPulseServer&) = delete;
    SpawnedPulseServer& operator=(const SpawnedPulseServer&) = delete;

    QString socketPath() const { return layout_.socketPath(); }
    QByteArray address() const { return layout_.address(); }

    bool pactlSucceeds(const QStringList& arguments) const
    {
        return run(QStringLiteral("pactl"), layout_.pactlArguments(arguments)) == 0;
    }
    // Plays a file into a sink and waits until it has been played.
    bool play(const QString& sink, const QString& file) const
    {
        return run(QStringLiteral("paplay"), layout_.paplayArguments(sink, file)) == 0;
    }

    // Runs a tool to its end with standard output discarded; its exit status
    // (-1 when it could not run or was killed).
    static int run(const QString& program, const QStringList& arguments)
    {
        const pid_t child = spawn(program, arguments, {});
        if (child <= 0)
            return -1;
        int status = 0;
        if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
            return -1;
        return WEXITSTATUS(status);
    }

private:
    // Starts `program` (looked up in PATH) with the environment changed by
    // `changes` (an empty value removes the variable).
    static pid_t spawn(
        const QString& program, const QStringList& arguments, const std::map<std::string, std::string>& changes)
    {
        std::vector<std::string> argumentText { program.toStdString() };
        for (const QString& argument : arguments)
            argumentText.push_back(argument.toStdString());
        std::vector<char*> argv;
        for (std::string& text : argumentText)
            argv.push_back(text.data());
        argv.push_back(nullptr);

        std::vector<std::string> environmentText;
        for (char** entry = environ; *entry; ++entry) {
            const std::string text(*entry);
            if (!changes.count(text.substr(0, text.find('='))))
                environmentText.push_back(text);
        }
        for (const auto& [name, value] : changes)
            if (!value.empty())
                environmentText.push_back(name + '=' + value);
        std::vector<char*> envp;
        for (std::string& text : environmentText)
            envp.push_back(text.data());
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t child = 0;
        const int failed = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (failed) {
            ADD_FAILURE() << "cannot start " << argv[0];
            return -1;
        }
        return child;
    }

    PulseServerLayout layout_;
    pid_t server_ = -1;
};
} // namespace mivato::test
