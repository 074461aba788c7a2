#pragma once

#include <memory>
#include <unordered_map>

namespace tocalune {

/// Keeps something on the GPU for each shared source, for as long as that source lives.
template <class Source, class Resource>
class ResourceCache {
public:
    /// Calls `make` for a source that has no resource yet.
    template <class Make>
    Resource& get(const std::shared_ptr<Source>& source, Make&& make) {
        auto found = entries_.find(source.get());
        if (found == entries_.end() || found->second.source.expired()) {
            found = entries_.insert_or_assign(source.get(), Entry{source, make()}).first;
        }
        return found->second.resource;
    }

    std::size_t size() const { return entries_.size(); }

    void dropUnused() {
        std::erase_if(entries_, [](const auto& entry) { return entry.second.source.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<Source> source;
        Resource resource;
    };

    std::unordered_map<const Source*, Entry> entries_;
};

}  // namespace tocalune
