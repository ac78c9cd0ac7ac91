// Start-up of the program against a bare Qt tray program (bench/minimal_tray).
//
// Runs inside scripts/test-env.sh, whose tray (trayer) embeds the icons. Each
// round starts the bare program and then Mivato, each in a home of its own
// (Mivato's with onboarding finished and no model, as a user's ordinary
// launch), and takes:
//   - time to tray: from the start of the process until its icon window sits
//     inside the tray's panel, looked for every millisecond;
//   - after the idle wait: resident memory, threads, and shared libraries
//     mapped (distinct .so files in /proc/<pid>/maps).
// Medians of all rounds, and Mivato's figures over the bare program's.
//
//     scripts/test-env.sh build/bench/bench_startup [rounds] [idle seconds]   (default 11, 3)
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {
struct Sample {
    double timeToTrayMs = 0;
    double rssMiB = 0;
    double threads = 0;
    double libraries = 0;
};

class Display {
public:
    Display()
        : connection_(xcb_connect(nullptr, nullptr))
    {
    }
    ~Display() { xcb_disconnect(connection_); }
    bool usable() const { return xcb_connection_has_error(connection_) == 0; }

    // The WM_CLASS strings of `window`, instance and class joined by a space.
    std::string windowClass(xcb_window_t window)
    {
        auto cookie = xcb_get_property(connection_, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 64);
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(connection_, cookie, nullptr), &std::free);
        if (!reply)
            return {};
        const char* value = static_cast<const char*>(xcb_get_property_value(reply.get()));
        std::string joined(value, static_cast<size_t>(xcb_get_property_value_length(reply.get())));
        std::replace(joined.begin(), joined.end(), '\0', ' ');
        return joined;
    }
    std::vector<xcb_window_t> children(xcb_window_t window)
    {
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> reply(
            xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr), &std::free);
        if (!reply)
            return {};
        const xcb_window_t* first = xcb_query_tree_children(reply.get());
        return { first, first + xcb_query_tree_children_length(reply.get()) };
    }
    xcb_window_t root() { return xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root; }

    // The tray's top-level panel window, found once.
    std::optional<xcb_window_t> trayPanel()
    {
        for (xcb_window_t window : children(root()))
            if (windowClass(window).rfind("panel trayer", 0) == 0)
                return window;
        return std::nullopt;
    }
    // Whether a window of class `wanted` lies anywhere below `top`.
    bool holds(xcb_window_t top, const std::string& wanted)
    {
        std::vector<xcb_window_t> pending = children(top);
        while (!pending.empty()) {
            const xcb_window_t window = pending.back();
            pending.pop_back();
            if (windowClass(window).find(wanted) != std::string::npos)
                return true;
            const std::vector<xcb_window_t> below = children(window);
            pending.insert(pending.end(), below.begin(), below.end());
        }
        return false;
    }

private:
    xcb_connection_t* connection_;
};

long statusField(qint64 pid, const QByteArray& name)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').first().toLong();
    return -1;
}

int sharedLibraries(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return -1;
    QSet<QByteArray> files;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype slash = line.indexOf('/');
        if (slash < 0)
            continue;
        const QByteArray path = line.mid(slash);
        if (path.contains(".so"))
            files.insert(path);
    }
    return static_cast<int>(files.size());
}

