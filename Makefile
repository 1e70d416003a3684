# The two commands: `make run` plays the game, `make test` runs the whole suite.
# Both install what is missing first, so a fresh Debian 12 machine needs nothing else.
# `make fuzz` runs every fuzz target for FUZZ_SECONDS each (it needs clang, which setup then adds).
PRESET ?= default
JOBS ?= $(shell nproc)
BUILD_DIR := build/$(PRESET)
FUZZ_SECONDS ?= 60

.PHONY: all setup configure build test run bench fuzz clean format

all: build

setup:
	@./scripts/setup

configure: setup
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

test: build
	@cd $(BUILD_DIR) && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ctest --output-on-failure -j $(JOBS)

run: build
	@./scripts/run $(BUILD_DIR)

fuzz:
	@./scripts/setup --fuzz
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz --target brisolo_fuzz_targets -j $(JOBS)
	@./scripts/fuzz build/fuzz $(FUZZ_SECONDS)

bench: build
	@$(BUILD_DIR)/bench/brisolo_bench

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	@rm -rf build
