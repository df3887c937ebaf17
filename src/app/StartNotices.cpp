/*
 * Holds the start's notices between loading and the first screen: collect fills the list, and
 * showOn empties it into timed toasts.
 */
#include "app/StartNotices.h"

#include <utility>

#include "app/layers/common/Toast.h"
#include "app/tables/dataUser.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace StartNotices {
namespace {

std::vector<std::string>& kept() {
    static std::vector<std::string> notices;
    return notices;
}

}  // namespace

void collect() {
    // Loading again starts a fresh list, so no notice is kept twice.
    kept().clear();
    if (dataUser::getUnreadableProfile()) kept().emplace_back(kProfileSetAside);
    auto& files = engine::FileUtils::instance();
    const std::string dir = files.dataDir();
    if (!files.canWriteIn(dir)) {
        engine::logError("the data directory " + dir + " takes no saves; nothing played from now on will be kept");
        kept().emplace_back(kCannotSave);
    }
}

const std::vector<std::string>& pending() { return kept(); }

void showOn(engine::Node& screen) {
    // Takes the whole list out at once, so a second call shows nothing.
    const std::vector<std::string> notices = std::exchange(kept(), {});
    double at = 0;
    for (size_t i = 0; i < notices.size(); ++i) {
        // The index gives each timer its own name. The first toast is due at 0, the second at 3 s
        // plus kRiseSeconds.
        screen.scheduleOnce("start notice " + std::to_string(i), at,
                            [text = notices[i]] { Toast::show(text, kSeconds); });
        at += kSeconds + Toast::kRiseSeconds;
    }
}

}  // namespace StartNotices
