// One launch of a programme (TProgramSorbel): a shell (for a set piece its plain shell part) at a
// launch position and time, with the marker picture the programme editor draws for it.
#pragma once

#include <QImage>
#include <cstdint>
#include <memory>
#include <optional>

#include "model/pictures/BitmapSet.hpp"
#include "model/shells/SorbelTama.hpp"
#include "platform/core/BinIo.hpp"

namespace model {

class TProgramSorbel {
  public:
    static constexpr int32_t kMinX = -500;
    static constexpr int32_t kMaxX = 499;

    std::unique_ptr<TSorbelTama> shell;
    int32_t x = 0;     // launch position, kMinX to kMaxX
    int32_t time = 0;  // ticks of 0.2 s from the start of the show
    std::optional<TBitmapSet> marker;
    std::optional<QImage> picture;

    // CreateEmpty: a new empty shell, x and time 0, no pictures.
    TProgramSorbel();
    // Create: takes the shell; the marker is loaded and the picture is a 24-bit copy of `bitmap`.
    TProgramSorbel(std::unique_ptr<TSorbelTama> launchShell, int32_t launchX, int32_t launchTime,
                   const QImage& bitmap);
    // CreateCopy: a copy of the shell, x and time; the pictures too unless a workshop screen is
    // open (ScreenState is not 0).
    TProgramSorbel(const TProgramSorbel& source);
    TProgramSorbel& operator=(const TProgramSorbel&) = delete;

    // The shell (header and body, without owner header and stock), then x and time. A damaged
    // entry gives false and the reader fails.
    bool ReadEntry(platform::binio::Reader& in);
    void WriteEntry(platform::binio::Writer& out);
    // x and time alone (behind a set piece).
    bool ReadPlace(platform::binio::Reader& in);
    void WritePlace(platform::binio::Writer& out) const;

    // Reloads marker and picture from the marker file.
    void LoadPictures();

    [[nodiscard]] int32_t Type() const {
        return shell ? shell->TypeValue() : static_cast<int32_t>(TTamaType::None);
    }
    [[nodiscard]] bool IsSetPiece() const { return shell && shell->type == TTamaType::Shikake; }
};

// a.time - b.time.
[[nodiscard]] int32_t CompareEntryTime(const TProgramSorbel& a, const TProgramSorbel& b);

// The music index of a music list row: in GameMode 2, rows 0-4 give the contest pieces 1-5, row 5
// gives 6, anything else 0; in every other mode 6 (ProgramMusic.hpp names them).
[[nodiscard]] int32_t MusicPictureIndex(int32_t musicListIndex);

// The marker file of a launch, relative to the program folder: "Data\Bmp\Program\tutu_" + c for
// a throw-out shell, "sikake.bmp" for a set piece, else "tama_" + c, c the picture letter of the
// main colour.
[[nodiscard]] std::string MarkerFile(TSorbelTama& shell);

}  // namespace model
