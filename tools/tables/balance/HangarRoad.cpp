/*
 * Plays out the purchases that strengthen the plane and keeps a point after each step, with the
 * items worn and the totals spent so far. The constructor records the starting items; run
 * strengthens until nothing rises, advances and strengthens again, then buys the third chain and
 * climbs that too. The totals are never reset, so a point holds the cost of the whole way to it.
 * LevelBalance finds a level's reference plane on this list through pointReaching.
 */
#include "balance/HangarRoad.h"

#include <array>
#include <optional>

namespace balance {
namespace {

// The starting items, in the order body, wingman, weapon, armor.
constexpr std::array<int, 4> kStartingItems = {1, 19, 10, 28};
constexpr int kFirstOfThirdChain = 7;  // position within the item's block

struct Owned {
    int id = 0, level = 1;
};

class Road {
public:
    explicit Road(const BalanceTables& t) : t_(t) {
        for (std::size_t s = 0; s < 4; ++s) raised_[s] = {kStartingItems[s], 1};
        record("starting items");
    }

    // Moves the points out, so a Road is good for one run.
    std::vector<RoadPoint> run() {
        climbChain();
        if (buyThirdChain()) climbChain();
        return std::move(points_);
    }

private:
    const BalanceTables& t_;
    std::array<Owned, 4> raised_;                 // the items being strengthened
    std::array<std::optional<Owned>, 4> worn_;    // older items still worn while better
    double diamonds_ = 0, experience_ = 0;
    std::vector<RoadPoint> points_;

    const dataProp::PlayerEquipRow& row(int id) const { return t_.prop.playerEquip.at(id); }
    double stat(const Owned& o) const { return itemStat(t_, o.id, o.level); }

    PlaneItem best(std::size_t s) const {
        PlaneItem item{raised_[s].id, raised_[s].level, stat(raised_[s])};
        // On a tie the item being raised is worn, not the old one.
        if (worn_[s] && stat(*worn_[s]) > item.stat) item = {worn_[s]->id, worn_[s]->level, stat(*worn_[s])};
        return item;
    }

    void record(std::string step) {
        Plane p{best(0), best(1), best(2), best(3)};
        points_.push_back({p, diamonds_, experience_, std::move(step), raised_[0].level});
    }

    bool strengthen() {
        bool any = false;
        for (Owned& o : raised_) {
            const dataProp::PlayerEquipRow& r = row(o.id);
            if (o.level >= r.maxLevel) continue;
            // The row of the present level prices the step to the next one.
            const dataProp::UpgradeRow& up = t_.prop.upgrade.at(o.level);
            diamonds_ += up.price(r.quality);
            experience_ += up.experience(r.quality);
            ++o.level;
            any = true;
        }
        if (any) record("Lv" + std::to_string(raised_[0].level));
        return any;
    }

    bool advance() {
        bool any = false;
        for (Owned& o : raised_) {
            const dataProp::EquimentUpRow& up = t_.prop.equimentUp.at(o.id);
            // An item that names itself as its successor is at the end of its chain. Otherwise the
            // new item keeps the level reached.
            if (up.afterID == o.id) continue;
            diamonds_ += up.diamond;
            o.id = up.afterID;
            any = true;
        }
        if (any) record("advance to position " + std::to_string((raised_[0].id - 1) % 9 + 1));
        return any;
    }

    void climbChain() {
        // advance is tried only when strengthen raised nothing, so all four items stand at their
        // maximum level before one moves along its chain.
        while (strengthen() || advance()) {
        }
    }

    // The shop's item of a slot's block at the third chain's first position.
    std::optional<std::pair<int, int>> shopEntry(int block) const {
        for (const auto& [slot, shop] : t_.prop.shop) {
            // Goods 55, for example, is item 25: block 2, position 7.
            int id = shop.goodsID - 30;
            if (id >= 1 && id <= 36 && (id - 1) / 9 == block && (id - 1) % 9 + 1 == kFirstOfThirdChain)
                return std::pair{id, shop.pay};
        }
        return std::nullopt;
    }

    bool buyThirdChain() {
        std::array<std::pair<int, int>, 4> entries;
        // All four entries are found before anything changes, so a missing one leaves the items
        // and the totals as they were.
        for (std::size_t s = 0; s < 4; ++s) {
            auto entry = shopEntry((raised_[s].id - 1) / 9);
            if (!entry) return false;
            entries[s] = *entry;
        }
        for (std::size_t s = 0; s < 4; ++s) {
            worn_[s] = raised_[s];
            raised_[s] = {entries[s].first, row(entries[s].first).buyLevel};
            diamonds_ += entries[s].second;
        }
        record("buy position 7 in the shop");
        return true;
    }
};

}  // namespace

std::vector<RoadPoint> hangarRoad(const BalanceTables& t) { return Road(t).run(); }

const RoadPoint& pointReaching(const std::vector<RoadPoint>& road, double power) {
    for (const RoadPoint& p : road)
        if (p.plane.power() >= power) return p;
    // The road must hold a point; hangarRoad's does, as the starting items are recorded first.
    return road.back();
}

}  // namespace balance
