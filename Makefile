# The two commands of the README: `make play` and `make test`. Both set up the machine first.
# `make package` builds the Debian package, $(BUILD)/curbside_<version>_<arch>.deb.
BUILD ?= build
JOBS ?= $(shell nproc)
WERROR ?= OFF
CMAKE_FLAGS ?=

.PHONY: setup configure build play test bench package clean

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

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

package: build
	@cmake --build $(BUILD) --target package

clean:
	@rm -rf $(BUILD)
