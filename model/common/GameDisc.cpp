#include "model/common/CommonUtilities.hpp"
#include "model/common/Drives.hpp"
#include "platform/media/CdAudio.hpp"

namespace model {

int32_t DriveTypeOf(char letter) {
    switch (letter) {
        case 'C':
            return kDriveFixed;
        case 'D':
            return kDriveCdRom;  // the disc folder; present with or without a disc in it
        default:
            return kDriveNoRootDir;
    }
}

int32_t ListDrivesOfType(int32_t type, std::string& letters) {
    letters.clear();
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        if (DriveTypeOf(letter) != kDriveNoRootDir && DriveTypeOf(letter) == type) {
            letters.push_back(letter);
        }
    }
    return static_cast<int32_t>(letters.size());
}

std::string FirstCdRomDrive() {
    std::string letters;
    if (ListDrivesOfType(kDriveCdRom, letters) == 0) return {};
    return std::string(1, letters.front()) + ":";
}

bool IsGameDiscPresent() {
    // Every CD-ROM drive is the disc folder; its root holds the marker of the game disc.
    std::string letters;
    if (ListDrivesOfType(kDriveCdRom, letters) == 0) return false;
    return platform::cdaudio::DiscFileExists("\\SorbelDx.1");
}

}  // namespace model
