# The two commands a fresh Debian 12 machine needs:
#   make play   set up, build, bake the content and play the game
#   make test   set up, build and run every test: the default build (g++), then the sanitizer
#               build (clang, AddressSanitizer + UndefinedBehaviorSanitizer), as CI does
# The browser build:
#   make web       the page in build/web/site (code, pack, manifest, service worker): any static
#                  server serves it, a tablet installs it and plays it offline
#   make play-web  serves it on localhost and prints the address (PORT=8080)
#   make test-web  the browser tests, in the system's Chromium (skipped without one)
# PRESET=x picks one preset instead: `make test PRESET=default` builds and tests only that one.
# And, for a few minutes of coverage-guided fuzzing of the loaders (clang, libFuzzer):
#   make fuzz [FUZZ_SECONDS=600] [FUZZ_TARGETS="scene catalog"] [FUZZ_JOBS=2]
PRESET ?=
TEST_PRESETS := $(or $(PRESET),default asan)
BUILD        := build/$(or $(PRESET),default)
# Every core for the tests, unless the environment says otherwise.
export CTEST_PARALLEL_LEVEL ?= $(shell nproc)

.PHONY: play test build configure deps bench gallery fuzz format clean web play-web test-web
PORT ?= 8080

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

# The pack is the desktop build's (its baker); the page's own build is emscripten's.
web: deps
	@scripts/web_deps.sh
	@command -v emcc >/dev/null || { echo "make web needs emscripten: apt-get install emscripten libstb-dev" >&2; exit 1; }
	@cmake --preset default >/dev/null && cmake --build --preset default --target tumbalo_pack
	@cmake --preset web >/dev/null && cmake --build --preset web

play-web: web
	@node web/serve.mjs build/web/site $(PORT)

# Without emscripten there is no page to test: said, and not a failure.
test-web: build
	@scripts/web_deps.sh
	@if ! command -v emcc >/dev/null; then echo "browser tests skipped: no emscripten here"; exit 0; fi; \
	$(MAKE) --no-print-directory web && \
	(cd web/tests && npm ci --no-audit --no-fund --silent) && \
	TUMBALO_SITE=build/web/site TUMBALO_EXE=build/default/app/tumbalo node --test web/tests/

bench: build
	@scripts/bench.sh $(BUILD)

gallery: build
	@scripts/gallery.sh $(BUILD)

fuzz:
	@FUZZ_SECONDS="$(FUZZ_SECONDS)" FUZZ_TARGETS="$(FUZZ_TARGETS)" FUZZ_JOBS="$(FUZZ_JOBS)" \
		scripts/fuzz.sh

format:
	@command -v clang-format >/dev/null || { echo "make format needs clang-format: apt-get install clang-format" >&2; exit 1; }
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	@rm -rf build
