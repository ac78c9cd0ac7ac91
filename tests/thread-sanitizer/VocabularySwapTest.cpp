// New rules are swapped into the shared vocabulary step while other threads
// run text through it: every text comes out under one set of rules, never a
// mix, and old rules are released safely by whichever thread lets go last.
#include "text/vocabulary/VocabularyPostProcessor.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

using namespace mivato;

namespace {
std::shared_ptr<const VocabularyLogic::CompiledVocabulary> rules(const QString& replacement)
{
    return VocabularyLogic::compile(
        { { QUuid::createUuid(), "alpha", replacement, VocabularyEntry::now(), std::nullopt },
            { QUuid::createUuid(), "gamma delta", replacement + " too", VocabularyEntry::now(), std::nullopt } });
}

QString repeated(const QString& piece, int times)
{
    QStringList pieces;
    for (int i = 0; i < times; ++i)
        pieces.append(piece);
    return pieces.join(u' ');
}

TEST(VocabularySwap, everyTextComesOutUnderOneSetOfRules)
{
    VocabularyPostProcessor step;
    const QString text = repeated("alpha beta gamma delta", 400);
    const QStringList allowed = { text, repeated("one beta one too", 400), repeated("two beta two too", 400) };

    std::atomic<bool> done { false };
    std::atomic<int> processed { 0 };
    std::atomic<int> mixed { 0 };
    std::vector<std::thread> readers;
    for (int r = 0; r < 3; ++r) {
        readers.emplace_back([&] {
            while (!done.load()) {
                if (!allowed.contains(step.process(text)))
                    ++mixed;
                ++processed;
            }
        });
    }
    std::thread swapper([&] {
        for (int i = 0; i < 60; ++i) {
            // Freshly compiled each time, so the previous rules may die in a reader.
            step.setVocabulary(i % 3 == 0 ? nullptr : rules(i % 3 == 1 ? "one" : "two"));
            std::this_thread::yield();
        }
        while (processed.load() < 30)
            std::this_thread::yield();
        done = true;
    });
    swapper.join();
    for (std::thread& reader : readers)
        reader.join();
    EXPECT_EQ(mixed.load(), 0);
    EXPECT_GE(processed.load(), 30);
}
} // namespace
