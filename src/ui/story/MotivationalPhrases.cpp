/*
 * Lets one of two gods, picked at random, say a random cheer. The constructor copies the phrase
 * tables into the lists, Awake finds the speech bubbles by the names they were built under, and
 * MotivationPhrase picks the god and has Speak fill and show his bubble. Awake must therefore run
 * after the bubbles are built and before the first cheer.
 */
#include "ui/story/MotivationalPhrases.h"

#include <iterator>

#include "engine/Animator.h"
#include "engine/ObjectEdits.h"
#include "engine/Scene.h"
#include "platform/Random.h"
#include "ui/story/StoryPanels.h"

namespace krugl {
namespace {

constexpr const char* kCrooglCheers[] = {
    "Моя вера в вас крепнет!", "Так держать!", "Браво!", "Умничка!", "Молодчинка!", "Вы прекрасны!",
    "Восторг, чистый восторг!", "Шикарно!", "Слава победителю!", "Вы чудовищно прекрасны!", "Великолепно!",
    "Поразительное умение!", "Вы изумительное чудо!", "Чудесно, просто чудесно!", "Заслуженная победа!",
    "Справились великолепно!", "Горжусь вами!", "Вы всё делаете правильно!", "Вы поразительны!",
    "Вы удивительны!", "Милота то какая!", "Вы пример для подражания!", "Вы в числе лучших!",
    "Вы гроза Монстров!", "Вы поражаете даже Лгурка!", "Ворбо Тукк был бы доволен!", "Очаровательный пришелец!",
    "Отлично справляетесь!", "Вы меня поражаете!", "Я ваш фанат!", "Болею за вас!", "Вперёд, только вперёд!",
    "Круглы вам к лицу!",
};

constexpr const char* kLgoorkCheers[] = {
    "Обалдеть!", "Ничоси! Крутыха!", "Ну ни фи га се бе!", "Шикака! Тьфу - Шиикаарно!", "Так их, так!",
    "Тапком их, тапком!", "Бей, круши, ломай, ешь!", "Бах, бабах, бах! Ыыыы!", "И как тебе это удаётся?",
    "Классно, круто, современно!", "Слышь, в чём твой секрет?", "Грандизительно!", "Импосибур!", "Итс инкредибл!",
    "Выкруглосшибательно!", "Красава!", "А ты шаришь!", "Омайгадбл!", "Где там мои пипидастры!",
    "Огонь Круглозависимый!", "Бугагашенька!", "Жжёшь, огненный огонь!", "Прокачанный Монстр!",
    "Псс, Квадратлы интересуют?", "Жжётенька!", "Лол, Кек, Чебурек!",
};

}  // namespace

// Both lists are filled here and so are ready before Awake.
MotivationalPhrases::MotivationalPhrases()
    : _crooglPhrases(std::begin(kCrooglCheers), std::end(kCrooglCheers)),
      _lgoorkPhrases(std::begin(kLgoorkCheers), std::end(kLgoorkCheers)) {}

void MotivationalPhrases::Awake() {
    _croogl = scene().FindObject(kCrooglCheering.speaker);
    _lgoork = scene().FindObject(kLgoorkCheering.speaker);
    _crooglText = scene().FindObject(kCrooglCheering.text);
    _lgoorkText = scene().FindObject(kLgoorkCheering.text);
}

void MotivationalPhrases::MotivationPhrase() {
    // The upper bound is exclusive, so the draw is 0 or 1 and each god has an even chance.
    if (services().random->Range(0, 2) == 1)
        Speak(_lgoork, _lgoorkText, _lgoorkPhrases);
    else
        Speak(_croogl, _crooglText, _crooglPhrases);
}

void MotivationalPhrases::Speak(SceneObject* speaker, SceneObject* text, const std::vector<std::string>& phrases) {
    // The draw runs from 0 to size - 1, so `phrases` must not be empty. Nothing remembers the last
    // cheer, and the same one may come twice in a row.
    SetText(text, phrases[services().random->Range(0, int(phrases.size()))]);
    Show(speaker, true);
    // The bubble is made active before its animation is started.
    if (speaker && speaker->animator) speaker->animator->Play("Show");
}

}  // namespace krugl
