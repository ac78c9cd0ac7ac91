/*
 * Answers questions about the assigned triggers and converts the assignment to and from its stored
 * JSON. Encoding turns each map entry into an Entry with the action as text, sorts these and dumps
 * the array. Decoding takes the opposite path and looks each action name up, while the trigger
 * part is left to the functions of ShortcutTrigger.
 */
#include "settings/ShortcutBindings.h"

#include "base/DecodingError.h"
#include "base/JsonFields.h"
#include "base/JsonText.h"

#include <algorithm>
#include <vector>

namespace mivato {
namespace {
constexpr std::int64_t rightCommandKeyCode = 54;
constexpr std::int64_t escapeKeyCode = 53;
} // namespace

const ShortcutBindings& ShortcutBindings::defaults()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    static const ShortcutBindings value { {
        { ShortcutAction::toggleRecording, ShortcutTrigger::modifier(rightCommandKeyCode) },
        { ShortcutAction::cancelRecording, ShortcutTrigger::combination(escapeKeyCode, 0) },
    } };
    return value;
}

bool ShortcutBindings::usesOnlyModifierTriggers() const
{
    // Mouse buttons pass as well, and with nothing bound the answer is true.
    return std::none_of(bindings.begin(), bindings.end(),
        [](const auto& binding) { return binding.second.kind == ShortcutTrigger::Kind::combination; });
}

std::optional<ShortcutAction> ShortcutBindings::actionForMouseButton(std::int64_t number) const
{
    if (number == 0 || number == 1)
        return std::nullopt;
    // The map is ordered by the enumeration, which is the declaration order.
    for (const auto& [action, trigger] : bindings) {
        // Compares whole triggers. This works because the mouseButton factory sets key code and
        // modifiers to 0, as decoding also does by using it.
        if (trigger == ShortcutTrigger::mouseButton(number))
            return action;
    }
    return std::nullopt;
}

nlohmann::json toJson(const ShortcutBindings::Entry& entry)
{
    return { { "action", JsonFields::toUtf8(entry.action) }, { "trigger", toJson(entry.trigger) } };
}

ShortcutBindings::Entry shortcutBindingsEntryFromJson(const nlohmann::json& json)
{
    return { JsonFields::string(json, "action"), shortcutTriggerFromJson(JsonFields::objectMember(json, "trigger")) };
}

nlohmann::json toJson(const ShortcutBindings& bindings)
{
    // The map runs in declaration order, the stored array by name: the defaults hold
    // toggleRecording first but are written with cancelRecording first.
    std::vector<ShortcutBindings::Entry> entries;
    for (const auto& [action, trigger] : bindings.bindings)
        entries.push_back({ rawValue(action), trigger });
    // By character code of the raw value, not by declaration order.
    std::sort(entries.begin(), entries.end(),
        [](const auto& a, const auto& b) { return a.action.toUtf8() < b.action.toUtf8(); });
    nlohmann::json array = nlohmann::json::array();
    for (const ShortcutBindings::Entry& entry : entries)
        array.push_back(toJson(entry));
    return array;
}

ShortcutBindings shortcutBindingsFromJson(const nlohmann::json& json)
{
    if (!json.is_array())
        throw DecodingError(DecodingError::Kind::typeMismatch, QStringLiteral("Expected to decode an array."));
    ShortcutBindings result;
    for (const nlohmann::json& element : json) {
        // The entry is decoded in full before its action is looked up, so a malformed trigger
        // fails the whole decoding even under an unknown action.
        const ShortcutBindings::Entry entry = shortcutBindingsEntryFromJson(element);
        // A well-formed entry with an unknown action is skipped. If an action occurs twice, the
        // later entry wins.
        if (const std::optional<ShortcutAction> action = shortcutActionFromRawValue(entry.action))
            result.bindings[*action] = entry.trigger;
    }
    return result;
}

QByteArray encodeShortcutBindings(const ShortcutBindings& bindings)
{
    return QByteArray::fromStdString(toJson(bindings).dump());
}

std::optional<ShortcutBindings> decodeShortcutBindings(const QByteArray& data)
{
    return JsonText::decode(data, shortcutBindingsFromJson);
}
} // namespace mivato
