# The two commands of the README, and the benchmarks.
JOBS  ?= $(shell nproc)
ARGS  ?=
CMAKE_FLAGS = -G Ninja $(if $(CI),-DISLE_WERROR=ON)

.PHONY: play test bench fuzz deps clean

deps:
	@scripts/install-deps

play: deps
	@cmake -S . -B build/play $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build build/play --target isletown -j $(JOBS)
	./build/play/app/isletown $(ARGS)

test: deps
	@cmake -S . -B build/test $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Debug -DISLE_SANITIZE=ON >/dev/null
	@cmake --build build/test -j $(JOBS)
	@# The benchmarks are compiled too, so a change that breaks one fails here.
	@cmake --build build/test --target bench -j $(JOBS)
	cd build/test && ctest --output-on-failure -j $(JOBS)

bench: deps
	@cmake -S . -B build/bench $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build/bench --target bench -j $(JOBS)
	@for b in build/bench/bench/*_bench; do echo "== $$b"; $$b $(ARGS) || exit 1; done

# libFuzzer targets need clang: `make fuzz` builds them into build/fuzz/fuzz/.
fuzz: deps
	@CXX=clang++ CC=clang cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Release -DISLE_FUZZ=ON >/dev/null
	@cmake --build build/fuzz --target fuzz -j $(JOBS)

clean:
	rm -rf build
