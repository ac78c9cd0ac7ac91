#pragma once
// The compact control that picks a spoken language out of a given set: a
// small button naming the current choice, which opens a pop-up with a search
// field and the languages named in the interface language, optionally led by
// "Auto" (automatic detection). Choosing a row calls `onChange` once and
// closes the pop-up; the picker never changes its language itself, the
// owner passes the new value back with `setLanguage`.
//
//     auto* picker = new LanguagePickerView(source, languages, true,
//         [this](std::optional<ASRLanguage> chosen) { store(chosen); picker->setLanguage(chosen); }, row);
//
// GUI thread only.
#include "base/ASRLanguage.h"

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

namespace mivato {
class LanguagePickerButton;
class LanguagePickerPopover;

class LanguagePickerView : public QWidget {
    Q_OBJECT
public:
    LanguagePickerView(std::optional<ASRLanguage> language, std::vector<ASRLanguage> languages, bool includesAuto,
        std::function<void(std::optional<ASRLanguage>)> onChange, QWidget* parent = nullptr);

    const std::optional<ASRLanguage>& language() const { return language_; }
    void setLanguage(std::optional<ASRLanguage> language);

    // The button's text: "Auto", the language's name, or its code in upper case.
    QString currentTitle() const;

    bool isPresented() const;
    // Opens the pop-up under the button (above it when the screen has no room below).
    void present();

    LanguagePickerButton* button() const { return button_; }
    LanguagePickerPopover* popover() const { return popover_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void refreshTitle();

    std::optional<ASRLanguage> language_;
    std::vector<ASRLanguage> languages_;
    bool includesAuto_;
    std::function<void(std::optional<ASRLanguage>)> onChange_;
    LanguagePickerButton* button_;
    LanguagePickerPopover* popover_;
};
} // namespace mivato
