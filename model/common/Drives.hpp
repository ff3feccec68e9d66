// The drives the main program sees. The disc folder of the platform's CD audio stands for the
// one CD-ROM drive ("D:"); the program's own disk is the fixed drive "C:". No other letter is
// present.
#pragma once

#include <cstdint>
#include <string>

namespace model {

// Drive types as the drive scan reports them.
constexpr int32_t kDriveNoRootDir = 1;
constexpr int32_t kDriveFixed = 3;
constexpr int32_t kDriveCdRom = 5;

// The type of the drive with this letter ('A' to 'Z'); kDriveNoRootDir for one that is absent.
[[nodiscard]] int32_t DriveTypeOf(char letter);

// Every present drive letter from A to Z whose type is `type`, in order, into `letters`
// (replacing what it held); returns how many.
int32_t ListDrivesOfType(int32_t type, std::string& letters);

// The root ("D:") of the first CD-ROM drive, or empty.
[[nodiscard]] std::string FirstCdRomDrive();

}  // namespace model
