/*
 * Builds a fixed-size modal box with a picture, three labels and an OK button that ends it with
 * mrOk; all the work is done in the constructor.
 */
#include "screens/shared/VersionBox.hpp"

#include <QPixmap>

#include "model/common/SoundEffects.hpp"
#include "model/pictures/KappaBitmap.hpp"
#include "screens/shared/PlaceForm.hpp"

namespace screens {

TFormVersion::TFormVersion(QWidget* parent) : ModalForm(parent) {
    SetAboveToolWindows(true);
    setWindowTitle(QStringLiteral("バージョン情報"));
    // Adds to the flags the base form already has instead of replacing them.
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    SetClientSize(281, 144);
    Animate1 = new QLabel(this);
    Animate1->setGeometry(12, 12, 64, 80);
    Animate1->setAlignment(Qt::AlignCenter);
    // Without a picture the label stays empty and the rest of the box keeps its place. Scaling
    // keeps the proportions, so a square picture becomes 64 x 64 and is centred in the 64 x 80
    // label.
    if (!model::KappaBitmap().isNull()) {
        Animate1->setPixmap(QPixmap::fromImage(model::KappaBitmap())
                                .scaled(64, 80, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    Label1 = new QLabel(QStringLiteral("Zentora Series Lumivar"), this);
    Label1->setGeometry(88, 16, 185, 20);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label2 = new QLabel(QStringLiteral("花火工房 バージョン 1.0"), this);
    Label2->setGeometry(88, 44, 185, 20);
    Label3 = new QLabel(QStringLiteral("星を作り、玉を込め、夜空に咲かせよう。"), this);
    // Two lines: the sentence is wider than the label.
    Label3->setGeometry(88, 66, 185, 38);
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setGeometry(100, 106, 80, 26);
    connect(Button1, &QPushButton::clicked, this, [this] {
        model::PlaySoundEffect(model::kSoundBlip);
        SetModalResult(platform::forms::mrOk);
    });
    // Comes after the client size is set, since the position depends on the size.
    CentreOnScreen(this);
}

}  // namespace screens
