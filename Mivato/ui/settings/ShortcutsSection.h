#pragma once
// The Keyboard Shortcuts section of the Configuration page: the warning
// that shortcuts stay silent while the desktop keeps keys from the
// application, the portal backend's note on what it cannot bind, and one
// recorder row per action. The rows share the model's bindings and
// recording slot; the model stores what they write.
//
// The warning is checked again when the section is shown and whenever the
// application becomes active.
// GUI thread only.
#include <QWidget>
#include <vector>

namespace mivato {
class ConfigurationModel;
class ConfigurationNote;
class ShortcutRecorderView;

class ShortcutsSection : public QWidget {
    Q_OBJECT
public:
    explicit ShortcutsSection(ConfigurationModel& model, QWidget* parent = nullptr);

    ConfigurationNote* accessibilityWarning() const { return warning_; }
    QWidget* backendNote() const { return note_; }
    const std::vector<ShortcutRecorderView*>& rows() const { return rows_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refreshPermissions();
    void showWarning();

    ConfigurationModel& model_;
    ConfigurationNote* warning_;
    QWidget* note_ = nullptr;
    std::vector<ShortcutRecorderView*> rows_;
};
} // namespace mivato
