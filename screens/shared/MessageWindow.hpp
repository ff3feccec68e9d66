// The wait window "しばらくお待ちください": a borderless, always-on-top line of text shown while
// the program works (reloading a set piece, recomputing fire times).
#pragma once

#include <QLabel>
#include <QWidget>
#include <string>

namespace screens {

class TMessageWindow : public QWidget {
  public:
    explicit TMessageWindow(QWidget* parent = nullptr);
    void SetMessage(const std::string& utf8);

    QLabel* Label1;
};

}  // namespace screens
