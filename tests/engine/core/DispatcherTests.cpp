/*
 * Posts callbacks to the engine's dispatcher from another thread, and again after the engine is
 * gone, to pin when they run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "engine/core/Engine.h"

namespace engine {
namespace {

TEST(DispatcherTest, PostedCallbacksRunAtTheStartOfTheNextFrameAndAreDroppedAfterShutdown) {
    std::shared_ptr<Dispatcher> dispatcher;
    int runs = 0;
    {
        Engine engine;
        dispatcher = engine.SharedDispatcher();
        // Joining first means the callback is already queued when runs is read as 0.
        std::thread([&] { dispatcher->Post([&] { ++runs; }); }).join();
        EXPECT_EQ(runs, 0);
        engine.Step(0.1);
        EXPECT_EQ(runs, 1);
    }
    dispatcher->Post([&] { ++runs; });
    dispatcher->Drain();
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace engine
