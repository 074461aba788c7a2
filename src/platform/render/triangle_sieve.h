#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "platform/render/draw_list.h"

namespace tocalune {

/// Sorts out, ahead of a software renderer, the triangles that it would only throw away: those that face away, lie
/// wholly off the screen, cover no pixel's centre or lie wholly where an occluder hides them. Such a renderer takes in
/// every triangle on the game's thread, where throwing one away costs a good part of what drawing it does; the sieve
/// does that work on other threads. What is drawn stays the same to the pixel. A graphics card needs none of it, and
/// the sieve leaves it alone.
class TriangleSieve {
public:
    TriangleSieve();
    TriangleSieve(const TriangleSieve&) = delete;
    TriangleSieve& operator=(const TriangleSieve&) = delete;
    ~TriangleSieve();

    /// Items to sift, and for each of them, where given, what their pass does to a corner after the item's pose, in
    /// the world: the moving shadows' pass lays it flat on the ground.
    struct Batch {
        DrawItems* items = nullptr;
        std::span<const Mat4> reshapes;
    };

    /// Begins to sift the larger meshes among the batches' items, which must stay as they are until `finish`.
    void start(std::initializer_list<Batch> batches, const View& view);
    /// Waits until they are sifted, and has each of them drawn with only its triangles that show.
    void finish();

private:
    struct Job {
        Mat4 worldToClip;
        Vec2 halfSize;
        std::vector<View::HiddenSpace> hidden;
    };
    struct Chosen {
        DrawItem* item;
        Mat4 toWorld;  ///< where its pass puts its corners
    };
    /// A thread's own room for the mesh in hand.
    struct Room {
        std::vector<Vec4> corners;              ///< in clip space
        std::vector<std::uint32_t> hiddenBy;    ///< for each corner, one bit for each space that hides it
        std::vector<View::HiddenSpace> spaces;  ///< those that may hide some of it, in its own frame
    };

    void work();
    /// Sifts whole items, as long as any are left.
    void siftItems(Room& room);
    /// Gives how many indices it kept.
    std::uint32_t sift(const Chosen& chosen, Room& room, std::uint32_t* kept) const;

    Job job_;
    std::vector<Chosen> chosen_;         ///< the items being sifted
    std::vector<std::size_t> firsts_;    ///< where each one's indices go in `indices_`
    std::vector<std::uint32_t> counts_;  ///< how many it kept
    std::vector<std::uint32_t> indices_;
    Room room_;  ///< the game's thread's own
    gl::Buffer buffer_;
    bool sifting_ = false;

    std::atomic<std::size_t> next_ = 0;  ///< the next of `chosen_` that nobody has taken
    std::mutex mutex_;
    std::condition_variable begun_;
    std::condition_variable ended_;
    int round_ = 0;      ///< counts the jobs
    int working_ = 0;    ///< helpers that have joined in this one
    bool open_ = false;  ///< helpers may join in
    bool stopping_ = false;
    std::vector<std::thread> helpers_;
};

}  // namespace tocalune
