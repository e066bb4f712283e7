/*
 * Ties one sound effect to the life of an interval action. Starting the action plays the file and
 * keeps the id that stop uses to end it, so a sound longer than the duration is cut off.
 */
#include "game/widgets/SoundAction.h"

#include "engine/core/Director.h"
#include "engine/media/AudioPlayer.h"

SoundAction* SoundAction::create(const std::string& fileName, float duration) {
    auto* action = new SoundAction();
    if (!action->init(fileName, duration)) {
        delete action;
        return nullptr;
    }
    action->autorelease();
    return action;
}

bool SoundAction::init(const std::string& fileName, float duration) {
    if (!initWithDuration(duration)) {
        return false;
    }
    m_fileName = fileName;
    return true;
}

// A copy takes the file and duration but not the sound id, so it tracks only the sound it starts
// itself.
SoundAction* SoundAction::clone() const { return create(m_fileName, m_duration); }

SoundAction* SoundAction::reverse() const { return create(m_fileName, m_duration); }

void SoundAction::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    m_soundId = engine::Director::getInstance()->getAudioPlayer()->playEffect(m_fileName, false, 1.0f, 0.0f, 1.0f);
}

void SoundAction::stop() {
    ActionInterval::stop();
    engine::Director::getInstance()->getAudioPlayer()->stopEffect(m_soundId);
}

void SoundAction::update(float /*t*/) {}
