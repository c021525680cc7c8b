# The two commands of the README, and the benchmarks.
JOBS  ?= $(shell nproc)
ARGS  ?=
CMAKE_FLAGS = -G Ninja $(if $(CI),-DISLE_WERROR=ON)
# CI's sanitizer and fuzzing builds take the precompiled header for time; the game's own build (make
# play, make bench) never does, as on a player's machine, so CI's real-window run proves that every
# file includes what it uses.
PCH_FLAGS   = $(if $(CI),-DISLE_PCH=ON)
# The sanitizer build that runs the tests; its libraries are shared to keep it small on disk.
TEST_FLAGS  = $(CMAKE_FLAGS) $(PCH_FLAGS) -DCMAKE_BUILD_TYPE=Debug -DISLE_SANITIZE=ON -DISLE_SHARED=ON

# The time of all fuzz targets together in make fuzz-check, in seconds.
FUZZ_SECONDS ?= 300

.PHONY: play server test bench fuzz fuzz-check real-window-test deps clean

deps:
	@scripts/install-deps

# The game with a local server of its own beside it (scripts/play-with-server), stopped with the game.
play: deps
	@cmake -S . -B build/play $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build build/play --target isletown isletown-server -j $(JOBS)
	scripts/play-with-server build/play $(ARGS)

# The game's server alone, on loopback, keeping its data (and its keys, in server.json) in
# build/server-data unless ARGS says otherwise (--data-dir, --port, --bind).
server: deps
	@cmake -S . -B build/play $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build build/play --target isletown-server -j $(JOBS)
	./build/play/server/isletown-server --data-dir build/server-data $(ARGS)

test: deps
	@cmake -S . -B build/test $(TEST_FLAGS) >/dev/null
	@cmake --build build/test -j $(JOBS)
	@# The benchmarks are compiled too, so a change that breaks one fails here.
	@cmake --build build/test --target bench -j $(JOBS)
	@# Each test asks for the memory it takes; the suite keeps to a share of what is free now.
	@scripts/test-resources build/test/test-resources.json
	cd build/test && ctest --output-on-failure -j $(JOBS)

bench: deps
	@cmake -S . -B build/bench $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build/bench --target bench -j $(JOBS)
	@for b in build/bench/bench/*_bench; do echo "== $$b"; $$b $(ARGS) || exit 1; done

# libFuzzer targets need clang (installed here): `make fuzz` builds them into build/fuzz/fuzz/;
# `make fuzz-check` then runs each over its corpus and on for its share of FUZZ_SECONDS, keeps what
# found new coverage in fuzz/corpus/, and replays every grown corpus through the sanitizer build (the
# fuzz build has no UBSan), as CI does.
fuzz:
	@scripts/install-deps fuzz
	@CXX=clang++ CC=clang cmake -S . -B build/fuzz $(CMAKE_FLAGS) $(PCH_FLAGS) -DCMAKE_BUILD_TYPE=Release -DISLE_FUZZ=ON >/dev/null
	@# The game itself is linked here too: an optimised build is the one that finds a template used
	@# without its definition, which the sanitizer build links by luck.
	@cmake --build build/fuzz --target fuzz isletown -j $(JOBS)

fuzz-check: fuzz
	@fuzz/run-targets build/fuzz $(FUZZ_SECONDS)
	@cmake -S . -B build/test $(TEST_FLAGS) >/dev/null
	@cmake --build build/test --target fuzz_replay -j $(JOBS)
	cd build/test && ctest --output-on-failure -j $(JOBS) -R '_fuzz_replay$$'

# A new player's first minute in a real window: make play's build under a virtual display (Xvfb),
# driven by real X input from a fresh data folder; screenshots and logs in build/play/real-window.
real-window-test: deps
	@scripts/install-deps real-window
	@cmake -S . -B build/play $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build build/play --target isletown isletown-server save_text -j $(JOBS)
	scripts/real-window-test build/play

clean:
	rm -rf build
