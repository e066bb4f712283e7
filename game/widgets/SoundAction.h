// An interval action that plays a sound effect when it starts and stops that
// effect when it ends or is stopped, so a scene can put a sound into a
// sequence or spawn next to its moves and fades. It changes nothing else: it
// only waits out its duration.
#pragma once

#include <string>

#include "engine/actions/Action.h"

class SoundAction : public engine::ActionInterval {
public:
    /// A sound action of `duration` seconds; null when the duration is unusable.
    static SoundAction* create(const std::string& fileName, float duration);
    bool init(const std::string& fileName, float duration);

    [[nodiscard]] SoundAction* clone() const override;
    /// The reverse of a sound is the same sound.
    [[nodiscard]] SoundAction* reverse() const override;
    void startWithTarget(engine::Node* target) override;
    void stop() override;
    void update(float t) override;

    [[nodiscard]] const std::string& getFileName() const { return m_fileName; }
    [[nodiscard]] unsigned getID() const { return m_soundId; }

private:
    SoundAction() = default;
    std::string m_fileName;
    unsigned m_soundId = 0;
};
