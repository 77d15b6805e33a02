// The engine's tests on the SSE2 copy of the pipeline, which processors with AVX-512VL pass over.

#include <gtest/gtest.h>

#include "engine/sse2_pipeline_switch.h"

int main(int argc, char** argv) {
    EngineForceSse2Pipeline(true);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
