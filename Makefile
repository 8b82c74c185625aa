# Thin wrapper over CMake and CTest. `make run` and `make test` set up a fresh Debian machine.
BUILD_DIR   ?= build
BENCH_DIR   ?= build-release
PACKAGE_DIR ?= build-package
SANITIZE_DIR ?= build-sanitize
INSTALL_DIR ?= $(CURDIR)/build/install
JOBS        ?= $(shell nproc)
WERROR      ?= $(if $(CI),ON,OFF)

.PHONY: all deps check-deps configure build run test bench package sanitize fuzz media clean

all: build

deps:
	@bash scripts/install-deps.sh

# What the tests read besides the build: the desktop and AppStream validators, the package tools.
check-deps:
	@bash scripts/install-deps.sh --checks

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Debug -DCORVANE_WERROR=$(WERROR) \
	       -DCMAKE_INSTALL_PREFIX=$(INSTALL_DIR) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# The game runs from its installed tree so it finds the media of resources/;
# the save file (savegame.dat) is written in the folder `make run` is started from.
# Without a display the game says so itself.
run: build
	@cmake --install $(BUILD_DIR) >/dev/null
	@$(INSTALL_DIR)/games/corvane

test: build check-deps
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: deps
	@cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BENCH_DIR) -j $(JOBS) --target corvane_bench corvane-sim
	@QT_QPA_PLATFORM=offscreen $(BENCH_DIR)/bench/corvane_bench

# Every test again in a build of its own with AddressSanitizer and UndefinedBehaviorSanitizer.
# Leak checking is off: Qt's fonts and plugins keep caches for the life of the process.
# The install checks preload a probe library in front of the game, hence the link-order option.
sanitize: deps
	@cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DCORVANE_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZE_DIR) -j $(JOBS)
	@cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=0:detect_stack_use_after_return=1:strict_string_checks=1:verify_asan_link_order=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

# The Debian package, built by dpkg-buildpackage from a clean copy of the source:
# build-package/corvane-rts_<version>_<arch>.deb.
package: check-deps
	@JOBS=$(JOBS) bash scripts/build-package.sh $(PACKAGE_DIR)

# Builds the save-file fuzzer with clang and runs it FUZZ_SECONDS (default 60) seconds.
fuzz:
	@bash scripts/fuzz.sh $(FUZZ_SECONDS)

# Redraws the pictures and recomposes the music in resources/ (installs the tools first).
media: configure
	@bash scripts/install-media-deps.sh
	@JOBS=$(JOBS) bash scripts/make-media.sh $(BUILD_DIR)

clean:
	@rm -rf $(BUILD_DIR) $(BENCH_DIR) $(SANITIZE_DIR) $(PACKAGE_DIR) build-fuzz
