// The pokamono workshop "ポカ物作業場": a shell that splits open, its stars in one flat ring
// around an inner chamber. Page "内" shows the volume gauge, "外" the tail stars, "量" the four
// charges. A double click on a placed star fills the shell with copies of it.
#pragma once

#include <QPointer>

#include "screens/shellworkshops/FlatWorkshop.hpp"

namespace screens {

class TForm2 : public TFlatShellWorkshop {
  public:
    explicit TForm2(QWidget* owner);
    ~TForm2() override;

    [[nodiscard]] static TFlatTraits Traits();
};

// The pokamono workshop while it exists.
extern QPointer<TForm2> Form2;

}  // namespace screens
