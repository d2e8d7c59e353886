#pragma once

#include <vector>

#include <QCoroTask>

#include "domain/engine/limit_engine.h"
#include "domain/models/enforcement.h"
#include "runtime/limit_engine_port.h"

namespace kestrand {

// Plugs the pure LimitEngine into the runtime's port: gathers the trading rules of the
// symbols involved, converts the snapshot into the engine's input and decides.
//
// Instrument lookups are awaited one symbol after another. A lookup that throws or yields
// nothing leaves that symbol out, so the engine leaves its positions and orders alone;
// evaluate itself never fails because of a lookup. The adapter must outlive every
// evaluation it started.
class LimitEngineAdapter : public LimitEnginePort {
public:
    explicit LimitEngineAdapter(LimitEngine engine = LimitEngine());

    QCoro::Task<std::vector<EnforcementAction>> evaluate(AccountSnapshot snapshot) override;

    const LimitEngine& engine() const { return _engine; }

private:
    LimitEngine _engine;
};

}  // namespace kestrand
