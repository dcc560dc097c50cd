/*
 * Passes when a new engine runs one frame without crashing.
 */
#include <gtest/gtest.h>
#include "engine/core/engine.h"
TEST(Smoke, Frame) { engine::Engine e; e.frame(); }
