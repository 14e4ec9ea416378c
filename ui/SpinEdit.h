// TSpinEdit: a field for a whole number within limits, with two arrows that step it, as Up and Down do.
#pragma once

#include "ui/Edit.h"

class TSpinEdit : public TCustomEdit {
public:
    TSpinEdit(TWinControl& parent, const TBounds& bounds, int minValue, int maxValue);

    // Always within the limits. The text is not, while the user is still typing it.
    int Value() const;
    void SetValue(int value);

protected:
    LRESULT WndProc(const TMessage& message) override;

private:
    class TArrows : public TWinControl {
    public:
        explicit TArrows(TSpinEdit& edit);

    private:
        LRESULT Notify(NMHDR& header) override;

        TSpinEdit& FEdit;
    };

    void Step(bool up);

    int FMinValue;
    int FMaxValue;
    TArrows FArrows{*this};
};
