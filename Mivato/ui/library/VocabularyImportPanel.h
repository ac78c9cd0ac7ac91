#pragma once
// The "Import" block at the foot of the vocabulary screen: a drop zone for
// one CSV or text file, "Choose File…", "Example File", the problems of the
// last import and its report, and the question about a file whose encoding
// is in doubt. It shows the import model's state and passes on what the
// user did.
#include <QWidget>
#include <memory>

class QLabel;
class QMessageBox;

namespace mivato {
class FileDialogs;
class GlassCapsuleButton;
class MivatoBlock;
class VocabularyImportModel;

class VocabularyImportPanel : public QWidget {
    Q_OBJECT
public:
    VocabularyImportPanel(
        VocabularyImportModel& model, std::shared_ptr<FileDialogs> dialogs, QWidget* parent = nullptr);

    GlassCapsuleButton* chooseButton() const { return choose_; }
    GlassCapsuleButton* exampleButton() const { return example_; }
    QMessageBox* encodingAlert() const { return alert_; }

    void chooseFile();
    void saveExampleFile();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void refresh();
    void showAlert();

    VocabularyImportModel& model_;
    std::shared_ptr<FileDialogs> dialogs_;
    MivatoBlock* zone_;
    GlassCapsuleButton* choose_;
    GlassCapsuleButton* example_;
    QLabel* problems_;
    QLabel* report_;
    QMessageBox* alert_ = nullptr;
};
} // namespace mivato
