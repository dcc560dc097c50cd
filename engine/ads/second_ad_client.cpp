/*
 * Lists ShowResult's names with their numbers, which must match the enum.
 */
#include "engine/ads/second_ad_client.h"

namespace engine {

std::span<const EnumName> enumNames(ShowResult) {
    static constexpr EnumName names[] = {{"Failed", 0}, {"Skipped", 1}, {"Finished", 2}};
    return names;
}

}  // namespace engine
