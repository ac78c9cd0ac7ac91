#pragma once
// The translation settings screen: the language spoken (or automatic
// detection), the language to translate into, the service's model that
// translates and the prompt template sent to it, each stored at once under
// its preference key and followed by `settingsChanged`. A banner says when no
// service key is stored; the key's presence is asked for after the screen is
// built, since the keyring answers over D-Bus.
//
//     auto* screen = new TranslationView(sections.translationActions, preferenceStore, pane);
//
// GUI thread only.
#include "base/ASRLanguage.h"
#include "settings/AppPreferences.h"
#include "text/translation/TranslationSections.h"
#include "ui/kit/SearchListPopover.h"
#include "ui/settings/TranslationViewLogic.h"

#include <QPointer>
#include <QWidget>
#include <optional>
#include <vector>

class QAbstractButton;
class QLabel;
class QPlainTextEdit;

namespace mivato {
class GhostButton;
class KitSwitch;
class KitTextField;
class LanguagePickerView;
class SymbolTextLabel;

class TranslationView : public QWidget {
    Q_OBJECT
public:
    TranslationView(
        TranslationSections::TranslationActions actions, PreferenceStore& preferences, QWidget* parent = nullptr);

    const QString& model() const { return model_; }
    const std::vector<OpenRouterModel>& catalog() const { return catalog_; }
    std::optional<StoredAPIKey::State> keyPresence() const { return keyPresence_; }

    // The screen's actions, as its controls call them.
    void chooseSource(std::optional<ASRLanguage> language);
    void chooseTarget(std::optional<ASRLanguage> language);
    void setModel(const QString& modelID);
    void applyManualModelID();
    void resetPrompt();

    // The model picker, made when it first opens.
    SearchListPopover* modelPicker() const { return modelPicker_; }
    void presentModelPicker();

    // The model button's title: the chosen model's name.
    QString modelTitle() const;

signals:
    // The catalogue or the key presence arrived.
    void loaded();

protected:
    void showEvent(QShowEvent* event) override;

private:
    static QCoro::Task<void> readKeyPresence(QPointer<TranslationView> view);
    static QCoro::Task<void> loadCatalog(QPointer<TranslationView> view);
    std::vector<SearchListRow> modelRows(const QString& query);
    void chooseModelRow(int row);
    void refreshBanner();
    void refreshModel();
    void promptEdited();

    TranslationSections::TranslationActions actions_;
    AppPreferences preferences_;
    QString model_;
    std::vector<OpenRouterModel> catalog_;
    std::optional<StoredAPIKey::State> keyPresence_;
    std::vector<TranslationViewLogic::ModelOption> listedOptions_;
    bool freeOnly_ = false;
    bool loadStarted_ = false;

    SymbolTextLabel* banner_;
    QWidget* bannerCard_;
    LanguagePickerView* source_;
    LanguagePickerView* target_;
    QAbstractButton* modelButton_;
    KitTextField* manualField_;
    GhostButton* useButton_;
    QPlainTextEdit* prompt_;
    SearchListPopover* modelPicker_ = nullptr;
    KitSwitch* freeOnlySwitch_ = nullptr;
};
} // namespace mivato
