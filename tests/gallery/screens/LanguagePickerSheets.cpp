// The language picker closed, and open with its whole list, with a search
// that finds two groups and with one that finds nothing. The open sheets
// picture the real pop-up where it opened, under the button.
#include "ScreenSheets.h"

#include "base/ASRLanguageCatalogue.h"
#include "ui/kit/LanguagePickerPopover.h"
#include "ui/kit/LanguagePickerView.h"
#include "ui/kit/MivatoTheme.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

using namespace mivato;

namespace {
std::vector<ASRLanguage> allLanguages()
{
    std::vector<ASRLanguage> languages;
    for (const auto& entry : ASRLanguageCatalogue::whisperTable())
        languages.push_back(entry.language);
    return languages;
}

class PickerSheet : public QWidget {
public:
    explicit PickerSheet(const std::vector<std::optional<ASRLanguage>>& choices)
    {
        setAutoFillBackground(false);
        auto* line = new QHBoxLayout(this);
        line->setContentsMargins(16, 16, 16, 16);
        line->setSpacing(12);
        // A lone picker sits in the middle, so its pop-up opens centred under it.
        if (choices.size() == 1)
            line->addStretch(1);
        for (const auto& choice : choices) {
            auto* picker = new LanguagePickerView(
                choice, allLanguages(), true, [](auto) {}, this);
            line->addWidget(picker, 0, Qt::AlignTop);
            pickers.push_back(picker);
        }
        line->addStretch(1);
    }

    std::vector<LanguagePickerView*> pickers;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), MivatoTheme::surface().in(this)); }
};

ScreenSheet openSheet(const QString& name, const QString& query)
{
    return { name, { 300, 340 }, [] { return new PickerSheet({ ASRLanguage { "de" } }); },
        [query](QWidget* sheet) {
            LanguagePickerView* picker = static_cast<PickerSheet*>(sheet)->pickers.front();
            picker->present();
            picker->popover()->searchField()->setText(query);
        },
        [](QWidget* sheet) {
            LanguagePickerPopover* popover = static_cast<PickerSheet*>(sheet)->pickers.front()->popover();
            QPixmap picture = sheet->grab();
            QPainter painter(&picture);
            painter.drawPixmap(sheet->mapFromGlobal(popover->pos()), popover->grab());
            return picture;
        } };
}

const ScreenSheets::Registration sheets { [] {
    return std::vector<ScreenSheet> {
        { "language-picker-closed", { 420, 60 },
            [] {
                return new PickerSheet({ std::nullopt, ASRLanguage { "de" }, ASRLanguage { "xq" } });
            } },
        openSheet("language-picker-open", QString()),
        openSheet("language-picker-two-groups", QStringLiteral("ta")),
        openSheet("language-picker-no-match", QStringLiteral("Klingonisch")),
    };
} };
} // namespace
