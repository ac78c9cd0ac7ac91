// Clean-up of model answers and the delivery plan of a translated dictation.
#include "text/translation/TranslationResponseLogic.h"

#include <gmock/gmock.h>

using namespace mivato;
using namespace mivato::TranslationResponseLogic;
using Kind = TranslationFailure::Kind;

namespace {
// Renders whichever alternative the result holds, so a failing row prints the actual text or the
// failure's own message next to the input.
std::string describe(const Interpretation& result)
{
    if (const auto* text = std::get_if<QString>(&result))
        return "text \"" + text->toStdString() + "\"";
    return std::string("failure ") + std::get<TranslationFailure>(result).what();
}
} // namespace

TEST(TranslationResponseLogic, InterpretsAnswers)
{
    // One call of interpret and its result. The source value is the size that the answer's length
    // is measured against.
    struct Row {
        std::optional<QString> content;
        std::optional<QString> finish;
        qint64 source;
        Interpretation expected;
    };
    const auto fail = [](Kind c) { return Interpretation(TranslationFailure(c)); };
    const QString hundred(100, u'a');
    // A finish reason of truncation outranks usable text, and it is compared with case. Reasoning
    // blocks nest, and a closing tag need not carry the name of the opening one. An opening tag
    // left unclosed takes the rest with it, while a tag with attributes stays as text. Labels and
    // quotes come off in turns: Output: «Translated text: ‘Hola’» loses a label, a pair, a label
    // and a pair. The last three rows fix the length rule: with a source of 20, 60 characters pass
    // and 61 are refused, but with 19 even 100 pass.
    const Row rows[] = {
        { QString("Bonjour"), QString("length"), 5, fail(Kind::truncated) },
        { QString("Bonjour"), QString("max_output_tokens"), 5, fail(Kind::truncated) },
        { QString("Bonjour"), QString("LENGTH"), 5, QString("Bonjour") },
        { std::nullopt, QString("stop"), 5, fail(Kind::empty) },
        { QString(" \n\t "), std::nullopt, 5, fail(Kind::empty) },
        { QString("<think>only thoughts</think>"), std::nullopt, 5, fail(Kind::empty) },
        { QString("<think>plan</think>Hallo Welt"), std::nullopt, 5, QString("Hallo Welt") },
        { QString("Hallo <THINKING>x</thinking>Welt"), std::nullopt, 5, QString("Hallo Welt") },
        { QString("Hallo <think>a<think>b</think>c</think> Welt"), std::nullopt, 5, QString("Hallo Welt") },
        { QString("Hallo <thinking>a</reasoning> Welt"), std::nullopt, 5, QString("Hallo Welt") },
        { QString("Hallo </think> Welt"), std::nullopt, 5, QString("Hallo Welt") },
        { QString("Hallo <reasoning> Welt"), std::nullopt, 5, QString("Hallo") },
        { QString("Hallo <think class=x>Welt"), std::nullopt, 5, QString("Hallo <think class=x>Welt") },
        { QString("```text\nBonjour\n```"), std::nullopt, 5, QString("Bonjour") },
        { QString("```Bonjour```"), std::nullopt, 5, QString("Bonjour") },
        { QString("Bonjour ```"), std::nullopt, 5, QString("Bonjour ```") },
        { QString("Translation: \"Bonjour\""), std::nullopt, 5, QString("Bonjour") },
        { QString("Output: «Translated text: ‘Hola’»"), std::nullopt, 5, QString("Hola") },
        { QString("ПЕРЕВОД : Привет"), std::nullopt, 5, QString("Привет") },
        { QString("Hello. Translation: Hi"), std::nullopt, 5, QString("Hello. Translation: Hi") },
        { QString("\"one\" and \"two\""), std::nullopt, 5, QString("one\" and \"two") },
        { QString("\""), std::nullopt, 5, QString("\"") },
        { QString("line one\n\nline  two"), std::nullopt, 5, QString("line one line two") },
        { QString("As an AI, I cannot do that"), std::nullopt, 5, fail(Kind::refused) },
        { QString("Sorry, I CAN'T TRANSLATE that"), std::nullopt, 5, fail(Kind::refused) },
        { hundred, std::nullopt, 19, hundred },
        { QString(61, u'a'), std::nullopt, 20, fail(Kind::refused) },
        { QString(60, u'a'), std::nullopt, 20, QString(60, u'a') },
    };
    // A plain EXPECT keeps the loop going, so one run reports each row that fails.
    for (const Row& row : rows) {
        const Interpretation result = interpret(row.content, row.finish, row.source);
        EXPECT_EQ(result, row.expected) << row.content.value_or("<none>").toStdString() << " -> " << describe(result);
    }
}

TEST(TranslationResponseLogic, QuotesComeOffOnePairAtATimeAndWholeCharactersCount)
{
    // One call removes one pair, so a doubly quoted x still has quotes around it afterwards.
    EXPECT_EQ(stripMatchingQuotes("\"\"x\"\""), "\"x\"");
    EXPECT_EQ(stripMatchingQuotes("“x”"), "x");
    // The opening and closing marks must belong together; a curly opening mark with a straight
    // closing one leaves the text alone.
    EXPECT_EQ(stripMatchingQuotes("“x\""), "“x\"");
    // A quote with a combining mark on it is another character.
    EXPECT_EQ(stripMatchingQuotes(QString("\"x\"") + QChar(0x0301)), QString("\"x\"") + QChar(0x0301));
    // The letter with its accent is one character and the thumb with its skin tone is another,
    // which gives 2 although the string holds more code units.
    EXPECT_EQ(characterCount(QString("e") + QChar(0x0301) + "👍🏽"), 2);
}

TEST(TranslationResponseLogic, PlansKeepTheOriginalAndRecordTheOutcome)
{
    // On success the translation is delivered, the original is kept beside it, and the trace
    // carries the model and cost with no error.
    const DeliveryPlan success = plan("Hallo", TranslationResult { "Hello", "a/b", 0.01 }, "en");
    EXPECT_EQ(success,
        (DeliveryPlan {
            "Hello", QString("Hallo"), TranslationTrace { "en", QString("a/b"), 0.01, std::nullopt }, std::nullopt }));

    // The same sentence is expected twice below: in the trace and as the message of the plan.
    const QString rejected
        = "Your OpenRouter key was rejected — check it in Integrations. The original text was inserted instead.";
    // On failure the original itself is delivered, so the separate original stays empty, and the
    // trace has a language but no model or cost.
    EXPECT_EQ(plan("Hallo", TranslationFailure(Kind::keyRejected), "en"),
        (DeliveryPlan {
            "Hallo", std::nullopt, TranslationTrace { "en", std::nullopt, std::nullopt, rejected }, rejected }));
}
