#pragma once
// One catalogue model's card in the models library: maker, name (with the
// active badge), size and languages, the actions that fit its state, the
// quality and speed bars, the recognition language, the licence, a caution,
// and how its install, switch or last removal went. The card reads the
// library's state in `refresh` and calls the library's operations.
//
//     auto* card = new ModelRowView(row.descriptor, library, LinkOpener(), page);
//     connect(&library, &ModelsLibraryModel::changed, card, &ModelRowView::refresh);
//
// GUI thread only.
#include "speech/models/ModelDescriptor.h"
#include "ui/kit/LinkOpener.h"
#include "ui/kit/MivatoBlock.h"

#include <QDateTime>

class QAbstractButton;
class QLabel;

namespace mivato {
class GradientProgressBar;
class LanguagePickerView;
class MivatoActiveBadge;
class ModelLicenseLink;
class ModelPreparationNotice;
class ModelScoreBar;
class ModelsLibraryModel;

class ModelRowView : public MivatoBlock {
    Q_OBJECT
public:
    ModelRowView(ModelDescriptor descriptor, ModelsLibraryModel& library, LinkOpener opener, QWidget* parent = nullptr);

    const ModelDescriptor& descriptor() const { return descriptor_; }

    // Null while the state offers none.
    QAbstractButton* downloadButton() const;
    QAbstractButton* makeActiveButton() const;
    QAbstractButton* removeButton() const;
    QAbstractButton* retryButton() const;
    // Null while the row is not active.
    MivatoActiveBadge* activeBadge() const;
    // Null while no download runs.
    GradientProgressBar* progressBar() const;
    QString downloadCaption() const;
    // Empty while none is shown.
    QString downloadFailure() const;
    QString switchFailure() const;
    QString removalFailure() const;
    // Null while no switch runs.
    ModelPreparationNotice* preparationNotice() const;
    // Null without selectable languages.
    LanguagePickerView* languagePicker() const { return picker_; }
    ModelLicenseLink* licenseLink() const { return license_; }
    ModelScoreBar* qualityBar() const { return quality_; }
    ModelScoreBar* speedBar() const { return speed_; }
    QString detailLine() const;

    void refresh();

private:
    ModelDescriptor descriptor_;
    ModelsLibraryModel& library_;

    MivatoActiveBadge* badge_;
    QLabel* detail_;
    QAbstractButton* download_;
    QAbstractButton* makeActive_;
    QAbstractButton* remove_;
    ModelScoreBar* quality_;
    ModelScoreBar* speed_;
    LanguagePickerView* picker_ = nullptr;
    ModelLicenseLink* license_;
    QWidget* running_;
    GradientProgressBar* bar_;
    QLabel* caption_;
    QWidget* failed_;
    QLabel* failureText_;
    QAbstractButton* retry_;
    QWidget* switchArea_;
    ModelPreparationNotice* notice_ = nullptr;
    QLabel* switchFailure_;
    QLabel* removalFailure_;
};
} // namespace mivato
