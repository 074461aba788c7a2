/*
 * Offers lookups over the world's root objects, by name, by tag or by component type. The
 * templates go through the roots in order and leave the descent to each Object, so results come
 * out root by root. The roots must not be added to or removed during a walk, since the loops run
 * over the live list.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

/// Searches of the whole hierarchy, in its order. They walk every object, so keep what they find.
namespace tocalune {

const std::vector<std::unique_ptr<Object>>& rootObjects();

template <class Visit>
void walkObjects(Among among, Visit&& visit) {
    // The visitor is passed on as an lvalue, not forwarded, because the same one has to serve the
    // next root too.
    for (const auto& root : rootObjects()) root->walk(among, visit);
}

Ref<Object> findByName(std::string_view name, Among among = Among::Active);
Ref<Object> findByTag(std::string_view tag, Among among = Among::Active);
std::vector<Ref<Object>> findAllByTag(std::string_view tag, Among among = Among::Active);

template <class T>
Ref<T> findFirst(Among among = Among::Active) {
    for (const auto& root : rootObjects()) {
        if (Ref<T> found = root->getInChildren<T>(among)) return found;
    }
    return {};
}

template <class T>
std::vector<Ref<T>> findAll(Among among = Among::Active) {
    std::vector<Ref<T>> found;
    for (const auto& root : rootObjects()) {
        for (const Ref<T>& match : root->getAllInChildren<T>(among)) found.push_back(match);
    }
    return found;
}

}  // namespace tocalune
