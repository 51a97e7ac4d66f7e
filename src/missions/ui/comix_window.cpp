/*
 * Shows a story page from the window pool, animates it in and follows up when the player presses
 * OK. ShowComixWindow takes a window, wipes what its last use left, fills it and opens it; the
 * caller may then set the callback and the list flag on the returned pointer. HandlerClose closes
 * the window, runs the callback and may open the missions list, and afterWindowHidden gives the
 * window back.
 */
#include "missions/ui/comix_window.h"

#include "content/icons/asset_icon.h"
#include "content/texts/vantrel_texts.h"
#include "engine/animation/animator.h"
#include "engine/widgets/label.h"
#include "foundation/sound/audio_manager.h"
#include "foundation/util/string_utils.h"
#include "missions/mission/content_picture.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/widgets/buttons.h"
#include "ui/window/windows_manager.h"

namespace brumvale {
namespace {

constexpr engine::Vec2 kPictureSize{600.0f, 320.0f};
constexpr float kZoomSeconds = 0.6f;
constexpr float kBalloonSeconds = 0.35f;

} // namespace

ComixWindow* UserInterface::ShowComixWindow(const std::string& url, const std::string& text) {
    auto& window = TakeFromPool<ComixWindow>();
    window.closeCallback = {};
    window.fromMissionsList = false;
    window.SetData(url, text);
    Windows().OpenMain(window);
    return &window;
}

void ComixWindow::Build() {
    using namespace kit;
    using namespace engine::anim;
    const Element picture =
        Well(ItemIcon().Named("Picture").Size(kPictureSize.x, kPictureSize.y).Into(_image))
            .Named("PictureWell");
    // The text is 48 narrower than the picture, room for the padding of 24 on either side: 552 +
    // 48 = 600.
    const Element balloon = Column(Paragraph({}, kPictureSize.x - 48).Into(_text))
                                .Named("Balloon")
                                .Frame(skin::kBubble)
                                .Pad({24, 16});
    const Element page = Column(picture, balloon,
                                Row(Button({}, Tone::Primary, {this, &ComixWindow::HandlerClose})
                                        .Named("OkButton")
                                        .MinSize(220)
                                        .Into(_button)))
                             .Named("Comic");
    Mount(Dialog({}, page));
    // Only its OK button closes it.
    _closeButton->node().SetActive(false);
    // The picture's zoom sits on a layer of its own, so that it can run at the same time as the
    // balloon's growth.
    _animator =
        Animate(page.node(),
                {State("ShowBalloon", Scale({{0, 0.6f}, {kBalloonSeconds, 1, Ease::OutBack}}, "Balloon")),
                 State("ImageZoom", Scale({{0, 1.08f}, {kZoomSeconds, 1, Ease::Out}}, "PictureWell/Picture"))
                     .OnLayer("Zoom")});
}

void ComixWindow::SetData(const std::string& url, const std::string& text) {
    if (IsContentPicture(url)) {
        _image->Load(url);
    } else {
        _image->Initialize();
    }
    // The texts carry line breaks as a backslash followed by an n, two characters that become one
    // real line break here.
    _text->SetText(StringUtils::Replace(text, "\\n", "\n"));
    _button->SetTitle(VantrelTexts::TXT_BTN_OK);
}

void ComixWindow::OnShowAnimations() {
    _animator->SetTrigger("ShowBalloon");
    _animator->SetTrigger("ImageZoom");
}

void ComixWindow::HandlerClose() {
    AudioManager::PlayClick();
    WindowsManager::Instance().CloseWindow();
    // The member is emptied before the call, so the callback runs once and may itself set a new
    // one without losing it.
    std::exchange(closeCallback, {})();
    if (std::exchange(fromMissionsList, false)) {
        UserInterface::Instance().ShowMissionsListWindow();
    }
}

void ComixWindow::afterWindowHidden() {
    // Given back only once hidden, because a pooled window may be taken and refilled at once.
    UserInterface::Instance().ReturnToPool(*this);
}

} // namespace brumvale
