// vocabulary_add with 300 rules of 1,000 + 1,000 characters, three calls in a
// row on one vocabulary, through the real tool group, editor, store and
// reload of the dictation rules. For each call: how long it took and the
// longest time the GUI thread did not turn its event loop meanwhile. Beside
// it, the rules stored one at a time with the rules reloaded after each, as
// the tool once did (first call only: the later ones take minutes).
#include "mcp/MCPLibraryTools.h"
#include "support/AwaitTask.h"
#include "text/vocabulary/VocabularyEditor.h"
#include "text/vocabulary/VocabularyPostProcessor.h"
#include "text/vocabulary/VocabularyReload.h"
#include "text/vocabulary/VocabularyReloader.h"
#include "text/vocabulary/VocabularyStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>

using namespace mivato;

namespace {
nlohmann::json longRules(int first, int count)
{
    nlohmann::json rules = nlohmann::json::array();
    for (int i = first; i < first + count; ++i) {
        const std::string number = std::to_string(i) + ' ';
        rules.push_back({ { "word", number + std::string(VocabularyLogic::maxTextLength - number.size(), 'w') },
            { "replacement", std::string(VocabularyLogic::maxTextLength, 'r') } });
    }
    return rules;
}

// The longest gap between two turns of the GUI thread's event loop while it lives.
class StallMeter {
public:
    StallMeter()
    {
        clock_.start();
        ticks_.setInterval(0);
        QObject::connect(&ticks_, &QTimer::timeout, [this] {
            const qint64 now = clock_.nsecsElapsed();
            longest_ = std::max(longest_, now - last_);
            last_ = now;
        });
        ticks_.start();
    }
    double longestMilliseconds() const { return double(std::max(longest_, clock_.nsecsElapsed() - last_)) / 1e6; }

private:
    QElapsedTimer clock_;
    QTimer ticks_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
};
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir home;
    const auto store = std::make_shared<VocabularyStore>(home.path() + "/vocabulary.json");
    const auto step = std::make_shared<VocabularyPostProcessor>();
    const auto reloader = std::make_shared<VocabularyReloader>(store, step);
    MCPLibraryTools tools(
        std::make_shared<VocabularyEditor>(store, [reloader] { reloader->request(); }), nullptr, {}, nullptr);

    std::printf("vocabulary_add, 300 rules of 1,000 + 1,000 characters per call\n");
    for (int call = 0; call < 3; ++call) {
        QElapsedTimer clock;
        clock.start();
        StallMeter stalls;
        const MCPToolOutcome outcome
            = test::run(tools.call({ 1, { "bench", std::nullopt }, "vocabulary_add",
                                       MCPValue::fromJson({ { "rules", longRules(call * 300, 300) } }), "r" },
                {}, {}));
        const double stall = stalls.longestMilliseconds();
        const double answered = double(clock.nsecsElapsed()) / 1e6;
        reloader->flush();
        const double reloaded = double(clock.nsecsElapsed()) / 1e6;
        const auto* text = std::get_if<MCPToolOutcome::Text>(&outcome.value);
        std::printf("  call %d (%d rules stored before): answered in %8.1f ms, rules reloaded after %8.1f ms, "
                    "longest GUI stall %6.1f ms — %s\n",
            call + 1, call * 300, answered, reloaded, stall, text ? text->text.c_str() : "failed");
    }

    // The former way, for comparison: one load, merge, save and synchronous
    // reload per rule, on the caller's thread.
    const auto oneByOneStore = std::make_shared<VocabularyStore>(home.path() + "/one-by-one.json");
    VocabularyPostProcessor oneByOneStep;
    VocabularyEditor oneByOne(oneByOneStore, [&] { reloadVocabulary(oneByOneStore.get(), oneByOneStep); });
    QList<VocabularyLogic::ParsedRow> rows;
    for (const nlohmann::json& rule : longRules(0, 300))
        rows.append({ int(rows.size()) + 1, QString::fromStdString(rule["word"].get<std::string>()),
            QString::fromStdString(rule["replacement"].get<std::string>()) });
    QElapsedTimer clock;
    clock.start();
    oneByOne.VocabularyEditing::addAll(rows, VocabularyStoring::Undecodable::keep);
    std::printf("  former way, first call only (one write and reload per rule, all on the caller's thread): %8.1f ms\n",
        double(clock.nsecsElapsed()) / 1e6);
    return 0;
}
