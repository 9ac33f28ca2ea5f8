#pragma once

#include "core/captions/Captions.h"
#include "ui/common/TypedTimeField.h"

#include <QDialog>
#include <array>
#include <optional>

class QDialogButtonBox;
class QSpinBox;
struct TFadeHoldChoice;

// Edit › Set fade and hold: the fade and hold typed as times, each with the step it gives
// shown below it before OK, and the scenes from … to that take them. OK stays closed while a
// field holds no time.
class TFadeHoldDialog : public QDialog
{
public:
    // The scenes are 1 … count, both starting at current; the times start at the two steps.
    TFadeHoldDialog(QWidget *parent, const TCaptions &captions, int count, int current,
                    int fadeStep, int holdStep);

    // What the fields say; nothing while a typed time gives no step.
    std::optional<TFadeHoldChoice> Choice() const;

    std::array<TTypedTimeField, 2> Times; // fade, hold
    QSpinBox *spnFrom = nullptr;
    QSpinBox *spnTo = nullptr;
    QDialogButtonBox *Buttons = nullptr;

private:
    void refresh();

    const TCaptions m_captions; // a copy: callers may hand a temporary
};
