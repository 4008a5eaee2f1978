# The two commands of the README, and what they build on.
BUILD ?= build
RELEASE ?= build-release
WEB ?= build-web
WEB_PORT ?= 8000
JOBS ?= $(shell nproc)

.PHONY: setup test run build-release build-web web bench format

setup:
	./scripts/setup

test: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Debug -DPP_SANITIZE=ON -DPP_TESTS=ON
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	./scripts/web-build $(WEB) $(JOBS)
	./scripts/web-test $(WEB)/page

build-release: setup
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DPP_TESTS=OFF
	cmake --build $(RELEASE) -j $(JOBS)

run: build-release
	./host/play $(RELEASE)

build-web: setup
	./scripts/web-build $(WEB) $(JOBS)

# The game as a web page, served on this machine for a browser to open.
web: build-web
	node host/web/serve.mjs $(WEB)/page $(WEB_PORT)

bench: setup
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DPP_TESTS=OFF -DPP_BENCH=ON
	cmake --build $(RELEASE) -j $(JOBS)
	for b in $(RELEASE)/bench/bench_*; do $$b; done

format:
	find engine skeleton host Classes tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i
