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
//     scripts/test-env.sh build/bench/bench_startup [rounds] [idle seconds] [other Mivato builds…]
//     (default 11 rounds, 3 s)
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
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
// All four figures are doubles, even the counts, so one pointer-to-member type (double Sample::*)
// can pick any of them in medianOf and in the table rows, and so the median of an even number of
// rounds can fall on a half.
struct Sample {
    double timeToTrayMs = 0;
    double rssMiB = 0;
    double threads = 0;
    double libraries = 0;
};

// Owns one X connection, opened on the display named by the environment and closed in the
// destructor. It is handed around by reference, since a copy would close the same connection a
// second time.
class Display {
public:
    Display()
        : connection_(xcb_connect(nullptr, nullptr))
    {
    }
    ~Display() { xcb_disconnect(connection_); }
    // xcb_connect hands back an object even when it fails, so failure shows only through this
    // error check. Call it before any of the queries below.
    bool usable() const { return xcb_connection_has_error(connection_) == 0; }

    // The WM_CLASS strings of `window`, instance and class joined by a space.
    std::string windowClass(xcb_window_t window)
    {
        // The length is counted in 32-bit units, so 64 asks for up to 256 bytes.
        auto cookie = xcb_get_property(connection_, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 64);
        // xcb replies are allocated with malloc and belong to the caller, hence std::free as the
        // deleter. With a null error pointer a failed request simply gives a null reply, as when a
        // window vanished between being listed and being asked; it then has an empty class and
        // matches nothing.
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(connection_, cookie, nullptr), &std::free);
        if (!reply)
            return {};
        const char* value = static_cast<const char*>(xcb_get_property_value(reply.get()));
        std::string joined(value, static_cast<size_t>(xcb_get_property_value_length(reply.get())));
        // WM_CLASS holds two strings, each ended by a zero byte, so "panel\0trayer\0" becomes
        // "panel trayer " with a trailing space. Callers therefore match by prefix or substring,
        // not by equality.
        std::replace(joined.begin(), joined.end(), '\0', ' ');
        return joined;
    }
    std::vector<xcb_window_t> children(xcb_window_t window)
    {
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> reply(
            xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr), &std::free);
        if (!reply)
            return {};
        // The ids lie inside the reply, which is freed on return, so they are copied out into the
        // vector.
        const xcb_window_t* first = xcb_query_tree_children(reply.get());
        return { first, first + xcb_query_tree_children_length(reply.get()) };
    }
    xcb_window_t root() { return xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root; }

    // The tray's top-level panel window, found once.
    std::optional<xcb_window_t> trayPanel()
    {
        // Only direct children of the root are looked at, and rfind with position 0 accepts a
        // match at the very start of the class alone.
        for (xcb_window_t window : children(root()))
            if (windowClass(window).rfind("panel trayer", 0) == 0)
                return window;
        return std::nullopt;
    }
    // Whether a window of class `wanted` lies anywhere below `top`.
    bool holds(xcb_window_t top, const std::string& wanted)
    {
        // Depth-first walk with an explicit stack. It starts from the children, so the class of
        // `top` itself is never compared. Each visited window costs a round trip for its class and
        // another for its children, which is part of the polling time in measure.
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

// The name must include its colon. For "VmRSS:    51200 kB" the rest trims to "51200 kB", and the
// part before the space gives 51200. Returns -1 when the file cannot be opened or has no such
// line.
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
    // A library is usually mapped in several segments, one line each with the same path; the set
    // counts it once.
    QSet<QByteArray> files;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        // The path is the last column and the first place a slash appears, so anonymous mappings
        // and entries such as [heap] are passed over here.
        const qsizetype slash = line.indexOf('/');
        if (slash < 0)
            continue;
        const QByteArray path = line.mid(slash);
        if (path.contains(".so"))
            files.insert(path);
    }
    return static_cast<int>(files.size());
}

