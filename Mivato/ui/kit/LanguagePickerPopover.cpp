#include "ui/kit/LanguagePickerPopover.h"

#include "base/Localized.h"

namespace mivato {
LanguagePickerPopover::LanguagePickerPopover(Choose onChoose, QWidget* parent)
    : SearchListPopover(
        fixedSize, [] { return Localized::string("Search languages"); },
        [this](const QString& query) { return rowsFor(query); },
        [](const QString& query) { return Localized::string("No language matches “%@”", { query }); },
        [this](int row) {
            // The closure may replace the content; it gets its own copy of the option.
            const LanguagePickerLogic::Option option = options_[size_t(row)];
            onChoose_(option);
        },
        parent)
    , onChoose_(std::move(onChoose))
{
}

void LanguagePickerPopover::setContent(
    std::vector<ASRLanguage> languages, bool includesAuto, std::optional<ASRLanguage> language)
{
    languages_ = std::move(languages);
    includesAuto_ = includesAuto;
    language_ = std::move(language);
    refresh();
}

std::vector<SearchListRow> LanguagePickerPopover::rowsFor(const QString& query)
{
    options_ = LanguagePickerLogic::options(languages_, query, includesAuto_);
    std::vector<SearchListRow> rows;
    rows.reserve(options_.size());
    for (const LanguagePickerLogic::Option& option : options_)
        rows.push_back({ option.title, std::nullopt, option.code, option.language == language_ });
    return rows;
}
} // namespace mivato
