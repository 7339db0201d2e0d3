#pragma once
// The factory state: the engine settings as the program starts, the sample
// message and title, and the wizard's factory option choices.

#include "engine/settingsborrow.h"
#include "model/options.h"

#include <QList>
#include <QString>
#include <QVariant>

// The 36 engine settings in save-array order, as they stood before anything
// assigned them. Filled by TakeFactorySnapshot and never changed afterwards.
extern QList<QVariant> FactorySnapshot;
// Takes the snapshot on the first call; later calls leave it alone, so the
// snapshot always holds the start values whoever asks first.
void TakeFactorySnapshot();

// Shows something in the factory look: a note or a warning that the user's
// design (no buttons, no title, a splash time...) must neither shape nor
// change. The design is kept as a borrow and put back when the scope ends.
class FactoryLook : public engine::SettingsBorrow {
  public:
    FactoryLook();
};

// "Sample Message", two line breaks, a quoted sentence, two line breaks and a
// sentence with a quoted word.
QString SampleMessageText();
// "Sample Title" in double quotes.
QString SampleTitleText();
// Yes/No/Cancel, third button default, information icon, application modal,
// function form: the same as the settings file's fallbacks.
OptionState FactoryOptionState();
