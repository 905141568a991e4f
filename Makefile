# The two commands of the README: `make run` and `make test`. Both install what
# the project needs from Debian's packages first, then configure and build.

BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)

# Debian 12 packages the build, the tests and the screenshots need.
PACKAGES := build-essential cmake pkg-config \
            qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins \
            libgl1-mesa-dev libsqlite3-dev libgtest-dev libgmock-dev \
            fonts-liberation fonts-liberation2
PACKAGES += desktop-file-utils
PACKAGES += appstream
PACKAGES += shared-mime-info
PACKAGES += clang
PACKAGES += libclang-rt-14-dev
PACKAGES += xvfb
PACKAGES += xauth
PACKAGES += groff-base
PACKAGES += qt6-svg-dev
PACKAGES += lintian
PACKAGES += clang-format
PACKAGES += clang-tidy
# The Markdown export's test renders it with the reference CommonMark parser.
PACKAGES += cmark

# Warnings are errors in CI (CI=true), plain warnings at a desk.
ifeq ($(CI),true)
WERROR := ON
else
WERROR := OFF
endif

.PHONY: all setup configure build run test bench odds careers clean

all: build

setup:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; \
	  done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing missing packages:" $$missing; \
	  if [ "$$(id -u)" = 0 ]; then SUDO=; \
	  elif command -v sudo >/dev/null; then SUDO=sudo; \
	  else echo "Please install as root: $$missing" >&2; exit 1; fi; \
	  $$SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -q && \
	  $$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $$missing; \
	fi

configure: setup
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DCORVANTIS_WERROR=$(WERROR)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/Corvantis/bin/corvantis

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	$(BUILD_DIR)/bench/corvantis-bench

# Thousands of random careers, each checked for the invariants of a career.
CAREERS ?= 3000
careers: build
	CORVANTIS_CAREERS=$(CAREERS) $(BUILD_DIR)/tests/corvantis_tests --gtest_filter='CareerProperties.*'
	out=$$(mktemp -d) && $(BUILD_DIR)/Corvantis/bin/corvantis-play auto --seed 77 --count 1000 --out $$out > /dev/null; \
	  status=$$?; rm -rf $$out; exit $$status

# The chances of each assignment roll, with no modifiers.
odds: build
	$(BUILD_DIR)/tools/ruleodds $(BUILD_DIR)/Corvantis/Resources/staticdata.rsd

# The real windows photographed: every page of the main window, the survival
# table in a light and a dark palette, the skill picker, the weapon dialog,
# the log window, the skill browser and the about box, as PNG files in $(BUILD_DIR)/screenshots, on a virtual X display;
# then each picture the AppStream data shows must be among them.
.PHONY: screenshots
screenshots: build
	rm -rf $(BUILD_DIR)/screenshots
	xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb \
	  $(BUILD_DIR)/tools/screenshots/corvantis-screenshots $(BUILD_DIR)/screenshots
	@for image in $$(sed -n 's|.*<image>.*/\([^/<]*\)</image>.*|\1|p' packaging/corvantis.metainfo.xml.in); do \
	  test -f $(BUILD_DIR)/screenshots/$$image || { \
	    echo "screenshots: the AppStream data shows $$image, which was not taken" >&2; exit 1; }; \
	done

# The Debian package of the installed bundle, by CPack, into $(BUILD_DIR).
.PHONY: package
package: build
	cmake --build $(BUILD_DIR) --target package

# lintian on the package `make package` built: any error or warning fails.
# packaging/CMakeLists.txt says which notes stay and why.
.PHONY: lintian
lintian: setup
	@deb=$$(ls -t $(BUILD_DIR)/corvantis_*.deb 2>/dev/null | head -n 1); \
	if [ -z "$$deb" ]; then echo "lintian: no package in $(BUILD_DIR); run make package" >&2; exit 1; fi; \
	echo "lintian $$deb"; \
	lintian --fail-on error,warning --info "$$deb"

