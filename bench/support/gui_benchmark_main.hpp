// The main of a benchmark that opens windows: Qt needs a QApplication alive
// for the whole run, on the offscreen platform unless the caller chose one.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

inline int runGuiBenchmarks(int argc, char* argv[]) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
