/*
 * Checks the arguments of the two removal tools, hands valid ones to the confirmation queue and
 * turns the queue's Submission into a tool outcome. call() picks the method by tool name, and each
 * method fails before it reaches the queue when its argument is missing or of the wrong type.
 * Nothing is awaited, so a call ends with the answer the queue has at that moment.
 */
#include "mcp/MCPDestructiveTools.h"

#include "MCPEchoedText.h"

namespace mivato {
namespace {
MCPToolOutcome failure(std::string message)
{
    return MCPToolOutcome::failed(MCPToolError(std::move(message)));
}

// Expired, denied and failed requests all arrive as Answer::failed; only their text tells them
// apart.
MCPToolOutcome outcomeOf(const MCPConfirmationQueue::Submission& submission)
{
    using Answer = MCPConfirmationQueue::Submission::Answer;
    switch (submission.answer) {
    case Answer::pending:
        return MCPToolOutcome::awaitingConfirmation(submission.id, submission.text);
    case Answer::performed:
        return MCPToolOutcome::text(submission.text, submission.removed);
    case Answer::failed:
        break;
    }
    return failure(submission.text);
}
} // namespace

MCPDestructiveTools::MCPDestructiveTools(
    std::shared_ptr<MCPConfirmationQueue> queue, QList<ModelDescriptor> knownModels)
    : queue_(std::move(queue))
    , knownModels_(std::move(knownModels))
{
}

bool MCPDestructiveTools::handles(const std::string& tool) const
{
    // The names must stay the same as those tested in call(), or an accepted tool would end in its
    // failure answer.
    return tool == "vocabulary_remove" || tool == "model_remove";
}

QCoro::Task<MCPToolOutcome> MCPDestructiveTools::call(MCPWireRequest request, MCPProgressReporter, std::stop_token)
{
    if (request.tool == "vocabulary_remove")
        co_return removeVocabulary(request);
    if (request.tool == "model_remove")
        co_return removeModel(request);
    co_return failure("MCPDestructiveTools cannot handle tool \"" + MCPEchoedText::shortened(request.tool) + "\".");
}

MCPToolOutcome MCPDestructiveTools::removeVocabulary(const MCPWireRequest& request)
{
    const MCPValue* wordsValue = request.arguments.member("words");
    // Stays null both when the member is absent and when it is not an array, so one check covers
    // both.
    const MCPValue::Array* words = wordsValue ? wordsValue->arrayValue() : nullptr;
    if (!words)
        return failure("vocabulary_remove requires a \"words\" array of strings.");
    // The whole list is converted before anything is submitted, so one element that is not a
    // string rejects the call and leaves no request for the others.
    QStringList sent;
    for (const MCPValue& word : *words) {
        const std::string* text = word.stringValue();
        if (!text)
            return failure("Every element of \"words\" must be a string.");
        sent << QString::fromStdString(*text);
    }
    if (sent.isEmpty())
        return failure("\"words\" must contain at least one word to remove.");
    return outcomeOf(queue_->submitVocabularyRemoval(sent));
}

MCPToolOutcome MCPDestructiveTools::removeModel(const MCPWireRequest& request)
{
    const MCPValue* identifierValue = request.arguments.member("identifier");
    const std::string* identifier = identifierValue ? identifierValue->stringValue() : nullptr;
    if (!identifier)
        return failure("model_remove requires an \"identifier\" string argument.");
    const QString wanted = QString::fromStdString(*identifier);
    // The client supplies only an identifier; the descriptor that is queued comes from the known
    // list.
    for (const ModelDescriptor& model : knownModels_)
        if (model.identifier == wanted)
            return outcomeOf(queue_->submitModelRemoval(model));
    return failure("Unknown model identifier \"" + MCPEchoedText::shortened(*identifier)
        + "\". Call models_list to see available identifiers.");
}
} // namespace mivato
