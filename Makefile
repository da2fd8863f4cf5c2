# The two commands of the README: `make run` and `make test`.
JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
TEST_DIR := build/test
# A new build folder is made for Ninja when it is installed; a folder already made keeps the
# generator it was made with (CMake refuses to switch one).
generator = $$(test -f $(1)/CMakeCache.txt || ! command -v ninja >/dev/null || echo -G Ninja)

.PHONY: run test deps build build-test bench

deps:
	scripts/install-deps

build: deps
	cmake -S . -B $(RELEASE_DIR) $(call generator,$(RELEASE_DIR)) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(RELEASE_DIR) -j $(JOBS)

run: build
	./$(RELEASE_DIR)/quillby

build-test: deps
	cmake -S . -B $(TEST_DIR) $(call generator,$(TEST_DIR)) -DCMAKE_BUILD_TYPE=Debug -DQUILLBY_SANITIZE=ON
	cmake --build $(TEST_DIR) -j $(JOBS)

test: build-test
	cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS)

bench: build
	./$(RELEASE_DIR)/quillby_bench
	bench/startup.sh $(RELEASE_DIR)/quillby
	bench/window-cost.sh $(RELEASE_DIR)/quillby
	bench/rebuild.sh $(RELEASE_DIR)
