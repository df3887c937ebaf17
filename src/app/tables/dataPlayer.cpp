/*
 * Binds the player's body, wingman and weapon tables through one shared firing-row binder and the
 * skills through another. Separate maps let the same id occur in several tables.
 */
#include "app/tables/dataPlayer.h"

#include "app/tables/FiringBinding.h"

namespace dataPlayer {
namespace detail {

Tables bind(std::span<const tables::TableText> record) {
    auto table = [&](std::string_view name) { return tables::parseModuleTable(record, "dataPlayer", name); };
    Tables t;
    t.body = tables::bindRows<tables::FiringRow>(table("body"), "body", tables::bindFiringRow);
    t.wingman = tables::bindRows<tables::FiringRow>(table("wingman"), "wingman", tables::bindFiringRow);
    t.weapons = tables::bindRows<tables::FiringRow>(table("weapons"), "weapons", tables::bindFiringRow);
    t.skill = tables::bindRows<tables::SkillRow>(table("skill"), "skill", tables::bindSkill);
    return t;
}

const Tables& loaded() {
    // Built once, on the first call; a throwing bind leaves it unbuilt for another attempt.
    static const Tables tables = bind(tableTexts());
    return tables;
}

}  // namespace detail

void load() { detail::loaded(); }

}  // namespace dataPlayer
