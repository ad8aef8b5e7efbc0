/*
 * Holds the policy entries once, in a fixed order, and finds them by name.
 */
#include "PlainPolicy.h"

namespace korvo::sim {

const std::vector<PolicyEntry>& policies() {
    static const std::vector<PolicyEntry> entries = {
        kPlainPolicy,  kCarefulPolicy,  kSpellcasterPolicy, kThriftyPolicy,
        kCasterPolicy, kRecklessPolicy, kHoarderPolicy,     kAttackerPolicy};
    return entries;
}

const PolicyEntry* findPolicy(std::string_view name) {
    for (const PolicyEntry& entry : policies()) {
        // The search is linear, and the first entry whose name matches exactly is returned.
        if (entry.name == name) {
            return &entry;
        }
    }
    return nullptr;
}

const PolicyEntry& attackerPolicy() {
    return kAttackerPolicy;
}

}  // namespace korvo::sim