# The character file reader under libFuzzer, built by clang with ASan and
# UBSan in a project of its own. It starts from a copy of the saved files in
# fuzz/corpus, so the committed corpus never grows; any crash, sanitizer
# report, failed round trip, timeout or runaway memory stops it non-zero and
# leaves the input in $(FUZZ_DIR)/findings/.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
.PHONY: fuzz
fuzz: setup
	cmake -S fuzz -B $(FUZZ_DIR) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	rm -rf $(FUZZ_DIR)/corpus $(FUZZ_DIR)/findings
	mkdir -p $(FUZZ_DIR)/corpus $(FUZZ_DIR)/findings
	cp fuzz/corpus/* $(FUZZ_DIR)/corpus/
	$(FUZZ_DIR)/character_file_fuzz -max_total_time=$$(( $(FUZZ_SECONDS) * 2 / 3 )) -max_len=65536 -timeout=10 \
	  -rss_limit_mb=2048 -dict=fuzz/character.dict -print_final_stats=1 \
	  -artifact_prefix=$(FUZZ_DIR)/findings/ $(FUZZ_DIR)/corpus
	$(FUZZ_DIR)/character_file_fuzz -max_total_time=$$(( $(FUZZ_SECONDS) - $(FUZZ_SECONDS) * 2 / 3 )) -max_len=1048577 -timeout=10 \
	  -rss_limit_mb=2048 -dict=fuzz/character.dict -print_final_stats=1 \
	  -artifact_prefix=$(FUZZ_DIR)/findings/ $(FUZZ_DIR)/corpus

# The whole project built by gcc with ASan and UBSan: the test suite, then a
# thousand random careers. Any report stops the run. The leak suppressions
# name third-party libraries only.
ASAN_DIR ?= build-asan
ASAN_FLAGS := -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined
ASAN_ENV := QT_QPA_PLATFORM=offscreen \
            ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
            LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
            UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
.PHONY: asan
asan: setup
	cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DCORVANTIS_WERROR=$(WERROR) \
	  "-DCMAKE_CXX_FLAGS=$(ASAN_FLAGS)" "-DCMAKE_EXE_LINKER_FLAGS=$(ASAN_FLAGS)" \
	  "-DCMAKE_SHARED_LINKER_FLAGS=$(ASAN_FLAGS)" "-DCMAKE_MODULE_LINKER_FLAGS=$(ASAN_FLAGS)"
	$(ASAN_ENV) cmake --build $(ASAN_DIR) -j $(JOBS)
	# LeakSanitizer's own tracer now and then crashes at a process's exit
	# ("Tracer caught signal 11", "LeakSanitizer has encountered a fatal
	# error") after every test of it passed, most often on a busy machine: a
	# known fault of the sanitizer runtime, not a leak. A failed test is run
	# once more; a real fault fails again, and `make test` runs each once.
	cd $(ASAN_DIR) && $(ASAN_ENV) ctest --output-on-failure -j $(JOBS) --repeat until-pass:2
	out=$$(mktemp -d) && $(ASAN_ENV) $(ASAN_DIR)/Corvantis/bin/corvantis-play auto --seed 77 --count 1000 --out $$out > /dev/null; \
	  status=$$?; rm -rf $$out; exit $$status

# The batch under gcc's ThreadSanitizer: the batch tests (a batch on two
# workers, and one cancelled) and a busy database on many threads, then a
# small batch of the driver. Only what they need is built, in a tree of its
# own; any report stops the run. The suppressions name third-party
# libraries only. Not part of CI, whose time the full builds already fill.
TSAN_DIR ?= build-tsan
TSAN_FLAGS := -fsanitize=thread -fno-omit-frame-pointer
TSAN_ENV := QT_QPA_PLATFORM=offscreen \
            TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=$(CURDIR)/tests/tsan.supp
TSAN_TESTS := Policy.*:Names.*:RosterCsv.*:Batch.*:DatabaseFaults.ConnectionsOnManyThreads*
.PHONY: tsan
tsan: setup
	cmake -S . -B $(TSAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DCORVANTIS_WERROR=$(WERROR) \
	  "-DCMAKE_CXX_FLAGS=$(TSAN_FLAGS)" "-DCMAKE_EXE_LINKER_FLAGS=$(TSAN_FLAGS)" \
	  "-DCMAKE_SHARED_LINKER_FLAGS=$(TSAN_FLAGS)" "-DCMAKE_MODULE_LINKER_FLAGS=$(TSAN_FLAGS)"
	# The build runs tools of its own (the emblem, the databases), built with
	# the same flags; they are not under test, and Qt's thread pool inside
	# them is more than the sanitizer can follow.
	TSAN_OPTIONS=report_bugs=0 cmake --build $(TSAN_DIR) -j $(JOBS) --target corvantis_tests corvantis-play
	$(TSAN_ENV) $(TSAN_DIR)/tests/corvantis_tests --gtest_filter='$(TSAN_TESTS)'
	out=$$(mktemp -d) && $(TSAN_ENV) $(TSAN_DIR)/Corvantis/bin/corvantis-play auto --seed 77 --count 20 --out $$out \
	   > /dev/null; status=$$?; rm -rf $$out; exit $$status

# The style tools over the project's C++: clang-format in check mode (the
# style of .clang-format) over every source and header, then clang-tidy (the
# checks of .clang-tidy) over every source the build compiles, with the
# build's compile database and moc files. CMake build trees are left out.
LINT_FILES = $(shell find . -name .git -prune -o -type d -exec test -e '{}/CMakeCache.txt' ';' -prune \
               -o -type f \( -name '*.cpp' -o -name '*.h' \) -print | sort)
.PHONY: lint
lint: build
	clang-format --dry-run --Werror $(LINT_FILES)
	run-clang-tidy -p $(BUILD_DIR) -j $(JOBS) -quiet '^(?!$(abspath $(BUILD_DIR))/)$(CURDIR)/.*\.cpp$$'

clean:
	rm -rf $(BUILD_DIR)
