// Time to compile 2,000 vocabulary rules and to apply them to a dictation of
// 300 words and to a file transcript of 10,000 words.
#include "text/vocabulary/VocabularyRules.h"

#include <QStringList>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

using namespace mivato;

namespace {
// Returns the middle of the sorted times. The counts used below are odd (9, 21 and 201), so this
// is a true median: index 4, 10 or 100. `runs` must not be zero.
double medianMilliseconds(int runs, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Joins two to four syllables. Nothing here prevents the same word from coming up twice, so main()
// checks its phrases for duplicates itself.
QString pseudoWord(std::mt19937& random)
{
    static const QStringList syllables = { "ka", "lo", "mi", "ne", "ru", "sa", "to", "vi", "ze", "pu", "dra", "stel",
        "gon", "bri", "th", "an", "er", "qu", "wy", "ox" };
    QString word;
    for (int n = 2 + int(random() % 3); n > 0; --n)
        word += syllables[int(random() % syllables.size())];
    return word;
}

// Builds a text of exactly `words` words from common words, pseudo-words and the words of rules.
// `rules` must not be empty, because its size is used as a divisor.
QString text(std::mt19937& random, int words, const QList<VocabularyEntry>& rules)
{
    static const QStringList common = { "the", "and", "we", "should", "deploy", "it", "to", "a", "new", "server",
        "today", "because", "Kubernetes", "said", "that", "API", "is", "ready,", "then", "check", "logs." };
    QStringList out;
    while (out.size() < words) {
        // About one word in ten is a rule's word or phrase.
        if (random() % 10 == 0)
            out += rules[int(random() % rules.size())].word.split(u' ');
        else
            out.append(random() % 4 == 0 ? pseudoWord(random) : common[int(random() % common.size())]);
    }
    // A rule's phrase is added whole and can overshoot the count: five words added at 299 make
    // 304, which is cut back to 300.
    out.resize(words);
    return out.join(u' ');
}
} // namespace

int main()
{
    // One seeded generator feeds the rules and then both texts, so adding, removing or reordering
    // a draw changes everything generated after it.
    std::mt19937 random(2024);
    QList<VocabularyEntry> rules;
    QStringList seen;
    qsizetype characters = 0;
    // Counts accepted rules, not attempts, so a duplicate phrase is replaced by another draw and
    // the total still reaches 2,000.
    while (rules.size() < 2000) {
        QStringList phrase;
        // One to five words per rule, so both single words and phrases are compiled and matched.
        for (int n = 1 + int(random() % 5); n > 0; --n)
            phrase.append(pseudoWord(random));
        const QString word = phrase.join(u' ');
        if (seen.contains(word))
            continue;
        seen.append(word);
        characters += word.size();
        // About one rule in three gets an empty replacement; the others get their word in
        // capitals.
        rules.append({ QUuid::createUuid(), word, random() % 3 == 0 ? QString() : word.toUpper(),
            VocabularyEntry::now(), std::nullopt });
    }
    const QString dictation = text(random, 300, rules);
    const QString transcript = text(random, 10000, rules);

    std::shared_ptr<const VocabularyLogic::CompiledVocabulary> compiled;
    // The last compiled set is kept and shared by both measurements below, so their times leave
    // out compilation. It is checked for null before it is dereferenced.
    const double compileTime = medianMilliseconds(9, [&] { compiled = VocabularyLogic::compile(rules); });
    if (!compiled) {
        std::fprintf(stderr, "the rules did not compile\n");
        return 1;
    }
    QString result;
    const double dictationTime
        = medianMilliseconds(201, [&] { result = VocabularyLogic::apply(*compiled, dictation); });
    const double transcriptTime
        = medianMilliseconds(21, [&] { result = VocabularyLogic::apply(*compiled, transcript); });

    std::printf("rules: %lld, average word length %.1f characters\n", static_cast<long long>(rules.size()),
        double(characters) / double(rules.size()));
    std::printf("compile 2000 rules:                     %8.3f ms (median of 9)\n", compileTime);
    std::printf("apply to a 300-word dictation:          %8.3f ms (median of 201)\n", dictationTime);
    std::printf("apply to a 10,000-word file transcript: %8.3f ms (median of 21)\n", transcriptTime);
    return 0;
}
