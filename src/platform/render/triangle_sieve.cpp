#include "platform/render/triangle_sieve.h"

#include <algorithm>
#include <cstring>

namespace tocalune {

namespace {

constexpr int fewestTriangles = 32;     // in a mesh that is worth sifting
constexpr std::size_t mostSpaces = 32;  // that may hide parts of one mesh, one bit each

/// The renderer's own test, made a little more cautious: the corners are in clip space, and `halfSize` is half the
/// picture's, in pixels.
bool shows(const Vec4& a, const Vec4& b, const Vec4& c, Vec2 halfSize, bool mirrored) {
    for (int axis = 0; axis < 3; ++axis) {
        if (a[axis] > a.w && b[axis] > b.w && c[axis] > c.w) return false;
        if (a[axis] < -a.w && b[axis] < -b.w && c[axis] < -c.w) return false;
    }
    // One that reaches behind the eye is cut first, and is left to the renderer.
    if (a.w <= 0 || b.w <= 0 || c.w <= 0) return true;

    const auto onScreen = [halfSize](const Vec4& corner) { return (Vec2(corner) / corner.w + 1.0f) * halfSize; };
    const Vec2 pa = onScreen(a), pb = onScreen(b), pc = onScreen(c);
    const Vec2 ab = pb - pa, ac = pc - pa, bc = pc - pb;
    // The renderer snaps corners to a grid of 1/256 pixel, which may turn a sliver round; those are left to it.
    constexpr float grid = 1.0f / 256;
    const Vec2 sides = glm::abs(ab) + glm::abs(ac) + glm::abs(bc);
    const float slack = grid * (sides.x + sides.y);
    const float turn = ab.x * ac.y - ac.x * ab.y;  // positive where the corners run anticlockwise on the screen
    if (mirrored ? turn < -slack : turn > slack) return false;

    const Vec2 low = glm::min(pa, glm::min(pb, pc));
    const Vec2 high = glm::max(pa, glm::max(pb, pc));
    const auto missesCentres = [](float from, float to) {
        return std::floor(to - 0.5f + grid) < std::ceil(from - 0.5f - grid);
    };
    return !missesCentres(low.x, high.x) && !missesCentres(low.y, high.y);
}

}  // namespace

TriangleSieve::TriangleSieve() {
    if (!gl::drawsInSoftware()) return;
    // The renderer's own threads are idle while the triangles are sifted, at the start of a frame.
    const int helpers = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2 - 1, 1, 6);
    for (int i = 0; i < helpers; ++i) helpers_.emplace_back([this] { work(); });
}

TriangleSieve::~TriangleSieve() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    begun_.notify_all();
    for (std::thread& helper : helpers_) helper.join();
}

void TriangleSieve::start(std::initializer_list<Batch> batches, const View& view) {
    if (helpers_.empty()) return;
    job_.worldToClip = view.worldToClip;
    job_.halfSize = Vec2(view.size) / 2.0f;
    job_.hidden = view.hiddenSpaces();
    chosen_.clear();
    firsts_.clear();
    std::size_t room = 0;
    for (const Batch& batch : batches) {
        for (std::size_t i = 0; i < batch.items->size(); ++i) {
            DrawItem& item = (*batch.items)[i];
            const int triangles = item.mesh->triangles();
            if (triangles < fewestTriangles) continue;
            chosen_.push_back({&item, batch.reshapes.empty() ? item.pose : batch.reshapes[i] * item.pose});
            firsts_.push_back(room);
            room += static_cast<std::size_t>(triangles) * 3;
        }
    }
    indices_.resize(room);
    counts_.assign(chosen_.size(), 0);
    next_ = 0;
    sifting_ = true;
    {
        const std::lock_guard lock(mutex_);
        ++round_;
        open_ = true;
    }
    begun_.notify_all();
}

void TriangleSieve::finish() {
    if (!std::exchange(sifting_, false)) return;
    siftItems(room_);
    {
        std::unique_lock lock(mutex_);
        ended_.wait(lock, [this] { return working_ == 0; });
        open_ = false;  // a helper that wakes late finds nothing to do
    }

    std::size_t end = 0;
    for (std::size_t k = 0; k < chosen_.size(); ++k) {
        std::memmove(&indices_[end], &indices_[firsts_[k]], counts_[k] * sizeof(std::uint32_t));
        chosen_[k].item->shown = IndexRange{buffer_, end, counts_[k]};
        end += counts_[k];
    }
    indices_.resize(end);
    gl::fill(GL_COPY_WRITE_BUFFER, buffer_, indices_, GL_STREAM_DRAW);  // a target that no vertex array holds
}

void TriangleSieve::work() {
    Room room;
    int joined = 0;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            begun_.wait(lock, [&] { return stopping_ || (open_ && round_ != joined); });
            if (stopping_) return;
            joined = round_;
            ++working_;
        }
        siftItems(room);
        {
            const std::lock_guard lock(mutex_);
            --working_;
        }
        ended_.notify_one();
    }
}

void TriangleSieve::siftItems(Room& room) {
    for (std::size_t k; (k = next_.fetch_add(1, std::memory_order_relaxed)) < chosen_.size();) {
        counts_[k] = sift(chosen_[k], room, &indices_[firsts_[k]]);
    }
}

std::uint32_t TriangleSieve::sift(const Chosen& chosen, Room& room, std::uint32_t* kept) const {
    const DrawItem& item = *chosen.item;
    const Mesh& mesh = item.mesh->source();
    const Mat4 toClip = job_.worldToClip * chosen.toWorld;
    room.corners.resize(mesh.vertices.size());
    std::ranges::transform(mesh.vertices, room.corners.begin(),
                           [&toClip](Vec3 vertex) { return toClip * Vec4(vertex, 1); });

    // A space is convex, so a triangle whose corners it all hides lies wholly within it. A space that the item's
    // bounds miss is passed over; for a shadow those are its caster's, which at worst leaves a space untried.
    room.spaces.clear();
    for (const View::HiddenSpace& space : job_.hidden) {
        if (room.spaces.size() == mostSpaces || !partlyWithin(space, item.bounds)) continue;
        View::HiddenSpace& local = room.spaces.emplace_back();
        std::ranges::transform(space, local.begin(), [&chosen](const Vec4& plane) { return plane * chosen.toWorld; });
    }
    room.hiddenBy.assign(mesh.vertices.size(), 0);
    for (std::size_t bit = 0; bit < room.spaces.size(); ++bit) {
        for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
            const Vec4 corner(mesh.vertices[i], 1);
            const auto holds = [corner](const Vec4& plane) { return glm::dot(plane, corner) > 0; };
            if (std::ranges::all_of(room.spaces[bit], holds)) room.hiddenBy[i] |= 1u << bit;
        }
    }

    const bool mirrored = item.mirrored();
    std::uint32_t* end = kept;
    for (auto corner = mesh.triangles.begin(); corner != mesh.triangles.end(); corner += 3) {
        if ((room.hiddenBy[corner[0]] & room.hiddenBy[corner[1]] & room.hiddenBy[corner[2]]) != 0) continue;
        if (shows(room.corners[corner[0]], room.corners[corner[1]], room.corners[corner[2]], job_.halfSize, mirrored)) {
            end = std::copy(corner, corner + 3, end);
        }
    }
    return static_cast<std::uint32_t>(end - kept);
}

}  // namespace tocalune
