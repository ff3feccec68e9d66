// The shaped-shell workshop "型物作業場": a shell whose stars draw a picture in the sky, placed
// one by one in a flat ring (never overlapping). Page "外" holds the tail stars, "量" the four
// charges. It has no gauge and no fill.
#pragma once

#include <QPointer>

#include "screens/shellworkshops/FlatWorkshop.hpp"

namespace screens {

class TForm3 : public TFlatShellWorkshop {
  public:
    // The shaped-shell workshop is a pixel wider than the others.
    static constexpr int kClientWidth3 = 493;

    explicit TForm3(QWidget* owner);
    ~TForm3() override;

    [[nodiscard]] static TFlatTraits Traits();
};

// The shaped-shell workshop while it exists.
extern QPointer<TForm3> Form3;

}  // namespace screens
