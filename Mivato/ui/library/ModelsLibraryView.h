#pragma once
// The "Models library" section of the main window: the title, the disk line,
// an empty-state card while nothing is installed, and one card per catalogue
// model. The removal confirmation is the kit's window-modal confirmation
// dialog, on screen exactly while the library has a pending removal; closing
// it any other way than with "Remove" cancels.
//
//     auto* screen = new ModelsLibraryView(std::move(inputs));   // see ModelsLibraryModel::Inputs
//
// GUI thread only.
#include "ui/kit/ConfirmationDialog.h"
#include "ui/kit/LinkOpener.h"
#include "ui/library/ModelsLibraryModel.h"

#include <QPointer>
#include <QWidget>
#include <vector>

class QLabel;
class QScrollArea;

namespace mivato {
class MivatoBlock;
class ModelRowView;

class ModelsLibraryView : public QWidget {
    Q_OBJECT
public:
    explicit ModelsLibraryView(
        ModelsLibraryModel::Inputs inputs, LinkOpener opener = LinkOpener(), QWidget* parent = nullptr);
    ~ModelsLibraryView() override;

    ModelsLibraryModel& library() { return *library_; }
    QString diskLine() const;
    // Null while something is installed.
    MivatoBlock* emptyState() const;
    ModelRowView* row(const QString& identifier) const;
    const std::vector<ModelRowView*>& rows() const { return rows_; }
    // Null while no removal waits for its answer.
    ConfirmationDialog* confirmation() const { return confirmation_; }
    QScrollArea* scrollArea() const { return scroll_; }

private:
    void refresh();
    void showConfirmation();

    ModelsLibraryModel* library_;
    QScrollArea* scroll_;
    QLabel* disk_;
    MivatoBlock* empty_;
    std::vector<ModelRowView*> rows_;
    QPointer<ConfirmationDialog> confirmation_;
};
} // namespace mivato
