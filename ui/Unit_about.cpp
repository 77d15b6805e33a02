/*
 * Builds the About window: a read-only memo with the About text, then two pictures loaded from the
 * library's resources, then a caption over each, inside a fixed-size window that scrolls.
 * OpenAboutWindow shows one modally and keeps it on a stack while its loop runs, so
 * CloseAboutWindows can close every window still open, innermost last, and let each call return
 * and delete its own.
 */
#include "ui/Unit_about.h"

#include <vector>

#include "resources/resource_ids.h"
#include "toolkit/jpeg_resource.h"
#include "toolkit/module_instance.h"
#include "ui/about_content.h"

namespace {

// The About windows whose loop runs, the innermost last.
std::vector<TForm_a*> openAboutWindows;

// Minimum and maximum constraints both take this size, so the window cannot be resized and its
// content is reached by scrolling.
constexpr int kOutsideWidth = 349;
constexpr int kOutsideHeight = 288;

// The 321 x 241 frame is one pixel wider and taller than the picture in it.
TImage* AddPicture(TForm_a* form, int top, int resourceId) {
    auto* image = new TImage(form);
    image->SetParent(form);
    image->SetBounds(0, top, 321, 241);
    LoadJpegResource(image->Picture(), ModuleInstance(), resourceId);
    return image;
}

TLabel* AddCaption(TForm_a* form, const AboutCaption& caption, TColor color) {
    auto* label = new TLabel(form);
    label->SetParent(form);
    label->SetAutoSize(false);
    label->SetBounds(caption.left, caption.top, caption.width, caption.height);
    label->SetTransparent(true);
    label->Font().SetColor(color);
    label->SetCaption(caption.text);
    return label;
}

}  // namespace

// The window has no owner form; given an owner, it is parented to the owner's native window
// instead.
TForm_a::TForm_a(TForm* owner) : TForm(nullptr) {
    BeginLoading();
    SetName("Form_a");
    SetCaption("About me");
    SetBounds(473, 284, kOutsideWidth, kOutsideHeight);
    Constraints() = {kOutsideWidth, kOutsideHeight, kOutsideWidth, kOutsideHeight};
    SetColor(clBlack);
    Font().SetName("MS Sans Serif");
    Font().SetHeight(-11);
    SetAutoScroll(true);
    if (owner) SetParentWindow(owner->Handle());

    Memo1 = new TMemo(this);
    Memo1->SetParent(this);
    Memo1->SetBounds(kAboutTextLeft, 0, 313, 241);
    Memo1->SetReadOnly(true);
    Memo1->SetBorder(false);
    Memo1->SetWordWrap(false);
    Memo1->SetColor(clBlack);
    Memo1->Font().SetColor(clLime);
    Memo1->SetText(kAboutText);
    // The pictures before the captions: a transparent caption shows the pictures under it.
    Image1 = AddPicture(this, kAboutPictureTops[0], IDR_ABOUT_PICTURE1);
    Image2 = AddPicture(this, kAboutPictureTops[1], IDR_ABOUT_PICTURE2);
    Label1 = AddCaption(this, kAboutCaptions[0], clLime);
    Label2 = AddCaption(this, kAboutCaptions[1], clWhite);
    EndLoading();
}

// ShowModal returns only when the window closes, so the stack entry lives exactly as long as its
// loop and the window is deleted after it leaves the stack.
void OpenAboutWindow(TForm* owner) {
    auto* Form_a = new TForm_a(owner);
    openAboutWindows.push_back(Form_a);
    Form_a->ShowModal();
    openAboutWindows.pop_back();
    delete Form_a;
}

// Each window is detached from its owner's window before closing; its own OpenAboutWindow call
// removes and deletes it once its loop ends.
void CloseAboutWindows() {
    for (TForm_a* form : openAboutWindows) {
        form->SetParentWindow(nullptr);
        form->Close();
    }
}
