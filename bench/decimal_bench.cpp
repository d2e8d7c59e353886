/*
 * Times four Decimal operations on fixed values: parsing, the two text forms, and a multiplication
 * followed by a comparison. Operands are built before the timed loop, so their construction is not
 * measured, and DoNotOptimize keeps the compiler from dropping a result nobody reads.
 */
#include <benchmark/benchmark.h>

#include "domain/decimal/decimal.h"

using kestrand::Decimal;

static void BM_DecimalParse(benchmark::State& state) {
    for (auto _ : state) {
        auto d = Decimal::parse("123456.789012");
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_DecimalParse);

static void BM_DecimalCanonicalText(benchmark::State& state) {
    const Decimal d = Decimal::fromString("-98765.4321");
    for (auto _ : state) {
        auto s = d.toString();
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_DecimalCanonicalText);

static void BM_DecimalFixedText(benchmark::State& state) {
    const Decimal d = Decimal::fromString("1234567.891");
    for (auto _ : state) {
        auto s = d.toFixed(2);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_DecimalFixedText);

static void BM_DecimalMultiplyCompare(benchmark::State& state) {
    const Decimal qty = Decimal::fromString("0.125");
    const Decimal price = Decimal::fromString("64123.5");
    const Decimal ceiling = Decimal::fromString("8000");
    for (auto _ : state) {
        // 0.125 * 64123.5 is 8015.4375, so the comparison with 8000 is true by a narrow margin.
        bool over = qty * price > ceiling;
        benchmark::DoNotOptimize(over);
    }
}
BENCHMARK(BM_DecimalMultiplyCompare);