std::optional<Sample> measure(Display& display, xcb_window_t panel, const QString& program,
    const std::string& windowClass, const QByteArray& preferences, int idleSeconds)
{
    QTemporaryDir home;
    for (const char* folder : { "data", "config/app.mivato.Mivato", "cache", "runtime" })
        QDir(home.path()).mkpath(QString::fromLatin1(folder));
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!preferences.isEmpty()) {
        QFile file(home.filePath(QStringLiteral("config/app.mivato.Mivato/preferences.json")));
        if (!file.open(QIODevice::WriteOnly))
            return std::nullopt;
        file.write(preferences);
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
    environment.remove(QStringLiteral("MIVATO_TEST_HOST"));

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(program);
    if (!process.waitForStarted())
        return std::nullopt;
    Sample sample;
    bool embedded = false;
    while (clock.elapsed() < 20000) {
        if (display.holds(panel, windowClass)) {
            sample.timeToTrayMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            embedded = true;
            break;
        }
        QThread::usleep(1000);
    }
    if (embedded) {
        const qint64 rest = idleSeconds * 1000 - clock.elapsed();
        if (rest > 0)
            QThread::msleep(static_cast<unsigned long>(rest));
        sample.rssMiB = static_cast<double>(statusField(process.processId(), "VmRSS:")) / 1024.0;
        sample.threads = static_cast<double>(statusField(process.processId(), "Threads:"));
        sample.libraries = sharedLibraries(process.processId());
    }
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(5000);
    }
    // The tray lets go of the icon before the next round looks for one.
    QThread::msleep(300);
    if (!embedded)
        return std::nullopt;
    return sample;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

Sample medianOf(const std::vector<Sample>& samples)
{
    auto of = [&](double Sample::* field) {
        std::vector<double> values;
        for (const Sample& sample : samples)
            values.push_back(sample.*field);
        return median(values);
    };
    return { of(&Sample::timeToTrayMs), of(&Sample::rssMiB), of(&Sample::threads), of(&Sample::libraries) };
}
} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 11;
    const int idleSeconds = argc > 2 ? std::atoi(argv[2]) : 3;
    Display display;
    if (!display.usable()) {
        std::fprintf(stderr, "no X display: run inside scripts/test-env.sh\n");
        return 1;
    }
    std::optional<xcb_window_t> panel;
    for (int i = 0; i < 100 && !panel; ++i) {
        panel = display.trayPanel();
        if (!panel)
            QThread::msleep(100);
    }
    if (!panel) {
        std::fprintf(stderr, "no tray panel on this display\n");
        return 1;
    }
    const QString bare = QStringLiteral(MIVATO_BINARY_DIR "/bench/bench_minimal_tray");
    const QString mivato = QStringLiteral(MIVATO_BINARY_DIR "/bin/Mivato");
    const QByteArray launched = R"({"onboardingCompleted": true, "soundEffects": false})";

    std::vector<Sample> bareSamples;
    std::vector<Sample> mivatoSamples;
    for (int round = 0; round < rounds; ++round) {
        if (auto sample = measure(display, *panel, bare, "MinimalTray", {}, idleSeconds))
            bareSamples.push_back(*sample);
        else
            std::fprintf(stderr, "round %d: the bare program's icon never reached the tray\n", round);
        if (auto sample = measure(display, *panel, mivato, "Mivato", launched, idleSeconds))
            mivatoSamples.push_back(*sample);
        else
            std::fprintf(stderr, "round %d: Mivato's icon never reached the tray\n", round);
    }
    if (bareSamples.empty() || mivatoSamples.empty())
        return 1;
    const Sample b = medianOf(bareSamples);
    const Sample m = medianOf(mivatoSamples);
    std::printf("medians of %zu / %zu rounds, idle figures after %d s\n", bareSamples.size(), mivatoSamples.size(),
        idleSeconds);
    std::printf("%-22s %12s %12s %8s\n", "", "bare tray", "Mivato", "ratio");
    std::printf("%-22s %12.1f %12.1f %8.2f\n", "time to tray (ms)", b.timeToTrayMs, m.timeToTrayMs,
        m.timeToTrayMs / b.timeToTrayMs);
    std::printf("%-22s %12.1f %12.1f %8.2f\n", "idle RSS (MiB)", b.rssMiB, m.rssMiB, m.rssMiB / b.rssMiB);
    std::printf("%-22s %12.0f %12.0f %8.2f\n", "threads", b.threads, m.threads, m.threads / b.threads);
    std::printf("%-22s %12.0f %12.0f %8.2f\n", "shared libraries", b.libraries, m.libraries, m.libraries / b.libraries);
    return 0;
}
