# The two commands a fresh Debian 12 machine needs:
#   make play   set up, build, bake the content and play the game
#   make test   set up, build and run every test
# and, for a few minutes of coverage-guided fuzzing of the loaders (clang, libFuzzer):
#   make fuzz [FUZZ_SECONDS=600] [FUZZ_TARGETS="scene catalog"] [FUZZ_JOBS=2]
PRESET ?= default
BUILD  := build/$(PRESET)

.PHONY: play test build configure deps bench fuzz format clean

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

fuzz:
	@FUZZ_SECONDS="$(FUZZ_SECONDS)" FUZZ_TARGETS="$(FUZZ_TARGETS)" FUZZ_JOBS="$(FUZZ_JOBS)" \
		FUZZ_PACK="$(FUZZ_PACK)" scripts/fuzz.sh

format:
	@command -v clang-format >/dev/null || { echo "make format needs clang-format: apt-get install clang-format" >&2; exit 1; }
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	@rm -rf build
