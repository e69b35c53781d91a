# The two commands a fresh Debian 12 machine needs:
#   make play   set up, build, bake the content and play the game
#   make test   set up, build and run every test: the default build (g++), then the sanitizer
#               build (clang, AddressSanitizer + UndefinedBehaviorSanitizer), as CI does
# PRESET=x picks one preset instead: `make test PRESET=default` builds and tests only that one.
PRESET ?=
TEST_PRESETS := $(or $(PRESET),default asan)
BUILD        := build/$(or $(PRESET),default)
# Every core for the tests, unless the environment says otherwise.
export CTEST_PARALLEL_LEVEL ?= $(shell nproc)

.PHONY: play test build configure deps bench gallery format clean

deps:
	@scripts/deps.sh

configure: deps
	@cmake --preset $(or $(PRESET),default) >/dev/null

build: configure
	@cmake --build --preset $(or $(PRESET),default)

play: build
	@scripts/play.sh $(BUILD)

test: deps
	@for preset in $(TEST_PRESETS); do \
	    echo "== $$preset: configure, build, test"; \
	    cmake --preset $$preset >/dev/null && cmake --build --preset $$preset && \
	    ctest --preset $$preset || exit 1; \
	done

bench: build
	@scripts/bench.sh $(BUILD)

gallery: build
	@scripts/gallery.sh $(BUILD)

format:
	@command -v clang-format >/dev/null || { echo "make format needs clang-format: apt-get install clang-format" >&2; exit 1; }
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	@rm -rf build
