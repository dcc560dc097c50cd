# The two commands of the README: `make play` and `make test`. Both set up the machine first.
# `make package` builds the Debian package, $(BUILD)/curbside_<version>_<arch>.deb.
BUILD ?= build
JOBS ?= $(shell nproc)
WERROR ?= OFF
CMAKE_FLAGS ?=

# The sanitizer build (.ci/run runs it too): clang with AddressSanitizer and
# UndefinedBehaviorSanitizer, the test suite without the benchmarks, and the fuzz
# targets of the scene loader and the scenario runner, which run FUZZ_SECONDS each.
SANITIZE_BUILD ?= build-sanitize
FUZZ_SECONDS ?= 60
SANITIZE_FLAGS = -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DCURBSIDE_SANITIZE=ON \
	-DCURBSIDE_BENCH=OFF -DCURBSIDE_FUZZ_SECONDS=$(FUZZ_SECONDS)
# The leak checker stops every thread at exit, and its tracer has crashed on a loaded machine
# while the software renderer's threads went away: the renderer draws in the calling thread
# here, and a test that fails is run once more, so only a fault that repeats fails the run.
SANITIZE_ENV = ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 LP_NUM_THREADS=0
# The level sweeps (every level driven with each vehicle, every level's run replayed) run
# ten times slower under the sanitizers and only repeat the code of the single-level tests
# many times over: the main build runs them, the sanitizer build leaves them out.
SANITIZE_SKIP = ^playable\.autopilot_(every_level|level_)|^PlayableLevels/(CompletedRuns|PedalRuns)\.|^RoundTrip/EveryLevel\.

.PHONY: setup configure build play test bench sanitize package clean

setup:
	@scripts/setup.sh

configure: setup
	@cmake -S . -B $(BUILD) -G Ninja -DCURBSIDE_WERROR=$(WERROR) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	@$(BUILD)/app/curbside $(ARGS)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS) $(CTEST_ARGS)

sanitize: setup
	@cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCURBSIDE_WERROR=$(WERROR) $(SANITIZE_FLAGS) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	@cd $(SANITIZE_BUILD) && $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS) --repeat until-pass:2 \
		-E '$(SANITIZE_SKIP)' $(CTEST_ARGS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

package: build
	@cmake --build $(BUILD) --target package

clean:
	@rm -rf $(BUILD) $(SANITIZE_BUILD)
