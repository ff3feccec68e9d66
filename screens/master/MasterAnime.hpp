// The master craftsman of the master's room: the shared character animation, which times his
// scripts and drives his speech balloon, drawing each frame of him over the part of the room
// behind him. (The shared control's own drawing shows only a carried star burning.)
#pragma once

#include <QLabel>
#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include "screens/shared/AnimeBitmap.hpp"
#include "screens/shared/CharacterAnimation.hpp"

namespace screens {

class TMasterAnime : public TCharaAnime {
  public:
    explicit TMasterAnime(QWidget* parent = nullptr);
    ~TMasterAnime() override;

    // Sets Script, loads it (frames and steps) and keeps the frames' pictures for drawing.
    void SetScript(const std::string& script);
    // The room behind him: his background image too.
    void SetRoom(QLabel* room);

    // What he looks like now: the room behind him and the frame shown last (the room alone
    // before the first frame).
    [[nodiscard]] QImage Composed() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<std::unique_ptr<TAnimeBitmap>> pictures_;
    QPointer<QLabel> room_;
};

}  // namespace screens
