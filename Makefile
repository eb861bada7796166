# Halden: one entry point for everything. `make test` is what CI runs.
BUILD   ?= build
ASAN    ?= build-asan
JOBS    ?= $(shell nproc)
CMAKE_FLAGS ?= -DHALDEN_WERROR=ON

# Every Debian package the build, the tests and the benchmarks need.
PACKAGES = g++ cmake ninja-build pkg-config \
           qt6-base-dev libgl-dev \
           libgtest-dev libgmock-dev libbenchmark-dev \
           libdynamite-dev libstorm-dev python3 python3-pefile zip nsis

.PHONY: deps build test bench run demo clean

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

# Opens the editor window with the sample script (needs a display).
run: build
	$(BUILD)/bin/halden

# Builds the sample script into a disk set under out/demo/ unattended, with no display, and lists
# what it wrote. A completed command-line build ends the program with exit code 1.
demo: build
	rm -rf out/demo && mkdir -p out/demo
	cd $(BUILD)/bin && HALDEN_PROFILE=$(CURDIR)/$(BUILD)/demo-profile.ini QT_QPA_PLATFORM=offscreen \
	  ./halden cfg=sample.cfg builddir=$(CURDIR)/out/demo type=0 show=0; \
	  status=$$?; [ $$status -eq 1 ] || { echo "demo build failed: exit status $$status"; exit 1; }
	@find out/demo -type f | sort | xargs ls -l
	@echo "The distribution of sample.cfg is in out/demo/Disks/ (start it with sample.exe)."

bench: build
	@for b in $(BUILD)/bench/*_bench; do [ -x "$$b" ] && "$$b"; done; true

clean:
	rm -rf $(BUILD) $(ASAN)
