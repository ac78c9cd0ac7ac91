// Decodes a 10-minute stereo 48 kHz AAC file to 16 kHz mono float with our
// decoder and with `ffmpeg -i FILE -ac 1 -ar 16000 -f f32le -`, alternating
// runs, and prints the median time and throughput of each and their ratio
// (ours over the command's). The file is made with ffmpeg in a temporary folder.
//
//   bench_media_decoding [runs]        (default 5)
#include "speech/decoding/MediaAudioDecoder.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Makes one test file, then in each run times the in-process decoder and the ffmpeg command on it
// back to back, so a slow change in the machine's load touches both. The command's time includes
// starting the process and passing its output through a pipe, whose byte count gives its number of
// samples. The exit status is 0 when the ratio of medians is within the limit, 1 when making the
// file or either decoder fails, and 2 when ours is too slow.
extern char** environ;

namespace {
using Clock = std::chrono::steady_clock;
constexpr double fileSeconds = 600;

// Runs a program with arguments (no shell), draining its standard output;
// returns the exit status and the number of bytes it wrote.
std::pair<int, std::size_t> run(const std::vector<std::string>& arguments)
{
    int output[2];
    if (pipe(output) != 0)
        return { -1, 0 };
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    std::vector<char*> argv;
    // These pointers borrow the strings in the arguments, which outlive the spawn call.
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end has to go before reading, or the read loop would never
    // see end of file after the child exits.
    close(output[1]);
    std::size_t bytes = 0;
    if (spawned == 0) {
        std::vector<char> buffer(1 << 20);
        // Draining comes before waitpid because a child with more output than the pipe holds would
        // block in its write and never exit.
        for (ssize_t n; (n = read(output[0], buffer.data(), buffer.size())) > 0;)
            bytes += static_cast<std::size_t>(n);
    }
    close(output[0]);
    int status = -1;
    if (spawned == 0)
        waitpid(pid, &status, 0);
    // A failed spawn and a child ended by a signal both give -1, so callers need only compare with
    // 0.
    return { spawned == 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1, bytes };
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // An even count takes the upper of the two middle values: with 4 runs, the third smallest. The
    // list must not be empty.
    return values[values.size() / 2];
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Text that is not a number reads as 0 and is raised to 1, so the medians have at least one
    // value.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QTemporaryDir folder;
    const std::string file = QDir(folder.path()).filePath("ten-minutes.m4a").toStdString();
    const std::string seconds = std::to_string(static_cast<int>(fileSeconds));
    std::printf("making a %s s stereo 48 kHz AAC file...\n", seconds.c_str());
    // Noise on one channel and a tone on the other make the channels differ, so the mix to mono
    // has two distinct inputs.
    const auto made = run({ "ffmpeg", "-nostdin", "-v", "error", "-y", "-filter_complex",
        "anoisesrc=color=pink:amplitude=0.3:sample_rate=48000:duration=" + seconds
            + "[l];sine=frequency=440:sample_rate=48000:duration=" + seconds + "[r];[l][r]amerge=inputs=2[out]",
        "-map", "[out]", "-c:a", "aac", "-b:a", "128k", "-ar", "48000", "-ac", "2", file });
    if (made.first != 0) {
        std::fprintf(stderr, "could not make the test file with ffmpeg\n");
        return 1;
    }

    std::vector<double> ours, command;
    std::size_t ourSamples = 0, commandSamples = 0;
    for (int i = 0; i < runs; ++i) {
        auto start = Clock::now();
        std::size_t samples = 0;
        float sink = 0;
        const bool whole = mivato::MediaAudioDecoder::decode(QString::fromStdString(file),
            mivato::MediaAudioDecoder::noDurationLimit, {}, [&](const float* chunk, uint32_t count) {
                samples += count;
                // One sample of each chunk is read and the sum used below, so the decoded data
                // counts as needed.
                sink += chunk[count / 2];
            });
        ours.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        if (!whole) {
            std::fprintf(stderr, "our decoder failed on the test file\n");
            return 1;
        }
        ourSamples = samples + (sink == 12345.0f ? 1 : 0);

        start = Clock::now();
        const auto piped
            = run({ "ffmpeg", "-nostdin", "-v", "error", "-i", file, "-ac", "1", "-ar", "16000", "-f", "f32le", "-" });
        command.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        if (piped.first != 0) {
            std::fprintf(stderr, "the ffmpeg command failed\n");
            return 1;
        }
        // Each sample is a 4-byte float: 600 s at 16000 Hz is 9,600,000 samples, or 38,400,000
        // bytes.
        commandSamples = piped.second / sizeof(float);
    }

    const double ourTime = median(ours), commandTime = median(command);
    std::printf(
        "audio: %.0f s stereo 48 kHz AAC 128 kb/s -> 16 kHz mono float, median of %d runs\n", fileSeconds, runs);
    std::printf("ours:    %7.3f s  %7.1f x real time  %zu samples\n", ourTime, fileSeconds / ourTime, ourSamples);
    std::printf(
        "ffmpeg:  %7.3f s  %7.1f x real time  %zu samples\n", commandTime, fileSeconds / commandTime, commandSamples);
    // Above 1 means ours is slower: 0.55 s against 0.50 s gives 1.1 and passes, 0.65 s gives 1.3
    // and returns 2.
    const double ratio = ourTime / commandTime;
    std::printf("ratio (ours / ffmpeg): %.3f  (limit 1.2) %s\n", ratio, ratio <= 1.2 ? "OK" : "TOO SLOW");
    return ratio <= 1.2 ? 0 : 2;
}
