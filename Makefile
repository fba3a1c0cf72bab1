# The two commands of the README: `make run` plays, `make test` runs every test.
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: deps run test build-release build-test bench clean

deps:
	./scripts/install-deps

build-release: deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release
	cmake --build build/release -j$(JOBS)

build-test: deps
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DVORLAT_SANITIZE=ON
	cmake --build build/test -j$(JOBS)

run: build-release
	./build/release/app/vorlat $(ARGS)

test: build-test
	cd build/test && ctest --output-on-failure -j$(JOBS)

bench: build-release
	for b in build/release/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf build
