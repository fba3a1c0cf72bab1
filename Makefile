# The two commands of the README: `make run` plays, `make test` runs every test.
JOBS ?= $(shell nproc)
ARGS ?=
# Seconds each fuzz target runs under `make fuzz`.
FUZZ_SECONDS ?= 60

.PHONY: deps run test build-release build-test build-fuzz fuzz bench clean

deps:
	./scripts/install-deps

build-release: deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release
	cmake --build build/release -j$(JOBS)

build-test: deps
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DVORLAT_SANITIZE=ON -DVORLAT_DEV_TEST=ON
	cmake --build build/test -j$(JOBS)

# The libFuzzer targets, built with clang in a tree of their own.
build-fuzz: deps
	cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=Debug -DVORLAT_FUZZ=ON \
	  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14
	cmake --build build/fuzz -j$(JOBS) --target fuzz_targets

run: build-release
	./build/release/app/vorlat $(ARGS)

# Every test, then every fuzz corpus replayed and each fuzz target run for a few seconds.
test: build-test build-fuzz
	cd build/test && ctest --output-on-failure -j$(JOBS)
	cd build/fuzz && ctest --output-on-failure -j$(JOBS)

# Each fuzz target for FUZZ_SECONDS, one after another, from its seeds and what earlier runs found.
fuzz: build-fuzz
	./scripts/fuzz build/fuzz $(FUZZ_SECONDS)

bench: build-release
	for b in build/release/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf build
