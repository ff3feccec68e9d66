// The show record tree: what the main program hands to the show engine and the evaluation
// library for one show. Plain records of 32-bit integers and native pointers, fields in their
// fixed order. The tree lives only in memory; whoever allocates a record frees it.
#pragma once

#include <cstdint>

struct Kayaku;
struct Hoshibako;
struct Sorbelhoshi;
struct Sorbeldama;
struct tagSorbel;
struct ShowEntry;

// Kind of show in ShowRequest::kind.
enum class ShowKind : int32_t {
    Scored0 = 0,  // 0 to 6: scored shows
    Scored1 = 1,
    Scored2 = 2,
    Scored3 = 3,
    Scored4 = 4,
    Scored5 = 5,
    Scored6 = 6,
    WorkshopTest = 7,
    Programme = 8,
    SingleShell = 9,
    ProgrammeWarehouse = 10,
    RandomLaunch = 11,
    KeyLaunch = 12,
};

// Root of the tree; one per show.
struct ShowRequest {
    int32_t numberEntry = 0;  // number of ShowEntry records
    ShowEntry* pEntry = nullptr;
    int32_t reserved = 0;  // always 0
    int32_t kind = 0;      // ShowKind
};

// One programme, or one group of launches.
struct ShowEntry {
    int32_t numberLaunch = 0;  // number of tagSorbel records
    tagSorbel* pLaunch = nullptr;
    int32_t music = 0;       // CD track of the music, 0 = none
    char* author = nullptr;  // NUL-terminated Shift-JIS, or null
    char* title = nullptr;   // NUL-terminated Shift-JIS, or null
    int32_t result = 0;      // score, written by the engine before the show
};

// One launch.
struct tagSorbel {
    int32_t x = 0;                // -500..499 in programmes, 0 otherwise
    int32_t y = 0;                // always 0
    int32_t z = 0;                // always 0
    int32_t time = 0;             // 1/100 s from the start of the show; may be negative
    Sorbeldama* pTama = nullptr;  // null for an empty slot or a shell without stars
    int32_t shikakeNo = 0;        // set-piece number (data\shikake<N>.tmp), 0 for a shell
};

// The shell as the engine and the evaluation library read it.
struct Sorbeldama {
    Sorbelhoshi* pSorbeldama = nullptr;  // root placement; its box is the shell body
    Hoshibako* pKyokudou = nullptr;      // tail-star body, or null
    int32_t juryou = 0;                  // weight; always 0
    int32_t ageyaku = 0;                 // lift charge 0-9
    int32_t angle = 0;                   // mortar angle 0-4, 2 = straight up
    int32_t value = 0;                   // total star cost
    Hoshibako* pMainHoshi = nullptr;     // dominant star, written by the engine
};

struct SorbelPosition {
    int32_t x = 0;  // thousandths of the shell radius
    int32_t y = 0;
    int32_t z = 0;  // ring height
};

// A star placement, or the root of a shell.
struct Sorbelhoshi {
    SorbelPosition position;
    int32_t distance = 0;  // length of the position vector, at most 1000
    int32_t sou = 0;       // layer number (1 = outermost); in the root the layer count
    Hoshibako* pHoshibako = nullptr;
};

// The star box: shell body, tail-star body or single star.
struct Hoshibako {
    int32_t jumyou = 0;        // life; always 0
    int32_t doukasen = 0;      // body: fuse charge 0-9; star: fuse number
    int32_t size = 0;          // SizeCode
    int32_t syurui = 0;        // body: ShellKindCode; star: StarKindCode
    Kayaku* kayaku = nullptr;  // body: the shared constant stage; star: exactly 5 stages
    int32_t bSakiwari = 0;     // 1 for a split-ahead star
    int32_t numberHoshi = 0;
    Sorbelhoshi* pSorbelhoshi = nullptr;
    int32_t numberHiki = 0;     // spark-pattern slots of the body
    int32_t* HikiNo = nullptr;  // per placement: first spark-pattern slot, -1 = none
    int32_t wariyaku = 0;       // burst charge 0-9
    int32_t tamakawa = 0;       // casing 0-9
};

// One gunpowder stage of a star; five per star, in burn order.
struct Kayaku {
    int32_t color = 0;    // flame 0-5, spark 0-3, 999 = no stage
    int32_t syurui = 0;   // 1 flame, 0 spark, 999 no stage
    int32_t jumyou = 0;   // burn speed 0-9
    int32_t tenmetu = 0;  // blink 0-9
    int32_t akarusa = 0;  // brightness 0-9
};

// Kayaku::syurui: what a stage burns.
inline constexpr int32_t kStageSpark = 0;
inline constexpr int32_t kStageFlame = 1;
inline constexpr int32_t kNoStage = 999;
inline constexpr int kStagesPerStar = 5;
