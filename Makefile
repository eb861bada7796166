# Halden: one entry point for everything. `make test` is what CI runs.
BUILD   ?= build
ASAN    ?= build-asan
FUZZ    ?= build-fuzz
TSAN    ?= build-tsan
# Seconds each fuzz target runs under make fuzz (all of them at once, one process each).
FUZZ_SECONDS ?= 600
JOBS    ?= $(shell nproc)
CMAKE_FLAGS ?= -DHALDEN_WERROR=ON

# Every Debian package the build, the tests and the benchmarks need.
PACKAGES = g++ cmake ninja-build pkg-config \
           qt6-base-dev libgl-dev \
           libgtest-dev libgmock-dev libbenchmark-dev \
           libdynamite-dev libstorm-dev zlib1g-dev python3 python3-pefile zip nsis poppler-utils \
           xvfb xauth strace \
           clang libclang-rt-14-dev \
           fonts-dejavu-core fonts-urw-base35

.PHONY: deps build test bench run demo fuzz tsan clean

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  SUDO=$$( [ "$$(id -u)" = 0 ] || echo sudo ); \
	  $$SUDO apt-get update && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y $$missing; \
	fi

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

# The core is also built and tested under AddressSanitizer, so reader faults show as failures.
$(ASAN)/build.ninja:
	cmake -S . -B $(ASAN) -G Ninja $(CMAKE_FLAGS) -DHALDEN_SANITIZE=ON -DHALDEN_CORE_ONLY=ON -DHALDEN_BENCH=OFF

test: build $(ASAN)/build.ninja
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) --timeout 600
	cmake --build $(ASAN) -j $(JOBS)
	ctest --test-dir $(ASAN) --output-on-failure -j $(JOBS) --timeout 600

# The compression pool, the imploder and the build under ThreadSanitizer: the threads a build
# compresses on.
$(TSAN)/build.ninja:
	cmake -S . -B $(TSAN) -G Ninja $(CMAKE_FLAGS) -DHALDEN_TSAN=ON -DHALDEN_CORE_ONLY=ON -DHALDEN_BENCH=OFF

tsan: deps $(TSAN)/build.ninja
	cmake --build $(TSAN) -j $(JOBS) --target test_builder test_containers
	ctest --test-dir $(TSAN) --output-on-failure -j $(JOBS) --timeout 600 \
	  -R '^(Imploder|Parallel|Build|Layouts|WildcardExpansion)\.'

# Opens the editor window with the sample script (needs a display).
run: build
	$(BUILD)/bin/halden

# Builds the sample script into a disk set under out/demo/ unattended, with no display, and lists
# what it wrote. A completed command-line build ends the program with exit code 1.
demo: build
	rm -rf out/demo && mkdir -p out/demo
	cd $(BUILD)/bin && HALDEN_PROFILE=$(CURDIR)/$(BUILD)/demo-profile.ini \
	  ./halden cfg=sample.cfg builddir=$(CURDIR)/out/demo type=0 show=0; \
	  status=$$?; [ $$status -eq 1 ] || { echo "demo build failed: exit status $$status"; exit 1; }
	@find out/demo -type f | sort | xargs ls -l
	@echo "The distribution of sample.cfg is in out/demo/Disks/; its sample.exe is a Windows program: on Linux run it with wine."

# The fuzz targets under libFuzzer, AddressSanitizer and UBSan (clang). Each runs on a working
# copy of its seed corpus in $(FUZZ)/corpus/; what it finds is left in $(FUZZ)/findings/ and
# belongs, once mended, in fuzz/corpus/<target>/ so that make test replays it.
$(FUZZ)/build.ninja:
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ) -G Ninja -DHALDEN_FUZZ=ON -DHALDEN_SANITIZE=ON \
	  -DHALDEN_CORE_ONLY=ON -DHALDEN_BENCH=OFF

fuzz: deps $(FUZZ)/build.ninja
	cmake --build $(FUZZ) -j $(JOBS)
	@mkdir -p $(FUZZ)/findings; status=0; \
	for t in $(FUZZ)/fuzz/*_fuzz; do \
	  name=$$(basename $$t _fuzz); mkdir -p $(FUZZ)/corpus/$$name $(FUZZ)/findings/$$name; \
	  ( $$t -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
	      -artifact_prefix=$(CURDIR)/$(FUZZ)/findings/$$name/ $(FUZZ)/corpus/$$name fuzz/corpus/$$name \
	      > $(FUZZ)/findings/$$name.log 2>&1; echo "$$name: exit $$?" ) & \
	done; wait; \
	for t in $(FUZZ)/fuzz/*_fuzz; do name=$$(basename $$t _fuzz); \
	  tail -n 3 $(FUZZ)/findings/$$name.log | sed "s/^/$$name: /"; \
	  if ls $(FUZZ)/findings/$$name/* >/dev/null 2>&1; then status=1; echo "$$name: findings in $(FUZZ)/findings/$$name/"; fi; \
	done; exit $$status

bench: build
	@for b in $(BUILD)/bench/*_bench; do [ -x "$$b" ] && "$$b"; done; true

clean:
	rm -rf $(BUILD) $(ASAN) $(FUZZ) $(TSAN)
