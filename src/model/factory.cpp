/*
 * Keeps one copy of the engine's settings, taken on first demand, and lends it to FactoryLook as
 * the values to work under. The sample texts and default options are built afresh on each call and
 * share nothing with that copy.
 */
#include "model/factory.h"

#include "engine/quorvel.h"

QList<QVariant> FactorySnapshot;

namespace {
bool snapshotTaken = false;
} // namespace

void TakeFactorySnapshot() {
    if (snapshotTaken)
        return;
    QRV_Globals_Save(FactorySnapshot);
    snapshotTaken = true;
}

namespace {
const QList<QVariant> &TakenFactorySnapshot() {
    TakeFactorySnapshot();
    return FactorySnapshot;
}
} // namespace

// The snapshot is taken while the base's argument is evaluated, so it exists before the borrow can
// change any setting.
FactoryLook::FactoryLook() : engine::SettingsBorrow(TakenFactorySnapshot()) {}

QString SampleMessageText() {
    const QString crlf = QStringLiteral("\r\n");
    const QChar q = u'"';
    return QStringLiteral("Sample Message") + crlf + crlf + q +
           QStringLiteral("Vel illum dolore, dolor sit amet, ") +
           QStringLiteral("con sectetuer adipisching.") + q + crlf + crlf +
           QStringLiteral("Ad Minim ") + q + QStringLiteral("verniam") + q +
           QStringLiteral(", quis nostrud ") + QStringLiteral("exercitation.");
}

QString SampleTitleText() {
    return QStringLiteral("\"Sample Title\"");
}

OptionState FactoryOptionState() {
    OptionState options;
    options.buttons = MB_YesNoCancel;
    options.defaultButton = MB_DefButton3;
    options.icon = MB_IconInformation;
    options.modality = MB_ApplModal;
    options.functionForm = true;
    return options;
}
