// Every component type registered once for the whole test program, as the game does at launch.
#include <gtest/gtest.h>

#include "app/bootstrap.h"

namespace {

class RegisteredTypes : public ::testing::Environment {
public:
    void SetUp() override { curbside::registerAllTypes(); }
};

const ::testing::Environment* const kRegisteredTypes = ::testing::AddGlobalTestEnvironment(new RegisteredTypes);

}  // namespace
