#include "model/programmes/ProgramTables.hpp"

namespace model {

const std::array<std::string, 6> GameMusicTitles = {"",     "Beams",        "VJQ Dance",
                                                    "光景", "Intellectual", "Exhibition"};

const std::array<std::string, 7> ProgramPictureNames = {"no",    "prog1", "prog2",   "prog3",
                                                        "prog4", "prog5", "original"};

const std::array<std::string, 19> DiscTrackTitles = {"Beams",
                                                     "VJQ Dance",
                                                     "光景",
                                                     "Intellectual",
                                                     "Exhibition",
                                                     "花道が行く",
                                                     "働くおやじ",
                                                     "江戸りんこ",
                                                     "Unknown World",
                                                     "You Win",
                                                     "Fanfare",
                                                     "ルミナシオン",
                                                     "Opening",
                                                     "まち大会",
                                                     "地方大会",
                                                     "全国大会",
                                                     "世界大会",
                                                     "Exhibition longversion",
                                                     "VJQ dance longversion"};

std::string ProgramPictureFile(int32_t index) {
    if (index < 0 || index > 6) index = 0;
    return "Data\\Bmp\\Program\\" + ProgramPictureNames[index] + ".bmp";
}

}  // namespace model
