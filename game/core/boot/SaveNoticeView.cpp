#include "game/core/boot/SaveNoticeView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/core/progress/SaveNotice.h"
#include "game/localization/LocalizedLabel.h"

using Corvane::Core::Progress::SaveNotice;

void SaveNoticeView::Update() {
    engine::Panel* p = panel.get();
    // One notice at a time: the next waits until the player closed this one.
    if (!p || p->gameObject().activeSelf() || !SaveNotice::pending()) return;
    const std::optional<SaveNotice::Notice> notice = SaveNotice::take();
    if (auto* m = message.get()) {
        m->key = notice->key;
        m->Refresh();
    }
    if (auto* d = detail.get()) d->setText(notice->detail);
    p->open();
}
