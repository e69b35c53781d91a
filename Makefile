# The two commands a fresh Debian 12 machine needs:
#   make play   set up, build, bake the content and play the game
#   make test   set up, build and run every test
PRESET ?= default
BUILD  := build/$(PRESET)

.PHONY: play test build configure deps bench format clean

deps:
	@scripts/deps.sh

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET)

play: build
	@scripts/play.sh $(BUILD)

test: build
	@ctest --preset $(PRESET)

bench: build
	@scripts/bench.sh $(BUILD)

format:
	@command -v clang-format >/dev/null || { echo "make format needs clang-format: apt-get install clang-format" >&2; exit 1; }
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	@rm -rf build
