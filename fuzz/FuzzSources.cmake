# What the fuzz targets (fuzz/CMakeLists.txt, clang and libFuzzer) and the corpus replay test
# (tests/fuzz_replay, the debug build) share: the entry functions, the seed writer and the
# libraries they call.
set(LUMIVAR_FUZZ_DIR ${CMAKE_CURRENT_LIST_DIR})
set(LUMIVAR_FUZZ_ENTRY_SOURCES
    ${LUMIVAR_FUZZ_DIR}/entries/FuzzScratch.cpp
    ${LUMIVAR_FUZZ_DIR}/entries/FuzzTargets.cpp
    ${LUMIVAR_FUZZ_DIR}/entries/GraphEntries.cpp
    ${LUMIVAR_FUZZ_DIR}/entries/PictureEntries.cpp
    ${LUMIVAR_FUZZ_DIR}/entries/SettingsEntries.cpp
    ${LUMIVAR_FUZZ_DIR}/entries/ShellEntries.cpp
    ${LUMIVAR_FUZZ_DIR}/entries/SoundEntries.cpp
    ${LUMIVAR_FUZZ_DIR}/entries/StarEntries.cpp
    ${LUMIVAR_FUZZ_DIR}/entries/KeyModeEntries.cpp
    ${LUMIVAR_FUZZ_DIR}/entries/RhythmEntries.cpp
    ${LUMIVAR_FUZZ_DIR}/entries/ComposeEntries.cpp
    # The key modes' high-score tables, without the rest of the show screens.
    ${LUMIVAR_FUZZ_DIR}/../showscreens/highscore/HighScoreTable.cpp
    # The key modes' data-file readers.
    ${LUMIVAR_FUZZ_DIR}/../showscreens/keyshells/TextFields.cpp
    ${LUMIVAR_FUZZ_DIR}/../showscreens/keyshells/KeyStarFile.cpp
    ${LUMIVAR_FUZZ_DIR}/../showscreens/keyshells/KeyStarTable.cpp
    ${LUMIVAR_FUZZ_DIR}/../showscreens/keyshells/KeyShell.cpp
    ${LUMIVAR_FUZZ_DIR}/../showscreens/keyshells/PresetFiles.cpp
    ${LUMIVAR_FUZZ_DIR}/../showscreens/keylaunchers/ReplayLog.cpp
    ${LUMIVAR_FUZZ_DIR}/../showscreens/rhythm/MusicTimingTable.cpp
    ${LUMIVAR_FUZZ_DIR}/../showscreens/compose/ModelFile.cpp)
set(LUMIVAR_FUZZ_SEED_SOURCES ${LUMIVAR_FUZZ_DIR}/seeds/SeedWriter.cpp)
set(LUMIVAR_FUZZ_LIBS lumivar_model sorb_simulation Crateon Tintor2D)

# The target names, read from the table of entries so that the list lives in one place.
file(STRINGS ${LUMIVAR_FUZZ_DIR}/entries/FuzzTargets.cpp target_lines
     REGEX "Target\\{\"[a-z0-9_]+\"")
set(LUMIVAR_FUZZ_TARGETS)
foreach(line ${target_lines})
  string(REGEX REPLACE ".*Target\\{\"([a-z0-9_]+)\".*" "\\1" name "${line}")
  list(APPEND LUMIVAR_FUZZ_TARGETS ${name})
endforeach()
