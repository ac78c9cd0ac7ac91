#pragma once
// The language picker's pop-up: the search list over the options of
// LanguagePickerLogic for the offered languages, the current choice ticked.
// Choosing a row hands the option to the picker.
//
// GUI thread only.
#include "base/ASRLanguage.h"
#include "ui/kit/LanguagePickerLogic.h"
#include "ui/kit/SearchListPopover.h"

#include <functional>
#include <optional>
#include <vector>

namespace mivato {
class LanguagePickerPopover : public SearchListPopover {
    Q_OBJECT
public:
    static constexpr QSize fixedSize { 240, 280 };

    using Choose = std::function<void(const LanguagePickerLogic::Option&)>;
    LanguagePickerPopover(Choose onChoose, QWidget* parent = nullptr);

    static QPoint placement(const QRect& anchor, const QRect& available)
    {
        return SearchListPopover::placement(anchor, available, fixedSize);
    }

    void setContent(std::vector<ASRLanguage> languages, bool includesAuto, std::optional<ASRLanguage> language);
    const std::vector<LanguagePickerLogic::Option>& listedOptions() const { return options_; }

private:
    std::vector<SearchListRow> rowsFor(const QString& query);

    Choose onChoose_;
    std::vector<ASRLanguage> languages_;
    bool includesAuto_ = false;
    std::optional<ASRLanguage> language_;
    std::vector<LanguagePickerLogic::Option> options_;
};
} // namespace mivato
