# The two commands of the README, and what they build on.
BUILD ?= build
# clang's build without sanitizers: clang's own warnings, and faults that crash only unsanitized.
CLANG_BUILD ?= build-clang
RELEASE ?= build-release
# Where make install puts the program (bin/), its asset pack, desktop entry and icons (share/).
PREFIX ?= /usr/local
WEB ?= build-web
WEB_PORT ?= 8000
# 0.0.0.0 serves the page on every network of this machine, for a tablet to open.
WEB_HOST ?= 127.0.0.1
FUZZ_BUILD ?= build-fuzz
JOBS ?= $(shell nproc)
# Each fuzz target runs this long.
FUZZ_SECONDS ?= 180
# Game time of random play for make soak, and its seed.
SOAK_SECONDS ?= 3600
SOAK_SEED ?= 1
# The compiler comes by CXX, which a build folder takes when it is made: named on the command line, it
# would make CMake empty an older folder's cache and drop the options given with it.
TEST_CONFIG = -DCMAKE_BUILD_TYPE=Debug -DPP_SANITIZE=ON -DPP_TESTS=ON -DPP_SOAK=ON

.PHONY: setup setup-web test run build-release install build-web web bench fuzz soak format

setup:
	./scripts/setup

setup-web:
	./scripts/setup web

# The web page is built too, for the browser test among the others. Each stage says what it does in a
# line; scripts/tidy-output keeps its progress short and its problems whole, and lists every skipped test
# with its reason at the end.
TIDY = ./scripts/tidy-output
RESULTS = test-results.xml
test:
	@echo "== packages"
	@./scripts/setup web
	@echo "== build: GCC with AddressSanitizer and UBSan, warnings as errors, in $(BUILD)/"
	@$(TIDY) build -- env CXX=g++ cmake -S . -B $(BUILD) $(TEST_CONFIG) -DPP_WEB_PAGE=$(abspath $(WEB))/page
	@echo "== asset pack: generated into $(BUILD)/Resources"
	@$(TIDY) build -- cmake --build $(BUILD) -j $(JOBS) --target assets
	@$(TIDY) build -- cmake --build $(BUILD) -j $(JOBS)
	@echo "== web page: the game built with Emscripten into $(WEB)/page"
	@$(TIDY) build -- ./scripts/web-build $(WEB) $(JOBS)
	@echo "== tests of $(BUILD)/, the browser test in headless Chromium among them"
	@$(TIDY) tests $(abspath $(BUILD))/$(RESULTS) --name browser_page="browser test" -- \
		ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	@echo "== clang build: no sanitizers, in $(CLANG_BUILD)/"
	@$(TIDY) build -- env CXX=clang++ cmake -S . -B $(CLANG_BUILD) -DCMAKE_BUILD_TYPE=Debug -DPP_SANITIZE=OFF \
		-DPP_TESTS=ON -DPP_SOAK=ON
	@$(TIDY) build -- cmake --build $(CLANG_BUILD) -j $(JOBS)
	@echo "== tests of $(CLANG_BUILD)/"
	@$(TIDY) tests $(abspath $(CLANG_BUILD))/$(RESULTS) -- ctest --test-dir $(CLANG_BUILD) --output-on-failure -j $(JOBS)
	@$(TIDY) skips $(BUILD)/$(RESULTS) $(CLANG_BUILD)/$(RESULTS)
	@echo "== make test: every test passed"

build-release: setup
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DPP_TESTS=OFF
	cmake --build $(RELEASE) -j $(JOBS)

run: build-release
	./host/play $(RELEASE)

install: build-release
	cmake --install $(RELEASE) --prefix $(PREFIX)

build-web: setup-web
	./scripts/web-build $(WEB) $(JOBS)

# The game as a web page, served for a browser to open; the server prints where.
web: build-web
	node host/web/serve.mjs $(WEB)/page $(WEB_PORT) $(WEB_HOST)

bench: setup
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DPP_TESTS=OFF -DPP_BENCH=ON
	cmake --build $(RELEASE) -j $(JOBS)
	for b in $(RELEASE)/bench/bench_*; do $$b; done

# libFuzzer under AddressSanitizer and UBSan needs clang; -O1 keeps the runs quick and the reports readable.
fuzz: setup
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
		-DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DPP_FUZZ=ON -DPP_TESTS=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target assets fuzzers
	./fuzz/run $(FUZZ_BUILD) $(FUZZ_SECONDS) $(JOBS)

# Random play over every scene under the sanitizers, in the test build, from a fresh writable folder.
soak: setup
	CXX=g++ cmake -S . -B $(BUILD) $(TEST_CONFIG)
	cmake --build $(BUILD) -j $(JOBS) --target pyjama-soak
	rm -rf $(BUILD)/soak-run
	SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy $(BUILD)/soak/pyjama-soak --resources $(BUILD)/Resources \
		--writable $(BUILD)/soak-run --seed $(SOAK_SEED) --game-seconds $(SOAK_SECONDS)
	@# Then one session as long, from the normal start: what a session keeps shows only there.
	rm -rf $(BUILD)/soak-run
	SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy $(BUILD)/soak/pyjama-soak --resources $(BUILD)/Resources \
		--writable $(BUILD)/soak-run --seed $(SOAK_SEED) --game-seconds $(SOAK_SECONDS) \
		--episode-seconds $(SOAK_SECONDS) --scene splash

format:
	find engine skeleton host Classes tests bench fuzz soak -name '*.cpp' -o -name '*.h' | xargs clang-format -i
