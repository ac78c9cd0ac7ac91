#pragma once
// A model's licence as a link: its name in the theme's blue at 11 px,
// underlined under the pointer and in focus. A click or Space opens the
// address through the link opener, which opens https addresses only.
//
//     auto* licence = new ModelLicenseLink(model.license, LinkOpener(), card);
//
// GUI thread only.
#include "speech/models/ModelDescriptor.h"
#include "ui/kit/LinkOpener.h"

#include <QAbstractButton>

namespace mivato {
class ModelLicenseLink : public QAbstractButton {
    Q_OBJECT
public:
    ModelLicenseLink(ModelLicense license, LinkOpener opener, QWidget* parent = nullptr);

    const ModelLicense& license() const { return license_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    ModelLicense license_;
    LinkOpener opener_;
    bool hovered_ = false;
};
} // namespace mivato
