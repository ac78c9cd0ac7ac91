#pragma once
// One job of the transcription queue as a row: its kind, name and status,
// the progress bar while it runs, its failure text, and the actions its
// state allows. The row is updated in place with each new state of its job;
// it never changes the job itself, it only calls its actions.
//
//     auto* row = new TranscribeQueueRow(actions, controls, list);
//     row->setJob(job, languages);
//
// GUI thread only.
#include "base/ASRLanguage.h"
#include "queue/TranscriptionJob.h"
#include "ui/kit/MivatoBlock.h"
#include "ui/main/TranscribeRowControls.h"

#include <QList>
#include <QUuid>
#include <functional>
#include <optional>

class QLabel;
class QHBoxLayout;

namespace mivato {
class GlassCapsuleButton;
class GlassIconActionButton;
class GradientProgressBar;
class ThemedLabel;

class TranscribeQueueRow : public MivatoBlock {
    Q_OBJECT
public:
    struct Actions {
        std::function<void(QUuid)> cancel;
        std::function<void(QUuid)> remove;
        std::function<void(const QString& link)> copyLink;
        std::function<void(QUuid, std::optional<ASRLanguage>)> setLanguage;
    };

    TranscribeQueueRow(Actions actions, TranscribeRowControls controls, QWidget* parent = nullptr);

    // Shows `job`; `languages` are the active model's, offered while it waits.
    void setJob(const TranscriptionJob& job, const QList<ASRLanguage>& languages);
    const TranscriptionJob& job() const { return job_; }

    // The row's controls that take the focus, in visual order.
    QList<QWidget*> focusChain() const;

    // For tests and the gallery.
    QString titleText() const;
    QString statusText() const;
    QString statusSymbolName() const { return statusSymbol_; }
    QString kindSymbolName() const { return kindSymbol_; }
    GradientProgressBar* progressBar() const { return bar_; }
    QLabel* failureLabel() const;
    GlassCapsuleButton* cancelButton() const { return cancel_; }
    GlassIconActionButton* copyLinkButton() const { return copyLink_; }
    GlassIconActionButton* removeButton() const { return remove_; }
    QWidget* languageControl() const { return language_; }
    QWidget* exportControl() const { return export_; }

private:
    void updateLanguageControl(const QList<ASRLanguage>& languages);
    void updateExportControl();

    Actions actions_;
    TranscribeRowControls controls_;
    TranscriptionJob job_;
    bool hasJob_ = false;
    QString kindSymbol_;
    QString statusSymbol_;
    QWidget* tile_;
    ThemedLabel* title_;
    QWidget* statusIcon_;
    ThemedLabel* status_;
    GradientProgressBar* bar_;
    ThemedLabel* failure_;
    QHBoxLayout* actionsLayout_;
    QWidget* language_ = nullptr;
    std::optional<std::optional<QString>> languageShown_; // the language the control was made with
    QList<ASRLanguage> languagesShown_;
    GlassCapsuleButton* cancel_;
    GlassIconActionButton* copyLink_;
    QWidget* export_ = nullptr;
    GlassIconActionButton* remove_;
};
} // namespace mivato
