// Builds small show record trees for the tests. The builder owns every record (deques keep their
// addresses stable), as the main program owns the trees it hands over.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <vector>

#include "model/records/ShowRecords.hpp"

namespace gradex_test {

[[nodiscard]] inline Kayaku Flame(int32_t colour, int32_t burn, int32_t blink, int32_t bright) {
    return {colour, 1, burn, blink, bright};
}
[[nodiscard]] inline Kayaku Spark(int32_t colour, int32_t burn, int32_t blink, int32_t bright) {
    return {colour, 0, burn, blink, bright};
}

// Placements of one star, `count` times, in layer `sou` at `distance`.
struct Ring {
    Hoshibako* star = nullptr;
    int count = 1;
    int32_t sou = 1;
    int32_t distance = 0;
};

struct Charges {
    int32_t size = 5;  // size code
    int32_t doukasen = 5;
    int32_t wariyaku = 5;
    int32_t tamakawa = 5;
};

class ShowTree {
  public:
    // A star box of kind `syurui`; its five stages are `stages` followed by all-zero records, or
    // five stages of no colour when `stages` is empty (as the main program builds them).
    Hoshibako* Star(int32_t syurui, std::initializer_list<Kayaku> stages = {}, int32_t size = 0,
                    int32_t sakiwari = 0) {
        auto& kayaku = stageSets_.emplace_back(kStagesPerStar, Kayaku{});
        if (stages.size() == 0)
            for (Kayaku& k : kayaku) k = {kNoStage, kNoStage, 0, 0, 0};
        size_t i = 0;
        for (const Kayaku& k : stages)
            if (i < kayaku.size()) kayaku[i++] = k;
        Hoshibako& star = boxes_.emplace_back();
        star.syurui = syurui;
        star.size = size;
        star.bSakiwari = sakiwari;
        star.doukasen = 2;
        star.kayaku = kayaku.data();
        return &star;
    }

    // A shell body of kind `syurui` (32 round, 33 pokamono, ...) with its placements in order.
    Hoshibako* Body(int32_t syurui, std::initializer_list<Ring> rings, Charges charges = {}) {
        auto& placements = placementSets_.emplace_back();
        for (const Ring& ring : rings)
            for (int n = 0; n < ring.count; ++n)
                placements.push_back({{0, 0, 0}, ring.distance, ring.sou, ring.star});
        Hoshibako& body = boxes_.emplace_back();
        body.syurui = syurui;
        body.size = charges.size;
        body.doukasen = charges.doukasen;
        body.wariyaku = charges.wariyaku;
        body.tamakawa = charges.tamakawa;
        body.kayaku = &bodyStage_;
        body.numberHoshi = static_cast<int32_t>(placements.size());
        body.pSorbelhoshi = placements.empty() ? nullptr : placements.data();
        return &body;
    }

    // A tail-star body holding these stars (only their star boxes are set).
    Hoshibako* Tail(std::initializer_list<Hoshibako*> stars) {
        auto& placements = placementSets_.emplace_back();
        for (Hoshibako* star : stars) placements.push_back({{0, 0, 0}, 0, 0, star});
        Hoshibako& tail = boxes_.emplace_back();
        tail.numberHoshi = static_cast<int32_t>(placements.size());
        tail.pSorbelhoshi = placements.data();
        return &tail;
    }

    // A shell around `body`; the root's layer count is `layers`.
    Sorbeldama* Shell(Hoshibako* body, int32_t layers = 1, int32_t ageyaku = 5,
                      Hoshibako* tail = nullptr, int32_t value = 0) {
        Sorbelhoshi& root = roots_.emplace_back();
        root.position = {0, -100, 0};
        root.sou = layers;
        root.pHoshibako = body;
        Sorbeldama& shell = shells_.emplace_back();
        shell.pSorbeldama = &root;
        shell.pKyokudou = tail;
        shell.ageyaku = ageyaku;
        shell.angle = 2;
        shell.value = value;
        return &shell;
    }

    // Queues one launch for the next Entry().
    void Launch(Sorbeldama* shell, int32_t time = 0) {
        tagSorbel launch{};
        launch.pTama = shell;
        launch.time = time;
        pending_.push_back(launch);
    }

    // The launch of a one-launch entry firing `shell` (null: a launch without a shell record).
    const tagSorbel* LaunchOf(Sorbeldama* shell) {
        Launch(shell);
        return Entry()->pLaunch;
    }

    // An entry of the launches made since the last Entry() call.
    ShowEntry* Entry(int32_t music = 0) {
        auto& launches = launchSets_.emplace_back(pending_.begin(), pending_.end());
        pending_.clear();
        ShowEntry& entry = entries_.emplace_back();
        entry.numberLaunch = static_cast<int32_t>(launches.size());
        entry.pLaunch = launches.empty() ? nullptr : launches.data();
        entry.music = music;
        return &entry;
    }

    ShowRequest* Request(ShowEntry* entry) {
        ShowRequest& request = requests_.emplace_back();
        request.numberEntry = 1;
        request.pEntry = entry;
        request.kind = 5;
        return &request;
    }

  private:
    Kayaku bodyStage_{0, kNoStage, 256, 0, 0};
    std::deque<std::vector<Kayaku>> stageSets_;
    std::deque<std::vector<Sorbelhoshi>> placementSets_;
    std::deque<Hoshibako> boxes_;
    std::deque<Sorbelhoshi> roots_;
    std::deque<Sorbeldama> shells_;
    std::vector<tagSorbel> pending_;
    std::deque<std::vector<tagSorbel>> launchSets_;
    std::deque<ShowEntry> entries_;
    std::deque<ShowRequest> requests_;
};

}  // namespace gradex_test
