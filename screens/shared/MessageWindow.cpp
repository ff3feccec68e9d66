/*
 * Puts up a small fixed-size text window as soon as it is constructed; SetMessage swaps the text
 * in place without resizing anything.
 */
#include "screens/shared/MessageWindow.hpp"

#include <QFont>

namespace screens {

TMessageWindow::TMessageWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setWindowTitle(QStringLiteral("しばらくお待ちください"));
    setFixedSize(295, 40);
    setAutoFillBackground(true);
    Label1 = new QLabel(QStringLiteral("着火時刻の再計算を行っています。"), this);
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(19);
    Label1->setFont(font);
    Label1->setGeometry(0, 0, 295, 40);
    Label1->setAlignment(Qt::AlignCenter);
    // The label fills the whole window, so its box serves as the border that the frameless window
    // lacks.
    Label1->setFrameStyle(QFrame::Box | QFrame::Plain);
    show();
}

void TMessageWindow::SetMessage(const std::string& utf8) {
    Label1->setText(QString::fromStdString(utf8));
}

}  // namespace screens