// One run of one program: prepares a fresh home, starts the program, polls for its icon, takes the
// idle figures and stops it. Gives nullopt when the preferences cannot be written, the program
// does not start, or no icon shows within 20 seconds.
std::optional<Sample> measure(Display& display, xcb_window_t panel, const QString& program,
    const std::string& windowClass, const QByteArray& preferences, int idleSeconds)
{
    // Declared before the process, so it is destroyed after it: the folder is removed only once
    // the program using it is gone.
    QTemporaryDir home;
    // The config folder is made in advance because opening a file for writing does not create its
    // parent folders.
    for (const char* folder : { "data", "config/app.mivato.Mivato", "cache", "runtime" })
        QDir(home.path()).mkpath(QString::fromLatin1(folder));
    // The XDG rules require the runtime folder to be accessible to its owner only (mode 0700).
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Empty preferences mean that no file is written, as for the bare program. The file closes at
    // the end of this block, so its contents are on disk before the program starts.
    if (!preferences.isEmpty()) {
        QFile file(home.filePath(QStringLiteral("config/app.mivato.Mivato/preferences.json")));
        if (!file.open(QIODevice::WriteOnly))
            return std::nullopt;
        file.write(preferences);
    }
    // Starts from the inherited environment, so the child keeps DISPLAY and reaches the same tray;
    // only the home and XDG folders are redirected.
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
    // Started before the process, so the time to tray includes creating the process and loading
    // its libraries.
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
        // The idle wait counts from the start of the process, not from the icon. With 3 seconds
        // and an icon after 400 ms, 2600 ms remain; if the icon took longer than 3 seconds, the
        // figures are read at once.
        const qint64 rest = idleSeconds * 1000 - clock.elapsed();
        if (rest > 0)
            QThread::msleep(static_cast<unsigned long>(rest));
        // The kernel reports VmRSS in kB, so dividing by 1024 gives MiB. These reads have to come
        // before terminate, as the /proc entry goes away with the process.
        sample.rssMiB = static_cast<double>(statusField(process.processId(), "VmRSS:")) / 1024.0;
        sample.threads = static_cast<double>(statusField(process.processId(), "Threads:"));
        sample.libraries = sharedLibraries(process.processId());
    }
    // Reached with or without an icon, so a program that never showed one does not run on into the
    // next round. It gets 10 seconds to quit by itself before it is killed.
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

// Takes its argument by value because sorting reorders it. Eleven values give the one at index 5;
// the four values 1, 2, 3, 10 give (2 + 3) / 2 = 2.5. An empty list gives 0.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Each field gets its own median, so the result can combine figures from different rounds.
Sample medianOf(const std::vector<Sample>& samples)
{
    auto of = [&](double Sample::*field) {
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
    // Up to 100 tries 100 ms apart, so a tray that is still starting has about 10 seconds to
    // appear.
    for (int i = 0; i < 100 && !panel; ++i) {
        panel = display.trayPanel();
        if (!panel)
            QThread::msleep(100);
    }
    if (!panel) {
        std::fprintf(stderr, "no tray panel on this display\n");
        return 1;
    }
    struct Program {
        QString label;
        QString path;
        std::string windowClass;
        QByteArray preferences;
        std::vector<Sample> samples;
    };
    const QByteArray launched = R"({"onboardingCompleted": true, "soundEffects": false})";
    // The bare program must stay first: the table divides by the medians of programs.front().
    std::vector<Program> programs {
        { QStringLiteral("bare tray"), QStringLiteral(MIVATO_BINARY_DIR "/bench/bench_minimal_tray"), "MinimalTray", {},
            {} },
        { QStringLiteral("Mivato"), QStringLiteral(MIVATO_BINARY_DIR "/bin/Mivato"), "Mivato", launched, {} },
    };
    // Further builds of the program (an earlier one, say) take their turn in
    // the same rounds, so a comparison shares the machine's load.
    for (int i = 3; i < argc; ++i)
        programs.push_back({ QFileInfo(QString::fromLocal8Bit(argv[i])).fileName(), QString::fromLocal8Bit(argv[i]),
            "Mivato", launched, {} });

    // The programs alternate within a round instead of running in blocks, so a slow spell of the
    // machine falls on all of them.
    for (int round = 0; round < rounds; ++round)
        for (Program& program : programs) {
            if (auto sample
                = measure(display, *panel, program.path, program.windowClass, program.preferences, idleSeconds))
                program.samples.push_back(*sample);
            else
                std::fprintf(
                    stderr, "round %d: the icon of %s never reached the tray\n", round, qPrintable(program.label));
        }
    // A program without a single sample would have medians of 0, and as the baseline it would be
    // divided by. No table is printed then, which is also what happens with 0 rounds.
    for (const Program& program : programs)
        if (program.samples.empty())
            return 1;

    std::printf(
        "medians of %d rounds, idle figures %d s after the start; (×) over the bare tray\n", rounds, idleSeconds);
    std::printf("%-18s", "");
    for (const Program& program : programs)
        std::printf(" %22s", qPrintable(program.label));
    std::printf("\n");
    const Sample bare = medianOf(programs.front().samples);
    // Each format must take exactly two doubles, the median and its ratio to the bare program: 250
    // against 100 prints as "250.0 (2.50×)". The bare column itself shows 1.00.
    auto row = [&](const char* name, double Sample::*field, const char* format) {
        std::printf("%-18s", name);
        for (const Program& program : programs) {
            const double value = medianOf(program.samples).*field;
            char cell[64];
            std::snprintf(cell, sizeof cell, format, value, value / (bare.*field));
            std::printf(" %22s", cell);
        }
        std::printf("\n");
    };
    row("time to tray (ms)", &Sample::timeToTrayMs, "%.1f (%.2f×)");
    row("idle RSS (MiB)", &Sample::rssMiB, "%.1f (%.2f×)");
    row("threads", &Sample::threads, "%.0f (%.2f×)");
    row("shared libraries", &Sample::libraries, "%.0f (%.2f×)");
    return 0;
}
