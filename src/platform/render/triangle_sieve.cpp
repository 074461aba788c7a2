#include "platform/render/triangle_sieve.h"

#include <algorithm>
#include <cstring>

namespace tocalune {

namespace {

constexpr int fewestTriangles = 32;  // in a mesh that is worth sifting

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

void TriangleSieve::start(DrawItems& items, const View& view) {
    if (helpers_.empty()) return;
    job_ = {.items = &items, .worldToClip = view.worldToClip, .halfSize = Vec2(view.size) / 2.0f};
    chosen_.clear();
    firsts_.clear();
    std::size_t room = 0;
    for (std::uint32_t i = 0; i < items.size(); ++i) {
        const int triangles = items[i].mesh->triangles();
        if (triangles < fewestTriangles) continue;
        chosen_.push_back(i);
        firsts_.push_back(room);
        room += static_cast<std::size_t>(triangles) * 3;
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
    siftItems(corners_);
    {
        std::unique_lock lock(mutex_);
        ended_.wait(lock, [this] { return working_ == 0; });
        open_ = false;  // a helper that wakes late finds nothing to do
    }

    std::size_t end = 0;
    for (std::size_t k = 0; k < chosen_.size(); ++k) {
        std::memmove(&indices_[end], &indices_[firsts_[k]], counts_[k] * sizeof(std::uint32_t));
        (*job_.items)[chosen_[k]].shown = IndexRange{buffer_, end, counts_[k]};
        end += counts_[k];
    }
    indices_.resize(end);
    gl::fill(GL_COPY_WRITE_BUFFER, buffer_, indices_, GL_STREAM_DRAW);  // a target that no vertex array holds
}

void TriangleSieve::work() {
    std::vector<Vec4> corners;
    int joined = 0;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            begun_.wait(lock, [&] { return stopping_ || (open_ && round_ != joined); });
            if (stopping_) return;
            joined = round_;
            ++working_;
        }
        siftItems(corners);
        {
            const std::lock_guard lock(mutex_);
            --working_;
        }
        ended_.notify_one();
    }
}

void TriangleSieve::siftItems(std::vector<Vec4>& corners) {
    for (std::size_t k; (k = next_.fetch_add(1, std::memory_order_relaxed)) < chosen_.size();) {
        counts_[k] = sift((*job_.items)[chosen_[k]], corners, &indices_[firsts_[k]]);
    }
}

std::uint32_t TriangleSieve::sift(const DrawItem& item, std::vector<Vec4>& corners, std::uint32_t* kept) const {
    const Mesh& mesh = item.mesh->source();
    const Mat4 toClip = job_.worldToClip * item.pose;
    corners.resize(mesh.vertices.size());
    std::ranges::transform(mesh.vertices, corners.begin(), [&toClip](Vec3 vertex) { return toClip * Vec4(vertex, 1); });
    const bool mirrored = item.mirrored();
    std::uint32_t* end = kept;
    for (auto corner = mesh.triangles.begin(); corner != mesh.triangles.end(); corner += 3) {
        if (shows(corners[corner[0]], corners[corner[1]], corners[corner[2]], job_.halfSize, mirrored)) {
            end = std::copy(corner, corner + 3, end);
        }
    }
    return static_cast<std::uint32_t>(end - kept);
}

}  // namespace tocalune
